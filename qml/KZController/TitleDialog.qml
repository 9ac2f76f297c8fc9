import QtQuick
import QtQuick.Layouts
import KZController.controls

// Asks for a title (a new sound-pad file's, or a new title for one): a text field of at most
// maximumLength characters, filled with the given text and selected. Return or Enter in the
// field accepts; a title of only spaces cannot be accepted. The owner reads enteredTitle
// (without leading or trailing spaces) in onAccepted.
PageDialog {
    id: dialog

    property int maximumLength: 64
    readonly property string enteredTitle: field.text.trim()

    // Opens with text in the field, all selected.
    function ask(text) {
        field.text = text;
        field.selectAll();
        open();
    }

    focusAccept: false
    acceptEnabled: enteredTitle !== ""

    Rectangle {
        implicitWidth: 300
        implicitHeight: 30
        Layout.fillWidth: true
        radius: Theme.radius
        color: Theme.well
        border.width: field.activeFocus ? 2 : 1
        border.color: field.activeFocus ? Theme.focus : Theme.wellEdge

        TextInput {
            id: field
            objectName: "titleField"
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            focus: true
            clip: true
            verticalAlignment: Text.AlignVCenter
            maximumLength: dialog.maximumLength
            color: Theme.text
            selectionColor: Theme.focus
            selectedTextColor: Theme.selectedText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.valueSize
            Accessible.role: Accessible.EditableText
            Accessible.name: dialog.title
            Keys.onReturnPressed: dialog.accept()
            Keys.onEnterPressed: dialog.accept()
        }
    }
}
