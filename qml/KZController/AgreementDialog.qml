import QtQuick
import QtQuick.Layouts
import KZController.controls

// Asks the user to accept the privacy policy and the licence agreement: on the first launch,
// and again when either has a version the user has not accepted. Accepting is the way on;
// the other choice quits the program. The window stores what was accepted. While open it
// covers the window with a dimmed layer that takes every pointer event; the window keeps the
// keyboard from the screen below.
FocusScope {
    id: dialog

    // The current versions, and the ones the user accepted before (empty when none).
    property string privacyPolicy: ""
    property string eula: ""
    property string acceptedPrivacyPolicy: ""
    property string acceptedEula: ""
    property bool firstLaunch: true

    readonly property bool privacyPolicyIsNew: privacyPolicy !== acceptedPrivacyPolicy
    readonly property bool eulaIsNew: eula !== acceptedEula
    readonly property bool opened: visible

    signal accepted()
    signal declined()

    function open() {
        visible = true;
        forceActiveFocus();
    }
    function close() {
        visible = false;
    }

    anchors.fill: parent
    visible: false
    z: 1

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
        readonly property int padding: 22
        anchors.centerIn: parent
        width: Math.min(460, dialog.width - 40)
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
        // Clicks on the panel stay on the panel.
        MouseArea {
            anchors.fill: parent
        }
        ColumnLayout {
            id: content
            x: panel.padding
            y: panel.padding
            width: panel.width - 2 * panel.padding
            spacing: 14

            ThemedText {
                Layout.fillWidth: true
                text: dialog.firstLaunch ? qsTr("Welcome to KZ16 Controller") : qsTr("Updated terms")
                font.pixelSize: Theme.headingSize
                font.bold: true
                wrapMode: Text.Wrap
            }
            ThemedText {
                Layout.fillWidth: true
                text: dialog.firstLaunch
                      ? qsTr("Before you start, please accept the privacy policy and the licence agreement of KZ16 Controller.")
                      : qsTr("The terms have changed since you last accepted them. Please accept the current versions to go on.")
                color: Theme.textDim
                font.pixelSize: Theme.titleSize
                lineHeight: 1.2
                wrapMode: Text.Wrap
            }

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: documents.implicitHeight + 20
                radius: Theme.radius
                color: Theme.well
                border.color: Theme.wellEdge

                GridLayout {
                    id: documents
                    anchors.fill: parent
                    anchors.margins: 10
                    columns: 3
                    columnSpacing: 12
                    rowSpacing: 8

                    Document { text: qsTr("Privacy policy") }
                    NewTag { shown: !dialog.firstLaunch && dialog.privacyPolicyIsNew }
                    Version { text: dialog.privacyPolicy }
                    Document { text: qsTr("Licence agreement") }
                    NewTag { shown: !dialog.firstLaunch && dialog.eulaIsNew }
                    Version { text: dialog.eula }
                }
            }

            RowLayout {
                Layout.topMargin: 4
                spacing: 10
                Item { Layout.fillWidth: true }
                DialogButton {
                    objectName: "declineAgreement"
                    text: qsTr("Quit")
                    onClicked: dialog.declined()
                }
                DialogButton {
                    objectName: "acceptAgreement"
                    highlighted: true
                    focus: true
                    text: qsTr("Accept")
                    onClicked: dialog.accepted()
                }
            }
        }
    }

    component Document: ThemedText {
        font.pixelSize: Theme.titleSize
    }
    // Keeps its grid cell when not shown.
    component NewTag: Rectangle {
        property bool shown: false
        opacity: shown ? 1 : 0
        Layout.alignment: Qt.AlignVCenter
        implicitWidth: tag.implicitWidth + 10
        implicitHeight: tag.implicitHeight + 4
        radius: 2
        color: Theme.offline
        ThemedText {
            id: tag
            anchors.centerIn: parent
            text: qsTr("UPDATED")
            color: Theme.textOnLit
            font.pixelSize: Theme.legendSize - 1
            font.bold: true
        }
    }
    component Version: ThemedText {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignRight
        elide: Text.ElideMiddle
        color: Theme.textFaint
        font.pixelSize: Theme.legendSize
    }
}
