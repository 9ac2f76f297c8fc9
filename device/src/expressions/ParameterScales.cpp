/*
 * Defines the KZ16 parameter expressions as constexpr objects, each pairing a scale kind with a
 * constant table or integer range of settings and a text conversion policy. The tables come from
 * ScaleTables or are built here at compile time: the text arrays, the Range<int> bounds made by
 * range(), the pan positions and a shortened level table. Each expression is given the address of
 * a namespace-scope constant that lives for the whole program, so nothing is built at run time.
 * Several expressions share one table, such as the colour texts, the MIDI range or the frequency
 * table.
 */
#include "KZ16/ParameterScales.h"

#include "ScaleTables.h"

namespace KZ16 {

using namespace ScaleTables;
using Tavo::Range;

namespace {

// The first N entries of a table.
template <std::size_t N, class T, std::size_t M>
constexpr std::array<T, N> leadingEntries(const std::array<T, M>& table) {
    // N larger than the source table fails to compile rather than reading past its end.
    static_assert(N <= M);
    // Every element starts zeroed, and the loop then overwrites all N of them.
    std::array<T, N> entries{};
    for (std::size_t i = 0; i < N; ++i) {
        entries[i] = table[i];
    }
    return entries;
}

// Levels from -infinity up to 0 dB: the send-level table without its part above 0.
constexpr std::array<float, 104> kLevelTo0dBTable = leadingEntries<104>(kLevelTo6dBTable);
// Guards the cut: entry 103 of kLevelTo6dBTable must be exactly 0 dB. If the source table changes,
// compilation stops here instead of leaving three level expressions with a wrong top.
static_assert(kLevelTo0dBTable.back() == 0.0f);

// Pan positions -63 ... 63.
constexpr std::array<int, 127> kPanTable = [] {
    std::array<int, 127> positions{};
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // Entry i holds i - 63: index 0 is -63, index 63 is 0, and index 126 is +63.
        positions[i] = static_cast<int>(i) - 63;
    }
    return positions;
}();

// The range first ... last with the given step.
constexpr Range<int> range(int first, int last, int step = 1) {
    // end is one step past last, so Range::count gives (last + step - first) / step. For
    // range(-73, 0) that is 74 entries; for range(0, 13000, 10) the end is 13010, giving 1301
    // entries 0, 10, ..., 13000. A last value that the step cannot reach is dropped by the floor,
    // e.g. range(0, 5, 2) holds 0, 2, 4.
    return Range<int>{{first, step}, {last + step, step}};
}

// 74 entries, -73 ... 0, shared by the threshold, ducker threshold and ducker range expressions.
constexpr Range<int> kDecibels73 = range(-73, 0);
// 122 entries, -127 ... -6.
constexpr Range<int> kMbcThresholds = range(-127, -6);
constexpr Range<int> kDimmerLevels = range(-96, 0);
constexpr Range<int> kCompanderWidths = range(0, 90);
constexpr Range<int> kCompanderAttacks = range(0, 120);
constexpr Range<int> kVhTransposes = range(-1200, 1200);
constexpr Range<int> kVhFormants = range(-64, 62);
// 128 entries, 0 ... 127, shared by four expressions below.
constexpr Range<int> kMidiValues = range(0, 127);
constexpr Range<int> kVhCorrects = range(0, 100);
constexpr Range<int> kPitches = range(-64, 24);
constexpr Range<int> kPitchFines = range(-64, 50);
constexpr Range<int> kRadioCutoffs = range(-50, 127);
constexpr Range<int> kEchoFeedbacks = range(-64, 63);
constexpr Range<int> kHidMaxOuts = range(-64, 0);
constexpr Range<int> kMbcOutputLevels = range(-64, 12);
// 13000 entries starting at 1, not 0; delay_time_text_conv shows a value divided by 10, so 13000
// reads "1300.0ms".
constexpr Range<int> kEchoDelayTimes = range(1, 13000);
// The step-10 companion of the echo delay range starts at 0, so its entries are not a subset of
// the fine range's entries.
constexpr Range<int> kEchoDelayTimesCoarse = range(0, 13000, 10);
// 50001 entries; output_delay_time_text_conv shows x * 2 / 100 ms, so 50000 reads "1000.00ms".
constexpr Range<int> kOutputDelayTimes = range(0, 50000);
// 12001 entries; output_delay_frame_text_conv divides by 100, so 12000 reads "120.00frame".
constexpr Range<int> kOutputDelayFrames = range(0, 12000);

// Text tables are searched by find_char_str byte for byte, so a typed name must match case
// exactly, and the first matching entry wins.
constexpr std::array<const char*, 2> kOnOffTexts{"Off", "On"};
constexpr std::array<const char*, 2> kMicInputTexts{"Combo", "Headset"};
constexpr std::array<const char*, 2> kStereoInputTexts{"LINE", "USB"};
constexpr std::array<const char*, 6> kColorTexts{"Purple", "Pink",    "Orange",
                                                 "Yellow", "SkyBlue", "Green"};
constexpr std::array<const char*, 3> kCompKneeTexts{"Soft", "Middle", "Hard"};
constexpr std::array<const char*, 3> kEqHighFilterTexts{"Shelving", "Bell", "LPF"};
constexpr std::array<const char*, 2> kEqLowFilterTexts{"Shelving", "Bell"};
constexpr std::array<const char*, 4> kVtEffectTypeTexts{"Pitch Shift", "Radio Voice", "Tremolo",
                                                        "Pitch Fix"};
constexpr std::array<const char*, 3> kEchoTypeTexts{"Reverb", "Delay", "Delay->Reverb"};
// The same five names as kPadReverbTypeTexts but with the last two swapped, so "LargeStage" is
// index 3 here and index 4 for the pad; the two tables are not interchangeable.
constexpr std::array<const char*, 5> kEchoReverbTypeTexts{"Hall", "Room", "Plate", "LargeStage",
                                                          "SmallStage"};
constexpr std::array<const char*, 2> kAmpHiLoTexts{"High", "Low"};
constexpr std::array<const char*, 10> kAmpSpeakerTexts{"BS 4x12", "AC 2x12", "AC 1x12", "AC 4x10",
                                                       "BC 2x12", "AM 4x12", "VC 4x12", "JC 2x12",
                                                       "OC 2x12", "OC 1x8"};
constexpr std::array<const char*, 2> kAmpMicPositionTexts{"Center", "Edge"};
// The null third entry is given by ParameterTable as the empty String and is found only by the
// empty text.
constexpr std::array<const char*, 3> kDuckerSourceTexts{"LINE", "USB", nullptr};
constexpr std::array<const char*, 2> kPadPlayModeTexts{"One Shot", "Loop"};
constexpr std::array<const char*, 5> kPadReverbTypeTexts{"Hall", "Room", "Plate", "SmallStage",
                                                         "LargeStage"};
constexpr std::array<const char*, 4> kFootSwitchTexts{"MUTE MASTER", "TAP TEMPO", "VOICE EFFECT",
                                                      "OUTPUT DIM"};
constexpr std::array<const char*, 3> kHeadsetGainTexts{"Low", "Mid", "High"};
constexpr std::array<const char*, 5> kOutputSelectTexts{"MIX", "MONITOR1", "MONITOR2", "AUX",
                                                        "Streaming"};
constexpr std::array<const char*, 2> kAuxOutputSelectTexts{"AUX", "Streaming"};
constexpr std::array<const char*, 2> kLedBrightnessTexts{"Low", "High"};
constexpr std::array<const char*, 12> kRootKeyTexts{"C",  "C#", "D",  "D#", "E",  "F",
                                                    "F#", "G",  "G#", "A",  "A#", "B"};
constexpr std::array<const char*, 8> kScaleTexts{"Custom",       "Chromatic",    "Single",
                                                 "Major",        "NaturalMinor", "HarmonicMinor",
                                                 "MelodicMinor", "Pentatonic"};
constexpr std::array<const char*, 2> kCorrectModeTexts{"CorrectSoft", "CorrectHard"};
// These are texts, not numbers: "60" is matched as a String, and a typed Int gets wrongKind from
// find_char_str.
constexpr std::array<const char*, 3> kFrameRateTexts{"30", "60", "120"};
constexpr std::array<const char*, 3> kCompTypeTexts{"Compressor", "CompanderH", "CompanderS"};

} // namespace

// Each TextScale's N is the entry count of the array whose address it is given.
constexpr TextScale<2> kz16OnOffExpr{&kOnOffTexts};
constexpr TextScale<2> kz16MicInputSelectExpr{&kMicInputTexts};
constexpr TextScale<2> kz16StereoInputSelectExpr{&kStereoInputTexts};
constexpr TextScale<6> kz16PresetColorExpr{&kColorTexts};
constexpr TextScale<3> kz16CompKneeExpr{&kCompKneeTexts};
constexpr TextScale<3> kz16EqHighFilterExpr{&kEqHighFilterTexts};
constexpr TextScale<2> kz16EqLowFilterExpr{&kEqLowFilterTexts};
constexpr TextScale<4> kz16VtEffectTypeExpr{&kVtEffectTypeTexts};
constexpr TextScale<3> kz16EchoTypeExpr{&kEchoTypeTexts};
constexpr TextScale<5> kz16ReverbTypeExpr{&kEchoReverbTypeTexts};
constexpr TextScale<2> kz16AmpHiLoExpr{&kAmpHiLoTexts};
constexpr TextScale<10> kz16AmpSpeakerExpr{&kAmpSpeakerTexts};
constexpr TextScale<2> kz16AmpMicPositionExpr{&kAmpMicPositionTexts};
constexpr TextScale<3> kz16DuckerSourceExpr{&kDuckerSourceTexts};
// Uses the same colour table as kz16PresetColorExpr, so preset and pad colours share indexes.
constexpr TextScale<6> kz16PadColorExpr{&kColorTexts};
constexpr TextScale<2> kz16PadPlayModeExpr{&kPadPlayModeTexts};
constexpr TextScale<5> kz16PadReverbTypeExpr{&kPadReverbTypeTexts};
constexpr TextScale<4> kz16FootSwitchExpr{&kFootSwitchTexts};
constexpr TextScale<3> kz16HeadsetGainExpr{&kHeadsetGainTexts};
constexpr TextScale<5> kz16OutputSelectExpr{&kOutputSelectTexts};
constexpr TextScale<2> kz16AuxOutputSelectExpr{&kAuxOutputSelectTexts};
constexpr TextScale<2> kz16LedBrightnessExpr{&kLedBrightnessTexts};
constexpr TextScale<12> kz16RootKeyExpr{&kRootKeyTexts};
constexpr TextScale<8> kz16ScaleExpr{&kScaleTexts};
constexpr TextScale<2> kz16CorrectModeExpr{&kCorrectModeTexts};
constexpr TextScale<3> kz16FrameRateExpr{&kFrameRateTexts};
constexpr TextScale<3> kz16CompTypeExpr{&kCompTypeTexts};

// Three expressions refer to the one kDecibels73 constant by address.
constexpr RangeScale<NumberText<0, Units::dB>> kz16ThresholdExpr{&kDecibels73};
constexpr RangeScale<NumberText<0, Units::dB>> kz16DuckerThresholdExpr{&kDecibels73};
constexpr RangeScale<NumberText<0, Units::dB>> kz16DuckerRangeExpr{&kDecibels73};
constexpr RangeScale<NumberText<0, Units::dB>> kz16MbcThresholdExpr{&kMbcThresholds};
constexpr RangeScale<NumberText<0, Units::dB>> kz16DimmerLevelExpr{&kDimmerLevels};
constexpr RangeScale<NumberText<0, Units::dB>> kz16CompanderWidthExpr{&kCompanderWidths};
constexpr RangeScale<NumberText<0, Units::ms>> kz16CompanderAttackExpr{&kCompanderAttacks};
constexpr RangeScale<NumberText<0, Units::none>> kz16VhTransposeExpr{&kVhTransposes};
constexpr RangeScale<NumberText<0, Units::none>> kz16VhFormantExpr{&kVhFormants};
constexpr RangeScale<NumberText<0, Units::none>> kz16VhLevelExpr{&kMidiValues};
constexpr RangeScale<NumberText<0, Units::none>> kz16VhCorrectExpr{&kVhCorrects};
constexpr RangeScale<NumberText<0, Units::none>> kz16PitchExpr{&kPitches};
constexpr RangeScale<NumberText<0, Units::none>> kz16PitchFineExpr{&kPitchFines};
constexpr RangeScale<NumberText<0, Units::none>> kz16PitchLevelExpr{&kMidiValues};
constexpr RangeScale<NumberText<0, Units::none>> kz16RadioCutoffExpr{&kRadioCutoffs};
constexpr RangeScale<NumberText<0, Units::none>> kz16RadioDriveExpr{&kMidiValues};
constexpr RangeScale<NumberText<0, Units::none>> kz16TremoloDepthExpr{&kMidiValues};
constexpr RangeScale<NumberText<0, Units::none>> kz16EchoFeedbackExpr{&kEchoFeedbacks};
// Reuses the pitch range, -64 ... 24, which has 89 entries.
constexpr RangeScale<NumberText<0, Units::none>> kz16HidInputExpr{&kPitches};
constexpr RangeScale<NumberText<0, Units::none>> kz16HidMaxOutExpr{&kHidMaxOuts};
constexpr RangeScale<NumberText<0, Units::none>> kz16MbcOutputLevelExpr{&kMbcOutputLevels};
// The only expression given two ranges: the 13000-entry range starting at 1 and the 1301-entry
// range of step 10 starting at 0.
constexpr RangeScale<delay_time_text_conv> kz16EchoDelayTimeExpr{&kEchoDelayTimes,
                                                                 &kEchoDelayTimesCoarse};
constexpr RangeScale<output_delay_time_text_conv> kz16OutputDelayTimeExpr{&kOutputDelayTimes};
constexpr RangeScale<output_delay_frame_text_conv> kz16OutputDelayFrameExpr{&kOutputDelayFrames};

// EQ and crossover frequencies share the 125-entry kR40FrequencyTable.
constexpr FloatScale<125, freq_text_conv> kz16EqFreqExpr{&kR40FrequencyTable};
constexpr FloatScale<125, freq_text_conv> kz16CrossoverFreqExpr{&kR40FrequencyTable};
constexpr FloatScale<361, NumberText<1, Units::dB>> kz16EqGainExpr{&kEqGainTable};
constexpr FloatScale<61, NumberText<2, Units::none>> kz16EqQExpr{&kEqQTable};
// Channel and monitor levels use the same fader table and differ only in the unit given to
// LevelText.
constexpr InfiniteEndScale<128, LevelText<2, Units::none>> kz16ChannelLevelExpr{&kFaderLevelTable};
constexpr InfiniteEndScale<128, LevelText<2, Units::dB>> kz16MonitorLevelExpr{&kFaderLevelTable};
constexpr InfiniteEndScale<128, LevelText<2, Units::dB>> kz16LevelTo6dBExpr{&kLevelTo6dBTable};
// Three expressions use the 104-entry cut table, whose size matches the 104 here.
constexpr InfiniteEndScale<104, LevelText<2, Units::dB>> kz16EchoDelayLevelExpr{&kLevelTo0dBTable};
constexpr InfiniteEndScale<104, LevelText<2, Units::dB>> kz16EchoReverbLevelExpr{&kLevelTo0dBTable};
constexpr InfiniteEndScale<104, LevelText<2, Units::dB>> kz16PadReverbLevelExpr{&kLevelTo0dBTable};
constexpr InfiniteEndScale<128, LevelText<1, Units::dB>> kz16AmpOutputExpr{&kAmpOutputTable};
constexpr InfiniteEndScale<56, LevelText<0, Units::dB>> kz16MbcGainExpr{&kMbcGainTable};
constexpr InfiniteEndScale<74, LevelText<0, Units::dB>> kz16GateRangeExpr{&kGateRangeTable};
constexpr FloatScale<181, NumberText<1, Units::dB>> kz16CompOutGainExpr{&kCompOutGainTable};
constexpr FloatScale<181, NumberText<1, Units::dB>> kz16CompanderOutGainExpr{
    &kCompanderOutGainTable};
// ratio_text_conv prints infinity as "INF : 1" and reads that text back.
constexpr InfiniteEndScale<121, ratio_text_conv> kz16CompRatioExpr{&kCompRatioTable};
constexpr FloatScale<8, ratio_text_conv> kz16MbcRatioExpr{&kMbcRatioTable};
constexpr FloatScale<15, ratio_text_conv> kz16CompanderRatioExpr{&kCompanderRatioTable};
// Compressor and ducker attack share kAttackTable; their two policies format and parse the same
// way, through attackText and parseTimeText.
constexpr FloatScale<284, comp_attack_text_conv> kz16CompAttackExpr{&kAttackTable};
constexpr FloatScale<284, ducker_attack_text_conv> kz16DuckerAttackExpr{&kAttackTable};
constexpr FloatScale<301, NumberText<1, Units::ms>> kz16CompReleaseExpr{&kCompReleaseTable};
constexpr FloatScale<214, ducker_hold_text_conv> kz16HoldExpr{&kHoldTable};
constexpr FloatScale<156, ducker_decay_text_conv> kz16DuckerDecayExpr{&kDuckerDecayTable};
// IntScale over int tables, read with NumberText at 0 decimals in ms.
constexpr IntScale<30, NumberText<0, Units::ms>> kz16MbcAttackExpr{&kMbcAttackTable};
constexpr IntScale<24, NumberText<0, Units::ms>> kz16MbcReleaseExpr{&kMbcReleaseTable};
constexpr IntScale<160, NumberText<0, Units::ms>> kz16CompanderReleaseExpr{&kCompanderReleaseTable};
constexpr FloatScale<58, NumberText<1, Units::s>> kz16EchoReverbTimeExpr{&kReverbTimeTable};
constexpr FloatScale<58, NumberText<1, Units::s>> kz16PadReverbTimeExpr{&kReverbTimeTable};
constexpr FloatScale<128, NumberText<1, Units::ms>> kz16ReverbInitialDelayExpr{
    &kReverbInitialDelayTable};
constexpr FloatScale<11, NumberText<1, Units::none>> kz16EchoDelayHighRatioExpr{&kHighRatioTable};
constexpr FloatScale<11, NumberText<1, Units::none>> kz16EchoHighRatioExpr{&kHighRatioTable};
constexpr FloatScale<11, NumberText<1, Units::none>> kz16PadReverbHighRatioExpr{&kHighRatioTable};
constexpr FloatScale<101, NumberText<1, Units::none>> kz16AmpKnobExpr{&kAmpKnobTable};
// An int table with freq_text_conv: numberOf accepts Int, so these values print in Hz or kHz like
// the float frequency tables.
constexpr IntScale<61, freq_text_conv> kz16ReverbHpfExpr{&kReverbHpfTable};
// reverb_lpf_freq_text_conv prints the stored number followed by "kHz" and divides typed Hz by
// 1000, so these entries are taken as kilohertz. For example, "8kHz" is read as 8000 Hz and stored
// as 8.
constexpr FloatScale<61, reverb_lpf_freq_text_conv> kz16ReverbLpfExpr{&kReverbLpfTable};
// vt_lpf_cut_off_text_conv prints an infinite value as "Thru" and accepts the Thru and Through
// spellings as well as the common infinity spellings.
constexpr InfiniteEndScale<61, vt_lpf_cut_off_text_conv> kz16RadioLpfCutoffExpr{
    &kRadioLpfCutoffTable};
constexpr FloatScale<128, kz16_default_text_conv<2, Units::Hz, 0, 2>> kz16TremoloSpeedExpr{
    &kTremoloSpeedTable};
// 127 pan positions, read and written as "C", "L<n>" and "R<n>" by pan_text_conv.
constexpr IntScale<127, Tavo::TextExpressions::pan_text_conv> kz16PanExpr{&kPanTable};

} // namespace KZ16
