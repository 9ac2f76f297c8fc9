pragma Singleton
import QtQuick
import com.quorin.vqframework 1.0

// The six sound pads as the screens show them, in the unit's order, each with its parameters
// and meter.
QtObject {
    readonly property var pads: [
        {
            number: 1, name: VQParamID.SNDPD1_NAME_STR, colour: VQParamID.SNDPD1_COLOR,
            hold: VQParamID.SNDPD1_HOLD, playMode: VQParamID.SNDPD1_PLAY_MODE,
            level: VQParamID.SNDPD1_LEVEL, reverbSend: VQParamID.SNDPD1_REVSND_ONF,
            reverbSendLevel: VQParamID.SNDPD1_REVSND_LVL, status: VQParamID.SNDPD1_STATUS,
            hash: VQParamID.SNDPD1_HASH, start: VQParamID.SNDPD1_START_ADRS,
            end: VQParamID.SNDPD1_END_ADRS, meter: VQMeterID.SoundPad1
        },
        {
            number: 2, name: VQParamID.SNDPD2_NAME_STR, colour: VQParamID.SNDPD2_COLOR,
            hold: VQParamID.SNDPD2_HOLD, playMode: VQParamID.SNDPD2_PLAY_MODE,
            level: VQParamID.SNDPD2_LEVEL, reverbSend: VQParamID.SNDPD2_REVSND_ONF,
            reverbSendLevel: VQParamID.SNDPD2_REVSND_LVL, status: VQParamID.SNDPD2_STATUS,
            hash: VQParamID.SNDPD2_HASH, start: VQParamID.SNDPD2_START_ADRS,
            end: VQParamID.SNDPD2_END_ADRS, meter: VQMeterID.SoundPad2
        },
        {
            number: 3, name: VQParamID.SNDPD3_NAME_STR, colour: VQParamID.SNDPD3_COLOR,
            hold: VQParamID.SNDPD3_HOLD, playMode: VQParamID.SNDPD3_PLAY_MODE,
            level: VQParamID.SNDPD3_LEVEL, reverbSend: VQParamID.SNDPD3_REVSND_ONF,
            reverbSendLevel: VQParamID.SNDPD3_REVSND_LVL, status: VQParamID.SNDPD3_STATUS,
            hash: VQParamID.SNDPD3_HASH, start: VQParamID.SNDPD3_START_ADRS,
            end: VQParamID.SNDPD3_END_ADRS, meter: VQMeterID.SoundPad3
        },
        {
            number: 4, name: VQParamID.SNDPD4_NAME_STR, colour: VQParamID.SNDPD4_COLOR,
            hold: VQParamID.SNDPD4_HOLD, playMode: VQParamID.SNDPD4_PLAY_MODE,
            level: VQParamID.SNDPD4_LEVEL, reverbSend: VQParamID.SNDPD4_REVSND_ONF,
            reverbSendLevel: VQParamID.SNDPD4_REVSND_LVL, status: VQParamID.SNDPD4_STATUS,
            hash: VQParamID.SNDPD4_HASH, start: VQParamID.SNDPD4_START_ADRS,
            end: VQParamID.SNDPD4_END_ADRS, meter: VQMeterID.SoundPad4
        },
        {
            number: 5, name: VQParamID.SNDPD5_NAME_STR, colour: VQParamID.SNDPD5_COLOR,
            hold: VQParamID.SNDPD5_HOLD, playMode: VQParamID.SNDPD5_PLAY_MODE,
            level: VQParamID.SNDPD5_LEVEL, reverbSend: VQParamID.SNDPD5_REVSND_ONF,
            reverbSendLevel: VQParamID.SNDPD5_REVSND_LVL, status: VQParamID.SNDPD5_STATUS,
            hash: VQParamID.SNDPD5_HASH, start: VQParamID.SNDPD5_START_ADRS,
            end: VQParamID.SNDPD5_END_ADRS, meter: VQMeterID.SoundPad5
        },
        {
            number: 6, name: VQParamID.SNDPD6_NAME_STR, colour: VQParamID.SNDPD6_COLOR,
            hold: VQParamID.SNDPD6_HOLD, playMode: VQParamID.SNDPD6_PLAY_MODE,
            level: VQParamID.SNDPD6_LEVEL, reverbSend: VQParamID.SNDPD6_REVSND_ONF,
            reverbSendLevel: VQParamID.SNDPD6_REVSND_LVL, status: VQParamID.SNDPD6_STATUS,
            hash: VQParamID.SNDPD6_HASH, start: VQParamID.SNDPD6_START_ADRS,
            end: VQParamID.SNDPD6_END_ADRS, meter: VQMeterID.SoundPad6
        }
    ]
}
