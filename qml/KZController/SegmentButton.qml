import QtQuick
import "controls"

// A small latching button of the status bar for local choices (not device parameters).
Rectangle {
    id: button

    property string text: ""
    property bool checked: false

    signal clicked()

    implicitWidth: Math.max(44, caption.implicitWidth + 16)
    implicitHeight: 24
    radius: Theme.radius
    color: checked ? Theme.select : pointer.containsMouse ? "#353a40" : "#2a2e33"
    border.color: activeFocus ? Theme.focus : checked ? Qt.darker(Theme.select, 1.5) : "#0a0b0c"
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onSpacePressed: clicked()

    Text {
        id: caption
        anchors.centerIn: parent
        text: button.text
        color: button.checked ? "#0d1117" : Theme.legend
        font.family: Theme.fontFamily
        font.pixelSize: Theme.labelSize
        font.bold: true
    }

    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.clicked()
    }
}
