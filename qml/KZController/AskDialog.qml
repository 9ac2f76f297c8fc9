import QtQuick
import QtQuick.Layouts
import KZController.controls

// The common question of the screens, laid over its parent: a confirmation (delete, an import
// that replaces the scenes), a name to give (save, rename), with a comment where one belongs,
// or an alert (something could not be done) with OK alone. A name holds at most 64 bytes of
// UTF-8 and cannot be only spaces. Return or the primary button answers; Escape or Cancel
// drops the question. The owner disables what lies under it while it is open, so that the
// keyboard stays in the question.
FocusScope {
    id: dialog

    property string title: ""
    property string text: ""
    property string acceptText: qsTr("OK")
    property bool askName: false
    // What the name is called: the legend above its entry and the entry's accessible name.
    property string nameLegend: qsTr("NAME")
    property string nameLabel: qsTr("Name")
    property bool askComment: false
    // Drawn in the mute colour: the answer deletes or replaces something.
    property bool destructive: false
    // Only tells, in the refused colour: OK alone, which Escape also gives.
    property bool alert: false
    property alias name: nameEntry.text
    property alias comment: commentEntry.text
    readonly property bool opened: visible
    property var answer: null
    // Where the keyboard was before the question; it goes back there after the answer.
    property Item returnFocus: null

    // Opens the question; onAccept(name, comment) runs when the user answers it. options:
    // title, text, acceptText, destructive or alert, and name and comment (the entries' first
    // texts) where the question asks for them, with nameLegend and nameLabel where the name is
    // called otherwise.
    function ask(options, onAccept) {
        title = options.title || "";
        text = options.text || "";
        acceptText = options.acceptText || qsTr("OK");
        destructive = options.destructive === true;
        alert = options.alert === true;
        askName = options.name !== undefined;
        nameLegend = options.nameLegend || qsTr("NAME");
        nameLabel = options.nameLabel || qsTr("Name");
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
    // Tells that something could not be done: title, the text and OK.
    function tell(title, text) {
        ask({ title: title, text: text, alert: true }, null);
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
    Accessible.role: alert ? Accessible.AlertMessage : Accessible.Dialog
    Accessible.name: title
    Accessible.description: text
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
            color: dialog.alert ? Theme.refused : dialog.destructive ? Theme.mute : Theme.select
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
                text: dialog.nameLegend
            }
            TextEntry {
                id: nameEntry
                objectName: "askName"
                Layout.fillWidth: true
                visible: dialog.askName
                label: dialog.nameLabel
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
                    visible: !dialog.alert
                    text: qsTr("Cancel")
                    onClicked: dialog.close()
                }
                DialogButton {
                    id: acceptButton
                    objectName: "askAccept"
                    highlighted: true
                    accent: dialog.destructive ? Theme.mute : Theme.select
                    enabled: !dialog.askName || nameEntry.text.trim() !== ""
                    text: dialog.acceptText
                    onClicked: dialog.accept()
                }
            }
        }
    }
}
