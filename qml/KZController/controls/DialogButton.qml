import QtQuick

// A push button of a dialog: wider and taller than the status bar's; the dialog's primary
// button is highlighted.
PushButton {
    horizontalPadding: 16
    minimumWidth: 96
    implicitHeight: 30
}
