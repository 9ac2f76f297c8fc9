import QtQuick

// The play position: a full-height line centred on x = 0 under a downward marker.
Item {
    id: root

    property color color: "#f0f0f0"
    property real lineWidth: 1
    property real markerSize: 9

    implicitWidth: markerSize
    implicitHeight: 100

    Rectangle {
        x: -root.lineWidth / 2
        width: root.lineWidth
        height: root.height
        color: root.color
    }

    Triangle {
        x: -root.markerSize / 2
        width: root.markerSize
        height: root.markerSize * 0.8
        pointing: Triangle.Down
        color: root.color
    }
}
