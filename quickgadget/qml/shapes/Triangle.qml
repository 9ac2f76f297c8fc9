import QtQuick
import QtQuick.Shapes

// A filled triangle filling its box, its tip at the middle of the side it points to, drawn
// with a 1-pixel outline in outline (none while transparent).
Shape {
    id: root

    enum Direction { Up, Down, Left, Right }

    property int pointing: Triangle.Down
    property color color: "#585858"
    property color outline: "transparent"

    // The base's two ends, then the tip.
    readonly property var corners: {
        const w = width
        const h = height
        switch (pointing) {
        case Triangle.Up:
            return [Qt.point(0, h), Qt.point(w, h), Qt.point(w / 2, 0)]
        case Triangle.Left:
            return [Qt.point(w, 0), Qt.point(w, h), Qt.point(0, h / 2)]
        case Triangle.Right:
            return [Qt.point(0, 0), Qt.point(0, h), Qt.point(w, h / 2)]
        default:
            return [Qt.point(0, 0), Qt.point(w, 0), Qt.point(w / 2, h)]
        }
    }

    implicitWidth: 8
    implicitHeight: 8
    antialiasing: true

    ShapePath {
        strokeWidth: root.outline.a > 0 ? 1 : -1
        strokeColor: root.outline
        fillColor: root.color
        startX: root.corners[0].x
        startY: root.corners[0].y
        PathLine { x: root.corners[1].x; y: root.corners[1].y }
        PathLine { x: root.corners[2].x; y: root.corners[2].y }
        PathLine { x: root.corners[0].x; y: root.corners[0].y }
    }
}
