pragma Singleton
import QtQuick
import com.quorin.kz16 1.0

// The ten preset categories, by PresetCategoryID: our title for each, and the categories each
// page offers (the first is the one its library opens on).
QtObject {
    readonly property var titles: [
        qsTr("Mic 1 one-tap voice"),
        qsTr("Mic 1 voice"),
        qsTr("Mic 1 voice with effects"),
        qsTr("Mic 1 instrument"),
        qsTr("Mic 2 voice"),
        qsTr("Mic 2 instrument"),
        qsTr("Mic 2 instrument with amp"),
        qsTr("FX1 echo"),
        qsTr("FX2 echo"),
        qsTr("Pad reverb")
    ]

    // The enum holders are gadgets, which the QML tools do not describe.
    // qmllint disable unqualified
    readonly property var mic1: [PresetCategoryID.CH1VoiceWithoutVT, PresetCategoryID.CH1Simple,
        PresetCategoryID.CH1VoiceWithVT, PresetCategoryID.CH1MuscialInstruments]
    readonly property var voice: [PresetCategoryID.CH1VoiceWithVT, PresetCategoryID.CH1VoiceWithoutVT,
        PresetCategoryID.CH1Simple, PresetCategoryID.CH1MuscialInstruments]
    readonly property var mic2: [PresetCategoryID.CH2Voice, PresetCategoryID.CH2MusicalInstrumentsWithoutAmpSim,
        PresetCategoryID.CH2MusicalInstrumentsWithAmpSim]
    readonly property var amp: [PresetCategoryID.CH2MusicalInstrumentsWithAmpSim, PresetCategoryID.CH2Voice,
        PresetCategoryID.CH2MusicalInstrumentsWithoutAmpSim]
    readonly property var fx1: [PresetCategoryID.FX1]
    readonly property var fx2: [PresetCategoryID.FX2]
    readonly property var padReverb: [PresetCategoryID.SNDPD_FX]
    // Every category.
    readonly property int allCategories: PresetCategoryMask.All
    // qmllint enable unqualified

    // The category mask bit of a category.
    function mask(category) {
        return 1 << (8 + category);
    }
}
