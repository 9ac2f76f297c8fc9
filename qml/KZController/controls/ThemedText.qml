import QtQuick

// Text in the console's font and colours: Theme.text at the label size unless told otherwise.
Text {
    color: Theme.text
    font.family: Theme.fontFamily
    font.pixelSize: Theme.labelSize
}
