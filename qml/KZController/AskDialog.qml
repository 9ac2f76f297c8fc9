import QtQuick
import QtQuick.Layouts
import KZController.controls

// The common question of the file screens, laid over its parent: a confirmation (delete, an
// import that replaces the scenes) or a name to give (save, rename), with a comment where one
// belongs. Return or the primary button answers; Escape or Cancel drops the question.
FocusScope {
    id: dialog

    property string title: ""
    property string text: ""
    property string acceptText: qsTr("OK")
    property bool askName: false
    property bool askComment: false
    property alias name: nameEntry.text
    property alias comment: commentEntry.text
    readonly property bool opened: visible
    property var answer: null
    // Where the keyboard was before the question; it goes back there after the answer.
    property Item returnFocus: null

    // Opens the question; onAccept(name, comment) runs when the user answers it.
    function ask(options, onAccept) {
        title = options.title || "";
        text = options.text || "";
        acceptText = options.acceptText || qsTr("OK");
        askName = options.name !== undefined;
        askComment = options.comment !== undefined;
        nameEntry.text = askName ? options.name : "";
        commentEntry.text = askComment ? options.comment : "";
        answer = onAccept;
        returnFocus = dialog.Window.activeFocusItem;
        visible = true;
        if (askName) {
            nameEntry.forceActiveFocus();
            nameEntry.selectAll();
        } else {
            acceptButton.forceActiveFocus();
        }
    }
    function accept() {
        if (askName && nameEntry.text.trim() === "")
            return;
        const onAccept = answer;
        close();
        if (onAccept)
            onAccept(nameEntry.text.trim(), commentEntry.text);
    }
    function close() {
        visible = false;
        answer = null;
        if (returnFocus)
            returnFocus.forceActiveFocus();
        returnFocus = null;
    }

    anchors.fill: parent
    visible: false
    z: 10
    Keys.onEscapePressed: close()

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: function (wheel) { wheel.accepted = true; }
    }

    Rectangle {
        id: panel
        readonly property int padding: 20
        anchors.centerIn: parent
        width: Math.min(440, dialog.width - 40)
        height: content.implicitHeight + 2 * padding
        color: Theme.panel
        border.color: Theme.stripEdge
        radius: 6
        Rectangle {
            x: 1
            y: 1
            width: parent.width - 2
            height: 3
            radius: 2
            color: Theme.select
        }
        MouseArea {
            anchors.fill: parent
        }
        ColumnLayout {
            id: content
            x: panel.padding
            y: panel.padding
            width: panel.width - 2 * panel.padding
            spacing: 12

            ThemedText {
                Layout.fillWidth: true
                text: dialog.title
                font.pixelSize: Theme.headingSize
                font.bold: true
                wrapMode: Text.Wrap
            }
            ThemedText {
                Layout.fillWidth: true
                visible: dialog.text !== ""
                text: dialog.text
                color: Theme.textDim
                font.pixelSize: Theme.titleSize
                lineHeight: 1.2
                wrapMode: Text.Wrap
            }
            Legend {
                visible: dialog.askName
                text: qsTr("NAME")
            }
            TextEntry {
                id: nameEntry
                objectName: "askName"
                Layout.fillWidth: true
                visible: dialog.askName
                label: qsTr("Name")
                onAccepted: dialog.accept()
            }
            Legend {
                visible: dialog.askComment
                text: qsTr("COMMENT")
            }
            TextEntry {
                id: commentEntry
                objectName: "askComment"
                Layout.fillWidth: true
                visible: dialog.askComment
                maxBytes: 256
                label: qsTr("Comment")
                onAccepted: dialog.accept()
            }
            RowLayout {
                Layout.topMargin: 4
                spacing: 10
                Item { Layout.fillWidth: true }
                DialogButton {
                    objectName: "askCancel"
                    text: qsTr("Cancel")
                    onClicked: dialog.close()
                }
                DialogButton {
                    id: acceptButton
                    objectName: "askAccept"
                    highlighted: true
                    enabled: !dialog.askName || nameEntry.text.trim() !== ""
                    text: dialog.acceptText
                    onClicked: dialog.accept()
                }
            }
        }
    }
}
