import QtQuick
import KZController.controls

// The strip under the status bar while the screens drive the virtual device: says that no unit
// is connected, that edits go to the virtual device, and that a unit shows its own state and
// its own pads when it connects (a scene or a sound-pad file takes offline work over to it).
// Not shown, it keeps its height as an empty strip, so that what lies below stays in place.
Rectangle {
    id: banner

    property bool shown: true

    implicitHeight: message.implicitHeight + 12
    color: shown ? Qt.darker(Theme.offline, 3.2) : Theme.window
    Accessible.role: Accessible.AlertMessage
    Accessible.name: message.text
    Accessible.ignored: !shown

    Rectangle {
        visible: banner.shown
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Qt.darker(Theme.offline, 1.8)
    }
    Rectangle {
        visible: banner.shown
        width: 4
        height: parent.height
        color: Theme.offline
    }
    ThemedText {
        id: message
        objectName: "offlineMessage"
        visible: banner.shown
        anchors.verticalCenter: parent.verticalCenter
        x: 16
        width: parent.width - 32
        wrapMode: Text.Wrap
        text: qsTr("Offline: no KZ16 is connected, so your changes go to the virtual device. When a unit connects, its own settings and sound pads show; save a scene, or a sound-pad file for the pads, to carry this work over to it.")
        color: Theme.text
        font.pixelSize: Theme.labelSize
    }
}
