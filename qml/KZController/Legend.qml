import QtQuick
import "controls"

// The small capital legend printed above a control.
Text {
    color: Theme.textDim
    font.family: Theme.fontFamily
    font.pixelSize: Theme.legendSize
    font.bold: true
    font.letterSpacing: 1
}
