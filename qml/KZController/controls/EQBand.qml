import QtQuick
import com.quorin.vqframework 1.0
import KZController.controls // for GraphMapping: this folder's implicit import has only QML types

// One band of an EQGraph: the graph band it is drawn as (a VQEQGraphCalc BandID), whether it
// is on, the text of its type parameter, and the accessors of its frequency, gain and Q, read
// as values. A band without gain or Q accessor is drawn at 0 dB and Q 1. The graph writes the
// frequency and gain accessors when the band's point is dragged, and steps the Q on the wheel.
QtObject {
    id: eqBand

    property int band: VQEQGraphCalc.InvalidBandID
    // The short name on the band's point, and its colour.
    property string name: ""
    property color colour: Theme.select
    property bool on: false
    property string typeText: ""
    property var frequencyAccessor: null
    property var gainAccessor: null
    property var qualityAccessor: null

    readonly property int filterType: GraphMapping.eqFilterType(band, typeText)
    // A filter's gain plays no part: its point stays on the 0 dB line.
    readonly property bool hasGain: gainAccessor !== null && filterType !== VQEQGraphCalc.LPF_12dBSlope
                                    && filterType !== VQEQGraphCalc.HPF_12dBSlope
    readonly property real frequency: valueOf(frequencyReading, 1000)
    readonly property real gain: gainAccessor !== null ? valueOf(gainReading, 0) : 0
    readonly property real quality: qualityAccessor !== null ? valueOf(qualityReading, 1) : 1

    readonly property ParameterReading frequencyReading: ParameterReading { accessor: eqBand.frequencyAccessor }
    readonly property ParameterReading gainReading: ParameterReading { accessor: eqBand.gainAccessor }
    readonly property ParameterReading qualityReading: ParameterReading { accessor: eqBand.qualityAccessor }

    // Whenever anything the band's curve depends on changes.
    signal curveChanged()

    onOnChanged: curveChanged()
    onFilterTypeChanged: curveChanged()
    onFrequencyChanged: curveChanged()
    onGainChanged: curveChanged()
    onQualityChanged: curveChanged()

    function valueOf(reading, fallback) {
        // The readings are made after the bindings first run.
        if (!reading)
            return fallback;
        var value = reading.read(VQParameterAccessor.Value, fallback);
        return typeof value === "number" && isFinite(value) ? value : fallback;
    }
}
