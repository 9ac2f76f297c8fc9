import QtQuick
import QtQuick.Shapes
import com.quorin.vqframework 1.0
import KZController.controls // for MeterScale: this folder's implicit import has only QML types

// One meter bar on the printed KZ16 scale, read from a VQMeterDataAccessor (or anything with its
// current() and peak() invokables) on every tick of the shared meter clock while it is shown.
// Green up to -18 dB, yellow up to -6 dB, red above; a hold line keeps the recent maximum and
// the lamp on top lights on a peak (click to clear it). A gain-reduction meter grows downwards
// in amber.
Item {
    id: meter

    property var accessor: null
    property bool gainReduction: false
    // Ticks of hold time for the hold line and the peak lamp.
    property int holdPolls: 30
    property int peakPolls: 40

    readonly property bool available: accessor !== null && accessor.available === true
    readonly property int lampHeight: gainReduction ? 0 : 5
    readonly property real barTop: lampHeight > 0 ? lampHeight + 2 : 0
    readonly property real barHeight: Math.max(0, height - barTop)

    // The latest reading as a share of the bar (0 to 1), the hold line, and the peak lamp.
    property real level: 0
    property real holdLevel: 0
    property bool peaking: false

    property int holdLeft: 0
    property int peakLeft: 0

    function poll() {
        var reading = accessor.current(VQMeterDataAccessor.Normalized);
        var value = reading === undefined || reading === null ? 0 : Math.max(0, Math.min(1, reading));
        level = value;
        if (value >= holdLevel) {
            holdLevel = value;
            holdLeft = holdPolls;
        } else if (holdLeft > 0) {
            --holdLeft;
        } else {
            holdLevel = Math.max(value, holdLevel - 0.015);
        }
        if (!gainReduction && accessor.peak()) {
            peaking = true;
            peakLeft = peakPolls;
        } else if (peakLeft > 0 && --peakLeft === 0) {
            peaking = false;
        }
    }

    // One-row rectangles, as an SVG path, every third row of a width x height area from the
    // bottom up.
    function gapRows(width, height) {
        var path = "";
        for (var y = height - 3; y > 0; y -= 3)
            path += "M0 " + y + "h" + width + "v1h" + (-width) + "z";
        return path;
    }
    function clear() {
        level = 0;
        holdLevel = 0;
        holdLeft = 0;
        peakLeft = 0;
        peaking = false;
    }

    implicitWidth: 8
    implicitHeight: 240
    // No readings (the virtual device has no meters): the bar is shown dimmed.
    opacity: available ? 1 : 0.5
    onAvailableChanged: if (!available) clear()
    onAccessorChanged: clear()

    MeterTimer {
        running: meter.available && meter.visible
        onTriggered: meter.poll()
    }

    // Peak lamp.
    Rectangle {
        visible: meter.lampHeight > 0
        width: parent.width
        height: meter.lampHeight
        radius: 1
        color: meter.peaking ? Theme.meterHigh : Theme.peakLampOff
        border.color: meter.peaking ? Theme.peakLampRim : Theme.peakLampOffRim
        MouseArea {
            anchors.fill: parent
            anchors.margins: -3
            onClicked: meter.peaking = false
        }
    }

    Rectangle {
        id: well
        y: meter.barTop
        width: parent.width
        height: meter.barHeight
        color: Theme.meterOff
        border.color: Theme.separator

        // Unlit segments, faintly visible as on hardware.
        MeterColours {
            anchors.fill: parent
            anchors.margins: 1
            gainReduction: meter.gainReduction
            opacity: 0.13
        }

        // Lit part.
        Item {
            id: lit
            x: 1
            width: parent.width - 2
            height: Math.round((parent.height - 2) * meter.level)
            y: meter.gainReduction ? 1 : parent.height - 1 - height
            clip: true
            MeterColours {
                y: meter.gainReduction ? 0 : -(well.height - 2 - lit.height)
                width: lit.width
                height: well.height - 2
                gainReduction: meter.gainReduction
            }
        }

        // Hold line.
        Rectangle {
            visible: !meter.gainReduction && meter.holdLevel > 0.01
            x: 1
            width: parent.width - 2
            height: 2
            y: Math.min(parent.height - 3, parent.height - 1 - Math.round((parent.height - 2) * meter.holdLevel))
            color: meter.holdLevel >= MeterScale.position(Theme.meterHighDecibel) ? Theme.meterHigh
                 : meter.holdLevel >= MeterScale.position(Theme.meterMidDecibel) ? Theme.meterMid
                 : Theme.meterLow
        }

        // Segment gaps: a dark row every third row, counted from the bottom, drawn as one shape.
        Shape {
            id: gaps
            anchors.fill: parent
            anchors.margins: 1
            ShapePath {
                fillColor: Theme.meterGap
                strokeWidth: -1
                PathSvg { path: meter.gapRows(gaps.width, gaps.height) }
            }
        }
    }
}
