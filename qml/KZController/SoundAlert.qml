import QtQuick
import QtQuick.Layouts
import KZController.controls

// A message about a sound that could not be used, over the view that opened it: a title, a
// text and OK. While open it dims the view and takes every pointer event; OK, Return or Escape
// close it and hand the focus back to where it was.
FocusScope {
    id: alert

    // What the alert is about, for whoever opened it ("" while closed).
    property string kind: ""
    property string title: ""
    property string message: ""
    readonly property bool opened: visible

    property Item returnFocus: null

    function show(kind, title, message) {
        alert.kind = kind;
        alert.title = title;
        alert.message = message;
        returnFocus = Window.activeFocusItem;
        visible = true;
        okButton.forceActiveFocus();
    }
    function close() {
        visible = false;
        kind = "";
        if (returnFocus)
            returnFocus.forceActiveFocus();
        returnFocus = null;
    }

    anchors.fill: parent
    visible: false
    z: 10

    Keys.onEscapePressed: close()
    Keys.onReturnPressed: close()
    Keys.onEnterPressed: close()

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
        width: Math.min(440, alert.width - 40)
        height: content.implicitHeight + 2 * padding
        color: Theme.panel
        border.color: Theme.stripEdge
        radius: 6
        Accessible.role: Accessible.AlertMessage
        Accessible.name: alert.title
        Accessible.description: alert.message

        Rectangle {
            x: 1
            y: 1
            width: parent.width - 2
            height: 3
            radius: 2
            color: Theme.refused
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
                objectName: "alertTitle"
                Layout.fillWidth: true
                text: alert.title
                font.pixelSize: Theme.headingSize
                font.bold: true
                wrapMode: Text.Wrap
            }
            ThemedText {
                objectName: "alertMessage"
                Layout.fillWidth: true
                text: alert.message
                color: Theme.textDim
                font.pixelSize: Theme.titleSize
                lineHeight: 1.2
                wrapMode: Text.Wrap
            }
            RowLayout {
                Layout.topMargin: 4
                Item { Layout.fillWidth: true }
                DialogButton {
                    id: okButton
                    objectName: "alertOk"
                    highlighted: true
                    text: qsTr("OK")
                    onClicked: alert.close()
                }
            }
        }
    }
}
