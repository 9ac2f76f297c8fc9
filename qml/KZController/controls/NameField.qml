import QtQuick
import "Utf8.js" as Utf8

// A name the unit keeps (an EQ setting's or a sound pad's): its text in a recessed field.
// A click opens editing with the cursor where it landed, Return with the whole name selected;
// Return stores the name, Escape drops the edit. The name holds at most maxBytes bytes of UTF-8: typing stops there, and a pasted
// text is cut on a character boundary, so CJK names never end in half a character.
ParameterControl {
    id: field

    property int maxBytes: 64
    property string placeholder: ""
    readonly property bool editing: editor.visible

    function beginEdit() {
        if (!writable)
            return;
        editor.text = text;
        editor.visible = true;
        editor.forceActiveFocus();
        editor.selectAll();
    }
    function endEdit(commit) {
        if (!editor.visible)
            return;
        var typed = Utf8.fitted(editor.text, maxBytes);
        editor.focus = false;
        editor.visible = false;
        field.forceActiveFocus();
        if (commit && typed !== text)
            setText(typed);
    }

    implicitWidth: 160
    implicitHeight: 24
    Accessible.role: Accessible.EditableText

    Keys.onReturnPressed: beginEdit()
    Keys.onEnterPressed: beginEdit()

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.well
        border.width: field.activeFocus || editor.activeFocus ? 2 : 1
        border.color: field.activeFocus || editor.activeFocus ? Theme.focus : Theme.wellEdge

        ThemedText {
            anchors.fill: parent
            anchors.leftMargin: 6
            anchors.rightMargin: 6
            visible: !editor.visible
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            text: !field.available ? "\u2014" : field.text !== "" ? field.text : field.placeholder
            color: field.text !== "" ? Theme.text : Theme.textFaint
            font.pixelSize: Theme.valueSize
        }

        TextInput {
            id: editor
            anchors.fill: parent
            anchors.leftMargin: 6
            anchors.rightMargin: 6
            visible: false
            verticalAlignment: Text.AlignVCenter
            clip: true
            color: Theme.text
            selectionColor: Theme.focus
            selectedTextColor: Theme.selectedText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.valueSize
            Accessible.role: Accessible.EditableText
            Accessible.name: field.label
            // Typing or pasting past the limit keeps what fits.
            onTextChanged: {
                var kept = Utf8.fitted(text, field.maxBytes);
                if (kept !== text)
                    text = kept;
            }
            Keys.onReturnPressed: field.endEdit(true)
            Keys.onEnterPressed: field.endEdit(true)
            Keys.onEscapePressed: field.endEdit(false)
            Keys.onUpPressed: {}
            Keys.onDownPressed: {}
            onActiveFocusChanged: if (!activeFocus && visible) {
                focus = false;
                visible = false;
            }
        }
    }

    MouseArea {
        id: pointer
        anchors.fill: parent
        visible: !editor.visible
        onPressed: field.forceActiveFocus(Qt.MouseFocusReason)
        onClicked: function (mouse) {
            field.beginEdit();
            const at = mapToItem(editor, mouse.x, mouse.y);
            editor.cursorPosition = editor.positionAt(at.x, at.y);
        }
    }
}
