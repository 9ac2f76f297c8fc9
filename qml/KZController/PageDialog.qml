import QtQuick
import QtQuick.Layouts
import KZController.controls

// A dialog over the page that holds it (its parent): a dimmed layer that takes every pointer
// event and a panel with a title, a message, the dialog's own content and two buttons. The
// accept button (Return or Enter on it) emits accepted and leaves closing to the owner; the
// other button and Escape close it and emit rejected. The owner disables what lies under it
// while it is open, so that the keyboard stays in the dialog.
FocusScope {
    id: dialog

    property string title: ""
    property string message: ""
    property string acceptText: qsTr("OK")
    property string rejectText: qsTr("Cancel")
    property bool acceptEnabled: true
    // Drawn in the mute colour: the accept button deletes or replaces something.
    property bool destructive: false
    // Whether the accept button takes the focus on open (else the content's focused item does).
    property bool focusAccept: true
    default property alias content: extra.data
    readonly property bool opened: visible

    signal accepted()
    signal rejected()

    function open() {
        visible = true;
        if (focusAccept)
            acceptButton.forceActiveFocus();
        else
            forceActiveFocus();
    }
    function close() {
        visible = false;
    }
    function accept() {
        if (acceptEnabled)
            accepted();
    }
    function reject() {
        close();
        rejected();
    }

    anchors.fill: parent
    visible: false
    z: 10
    Accessible.role: Accessible.Dialog
    Accessible.name: title
    Keys.onEscapePressed: reject()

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
        height: layout.implicitHeight + 2 * padding
        color: Theme.panel
        border.color: Theme.stripEdge
        radius: 6
        Rectangle {
            x: 1
            y: 1
            width: parent.width - 2
            height: 3
            radius: 2
            color: dialog.destructive ? Theme.mute : Theme.select
        }
        // Clicks on the panel stay on the panel.
        MouseArea {
            anchors.fill: parent
        }
        ColumnLayout {
            id: layout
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
                visible: dialog.message !== ""
                text: dialog.message
                color: Theme.textDim
                font.pixelSize: Theme.titleSize
                lineHeight: 1.2
                wrapMode: Text.Wrap
            }
            ColumnLayout {
                id: extra
                Layout.fillWidth: true
                visible: children.length > 0
            }
            RowLayout {
                Layout.topMargin: 4
                spacing: 10
                Item { Layout.fillWidth: true }
                DialogButton {
                    objectName: "dialogReject"
                    text: dialog.rejectText
                    onClicked: dialog.reject()
                }
                DialogButton {
                    id: acceptButton
                    objectName: "dialogAccept"
                    highlighted: true
                    accent: dialog.destructive ? Theme.mute : Theme.select
                    enabled: dialog.acceptEnabled
                    text: dialog.acceptText
                    onClicked: dialog.accept()
                }
            }
        }
    }
}
