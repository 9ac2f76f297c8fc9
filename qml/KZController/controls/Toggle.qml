import QtQuick

// A console push button bound to a switch or a short list of choices. A click, Space or
// Return moves to the next entry (wrapping round), so an on/off parameter flips; arrows step
// as on every control. It is lit when the parameter stands above its first entry. Every click
// counts, a quick double press flips twice.
ParameterControl {
    id: toggle

    // The legend; when empty the button shows the parameter's own text.
    property string caption: ""
    property color litColor: Theme.select

    readonly property bool lit: available && index !== minimumIndex

    function advance() {
        setIndex(index >= maximumIndex ? minimumIndex : index + 1);
    }

    implicitWidth: 64
    implicitHeight: 24
    Accessible.role: Accessible.Button
    Accessible.checkable: true
    Accessible.checked: lit

    Keys.onSpacePressed: advance()
    Keys.onReturnPressed: advance()
    Keys.onEnterPressed: advance()

    Rectangle {
        id: face
        anchors.fill: parent
        radius: Theme.radius
        border.width: toggle.activeFocus ? 2 : 1
        border.color: toggle.activeFocus ? Theme.focus : toggle.lit ? Qt.darker(toggle.litColor, 1.6) : "#08090a"
        gradient: Gradient {
            GradientStop {
                position: 0
                color: toggle.lit ? Qt.lighter(toggle.litColor, 1.15) : pointer.containsMouse ? "#41464d" : "#363b41"
            }
            GradientStop {
                position: 1
                color: toggle.lit ? Qt.darker(toggle.litColor, 1.25) : "#25292e"
            }
        }
        scale: pointer.pressed ? 0.97 : 1

        Text {
            anchors.centerIn: parent
            width: parent.width - 6
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: toggle.caption !== "" ? toggle.caption : toggle.available ? toggle.text : "\u2014"
            color: toggle.lit ? "#111315" : Theme.legend
            font.family: Theme.fontFamily
            font.pixelSize: Theme.labelSize
            font.bold: true
            font.letterSpacing: 0.5
        }
    }

    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        onPressed: toggle.forceActiveFocus(Qt.MouseFocusReason)
        onClicked: toggle.advance()
        onDoubleClicked: toggle.advance()
    }
}
