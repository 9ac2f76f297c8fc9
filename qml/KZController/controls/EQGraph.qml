pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import com.quorin.vqframework 1.0
import KZController.controls // for GraphMapping: this folder's implicit import has only QML types

// The response of a channel's EQ from VQEQGraphCalc in its Precise voicing: the sum of every
// band over a log frequency axis from 20 Hz to 20 kHz and -20 to +20 dB, the selected band's
// own curve and the high-pass filter's, over a grid of decades and 6 dB steps. Each band has a
// point at its frequency and gain: dragging it moves both (a filter's only sideways), the wheel
// steps its Q, a double-click returns its gain to the initial value. Everything is drawn again
// whenever a band or the size changes.
Item {
    id: graph

    // The bands, EQBand objects.
    property list<EQBand> bands
    // The BandID of the band whose own curve is drawn, or InvalidBandID.
    property int selectedBand: VQEQGraphCalc.InvalidBandID
    // The points answer the pointer.
    property bool editable: true
    property color accent: Theme.micAccent

    // Curves and grid in plot coordinates.
    property var sumCurve: []
    property var bandCurve: []
    property var highPassCurve: []
    property var xLines: []
    property var xMinorLines: []
    property var xLabels: []
    property var yLines: []
    // Bumped when the axes change, for what places itself through the calculator.
    property int scaleRevision: 0

    readonly property EQBand selected: {
        for (var i = 0; i < bands.length; ++i) {
            if (bands[i].band === selectedBand)
                return bands[i];
        }
        return null;
    }

    // Something changed while the graph was hidden.
    property bool stale: false

    // A band's point was pressed.
    signal bandPicked(int band)

    function redraw() {
        stale = false;
        var highPassOn = false;
        for (var i = 0; i < bands.length; ++i) {
            var b = bands[i];
            calc.setBandOnOff(b.band, b.on);
            calc.setBandFilterType(b.band, b.filterType);
            calc.setBandFilterParam(b.band, VQEQGraphCalc.F, b.frequency);
            calc.setBandFilterParam(b.band, VQEQGraphCalc.G, b.gain);
            calc.setBandFilterParam(b.band, VQEQGraphCalc.Q, GraphMapping.eqQuality(b.band, b.typeText, b.quality));
            if (b.band === VQEQGraphCalc.Band5)
                highPassOn = b.on;
        }
        sumCurve = calc.generateGraphPath(VQEQGraphCalc.BandAll);
        highPassCurve = highPassOn ? calc.generateGraphPath(VQEQGraphCalc.Band5) : [];
        bandCurve = selected !== null && selected.on && selected.band !== VQEQGraphCalc.Band5
                  ? calc.generateGraphPath(selectedBand) : [];
        xLines = calc.xScaleLines([1]);
        xMinorLines = calc.xScaleLines([2, 3, 4, 5, 6, 7, 8, 9]);
        xLabels = calc.xScaleLines(plot.width >= 480 ? [1, 2, 5] : [1]);
        yLines = calc.yScaleLines(6, true, true);
        scaleRevision++;
    }
    // Draws once after a burst of changes (several parameters arrive together); a hidden graph
    // draws when it is shown again, as shapes changed while hidden are not drawn anew.
    function redrawLater() {
        if (visible)
            redrawTimer.restart();
        else
            stale = true;
    }
    function gridPath(xs, ys, w, h) {
        var path = "";
        for (var i = 0; i < xs.length; ++i) {
            if (xs[i].pos >= 0)
                path += "M" + Math.round(xs[i].pos) + " 0V" + h;
        }
        for (var j = 0; j < ys.length; ++j)
            path += "M0 " + Math.round(ys[j].pos) + "H" + w;
        return path;
    }
    // The first and last x of a curve, for closing its fill along the 0 dB line.
    function endX(curve, last) {
        return curve.length > 0 ? curve[last ? curve.length - 1 : 0].x : 0;
    }
    // Writes a value to an accessor, held within the parameter's range.
    function write(accessor, value) {
        if (accessor === null || !accessor.available)
            return;
        var low = accessor.minimum(VQParameterAccessor.Value);
        var high = accessor.maximum(VQParameterAccessor.Value);
        if (typeof low === "number" && typeof high === "number")
            value = Math.max(low, Math.min(high, value));
        accessor.setCurrent(value, VQParameterAccessor.Value, true);
    }
    // The point of a band dragged to (x, y) of the plot.
    function drag(band, x, y) {
        var px = Math.max(0, Math.min(plot.width, x));
        var py = Math.max(0, Math.min(plot.height, y));
        write(band.frequencyAccessor, calc.freqFromCanvasX(px));
        if (band.hasGain)
            write(band.gainAccessor, calc.gainFromCanvasY(py));
    }

    onSelectedBandChanged: redrawLater()
    onVisibleChanged: if (visible && stale) redraw()
    Component.onCompleted: {
        for (var i = 0; i < bands.length; ++i)
            bands[i].curveChanged.connect(redrawLater);
        redraw();
    }

    implicitWidth: 720
    implicitHeight: 300

    Timer {
        id: redrawTimer
        interval: 0
        onTriggered: graph.redraw()
    }

    VQEQGraphCalc {
        id: calc
        objectName: "calc"
        freqMin: 20
        freqMax: 20000
        gainMin: -20
        gainMax: 20
        canvasWidth: Math.max(0, plot.width)
        canvasHeight: Math.max(0, plot.height)
        onGraphScaleChanged: graph.redrawLater()
        Component.onCompleted: setMusicalType(VQEQGraphCalc.Precise)
    }

    // Gain scale on the left, frequency scale below.
    Repeater {
        model: graph.yLines
        delegate: ThemedText {
            required property var modelData
            x: plot.x - width - 5
            y: plot.y + modelData.pos - height / 2
            text: modelData.label
            color: Theme.textDim
            font.pixelSize: Theme.legendSize
        }
    }
    Repeater {
        model: graph.xLabels
        delegate: ThemedText {
            required property var modelData
            visible: modelData.pos >= 0 && modelData.pos <= plot.width
            x: Math.max(plot.x, Math.min(plot.x + plot.width - width, plot.x + modelData.pos - width / 2))
            y: plot.y + plot.height + 3
            text: modelData.label
            color: Theme.textDim
            font.pixelSize: Theme.legendSize
        }
    }
    Legend {
        anchors.right: plot.right
        y: plot.y + plot.height + 17
        text: qsTr("FREQUENCY Hz")
    }
    Legend {
        x: plot.x + 6
        y: plot.y + 4
        text: qsTr("GAIN dB")
        z: 1
    }

    Rectangle {
        id: plot
        x: 32
        y: 6
        width: Math.max(0, graph.width - x - 10)
        height: Math.max(0, graph.height - y - 34)
        color: Theme.well
        border.color: Theme.wellEdge
        clip: true

        Shape {
            anchors.fill: parent
            layer.enabled: true
            layer.samples: 4

            ShapePath {
                strokeColor: Theme.graphGridMinor
                strokeWidth: 1
                fillColor: "transparent"
                PathSvg { path: graph.gridPath(graph.xMinorLines, [], plot.width, plot.height) }
            }
            ShapePath {
                strokeColor: Theme.graphGrid
                strokeWidth: 1
                fillColor: "transparent"
                PathSvg { path: graph.gridPath(graph.xLines, graph.yLines, plot.width, plot.height) }
            }
            // The selected band on its own, filled to the 0 dB line.
            ShapePath {
                strokeColor: graph.selected !== null ? graph.selected.colour : "transparent"
                strokeWidth: 1.5
                fillColor: graph.selected !== null
                           ? Qt.rgba(graph.selected.colour.r, graph.selected.colour.g, graph.selected.colour.b, 0.22)
                           : "transparent"
                PathPolyline { path: graph.bandCurve }
                PathLine { x: graph.endX(graph.bandCurve, true); y: plot.height / 2 }
                PathLine { x: graph.endX(graph.bandCurve, false); y: plot.height / 2 }
            }
            ShapePath {
                strokeColor: Theme.eqHighPass
                strokeWidth: 1.5
                strokeStyle: ShapePath.DashLine
                dashPattern: [4, 3]
                fillColor: "transparent"
                PathPolyline { path: graph.highPassCurve }
            }
            // The whole EQ.
            ShapePath {
                strokeColor: Theme.text
                strokeWidth: 2.5
                joinStyle: ShapePath.RoundJoin
                fillColor: Qt.rgba(graph.accent.r, graph.accent.g, graph.accent.b, 0.16)
                PathPolyline { path: graph.sumCurve }
                PathLine { x: graph.endX(graph.sumCurve, true); y: plot.height / 2 }
                PathLine { x: graph.endX(graph.sumCurve, false); y: plot.height / 2 }
            }
        }

        Repeater {
            model: graph.bands
            delegate: Rectangle {
                id: point
                required property EQBand modelData
                readonly property bool picked: graph.selectedBand === modelData.band
                objectName: "bandPoint" + modelData.band
                width: picked ? 24 : 20
                height: width
                radius: width / 2
                x: graph.scaleRevision >= 0 ? calc.canvasXFromFreq(modelData.frequency) - width / 2 : 0
                y: graph.scaleRevision >= 0 ? calc.canvasYFromGain(modelData.hasGain ? modelData.gain : 0) - height / 2 : 0
                z: picked ? 2 : 1
                color: modelData.on ? modelData.colour : Theme.well
                border.color: picked ? Theme.text : modelData.colour
                border.width: picked ? 2 : 1.5
                ThemedText {
                    anchors.centerIn: parent
                    text: point.modelData.name
                    color: point.modelData.on ? Theme.textOnLit : point.modelData.colour
                    font.pixelSize: Theme.legendSize - 1
                    font.bold: true
                }
                MouseArea {
                    id: pointer
                    anchors.fill: parent
                    anchors.margins: -4
                    enabled: graph.editable
                    preventStealing: true
                    cursorShape: point.modelData.hasGain ? Qt.SizeAllCursor : Qt.SizeHorCursor
                    onPressed: {
                        graph.selectedBand = point.modelData.band;
                        graph.bandPicked(point.modelData.band);
                    }
                    onPositionChanged: function (mouse) {
                        if (!pressed)
                            return;
                        var at = pointer.mapToItem(plot, mouse.x, mouse.y);
                        graph.drag(point.modelData, at.x, at.y);
                    }
                    onDoubleClicked: {
                        var gain = point.modelData.gainAccessor;
                        if (point.modelData.hasGain && gain.available)
                            gain.setCurrent(gain.initial(VQParameterAccessor.Index), VQParameterAccessor.Index, true);
                    }
                    onWheel: function (wheel) { wheelSteps.add(wheel); }
                }
                WheelSteps {
                    id: wheelSteps
                    onStepped: function (count, fine) {
                        var quality = point.modelData.qualityAccessor;
                        if (quality !== null && quality.available)
                            quality.incDec(count, fine);
                    }
                }
            }
        }
    }
}
