import QtQuick
import QtQuick.Layouts

// A row of fixed height in a strip, so that the same row of every strip lines up.
Item {
    property int rowHeight: 24
    Layout.fillWidth: true
    Layout.preferredHeight: rowHeight
}
