pragma Singleton
import QtQuick
import com.quorin.vqframework 1.0

// The mixer's input channels as the screens show them, in console order: the two microphones,
// then the three stereo pairs. Each names its parameters and meters, with InvalidID where the
// channel has no such control, and the pages of the detail view its strip opens (name and the
// strip button's short label).
QtObject {
    readonly property var channels: [
        {
            name: "mic1", stereo: false, number: 1, badge: "1",
            level: VQParamID.MIC1_LEVEL, mute: VQParamID.MIC1_MUTE_ONF, pan: VQParamID.MIC1_PAN,
            phantom: VQParamID.MIC1_P48V, input: VQParamID.MIC1_INPUT_SELECT,
            headsetGain: VQParamID.MIC1_HEADSET_GAIN, pair: VQParamID.MIC1_PAIR,
            broadcast: VQParamID.InvalidID,
            inputMeters: [VQMeterID.Input_Ch1], postFaderMeters: [VQMeterID.Input_Ch1_Post_Fader],
            gainReductionMeter: VQMeterID.Input_Ch1_GR,
            pages: [
                { name: "mic1Dynamics", label: qsTr("DYN") }, { name: "mic1Eq", label: qsTr("EQ") },
                { name: "voice", label: qsTr("VOICE") }, { name: "fx1", label: qsTr("FX1") }
            ]
        },
        {
            name: "mic2", stereo: false, number: 2, badge: "2",
            level: VQParamID.MIC2_LEVEL, mute: VQParamID.MIC2_MUTE_ONF, pan: VQParamID.MIC2_PAN,
            phantom: VQParamID.MIC2_P48V, input: VQParamID.InvalidID,
            headsetGain: VQParamID.InvalidID, pair: VQParamID.MIC2_PAIR,
            broadcast: VQParamID.InvalidID,
            inputMeters: [VQMeterID.Input_Ch2], postFaderMeters: [VQMeterID.Input_Ch2_Post_Fader],
            gainReductionMeter: VQMeterID.Input_Ch2_GR,
            pages: [
                { name: "mic2Dynamics", label: qsTr("DYN") }, { name: "mic2Eq", label: qsTr("EQ") },
                { name: "amp", label: qsTr("AMP") }, { name: "fx2", label: qsTr("FX2") }
            ]
        },
        {
            name: "stereo1", stereo: true, number: 1, badge: "3/4",
            level: VQParamID.STEREO1_LEVEL, mute: VQParamID.STEREO1_MUTE, pan: VQParamID.InvalidID,
            phantom: VQParamID.InvalidID, input: VQParamID.STEREO1_INPUT_SELECT,
            headsetGain: VQParamID.InvalidID, pair: VQParamID.InvalidID,
            broadcast: VQParamID.STEREO1_TO_BC_ONF,
            inputMeters: [VQMeterID.Input_Ch3, VQMeterID.Input_Ch4],
            postFaderMeters: [VQMeterID.Input_Ch3_Post_Fader, VQMeterID.Input_Ch4_Post_Fader],
            gainReductionMeter: VQMeterID.InvalidID,
            pages: [{ name: "duckers", label: qsTr("DUCKER") }]
        },
        {
            name: "stereo2", stereo: true, number: 2, badge: "5/6",
            level: VQParamID.STEREO2_LEVEL, mute: VQParamID.STEREO2_MUTE, pan: VQParamID.InvalidID,
            phantom: VQParamID.InvalidID, input: VQParamID.STEREO2_INPUT_SELECT,
            headsetGain: VQParamID.InvalidID, pair: VQParamID.InvalidID,
            broadcast: VQParamID.STEREO2_TO_BC_ONF,
            inputMeters: [VQMeterID.Input_Ch5, VQMeterID.Input_Ch6],
            postFaderMeters: [VQMeterID.Input_Ch5_Post_Fader, VQMeterID.Input_Ch6_Post_Fader],
            gainReductionMeter: VQMeterID.InvalidID,
            pages: [{ name: "duckers", label: qsTr("DUCKER") }]
        },
        {
            name: "stereo3", stereo: true, number: 3, badge: "7/8",
            level: VQParamID.STEREO3_LEVEL, mute: VQParamID.STEREO3_MUTE, pan: VQParamID.InvalidID,
            phantom: VQParamID.InvalidID, input: VQParamID.STEREO3_INPUT_SELECT,
            headsetGain: VQParamID.InvalidID, pair: VQParamID.InvalidID,
            broadcast: VQParamID.STEREO3_TO_BC_ONF,
            inputMeters: [VQMeterID.Input_Ch7, VQMeterID.Input_Ch8],
            postFaderMeters: [VQMeterID.Input_Ch7_Post_Fader, VQMeterID.Input_Ch8_Post_Fader],
            gainReductionMeter: VQMeterID.InvalidID,
            pages: [{ name: "duckers", label: qsTr("DUCKER") }]
        }
    ]
}
