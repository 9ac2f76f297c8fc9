/*
 * Tests ParameterMemory::applyVersionFixups(version, mask). Each mask bit selects one fix-up,
 * which runs only when the image version is at or below that fix-up's threshold. The call returns
 * whether anything changed, and only the values it altered get a changed flag. Each case seeds
 * writeOldValues, clears the flags, applies one mask and version, then checks the values and flags
 * against kOld.
 */
#include "KZ16/ParameterIndex.h"
#include "KZ16/ParameterMemory.h"
#include "MemoryTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

namespace KZ16 {
namespace {

namespace P = ParameterIndex;
using test::clearFlags;
using test::takeFlag;
using test::valueOf;
using test::writeValue;

// One expected value at a parameter and channel; the channel defaults to 0.
struct Value {
    std::uint16_t index;
    std::int32_t value;
    std::uint16_t channel = 0;
};

// Values an old image may carry that the fix-ups replace.
void writeOldValues(ParameterMemory& memory) {
    const Value values[] = {
        {P::Mic1GateOnf, 1},
        {P::Mic1CompanderHRatio, 3},
        {P::Mic2GateDecay, 30},
        {P::Echo1Level, 50},
        {P::Echo2Level, 60},
        {P::SystemMonitor1MicLevel, 10, 1},
        {P::SystemMonitor2StereoMute, 1, 2},
        {P::SystemMonitor2SoundpadLevel, 5},
    };
    for (const Value& v : values) {
        ASSERT_EQ(writeValue(memory, v.index, v.value, v.channel), ParameterMemoryStatus::Changed);
    }
}

struct Fixup {
    const char* name;
    std::uint32_t mask;
    std::uint32_t version;
    bool changes;
    std::vector<Value> expected;
};

// What the seeded image holds when no fix-up runs: the seeded values plus the Echo send levels,
// which are never written and read 103 on a fresh image.
const std::vector<Value> kOld = {
    {P::Mic1GateOnf, 1},
    {P::Mic1CompanderHRatio, 3},
    {P::Mic2GateDecay, 30},
    {P::Echo1DelaySendLevel, 103},
    {P::Echo1DlyrevSendLevel, 103},
    {P::Echo2DelaySendLevel, 103},
    {P::Echo2DlyrevSendLevel, 103},
    {P::SystemMonitor1MicLevel, 10, 1},
    {P::SystemMonitor2StereoMute, 1, 2},
    {P::SystemMonitor2SoundpadLevel, 5},
};

// Each bit is tried at the last version it applies to and at the first version it does not; for
// example, 0x01 changes values at 10202 but not at 10203. The Echo send fix-ups copy the seeded
// Echo1Level 50 and Echo2Level 60 into the send levels. Unrelated entries such as Mic1GateOnf 1
// show that the other fix-ups stayed idle, 0x1F combines all five bits, and mask 0 runs nothing.
const Fixup kFixups[] = {
    {"Mic1GateCompanderUpTo10202",
     0x01,
     10202,
     true,
     {{P::Mic1GateOnf, 0}, {P::Mic1CompanderHRatio, 8}, {P::Mic2GateDecay, 30}}},
    {"Mic1GateCompanderFrom10203", 0x01, 10203, false, kOld},
    {"Echo1SendsUpTo10201",
     0x02,
     10201,
     true,
     {{P::Echo1RevSendLevel, 50},
      {P::Echo1DelaySendLevel, 50},
      {P::Echo1DlyrevSendLevel, 50},
      {P::Echo2DelaySendLevel, 103},
      {P::Mic1GateOnf, 1}}},
    {"Echo1SendsFrom10202", 0x02, 10202, false, kOld},
    {"Mic2GateCompanderUpTo10202",
     0x04,
     10202,
     true,
     {{P::Mic2GateDecay, 188}, {P::Mic1GateOnf, 1}}},
    {"Mic2GateCompanderFrom10203", 0x04, 10203, false, kOld},
    {"Echo2SendsUpTo10201",
     0x08,
     10201,
     true,
     {{P::Echo2DelaySendLevel, 60}, {P::Echo2DlyrevSendLevel, 60}, {P::Echo1DelaySendLevel, 103}}},
    {"Echo2SendsFrom10202", 0x08, 10202, false, kOld},
    {"MonitorsUpTo10202",
     0x10,
     10202,
     true,
     {{P::SystemMonitor1MicLevel, 64, 1},
      {P::SystemMonitor2StereoMute, 0, 2},
      {P::SystemMonitor2SoundpadLevel, 64},
      {P::Mic1GateOnf, 1}}},
    {"MonitorsFrom10203", 0x10, 10203, false, kOld},
    {"AllOfTheSceneUpTo10100",
     0x1F,
     10100,
     true,
     {{P::Mic1GateOnf, 0},
      {P::Mic2GateDecay, 188},
      {P::Echo1DlyrevSendLevel, 50},
      {P::Echo2DlyrevSendLevel, 60},
      {P::SystemMonitor2SoundpadLevel, 64}}},
    {"NoMask", 0, 10000, false, kOld},
};

// Lets gtest print a failing parameter by its name.
void PrintTo(const Fixup& fixup, std::ostream* os) {
    *os << fixup.name;
}

class VersionFixup : public testing::TestWithParam<Fixup> {};

TEST_P(VersionFixup, RunsOnlyForOlderImages) {
    const Fixup& fixup = GetParam();
    ParameterMemory memory;
    writeOldValues(memory);
    // Clearing the flags means any flag seen afterwards came from the fix-up.
    clearFlags(memory);
    EXPECT_EQ(memory.applyVersionFixups(fixup.version, fixup.mask), fixup.changes);
    for (const Value& v : fixup.expected) {
        const std::int32_t value = valueOf(memory, v.index, v.channel);
        EXPECT_EQ(value, v.value) << findDescriptor(v.index)->name << " channel " << v.channel;
        // A value counts as fixed only if kOld lists the same address with a different value.
        // Entries absent from kOld, such as Echo1RevSendLevel, must therefore stay unflagged.
        const bool fixed =
            std::find_if(kOld.begin(), kOld.end(), [&](const Value& old) {
                return old.index == v.index && old.channel == v.channel && old.value != value;
            }) != kOld.end();
        EXPECT_EQ(takeFlag(memory, v.index, v.channel), fixed)
            << findDescriptor(v.index)->name << " channel " << v.channel;
    }
}

// Each case's name becomes its test name suffix, so every name must be a valid gtest identifier.
INSTANTIATE_TEST_SUITE_P(Steps, VersionFixup, testing::ValuesIn(kFixups),
                         [](const testing::TestParamInfo<Fixup>& info) { return info.param.name; });

TEST(VersionFixups, ChangeNothingOnANewImage) {
    ParameterMemory memory;
    // Unlike the seeded image, a fresh one gives the fix-ups nothing to change, even with all five
    // bits at version 10000.
    EXPECT_FALSE(memory.applyVersionFixups(10000, 0x1F));
    EXPECT_FALSE(takeFlag(memory, P::Mic1GateOnf));
    EXPECT_FALSE(takeFlag(memory, P::SystemMonitor1MicLevel, 1));
}

TEST(VersionFixups, MarkOnlyTheValuesTheySet) {
    ParameterMemory memory;
    writeOldValues(memory);
    clearFlags(memory);
    // Only channel 1 of SystemMonitor1MicLevel and channel 2 of SystemMonitor2StereoMute were
    // seeded with old values, so their neighbouring channels stay unflagged.
    ASSERT_TRUE(memory.applyVersionFixups(10202, 0x10));
    EXPECT_TRUE(takeFlag(memory, P::SystemMonitor1MicLevel, 1));
    EXPECT_FALSE(takeFlag(memory, P::SystemMonitor1MicLevel, 0));
    EXPECT_TRUE(takeFlag(memory, P::SystemMonitor2StereoMute, 2));
    EXPECT_FALSE(takeFlag(memory, P::SystemMonitor2StereoMute, 1));
}

} // namespace
} // namespace KZ16
