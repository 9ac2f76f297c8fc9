import QtQuick
import "MeterScale.js" as MeterScale

// The colour bands of a meter bar at full scale: green, yellow from -18 dB, red from -6 dB;
// amber throughout for gain reduction.
Rectangle {
    property bool gainReduction: false

    readonly property real midAt: 1 - MeterScale.position(Theme.meterMidDecibel)
    readonly property real highAt: 1 - MeterScale.position(Theme.meterHighDecibel)

    color: Theme.gainReduction
    gradient: gainReduction ? null : bands

    Gradient {
        id: bands
        GradientStop { position: 0; color: Theme.meterHigh }
        GradientStop { position: highAt; color: Theme.meterHigh }
        GradientStop { position: highAt + 0.0001; color: Theme.meterMid }
        GradientStop { position: midAt; color: Theme.meterMid }
        GradientStop { position: midAt + 0.0001; color: Qt.lighter(Theme.meterLow, 1.1) }
        GradientStop { position: 1; color: Qt.darker(Theme.meterLow, 1.25) }
    }
}
