import QtQuick
import "controls"

// A push button of the program's dialogs; the primary one carries the selection colour.
// A click, or Space, Return and Enter when it has the focus, presses it.
Rectangle {
    id: button

    property string text: ""
    property bool primary: false
    readonly property bool down: pointer.pressed
    readonly property bool hovered: pointer.containsMouse

    signal clicked()

    implicitWidth: Math.max(96, caption.implicitWidth + 32)
    implicitHeight: 30
    radius: Theme.radius
    color: primary ? (down ? Qt.darker(Theme.select, 1.2) : hovered ? Qt.lighter(Theme.select, 1.1) : Theme.select)
                   : (down ? "#202428" : hovered ? "#353a40" : "#2a2e33")
    border.width: activeFocus ? 2 : 1
    border.color: activeFocus ? Theme.focus : primary ? Qt.darker(Theme.select, 1.5) : "#0a0b0c"
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: clicked()

    Keys.onSpacePressed: clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    Text {
        id: caption
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        text: button.text
        color: button.primary ? "#0d1117" : Theme.legend
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        font.family: Theme.fontFamily
        font.pixelSize: Theme.labelSize
        font.bold: true
    }

    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        onPressed: button.forceActiveFocus(Qt.MouseFocusReason)
        onClicked: button.clicked()
    }
}
