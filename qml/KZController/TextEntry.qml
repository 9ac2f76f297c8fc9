import QtQuick
import KZController.controls

// A line of text the user types (a scene's or a preset's name, a comment) in a recessed field
// with a focus ring. It holds at most maxBytes bytes of UTF-8, cut on a character boundary.
// Return emits accepted.
FocusScope {
    id: entry

    property alias text: input.text
    property string label: ""
    property string placeholder: ""
    property int maxBytes: 64

    signal accepted()

    function selectAll() {
        input.selectAll();
    }

    implicitWidth: 240
    implicitHeight: 30
    activeFocusOnTab: true

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.well
        border.width: input.activeFocus ? 2 : 1
        border.color: input.activeFocus ? Theme.focus : Theme.wellEdge
    }
    ThemedText {
        anchors.fill: input
        verticalAlignment: Text.AlignVCenter
        visible: input.text === ""
        text: entry.placeholder
        color: Theme.textFaint
        font.pixelSize: Theme.valueSize
        elide: Text.ElideRight
    }
    TextInput {
        id: input
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        focus: true
        verticalAlignment: Text.AlignVCenter
        clip: true
        color: Theme.text
        selectionColor: Theme.focus
        selectedTextColor: Theme.selectedText
        selectByMouse: true
        font.family: Theme.fontFamily
        font.pixelSize: Theme.valueSize
        Accessible.role: Accessible.EditableText
        Accessible.name: entry.label
        // Typing or pasting past the limit keeps what fits.
        onTextChanged: {
            const kept = Utf8.fitted(text, entry.maxBytes);
            if (kept !== text)
                text = kept;
        }
        Keys.onReturnPressed: entry.accepted()
        Keys.onEnterPressed: entry.accepted()
    }
}
