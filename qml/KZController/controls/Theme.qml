pragma Singleton
import QtQuick

// Colours, sizes and fonts of the console look, shared by every screen. Every colour on screen
// is one of these, or one made lighter or darker from one of these.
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
    // The layer under a modal dialog, and the bubble that shows a value while it is dragged.
    readonly property color scrim: "#b3050607"
    readonly property color bubble: "#e6000000"

    // Text.
    readonly property color text: "#e3e6ea"
    readonly property color textDim: "#8b939c"
    readonly property color textFaint: "#565d65"
    readonly property color legend: "#a7aeb6"
    // Text on a face lit in the selection colour, and on a lit console button or tag.
    readonly property color textOnSelect: "#0d1117"
    readonly property color textOnLit: "#111315"
    readonly property color selectedText: "#000000"

    // Interaction: the focus ring, the mark of a control a rule of the unit drives, and a typed
    // text the parameter refused.
    readonly property color focus: "#4aa8ff"
    // The dark line between the focus ring and a face of any colour.
    readonly property color focusGap: "#000000"
    readonly property color derived: "#8fa3c0"
    readonly property color refused: "#ff7a6e"

    // Flat push buttons.
    readonly property color button: "#2a2e33"
    readonly property color buttonHover: "#353a40"
    readonly property color buttonDown: "#202428"
    readonly property color buttonEdge: "#0a0b0c"

    // Console hardware, lit from above: button faces, fader caps and knob bodies.
    readonly property color hardwareEdge: "#08090a"
    readonly property color faceTop: "#363b41"
    readonly property color faceTopHover: "#41464d"
    readonly property color faceBottom: "#25292e"
    readonly property color capTop: "#676e76"
    readonly property color capTopHover: "#7a828b"
    readonly property color capUpperMiddle: "#3b4046"
    readonly property color capLowerMiddle: "#2b2f34"
    readonly property color capBottom: "#4a5057"
    readonly property color capRidge: "#1f2226"
    readonly property color capEdge: "#0a0b0c"
    readonly property color knobTop: "#4d535a"
    readonly property color knobTopHover: "#5d646c"
    readonly property color knobBottom: "#23272b"

    // Channel families and lit buttons.
    readonly property color micAccent: "#f2a33a"
    readonly property color stereoAccent: "#3cc8c0"
    readonly property color masterAccent: "#d9dde2"
    readonly property color fxAccent: "#8f9bff"
    readonly property color padAccent: "#ff7ab8"
    readonly property color mute: "#ff4d4f"
    readonly property color phantom: "#ff8f1f"
    readonly property color select: "#5fb3ff"
    readonly property color dim: "#c9a0ff"
    readonly property color link: "#7ad8b0"

    // Graphs: the grid (decades and steps, the faint lines between), and the EQ's bands.
    readonly property color graphGrid: "#2b3138"
    readonly property color graphGridMinor: "#171a1e"
    readonly property color eqLow: "#ff7a5c"
    readonly property color eqLowMid: "#e9d43b"
    readonly property color eqHighMid: "#4fd08a"
    readonly property color eqHigh: "#5fb3ff"
    readonly property color eqHighPass: "#c9a0ff"

    // Meter segments and their boundaries in dB, the gaps between segments, the peak lamp and
    // the legend's marks in the red segment.
    readonly property color meterLow: "#2fd26b"
    readonly property color meterMid: "#e9d43b"
    readonly property color meterHigh: "#ff3b30"
    readonly property color meterOff: "#16191c"
    readonly property color gainReduction: "#ffb02e"
    readonly property real meterMidDecibel: -18
    readonly property real meterHighDecibel: -6
    readonly property color meterGap: "#8c000000"
    readonly property color peakLampOff: "#3a1513"
    readonly property color peakLampRim: "#ff8a80"
    readonly property color peakLampOffRim: "#000000"
    readonly property color legendHigh: "#d9827d"

    // The colours a preset or sound pad can be given, by the names the unit's scale uses.
    readonly property var swatches: ({
        "Purple": "#a67cff",
        "Pink": "#ff6fb4",
        "Orange": "#ff9838",
        "Yellow": "#f0d23c",
        "SkyBlue": "#4cc4ff",
        "Green": "#44d06c"
    })
    function swatch(name) {
        var colour = swatches[name];
        return colour !== undefined ? colour : absent;
    }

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
    readonly property int headingSize: 17
    readonly property int brandSize: 20
}
