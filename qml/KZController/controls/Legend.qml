import QtQuick

// The small capital legend printed above a control.
ThemedText {
    color: Theme.textDim
    font.pixelSize: Theme.legendSize
    font.bold: true
    font.letterSpacing: 1
}
