#pragma once

#include "KZ16/ParameterFinders.h"
#include "KZ16/TextConversions.h"
#include "Tavo/BasicParameterExpression.h"
#include "Tavo/ParameterFinders.h"
#include "Tavo/Range.h"
#include "Tavo/TextExpressions.h"
#include "Tavo/TypeString.h"

#include <array>
#include <cstddef>

// The parameter expressions of the KZ16: one constant object per scale, constant-initialised
// before any code runs and immutable, usable from any thread. Point at them as
// `const Tavo::IParameterExpression*`. Objects with equal content are distinct on purpose:
// different parameter families use them.
namespace KZ16 {

namespace Units {
using none = Tavo::type_string<>;
using dB = Tavo::type_string<100, 66>;
using ms = Tavo::type_string<109, 115>;
using Hz = Tavo::type_string<72, 122>;
using s = Tavo::type_string<115>;
} // namespace Units

// Names: texts matched byte for byte.
template <std::size_t N>
using TextScale = Tavo::BasicParameterExpression<std::array<const char*, N>,
                                                 std::array<const char*, N>, Tavo::find_char_str,
                                                 Tavo::TextExpressions::default_conv<const char*>>;

// Evenly spaced integers (Int values), nearest entry.
template <class Conversion>
using RangeScale = Tavo::BasicParameterExpression<Tavo::Range<int>, Tavo::Range<int>,
                                                  Tavo::find_by_binary_search_nearest, Conversion>;

// Ascending ints (Int values), nearest entry.
template <std::size_t N, class Conversion>
using IntScale = Tavo::BasicParameterExpression<std::array<int, N>, std::array<int, N>,
                                                Tavo::find_by_binary_search_nearest, Conversion>;

// Ascending floats (Float values), nearest entry.
template <std::size_t N, class Conversion>
using FloatScale = Tavo::BasicParameterExpression<std::array<float, N>, std::array<float, N>,
                                                  Tavo::find_by_binary_search_nearest, Conversion>;

// Ascending floats with an infinite end that catches every value beyond the finite entries.
template <std::size_t N, class Conversion>
using InfiniteEndScale =
    Tavo::BasicParameterExpression<std::array<float, N>, std::array<float, N>,
                                   find_by_binary_search_nearest_or_infinity, Conversion>;

template <int Decimals, class Unit>
using NumberText = kz16_default_text_conv<Decimals, Unit, 0, 0>;
template <int Decimals, class Unit>
using LevelText = kz16_default_text_conv<Decimals, Unit, 2, 0>; // "-∞" for -infinity

// Text tables.
extern const TextScale<2> kz16OnOffExpr;             // "Off", "On"
extern const TextScale<2> kz16MicInputSelectExpr;    // "Combo", "Headset"
extern const TextScale<2> kz16StereoInputSelectExpr; // "LINE", "USB"
extern const TextScale<6> kz16PresetColorExpr;       // "Purple" ... "Green"
extern const TextScale<3> kz16CompKneeExpr;          // "Soft", "Middle", "Hard"
extern const TextScale<3> kz16EqHighFilterExpr;      // "Shelving", "Bell", "LPF"
extern const TextScale<2> kz16EqLowFilterExpr;       // "Shelving", "Bell"
extern const TextScale<4> kz16VtEffectTypeExpr;      // "Pitch Shift" ... "Pitch Fix"
extern const TextScale<3> kz16EchoTypeExpr;          // "Reverb", "Delay", "Delay->Reverb"
extern const TextScale<5> kz16ReverbTypeExpr;        // "Hall" ... "LargeStage", "SmallStage"
extern const TextScale<2> kz16AmpHiLoExpr;           // "High", "Low"
extern const TextScale<10> kz16AmpSpeakerExpr;       // "BS 4x12" ... "OC 1x8"
extern const TextScale<2> kz16AmpMicPositionExpr;    // "Center", "Edge"
extern const TextScale<3> kz16DuckerSourceExpr;      // "LINE", "USB", an entry without text
extern const TextScale<6> kz16PadColorExpr;          // "Purple" ... "Green"
extern const TextScale<2> kz16PadPlayModeExpr;       // "One Shot", "Loop"
extern const TextScale<5> kz16PadReverbTypeExpr;     // "Hall" ... "SmallStage", "LargeStage"
extern const TextScale<4> kz16FootSwitchExpr;        // "MUTE MASTER" ... "OUTPUT DIM"
extern const TextScale<3> kz16HeadsetGainExpr;       // "Low", "Mid", "High"
extern const TextScale<5> kz16OutputSelectExpr;      // "MIX" ... "Streaming"
extern const TextScale<2> kz16AuxOutputSelectExpr;   // "AUX", "Streaming"
extern const TextScale<2> kz16LedBrightnessExpr;     // "Low", "High"
extern const TextScale<12> kz16RootKeyExpr;          // "C" ... "B"
extern const TextScale<8> kz16ScaleExpr;             // "Custom" ... "Pentatonic"
extern const TextScale<2> kz16CorrectModeExpr;       // "CorrectSoft", "CorrectHard"
extern const TextScale<3> kz16FrameRateExpr;         // "30", "60", "120"
extern const TextScale<3> kz16CompTypeExpr;          // "Compressor", "CompanderH", "CompanderS"

// Integer ranges (first ... last).
extern const RangeScale<NumberText<0, Units::dB>> kz16ThresholdExpr;        // -73 ... 0
extern const RangeScale<NumberText<0, Units::dB>> kz16DuckerThresholdExpr;  // -73 ... 0
extern const RangeScale<NumberText<0, Units::dB>> kz16DuckerRangeExpr;      // -73 ... 0
extern const RangeScale<NumberText<0, Units::dB>> kz16MbcThresholdExpr;     // -127 ... -6
extern const RangeScale<NumberText<0, Units::dB>> kz16DimmerLevelExpr;      // -96 ... 0
extern const RangeScale<NumberText<0, Units::dB>> kz16CompanderWidthExpr;   // 0 ... 90
extern const RangeScale<NumberText<0, Units::ms>> kz16CompanderAttackExpr;  // 0 ... 120
extern const RangeScale<NumberText<0, Units::none>> kz16VhTransposeExpr;    // -1200 ... 1200
extern const RangeScale<NumberText<0, Units::none>> kz16VhFormantExpr;      // -64 ... 62
extern const RangeScale<NumberText<0, Units::none>> kz16VhLevelExpr;        // 0 ... 127
extern const RangeScale<NumberText<0, Units::none>> kz16VhCorrectExpr;      // 0 ... 100
extern const RangeScale<NumberText<0, Units::none>> kz16PitchExpr;          // -64 ... 24
extern const RangeScale<NumberText<0, Units::none>> kz16PitchFineExpr;      // -64 ... 50
extern const RangeScale<NumberText<0, Units::none>> kz16PitchLevelExpr;     // 0 ... 127
extern const RangeScale<NumberText<0, Units::none>> kz16RadioCutoffExpr;    // -50 ... 127
extern const RangeScale<NumberText<0, Units::none>> kz16RadioDriveExpr;     // 0 ... 127
extern const RangeScale<NumberText<0, Units::none>> kz16TremoloDepthExpr;   // 0 ... 127
extern const RangeScale<NumberText<0, Units::none>> kz16EchoFeedbackExpr;   // -64 ... 63
extern const RangeScale<NumberText<0, Units::none>> kz16HidInputExpr;       // -64 ... 24
extern const RangeScale<NumberText<0, Units::none>> kz16HidMaxOutExpr;      // -64 ... 0
extern const RangeScale<NumberText<0, Units::none>> kz16MbcOutputLevelExpr; // -64 ... 12
// Units of 0.1 ms: fine 1 ... 13000; coarse 0 ... 13000 in steps of 10 (1 ms).
extern const RangeScale<delay_time_text_conv> kz16EchoDelayTimeExpr;
// Units of 1/50 ms: 0 ... 50000.
extern const RangeScale<output_delay_time_text_conv> kz16OutputDelayTimeExpr;
// Units of 1/100 frame: 0 ... 12000.
extern const RangeScale<output_delay_frame_text_conv> kz16OutputDelayFrameExpr;

// Numeric tables.
extern const FloatScale<125, freq_text_conv> kz16EqFreqExpr;           // 16 Hz ... 20 kHz, R40
extern const FloatScale<125, freq_text_conv> kz16CrossoverFreqExpr;    // 16 Hz ... 20 kHz, R40
extern const FloatScale<361, NumberText<1, Units::dB>> kz16EqGainExpr; // -18.0 ... 18.0 dB
extern const FloatScale<61, NumberText<2, Units::none>> kz16EqQExpr;   // 0.5 ... 16
extern const InfiniteEndScale<128, LevelText<2, Units::none>> kz16ChannelLevelExpr;  // fader
extern const InfiniteEndScale<128, LevelText<2, Units::dB>> kz16MonitorLevelExpr;    // fader
extern const InfiniteEndScale<128, LevelText<2, Units::dB>> kz16LevelTo6dBExpr;      // -inf ... 6
extern const InfiniteEndScale<104, LevelText<2, Units::dB>> kz16EchoDelayLevelExpr;  // ... 0
extern const InfiniteEndScale<104, LevelText<2, Units::dB>> kz16EchoReverbLevelExpr; // ... 0
extern const InfiniteEndScale<104, LevelText<2, Units::dB>> kz16PadReverbLevelExpr;  // ... 0
extern const InfiniteEndScale<128, LevelText<1, Units::dB>> kz16AmpOutputExpr;       // -inf ... 0
extern const InfiniteEndScale<56, LevelText<0, Units::dB>> kz16MbcGainExpr;          // -inf ... 18
extern const InfiniteEndScale<74, LevelText<0, Units::dB>> kz16GateRangeExpr;        // -inf ... 0
extern const FloatScale<181, NumberText<1, Units::dB>> kz16CompOutGainExpr;          // 0 ... 18
extern const FloatScale<181, NumberText<1, Units::dB>> kz16CompanderOutGainExpr;     // -18 ... 0
extern const InfiniteEndScale<121, ratio_text_conv> kz16CompRatioExpr;      // 1 ... 500, +inf
extern const FloatScale<8, ratio_text_conv> kz16MbcRatioExpr;               // 1 ... 20
extern const FloatScale<15, ratio_text_conv> kz16CompanderRatioExpr;        // 1 ... 20
extern const FloatScale<284, comp_attack_text_conv> kz16CompAttackExpr;     // 57 zeros, ... 80 ms
extern const FloatScale<284, ducker_attack_text_conv> kz16DuckerAttackExpr; // as comp attack
extern const FloatScale<301, NumberText<1, Units::ms>> kz16CompReleaseExpr; // 24 zeros, ... 999
extern const FloatScale<214, ducker_hold_text_conv> kz16HoldExpr;           // 0.02 ... 1960 ms
extern const FloatScale<156, ducker_decay_text_conv> kz16DuckerDecayExpr;   // 1.3 ... 50000 ms
extern const IntScale<30, NumberText<0, Units::ms>> kz16MbcAttackExpr;      // 1 ... 200 ms
extern const IntScale<24, NumberText<0, Units::ms>> kz16MbcReleaseExpr;     // 10 ... 3000 ms
extern const IntScale<160, NumberText<0, Units::ms>> kz16CompanderReleaseExpr;      // 5 ... 42300
extern const FloatScale<58, NumberText<1, Units::s>> kz16EchoReverbTimeExpr;        // 0.3 ... 10 s
extern const FloatScale<58, NumberText<1, Units::s>> kz16PadReverbTimeExpr;         // 0.3 ... 10 s
extern const FloatScale<128, NumberText<1, Units::ms>> kz16ReverbInitialDelayExpr;  // ... 200
extern const FloatScale<11, NumberText<1, Units::none>> kz16EchoDelayHighRatioExpr; // 0 ... 1
extern const FloatScale<11, NumberText<1, Units::none>> kz16EchoHighRatioExpr;      // 0 ... 1
extern const FloatScale<11, NumberText<1, Units::none>> kz16PadReverbHighRatioExpr; // 0 ... 1
extern const FloatScale<101, NumberText<1, Units::none>> kz16AmpKnobExpr;           // 0 ... 10
extern const IntScale<61, freq_text_conv> kz16ReverbHpfExpr;              // 20 ... 20000 Hz
extern const FloatScale<61, reverb_lpf_freq_text_conv> kz16ReverbLpfExpr; // 34 zeros, 1 ... 20
extern const InfiniteEndScale<61, vt_lpf_cut_off_text_conv> kz16RadioLpfCutoffExpr; // ..., Thru
extern const FloatScale<128, kz16_default_text_conv<2, Units::Hz, 0, 2>>
    kz16TremoloSpeedExpr;                                                     // 0 ... 39.7 Hz
extern const IntScale<127, Tavo::TextExpressions::pan_text_conv> kz16PanExpr; // -63 ... 63

} // namespace KZ16
