import QtQuick
import KZController.controls

// The frame of a main-menu page, laid over the views: its title and a Close button (Escape or
// Alt+Left also close it) on top, the page's own content below. Closing is refused while
// Navigation.held is set.
FocusScope {
    id: page

    property string title: ""
    default property alias content: body.data

    focus: true
    Accessible.role: Accessible.Pane
    Accessible.name: title
    Keys.onEscapePressed: Navigation.back()

    Rectangle {
        anchors.fill: parent
        color: Theme.window
        // The views under the page take no pointer.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onWheel: wheel => wheel.accepted = true
        }
    }

    Rectangle {
        id: header
        width: parent.width
        height: 44
        color: Theme.panel
        ThemedText {
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.right: close.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: page.title
            font.pixelSize: Theme.headingSize
            font.bold: true
            elide: Text.ElideRight
        }
        PushButton {
            id: close
            objectName: "menuPageClose"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            look: PushButton.Flat
            text: qsTr("Close")
            enabled: !Navigation.held
            onClicked: Navigation.back()
        }
    }

    Item {
        id: body
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
    }
}
