pragma Singleton
import QtQuick

// Colours, sizes and fonts of the console look, shared by every screen.
QtObject {
    // The interface language code, set by the window: Chinese text takes the simplified
    // Chinese glyph forms, every other language the Japanese face.
    property string language: ""
    readonly property string fontFamily: language === "zh_CN" ? "Noto Sans CJK SC" : "Noto Sans CJK JP"

    // Surfaces, from the window down to recessed wells.
    readonly property color window: "#121417"
    readonly property color panel: "#1a1d21"
    readonly property color strip: "#202428"
    readonly property color stripEdge: "#2c3137"
    readonly property color well: "#0b0c0e"
    readonly property color wellEdge: "#30353b"
    readonly property color separator: "#08090a"

    // Text.
    readonly property color text: "#e3e6ea"
    readonly property color textDim: "#8b939c"
    readonly property color textFaint: "#565d65"
    readonly property color legend: "#a7aeb6"

    // Interaction.
    readonly property color focus: "#4aa8ff"
    readonly property color hover: "#ffffff"

    // Channel families and lit buttons.
    readonly property color micAccent: "#f2a33a"
    readonly property color stereoAccent: "#3cc8c0"
    readonly property color masterAccent: "#d9dde2"
    readonly property color mute: "#ff4d4f"
    readonly property color phantom: "#ff8f1f"
    readonly property color select: "#5fb3ff"
    readonly property color dim: "#c9a0ff"

    // Meter segments and their boundaries in dB.
    readonly property color meterLow: "#2fd26b"
    readonly property color meterMid: "#e9d43b"
    readonly property color meterHigh: "#ff3b30"
    readonly property color meterOff: "#16191c"
    readonly property color gainReduction: "#ffb02e"
    readonly property real meterMidDecibel: -18
    readonly property real meterHighDecibel: -6

    // Device states.
    readonly property color online: "#39d353"
    readonly property color offline: "#f2a33a"
    readonly property color lost: "#ff4d4f"
    readonly property color absent: "#6b737c"

    // Sizes.
    readonly property int radius: 3
    readonly property int stripWidth: 112
    readonly property int spacing: 8
    readonly property int legendSize: 10
    readonly property int labelSize: 11
    readonly property int valueSize: 12
    readonly property int titleSize: 13
}
