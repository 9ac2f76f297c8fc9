import QtQuick

// A trim handle: a full-height line at x = 0 with a grip at its top that points into the
// kept range (to the right for the start handle, to the left for the end handle), the grip
// outlined in gripOutline (none while transparent).
Item {
    id: root

    property bool isEnd: false
    property color color: "#e0a030"
    property real lineWidth: 2
    property real gripSize: 10
    property color gripOutline: "transparent"

    implicitWidth: gripSize
    implicitHeight: 100

    Rectangle {
        x: root.isEnd ? -root.lineWidth : 0
        width: root.lineWidth
        height: root.height
        color: root.color
    }

    Triangle {
        x: root.isEnd ? -root.gripSize : 0
        width: root.gripSize
        height: root.gripSize
        pointing: root.isEnd ? Triangle.Left : Triangle.Right
        color: root.color
        outline: root.gripOutline
    }
}
