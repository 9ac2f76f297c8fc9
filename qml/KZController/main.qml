import QtQuick
import QtQuick.Controls
import "controls"

// The program's window. The application object loads this file and leaves the interface to it.
ApplicationWindow {
    id: window

    width: 1000
    height: 760
    minimumWidth: 720
    minimumHeight: 560
    visible: true
    title: qsTr("KZ16 Controller")
    color: Theme.window
    font.family: Theme.fontFamily

    ConsoleScreen {
        objectName: "console"
        anchors.fill: parent
    }
}
