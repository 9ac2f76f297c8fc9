import QtQuick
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
    readonly property alias level: bar.level
    readonly property alias holdLevel: bar.holdLevel
    readonly property alias peaking: bar.peaking

    function poll() {
        bar.poll(accessor);
    }
    function clear() {
        bar.clear();
    }

    implicitWidth: 8
    implicitHeight: 240
    // No readings (the virtual device has no meters): the bar is shown dimmed.
    opacity: available ? 1 : 0.5
    onAvailableChanged: if (!available) clear()
    onAccessorChanged: clear()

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
            onClicked: bar.peaking = false
        }
    }

    // The bar: well, unlit and lit segments, hold line and gaps, drawn by one item that draws
    // again only when a reading moves a row.
    MeterBar {
        id: bar
        y: meter.barTop
        width: parent.width
        height: meter.barHeight
        gainReduction: meter.gainReduction
        holdPolls: meter.holdPolls
        peakPolls: meter.peakPolls
        // On the shared meter clock while shown and reading.
        clock: MeterTick
        accessor: meter.accessor
        polling: meter.available && meter.visible
        wellColor: Theme.meterOff
        rimColor: Theme.separator
        gapColor: Theme.meterGap
        lowColor: Theme.meterLow
        midColor: Theme.meterMid
        highColor: Theme.meterHigh
        reductionColor: Theme.gainReduction
        midPosition: MeterScale.position(Theme.meterMidDecibel)
        highPosition: MeterScale.position(Theme.meterHighDecibel)
        unlitOpacity: 0.13
    }
}
