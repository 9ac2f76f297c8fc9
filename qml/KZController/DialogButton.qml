import QtQuick
import QtQuick.Controls
import "controls"

// A push button of the program's dialogs; the primary one carries the selection colour.
// Space, Return and Enter press it when it has the focus.
Button {
    id: button

    property bool primary: false

    implicitWidth: Math.max(96, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: 30
    leftPadding: 16
    rightPadding: 16
    font.family: Theme.fontFamily
    font.pixelSize: Theme.labelSize
    font.bold: true

    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: Text {
        text: button.text
        font: button.font
        color: button.primary ? "#0d1117" : Theme.legend
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        radius: Theme.radius
        color: button.primary ? (button.down ? Qt.darker(Theme.select, 1.2)
                                             : button.hovered ? Qt.lighter(Theme.select, 1.1) : Theme.select)
                              : (button.down ? "#202428" : button.hovered ? "#353a40" : "#2a2e33")
        border.width: button.activeFocus ? 2 : 1
        border.color: button.activeFocus ? Theme.focus
                                         : button.primary ? Qt.darker(Theme.select, 1.5) : "#0a0b0c"
    }
}
