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
    // The button below is what assistive technology sees.
    Accessible.ignored: true

    PushButton {
        anchors.fill: parent
        focus: true
        look: PushButton.Console
        horizontalPadding: 3
        text: toggle.caption !== "" ? toggle.caption : toggle.available ? toggle.text : "\u2014"
        accent: toggle.litColor
        checkable: true
        checked: toggle.lit
        activeFocusOnTab: false
        Accessible.name: toggle.label !== "" ? toggle.label : text
        Accessible.description: toggle.text
        onClicked: toggle.advance()
    }
}
