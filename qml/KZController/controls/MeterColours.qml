import QtQuick
import KZController.controls // for MeterScale: this folder's implicit import has only QML types

// The colour bands of a meter bar at full scale: green, yellow from -18 dB, red from -6 dB;
// amber throughout for gain reduction.
Rectangle {
    id: colours

    property bool gainReduction: false

    readonly property real midAt: 1 - MeterScale.position(Theme.meterMidDecibel)
    readonly property real highAt: 1 - MeterScale.position(Theme.meterHighDecibel)

    color: Theme.gainReduction
    gradient: gainReduction ? null : bands

    Gradient {
        id: bands
        GradientStop { position: 0; color: Theme.meterHigh }
        GradientStop { position: colours.highAt; color: Theme.meterHigh }
        GradientStop { position: colours.highAt + 0.0001; color: Theme.meterMid }
        GradientStop { position: colours.midAt; color: Theme.meterMid }
        GradientStop { position: colours.midAt + 0.0001; color: Qt.lighter(Theme.meterLow, 1.1) }
        GradientStop { position: 1; color: Qt.darker(Theme.meterLow, 1.25) }
    }
}
