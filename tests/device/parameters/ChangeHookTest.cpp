/*
 * Table-driven checks of the rules by which ParameterMemory derives dependent values when one
 * parameter changes. Each Scenario applies its setup writes, clears the change flags, applies one
 * step, and then checks the expected values and which parameters were or were not flagged. A step
 * goes through write, or through importWrite when its import field is set, on the descriptor found
 * for its index. The PresetSelect tests check how selecting a preset copies whole channel blocks
 * between the working block at offset 0, preset slot 0 and the factory blocks.
 */
#include "KZ16/ParameterIndex.h"
#include "KZ16/ParameterMemory.h"
#include "MemoryTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

namespace KZ16 {
namespace {

namespace P = ParameterIndex;
using test::clearFlags;
using test::takeFlag;
using test::valueOf;

// One write: parameter index, value, channel (default 0), and whether to apply it as an import
// instead of a normal write.
struct Step {
    std::uint16_t index;
    std::int32_t value;
    std::uint16_t channel = 0;
    bool import = false;
};

// A value the scenario expects to read after the step, at index and channel.
struct Value {
    std::uint16_t index;
    std::int32_t value;
    std::uint16_t channel = 0;
};

// A parameter whose change flag is checked after the step.
struct Flag {
    std::uint16_t index;
    std::uint16_t channel = 0;
};

// Fields in aggregate order: name, setup writes, the step under test, expected values, then
// parameters that must be flagged and parameters that must not be. Empty braces in the tables skip
// a field to reach the unmarked list.
struct Scenario {
    const char* name;
    std::vector<Step> setup;
    Step step;
    std::vector<Value> expected;
    std::vector<Flag> marked = {};
    std::vector<Flag> unmarked = {};
};

// Returns the memory's status for the write, which run compares with Changed.
Tavo::Status apply(ParameterMemory& memory, const Step& step) {
    const ParameterDescriptor* d = findDescriptor(step.index);
    return step.import ? memory.importWrite(0, step.value, d, step.channel)
                       : memory.write(0, step.value, d, step.channel);
}

// A setup write must itself report Changed, so a setup value equal to the current one fails the
// scenario instead of silently doing nothing.
void run(const Scenario& scenario) {
    SCOPED_TRACE(scenario.name);
    ParameterMemory memory;
    for (const Step& step : scenario.setup) {
        ASSERT_EQ(apply(memory, step), ParameterMemoryStatus::Changed)
            << "setup " << findDescriptor(step.index)->name;
    }
    // Clearing here leaves only the step's flags for the checks below.
    clearFlags(memory);
    ASSERT_EQ(apply(memory, scenario.step), ParameterMemoryStatus::Changed);
    for (const Value& v : scenario.expected) {
        EXPECT_EQ(valueOf(memory, v.index, v.channel), v.value)
            << findDescriptor(v.index)->name << " channel " << v.channel;
    }
    for (const Flag& f : scenario.marked) {
        EXPECT_TRUE(takeFlag(memory, f.index, f.channel))
            << findDescriptor(f.index)->name << " channel " << f.channel << " not marked";
    }
    for (const Flag& f : scenario.unmarked) {
        EXPECT_FALSE(takeFlag(memory, f.index, f.channel))
            << findDescriptor(f.index)->name << " channel " << f.channel << " marked";
    }
}

// gtest prints a Scenario by its name only, not byte by byte.
void PrintTo(const Scenario& scenario, std::ostream* os) {
    *os << scenario.name;
}

class ChangeHook : public testing::TestWithParam<Scenario> {};

TEST_P(ChangeHook, DerivesDependentValues) {
    run(GetParam());
}

// gtest allows only letters, digits and underscores in test names, so every other character
// becomes '_'. The unsigned char cast keeps std::isalnum defined for negative char values.
std::string scenarioName(const testing::TestParamInfo<Scenario>& info) {
    std::string name = info.param.name;
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

// With the knob on, the knob level sets all three bands together. Thresholds start at 121 and drop
// one per step, so 10 gives 111 and 48 gives 73, while ratios and gains rise (2 and 40 at 10, 6
// and 52 at 48). The crossovers are held at least 12 apart: Xoverlm 90 lifts Xovermh from 93 to
// 102, Xovermh 40 lowers Xoverlm from 36 to 28, and Xoverlm 80, 13 below 93, changes nothing.
const Scenario kMulticomp[] = {
    {"KnobLevel10GivesThresholds111Ratios2Gains40",
     {{P::Multicomp1KnobOnf, 1}},
     {P::Multicomp1KnobLevel, 10},
     {{P::MulticompLowThreshold, 111},
      {P::MulticompMidThreshold, 111},
      {P::MulticompHighThreshold, 111},
      {P::MulticompLowRatio, 2},
      {P::MulticompMidRatio, 2},
      {P::MulticompHighRatio, 2},
      {P::MulticompLowGain, 40},
      {P::MulticompMidGain, 40},
      {P::MulticompHighGain, 40},
      {P::MulticompLowAttack, 17},
      {P::MulticompMidAttack, 19},
      {P::MulticompHighAttack, 9},
      {P::MulticompXoverlm, 36},
      {P::MulticompXovermh, 93},
      {P::MulticompRelease, 7}},
     {{P::MulticompLowAttack}, {P::MulticompHighGain}, {P::MulticompRelease}},
     {{P::MulticompOutlevel}}},
    {"KnobLevel48",
     {{P::Multicomp1KnobOnf, 1}},
     {P::Multicomp1KnobLevel, 48},
     {{P::MulticompLowThreshold, 73}, {P::MulticompMidRatio, 6}, {P::MulticompHighGain, 52}}},
    {"KnobLevelIgnoredWhileTheKnobIsOff",
     {},
     {P::Multicomp1KnobLevel, 10},
     {{P::MulticompLowThreshold, 107}, {P::MulticompLowGain, 39}},
     {},
     {{P::MulticompLowThreshold}}},
    {"KnobOnResetsTheBands",
     {{P::MulticompLowThreshold, 80}, {P::MulticompHighBypass, 1}, {P::MulticompXoverlm, 50}},
     {P::Multicomp1KnobOnf, 1},
     {{P::Multicomp1KnobLevel, 0},
      {P::MulticompLowThreshold, 121},
      {P::MulticompLowRatio, 0},
      {P::MulticompLowGain, 37},
      {P::MulticompHighBypass, 0},
      {P::MulticompXoverlm, 36},
      {P::MulticompXovermh, 93},
      {P::MulticompRelease, 7}},
     {{P::Multicomp1KnobLevel}, {P::MulticompLowThreshold}, {P::MulticompMidGain}}},
    {"KnobOffLeavesTheBands",
     {{P::Multicomp1KnobOnf, 1}, {P::MulticompLowThreshold, 80}},
     {P::Multicomp1KnobOnf, 0},
     {{P::MulticompLowThreshold, 80}}},
    {"XoverlmPushesXovermhUp",
     {},
     {P::MulticompXoverlm, 90},
     {{P::MulticompXovermh, 102}},
     {{P::MulticompXovermh}}},
    {"XoverlmWellBelowLeavesXovermh",
     {},
     {P::MulticompXoverlm, 80},
     {{P::MulticompXovermh, 93}},
     {},
     {{P::MulticompXovermh}}},
    {"XovermhPushesXoverlmDown",
     {},
     {P::MulticompXovermh, 40},
     {{P::MulticompXoverlm, 28}},
     {{P::MulticompXoverlm}}},
};
// Each table becomes its own instantiation, named by scenarioName.
INSTANTIATE_TEST_SUITE_P(Multicomp, ChangeHook, testing::ValuesIn(kMulticomp), scenarioName);

// With makeup on, a change of threshold, ratio or the makeup switch recomputes Outgain. Threshold
// 19 with ratio 4 gives exactly 90, a large headroom stops at 180, and ratio 120 at threshold 60
// gives 130. With makeup off, Outgain stays at 40, and Mic2 follows its own parameters without
// touching Mic1's.
const Scenario kMakeup[] = {
    {"Threshold53Ratio6Gives166",
     {{P::Mic1CompThreshold, 60}, {P::Mic1CompMakeupOnf, 1}},
     {P::Mic1CompThreshold, 53},
     {{P::Mic1CompOutgain, 166}},
     {{P::Mic1CompOutgain}}},
    {"Threshold19RatioIndex4Gives90Exactly",
     {{P::Mic1CompMakeupOnf, 1}, {P::Mic1CompRatio, 4}},
     {P::Mic1CompThreshold, 19},
     {{P::Mic1CompOutgain, 90}}},
    {"LargeHeadroomSaturatesAt180",
     {{P::Mic1CompMakeupOnf, 1}},
     {P::Mic1CompThreshold, 19},
     {{P::Mic1CompOutgain, 180}}},
    {"InfiniteRatioUsesTheWholeHeadroom",
     {{P::Mic1CompMakeupOnf, 1}, {P::Mic1CompThreshold, 60}},
     {P::Mic1CompRatio, 120},
     {{P::Mic1CompOutgain, 130}}},
    {"SwitchingMakeupOnRecomputes",
     {{P::Mic1CompRatio, 4}, {P::Mic1CompThreshold, 19}},
     {P::Mic1CompMakeupOnf, 1},
     {{P::Mic1CompOutgain, 90}},
     {{P::Mic1CompOutgain}, {P::Mic1CompMakeupOnf}}},
    {"MakeupOffLeavesTheGain",
     {},
     {P::Mic1CompThreshold, 19},
     {{P::Mic1CompOutgain, 40}},
     {},
     {{P::Mic1CompOutgain}}},
    {"Mic2HasItsOwnRule",
     {{P::Mic2CompMakeupOnf, 1}, {P::Mic2CompRatio, 4}},
     {P::Mic2CompThreshold, 19},
     {{P::Mic2CompOutgain, 90}, {P::Mic1CompOutgain, 40}},
     {{P::Mic2CompOutgain}}},
};
INSTANTIATE_TEST_SUITE_P(Makeup, ChangeHook, testing::ValuesIn(kMakeup), scenarioName);

// Key and scale set the twelve note switches. Key 2 with scale 3 turns on the seven notes listed
// and the other five off. Turning one note off by hand sets scale 0 and leaves the other notes.
// Under scale 0, a new key leaves the notes as they are.
const Scenario kPitchCorrection[] = {
    {"Key2Scale3SetsTheNotesOfTheScale",
     {{P::VoiceTransHarmCorrectKey, 2}},
     {P::VoiceTransHarmCorrectScale, 3},
     {{P::VoiceTransHarmCorrectD, 1},
      {P::VoiceTransHarmCorrectE, 1},
      {P::VoiceTransHarmCorrectFs, 1},
      {P::VoiceTransHarmCorrectG, 1},
      {P::VoiceTransHarmCorrectA, 1},
      {P::VoiceTransHarmCorrectB, 1},
      {P::VoiceTransHarmCorrectCs, 1},
      {P::VoiceTransHarmCorrectC, 0},
      {P::VoiceTransHarmCorrectDs, 0},
      {P::VoiceTransHarmCorrectF, 0},
      {P::VoiceTransHarmCorrectGs, 0},
      {P::VoiceTransHarmCorrectAs, 0}},
     {{P::VoiceTransHarmCorrectC}, {P::VoiceTransHarmCorrectD}, {P::VoiceTransHarmCorrectB}}},
    {"NewKeyShiftsTheScale",
     {{P::VoiceTransHarmCorrectScale, 2}},
     {P::VoiceTransHarmCorrectKey, 11},
     {{P::VoiceTransHarmCorrectB, 1}, {P::VoiceTransHarmCorrectC, 0}}},
    {"ANoteByHandMakesTheScaleCustom",
     {},
     {P::VoiceTransHarmCorrectF, 0},
     {{P::VoiceTransHarmCorrectScale, 0}, {P::VoiceTransHarmCorrectE, 1}},
     {{P::VoiceTransHarmCorrectScale}},
     {{P::VoiceTransHarmCorrectE}}},
    {"ACustomScaleKeepsItsNotes",
     {{P::VoiceTransHarmCorrectF, 0}},
     {P::VoiceTransHarmCorrectKey, 5},
     {{P::VoiceTransHarmCorrectF, 0}, {P::VoiceTransHarmCorrectScale, 0}},
     {},
     {{P::VoiceTransHarmCorrectF}}},
};
INSTANTIATE_TEST_SUITE_P(PitchCorrection, ChangeHook, testing::ValuesIn(kPitchCorrection),
                         scenarioName);

// Delay frames and time convert through the frame rate: 90 frames at rate 0 give time 1500, time
// 1500 at rate 1 gives 180 frames, and rate 2 turns time 1000 into 240 frames. Frames stop at
// 3000, which gives time 50000, and imported frames leave the time alone. The foot-switch and link
// scenarios check that leaving a function releases it and that linking copies the monitor source
// to main.
const Scenario kOutputs[] = {
    {"Frames90At30FpsGiveTime1500",
     {},
     {P::OutputDelayFrame, 90},
     {{P::OutputDelayTime, 1500}},
     {{P::OutputDelayTime}}},
    {"Frames3500At30FpsStopAt3000",
     {},
     {P::OutputDelayFrame, 3500},
     {{P::OutputDelayFrame, 3000}, {P::OutputDelayTime, 50000}},
     {{P::OutputDelayFrame}, {P::OutputDelayTime}}},
    {"TimeGivesFramesAt60Fps",
     {{P::OutputDelayFrameRate, 1}},
     {P::OutputDelayTime, 1500},
     {{P::OutputDelayFrame, 180}},
     {{P::OutputDelayFrame}}},
    {"RateGivesFramesForTheCurrentTime",
     {{P::OutputDelayTime, 1000}},
     {P::OutputDelayFrameRate, 2},
     {{P::OutputDelayFrame, 240}, {P::OutputDelayTime, 1000}}},
    {"ImportedFramesLeaveTheTime",
     {},
     {P::OutputDelayFrame, 90, 0, true},
     {{P::OutputDelayTime, 0}}},
    {"FootSwitchLeavingMuteMasterReleasesIt",
     {{P::SystemMuteMasterOnf, 1}},
     {P::SystemFootSwSelect, 2},
     {{P::SystemMuteMasterOnf, 0}},
     {{P::SystemMuteMasterOnf}}},
    {"FootSwitchLeavingDimmerReleasesIt",
     {{P::SystemFootSwSelect, 3}, {P::SystemDimmerOnf, 1}, {P::SystemMuteMasterOnf, 1}},
     {P::SystemFootSwSelect, 1},
     {{P::SystemDimmerOnf, 0}, {P::SystemMuteMasterOnf, 1}}},
    {"LinkingCopiesTheMonitorSourceToMain",
     {{P::SystemMonioutSelect, 3}},
     {P::SystemMixoutLinkOnf, 1},
     {{P::SystemMainoutSelect, 3}},
     {{P::SystemMainoutSelect}}},
    {"LinkedMonitorSourceFollowsOnMain",
     {{P::SystemMixoutLinkOnf, 1}},
     {P::SystemMonioutSelect, 4},
     {{P::SystemMainoutSelect, 4}}},
    {"UnlinkedMonitorSourceLeavesMain",
     {},
     {P::SystemMonioutSelect, 4},
     {{P::SystemMainoutSelect, 0}},
     {},
     {{P::SystemMainoutSelect}}},
};
INSTANTIATE_TEST_SUITE_P(Outputs, ChangeHook, testing::ValuesIn(kOutputs), scenarioName);

// Echo1Level is written into the send of the current effect type (type 2 into DlyrevSendLevel),
// and choosing a type loads that type's send back into the level. Echo reverb types load seven
// preset values, and for Echo1 they also set PresetEdit, even on import. Echo2 and sound-pad
// reverb types leave PresetEdit at 0. A non-import edit of a channel-one value sets PresetEdit,
// while imports and channel-two edits do not.
const Scenario kEcho[] = {
    {"LevelGoesToTheCurrentTypesSend",
     {{P::Echo1EffectType, 2}},
     {P::Echo1Level, 50},
     {{P::Echo1DlyrevSendLevel, 50}, {P::Echo1RevSendLevel, 103}},
     {{P::Echo1DlyrevSendLevel}}},
    {"TypeLoadsItsSendIntoLevel",
     {{P::Echo1DelaySendLevel, 20}},
     {P::Echo1EffectType, 1},
     {{P::Echo1Level, 20}},
     {{P::Echo1Level}}},
    {"Echo2LevelGoesToItsSend",
     {},
     {P::Echo2Level, 7},
     {{P::Echo2RevSendLevel, 7}, {P::Echo1RevSendLevel, 103}}},
    {"ImportedLevelLeavesTheSend", {}, {P::Echo1Level, 50, 0, true}, {{P::Echo1RevSendLevel, 103}}},
    {"Echo1ReverbTypeLoadsItsPresetAndEditsThePreset",
     {},
     {P::Echo1RevType, 3},
     {{P::Echo1RevTime, 29},
      {P::Echo1InitDelay, 17},
      {P::Echo1HighRatio, 3},
      {P::Echo1Density, 4},
      {P::Echo1Diffusion, 10},
      {P::Echo1Hpf, 19},
      {P::Echo1Lpf, 44},
      {P::PresetEdit, 1}},
     {{P::Echo1RevTime}, {P::Echo1Lpf}, {P::PresetEdit}}},
    {"ImportedReverbTypeStillLoadsItsPreset",
     {},
     {P::Echo1RevType, 1, 0, true},
     {{P::Echo1RevTime, 8}, {P::Echo1Lpf, 52}, {P::PresetEdit, 1}}},
    {"Echo2ReverbTypeLeavesPresetEdit",
     {},
     {P::Echo2RevType, 4},
     {{P::Echo2RevTime, 15},
      {P::Echo2InitDelay, 13},
      {P::Echo2Density, 3},
      {P::Echo2Diffusion, 9},
      {P::Echo2Hpf, 12},
      {P::Echo2Lpf, 54},
      {P::PresetEdit, 0},
      {P::Echo1RevTime, 25}}},
    {"SoundpadReverbType",
     {},
     {P::SoundpadRevType, 2},
     {{P::SoundpadRevTime, 24},
      {P::SoundpadRevInitDelay, 14},
      {P::SoundpadRevHighRatio, 9},
      {P::SoundpadRevHpf, 2},
      {P::SoundpadRevLpf, 52},
      {P::PresetEdit, 0}}},
    {"ChannelOneEditSetsPresetEdit",
     {},
     {P::Mic1HpfFreq, 30},
     {{P::PresetEdit, 1}},
     {{P::PresetEdit}}},
    {"ImportedChannelOneValueLeavesPresetEdit",
     {},
     {P::Mic1HpfFreq, 30, 0, true},
     {{P::PresetEdit, 0}}},
    {"ChannelTwoEditLeavesPresetEdit", {}, {P::Mic2HpfFreq, 30}, {{P::PresetEdit, 0}}},
};
INSTANTIATE_TEST_SUITE_P(Echo, ChangeHook, testing::ValuesIn(kEcho), scenarioName);

// With MicPair on, Mic1 and Echo1 values are copied to Mic2 and Echo2, and a copied threshold
// reruns Mic2's makeup rule (19 with ratio 4 gives 90) while Mic1 stays at 40. The EQ-link switch
// is not copied. Mic2's EQ switch and Echo2's on switch are copied back to channel one, but other
// Mic2 values are not. An Echo1 type change loads each echo's level from its own send: 22 and 11.
const Scenario kPairMirror[] = {
    {"Mic1ValueFollowsOnMic2",
     {{P::MicPair, 1}},
     {P::Mic1CompAttack, 100},
     {{P::Mic2CompAttack, 100}},
     {{P::Mic2CompAttack}}},
    {"Mic1GateFollowsOnMic2", {{P::MicPair, 1}}, {P::Mic1GateDecay, 30}, {{P::Mic2GateDecay, 30}}},
    {"UnpairedMic1ValueStaysOnMic1",
     {},
     {P::Mic1CompAttack, 100},
     {{P::Mic2CompAttack, 250}},
     {},
     {{P::Mic2CompAttack}}},
    {"MirroredThresholdRecomputesMic2Makeup",
     {{P::MicPair, 1}, {P::Mic2CompMakeupOnf, 1}, {P::Mic1CompRatio, 4}},
     {P::Mic1CompThreshold, 19},
     {{P::Mic2CompThreshold, 19}, {P::Mic2CompOutgain, 90}, {P::Mic1CompOutgain, 40}},
     {{P::Mic2CompOutgain}}},
    {"LinkSwitchIsNotMirrored",
     {{P::MicPair, 1}},
     {P::Mic1CompEqLinkOnf, 0},
     {{P::Mic2CompEqLinkOnf, 1}}},
    {"Echo1ValueFollowsOnEcho2",
     {{P::MicPair, 1}},
     {P::Echo1Feedback, 100},
     {{P::Echo2Feedback, 100}},
     {{P::Echo2Feedback}}},
    {"Echo1LevelGoesToBothSends",
     {{P::MicPair, 1}},
     {P::Echo1Level, 30},
     {{P::Echo2Level, 30}, {P::Echo1RevSendLevel, 30}, {P::Echo2RevSendLevel, 30}},
     {{P::Echo2Level}, {P::Echo1RevSendLevel}, {P::Echo2RevSendLevel}}},
    {"Echo1TypeLoadsEcho2LevelFromItsOwnSend",
     {{P::MicPair, 1}, {P::Echo1DelaySendLevel, 22}, {P::Echo2DelaySendLevel, 11}},
     {P::Echo1EffectType, 1},
     {{P::Echo1Level, 22}, {P::Echo2EffectType, 1}, {P::Echo2Level, 11}},
     {{P::Echo1Level}, {P::Echo2EffectType}, {P::Echo2Level}}},
    {"MuteSafesFollow",
     {{P::MicPair, 1}},
     {P::SystemEcho1MuteSafe, 1},
     {{P::SystemEcho2MuteSafe, 1}, {P::SystemMic2MuteSafe, 0}},
     {{P::SystemEcho2MuteSafe}}},
    {"Mic2EqSwitchFollowsBackOnMic1",
     {{P::MicPair, 1}},
     {P::Mic2CompEqOnf, 1},
     {{P::Mic1CompEqOnf, 1}},
     {{P::Mic1CompEqOnf}}},
    {"Echo2SwitchFollowsBackOnEcho1", {{P::MicPair, 1}}, {P::Echo2Onf, 1}, {{P::Echo1Onf, 1}}},
    {"OtherMic2ValuesStayOnMic2",
     {{P::MicPair, 1}},
     {P::Mic2CompAttack, 100},
     {{P::Mic1CompAttack, 250}}},
};
INSTANTIATE_TEST_SUITE_P(PairMirror, ChangeHook, testing::ValuesIn(kPairMirror), scenarioName);

// Pairing makes both channels paired, copies channel 0's level, mute, monitor level and mute-safe
// to channel 1, and pans them to -63 and 63. It turns both EQ links on, puts both echoes at the
// listed values (feedback 64), and switches off the preset, PresetEdit, voice transformer and amp
// simulator. Channel 1's phantom power stays 1 and is not flagged. Unpairing centres both pans and
// turns the links off, and pairing acts even as an import.
const Scenario kMicPair[] = {
    {"PairingCopiesChannelOneAndPansApart",
     {{P::Preset2Onf, 1},
      {P::MicLevel, 50, 0},
      {P::MicP48V, 1, 1},
      {P::MicMute, 1, 1},
      {P::Mic1CompAttack, 120},
      {P::Echo1Feedback, 100},
      {P::SystemMonitor1MicLevel, 10, 0},
      {P::VoiceTransOnf, 1},
      {P::AmpSimOnf, 1},
      {P::SystemMic1MuteSafe, 1}},
     {P::MicPair, 1},
     {{P::MicPair, 1, 0},
      {P::MicPair, 1, 1},
      {P::MicLevel, 50, 1},
      {P::MicMute, 0, 1},
      {P::MicP48V, 1, 1},
      {P::MicP48V, 0, 0},
      {P::MicPan, -63, 0},
      {P::MicPan, 63, 1},
      {P::Mic1CompEqLinkOnf, 1},
      {P::Mic2CompEqLinkOnf, 1},
      {P::Mic2CompAttack, 120},
      {P::Echo1Feedback, 64},
      {P::Echo2Feedback, 64},
      {P::Echo1HighRatio, 4},
      {P::Echo2HighRatio, 4},
      {P::Echo2RevLevel, 103},
      {P::SystemMonitor1MicLevel, 10, 1},
      {P::Preset2Onf, 0},
      {P::PresetEdit, 0},
      {P::VoiceTransOnf, 0},
      {P::AmpSimOnf, 0},
      {P::SystemMic2MuteSafe, 1}},
     {{P::MicPair, 1},
      {P::MicPair, 0},
      {P::MicLevel, 1},
      {P::MicMute, 0},
      {P::MicMute, 1},
      {P::MicPan, 1},
      {P::SystemMonitor2MicLevel, 1},
      {P::Mic2CompAttack},
      {P::Mic2HpfOnf},
      {P::Mic2CompEqLinkOnf},
      {P::Echo1Onf},
      {P::Echo2Lpf},
      {P::Preset2Onf},
      {P::PresetEdit},
      {P::SystemMic2MuteSafe},
      {P::Mic1CompEqLinkOnf}},
     {{P::MicP48V, 1}, {P::Mic2GateAttack}, {P::Mic2EqName}, {P::Preset1Onf}, {P::StereoLevel}}},
    {"PairingFromChannelTwo",
     {{P::MicLevel, 40, 0}},
     {P::MicPair, 1, 1},
     {{P::MicPair, 1, 0}, {P::MicLevel, 40, 1}, {P::MicPan, -63, 0}, {P::MicPan, 63, 1}}},
    {"UnpairingCentresBoth",
     {{P::MicPair, 1}},
     {P::MicPair, 0, 1},
     {{P::MicPair, 0, 0},
      {P::MicPair, 0, 1},
      {P::MicPan, 0, 0},
      {P::MicPan, 0, 1},
      {P::Mic1CompEqLinkOnf, 0},
      {P::Mic2CompEqLinkOnf, 0},
      {P::Echo1Level, 103}},
     {{P::MicPair, 0},
      {P::MicPair, 1},
      {P::MicPan, 0},
      {P::MicPan, 1},
      {P::Mic1CompEqLinkOnf},
      {P::Mic2CompEqLinkOnf}},
     {{P::Echo1Level}}},
    {"ImportedPairingActs",
     {},
     {P::MicPair, 1, 0, true},
     {{P::MicPair, 1, 1}, {P::MicPan, -63, 0}}},
};
INSTANTIATE_TEST_SUITE_P(MicPair, ChangeHook, testing::ValuesIn(kMicPair), scenarioName);

// Copies one channel block, kChannelBlockSize bytes, of the memory image starting at offset, so
// whole blocks can be compared.
std::vector<std::uint8_t> bytes(const ParameterMemory& memory, std::size_t offset) {
    const auto image = memory.image();
    return {image.begin() + static_cast<std::ptrdiff_t>(offset),
            image.begin() + static_cast<std::ptrdiff_t>(offset + kChannelBlockSize)};
}

// A copy of factory block number block, for comparing with the memory's blocks.
std::vector<std::uint8_t> factory(std::size_t block) {
    return {factoryBlocks()[block].begin(), factoryBlocks()[block].end()};
}

// Turning preset 1 on saves the edited working block into slot 0, loads factory block 1 into the
// working block and sets PresetEdit to 0. Parameters whose bytes changed are flagged, and those
// whose bytes stayed the same are not. Turning it off again copies slot 0 back, edit included.
TEST(PresetSelect, FirstPresetSavesTheBlockAndSwitchingOffRestoresIt) {
    ParameterMemory memory;
    ASSERT_EQ(test::writeValue(memory, P::Mic1HpfFreq, 40), ParameterMemoryStatus::Changed);
    const auto edited = bytes(memory, 0);
    clearFlags(memory);

    ASSERT_EQ(test::writeValue(memory, P::Preset1Onf, 1), ParameterMemoryStatus::Changed);
    EXPECT_EQ(bytes(memory, presetSlotOffset(0)), edited);
    EXPECT_EQ(bytes(memory, 0), factory(1));
    EXPECT_EQ(valueOf(memory, P::Echo1Diffusion), 104); // factory bytes, out of range, kept
    EXPECT_EQ(valueOf(memory, P::PresetEdit), 0);
    EXPECT_TRUE(takeFlag(memory, P::PresetEdit));
    EXPECT_TRUE(takeFlag(memory, P::Mic1HpfFreq));
    EXPECT_TRUE(takeFlag(memory, P::Echo1DlyrevSendLevel));
    EXPECT_TRUE(takeFlag(memory, P::VoiceTransHarmCorrectB));
    EXPECT_FALSE(takeFlag(memory, P::Mic1CompMakeupOnf));
    EXPECT_FALSE(takeFlag(memory, P::Mic1CompEqLinkOnf));
    EXPECT_FALSE(takeFlag(memory, P::Mic2HpfFreq));

    ASSERT_EQ(test::writeValue(memory, P::Preset1Onf, 0), ParameterMemoryStatus::Changed);
    EXPECT_EQ(bytes(memory, 0), edited);
    EXPECT_EQ(valueOf(memory, P::Mic1HpfFreq), 40);
    EXPECT_EQ(valueOf(memory, P::PresetEdit), 0); // restored block, but no edit
    EXPECT_TRUE(takeFlag(memory, P::Mic1HpfFreq));
}

// Moving from preset 1 to preset 2 turns preset 1 off and loads factory block 2. Slot 0 keeps the
// block saved before the first preset, not preset 1's block.
TEST(PresetSelect, SwitchingBetweenPresetsKeepsSlotZero) {
    ParameterMemory memory;
    ASSERT_EQ(test::writeValue(memory, P::Preset1Onf, 1), ParameterMemoryStatus::Changed);
    const auto saved = bytes(memory, presetSlotOffset(0));
    clearFlags(memory);

    ASSERT_EQ(test::writeValue(memory, P::Preset2Onf, 1), ParameterMemoryStatus::Changed);
    EXPECT_EQ(valueOf(memory, P::Preset1Onf), 0);
    EXPECT_TRUE(takeFlag(memory, P::Preset1Onf));
    EXPECT_EQ(bytes(memory, presetSlotOffset(0)), saved);
    EXPECT_EQ(bytes(memory, 0), factory(2));
    EXPECT_EQ(valueOf(memory, P::PresetEdit), 0);
    EXPECT_FALSE(takeFlag(memory, P::Preset3Onf));
}

// Preset 0 loads no block, and PresetEdit stays at the 1 set by the earlier edit. An imported
// Preset3Onf moves no block either: the working block is unchanged and slot 0 still equals factory
// block 0.
TEST(PresetSelect, PresetZeroAndImportsDoNothing) {
    ParameterMemory memory;
    ASSERT_EQ(test::writeValue(memory, P::Mic1HpfFreq, 40), ParameterMemoryStatus::Changed);
    const auto edited = bytes(memory, 0);
    ASSERT_EQ(test::writeValue(memory, P::Preset0Onf, 1), ParameterMemoryStatus::Changed);
    EXPECT_EQ(bytes(memory, 0), edited);
    EXPECT_EQ(valueOf(memory, P::PresetEdit), 1);
    ASSERT_EQ(memory.importWrite(0, 1, findDescriptor(P::Preset3Onf), 0),
              ParameterMemoryStatus::Changed);
    EXPECT_EQ(bytes(memory, 0), edited);
    EXPECT_EQ(bytes(memory, presetSlotOffset(0)), factory(0));
}

} // namespace
} // namespace KZ16
