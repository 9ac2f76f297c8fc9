pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import com.quorin.vqframework 1.0
import KZController.controls // for GraphMapping: this folder's implicit import has only QML types

// The static curve of a channel compressor: output level over input level, both -80 to +20 dB,
// from VQCompGraphCalc, with a grid every 10 dB, the unity line and a handle at the threshold.
// The curve is drawn again whenever a parameter or the size changes. Dragging the handle
// sideways moves the threshold (thresholdDragged); the graph itself writes nothing.
Item {
    id: graph

    // The parameters as the device reads them: threshold and gain in dB, the ratio (1 ... an
    // infinite ratio), the knee setting (0 Soft, 1 Middle, 2 Hard) when hasKnee.
    property real threshold: 0
    property real ratio: 1
    property int knee: 2
    property bool hasKnee: true
    property real gain: 0
    // Drawn dimmed while the compressor is off.
    property bool active: true
    // The threshold handle answers the pointer.
    property bool editable: true
    property color accent: Theme.micAccent

    // The curve's points and the grid, in plot coordinates.
    property var curve: []
    property var xLines: []
    property var yLines: []
    // Placed again with every curve, which follows the size.
    readonly property real handleX: curve.length >= 0 ? calc.canvasXFromInput(threshold) : 0
    readonly property real handleY: curve.length >= 0 ? calc.canvasYFromOutput(threshold + GraphMapping.compGain(gain)) : 0

    // Something changed while the graph was hidden.
    property bool stale: false

    // A drag of the threshold handle, as the threshold in dB it stands at.
    signal thresholdDragged(real decibel)

    function redraw() {
        stale = false;
        calc.setCompParam(VQCompGraphCalc.Threshold, threshold);
        calc.setCompParam(VQCompGraphCalc.Ratio, GraphMapping.compSlope(ratio));
        calc.setCompParam(VQCompGraphCalc.Knee, GraphMapping.compKnee(knee, hasKnee));
        calc.setCompParam(VQCompGraphCalc.Gain, GraphMapping.compGain(gain));
        curve = calc.generateGraphPath();
        xLines = calc.xScaleLines(10);
        yLines = calc.yScaleLines(10);
    }
    // Draws once after a burst of changes (several parameters arrive together); a hidden graph
    // draws when it is shown again, as shapes changed while hidden are not drawn anew.
    function redrawLater() {
        if (visible)
            redrawTimer.restart();
        else
            stale = true;
    }
    // Grid lines as one SVG path: vertical ones at xs, horizontal ones at ys.
    function gridPath(xs, ys, w, h) {
        var path = "";
        for (var i = 0; i < xs.length; ++i)
            path += "M" + Math.round(xs[i].pos) + " 0V" + h;
        for (var j = 0; j < ys.length; ++j)
            path += "M0 " + Math.round(ys[j].pos) + "H" + w;
        return path;
    }

    onThresholdChanged: redrawLater()
    onRatioChanged: redrawLater()
    onKneeChanged: redrawLater()
    onHasKneeChanged: redrawLater()
    onGainChanged: redrawLater()
    onVisibleChanged: if (visible && stale) redraw()
    Component.onCompleted: redraw()

    implicitWidth: 320
    implicitHeight: 320

    Timer {
        id: redrawTimer
        interval: 0
        onTriggered: graph.redraw()
    }

    VQCompGraphCalc {
        id: calc
        objectName: "calc"
        inputMin: -80
        inputMax: 20
        outputMin: -80
        outputMax: 20
        canvasWidth: Math.max(0, plot.width)
        canvasHeight: Math.max(0, plot.height)
        onGraphScaleChanged: graph.redrawLater()
    }

    // Output scale on the left, input scale below.
    Repeater {
        model: graph.yLines
        delegate: ThemedText {
            required property var modelData
            visible: Number(modelData.label) % 20 === 0
            x: plot.x - width - 4
            y: plot.y + modelData.pos - height / 2
            text: modelData.label
            color: Theme.textDim
            font.pixelSize: Theme.legendSize
        }
    }
    Repeater {
        model: graph.xLines
        delegate: ThemedText {
            required property var modelData
            visible: Number(modelData.label) % 20 === 0
            x: plot.x + modelData.pos - width / 2
            y: plot.y + plot.height + 3
            text: modelData.label
            color: Theme.textDim
            font.pixelSize: Theme.legendSize
        }
    }
    Legend {
        anchors.right: plot.right
        y: plot.y + plot.height + 16
        text: qsTr("INPUT dB")
    }
    Legend {
        x: plot.x + 6
        y: plot.y + 4
        text: qsTr("OUTPUT dB")
        z: 1
    }

    Rectangle {
        id: plot
        x: 30
        y: 6
        width: Math.max(0, graph.width - x - 8)
        height: Math.max(0, graph.height - y - 32)
        color: Theme.well
        border.color: Theme.wellEdge
        clip: true

        Shape {
            anchors.fill: parent
            layer.enabled: true
            layer.samples: 4
            opacity: graph.active ? 1 : 0.45

            ShapePath {
                strokeColor: Theme.graphGrid
                strokeWidth: 1
                fillColor: "transparent"
                PathSvg { path: graph.gridPath(graph.xLines, graph.yLines, plot.width, plot.height) }
            }
            // Unity gain.
            ShapePath {
                strokeColor: Theme.textFaint
                strokeWidth: 1
                strokeStyle: ShapePath.DashLine
                dashPattern: [3, 3]
                fillColor: "transparent"
                startX: 0
                startY: plot.height
                PathLine { x: plot.width; y: 0 }
            }
            ShapePath {
                strokeColor: graph.accent
                strokeWidth: 2.5
                fillColor: "transparent"
                joinStyle: ShapePath.RoundJoin
                PathPolyline { path: graph.curve }
            }
        }

        // Threshold.
        Rectangle {
            visible: graph.active
            x: Math.round(graph.handleX)
            width: 1
            height: parent.height
            color: graph.accent
            opacity: 0.35
        }
        Rectangle {
            id: handle
            objectName: "thresholdHandle"
            width: 14
            height: 14
            radius: 7
            x: graph.handleX - width / 2
            y: graph.handleY - height / 2
            color: drag.pressed ? Qt.lighter(graph.accent, 1.3) : graph.accent
            border.color: Theme.well
            border.width: 2
            opacity: graph.active ? 1 : 0.45

            MouseArea {
                id: drag
                anchors.fill: parent
                anchors.margins: -8
                enabled: graph.editable
                cursorShape: Qt.SizeHorCursor
                preventStealing: true
                onPositionChanged: function (mouse) {
                    if (!pressed)
                        return;
                    var x = drag.mapToItem(plot, mouse.x, mouse.y).x;
                    graph.thresholdDragged(calc.inputFromCanvasX(Math.max(0, Math.min(plot.width, x))));
                }
            }
        }
    }
}
