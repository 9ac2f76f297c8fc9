/*
 * Exercises ParameterMemory directly. query reads descriptor attributes or a stored value. write
 * and importWrite clamp values into the byte image and set per-channel changed flags. copyTo and
 * loadInitialValues replace the whole image. Descriptors come from findDescriptor, and most writes
 * and reads go through the writeValue, valueOf, takeFlag and clearFlags helpers; a fresh
 * ParameterMemory holds each parameter's initial value, which several rows rely on.
 */
#include "KZ16/ParameterMemory.h"
#include "KZ16/ParameterIndex.h"
#include "MemoryTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace KZ16 {
namespace {

namespace P = ParameterIndex;
namespace Status = ParameterMemoryStatus;
using test::clearFlags;
using test::takeFlag;
using test::valueOf;
using test::writeValue;
using Query = ParameterMemory::Query;

// SoundpadName has 64 elements per pad, so channel 5 element 63 is readable while channel 6 or
// element 64 fails; scalar MicLevel fails on channel 2 or element 1. Index 400 has no descriptor,
// so the null result reports BadDescriptor, and casts to 0 and 8 report UnknownQuery. Value rows
// read a fresh memory, so they see initial values, including the preset-slot copy
// Mic1CompAttack_Preset4.
TEST(ParameterMemory, QueriesReadTheDescriptorOrTheValue) {
    const ParameterMemory memory;
    const ParameterDescriptor* name = findDescriptor(P::SoundpadName);
    const ParameterDescriptor* transpose = findDescriptor(P::VoiceTransHarmTranspose);
    const struct {
        Query kind;
        const ParameterDescriptor* descriptor;
        std::uint16_t channel;
        std::uint16_t element;
        Tavo::Status status;
        std::int32_t value;
    } rows[] = {
        {Query::Size, transpose, 0, 0, 0, 2},
        {Query::ValueKind, transpose, 0, 0, 0, 0},
        {Query::Max, transpose, 0, 0, 0, 1200},
        {Query::Min, transpose, 0, 0, 0, -1200},
        {Query::Initial, findDescriptor(P::SoundpadEndAdrs), 0, 0, 0, 5461},
        {Query::ElementCount, name, 0, 0, 0, 64},
        {Query::ElementCount, transpose, 0, 0, 0, 1},
        {Query::ValueKind, name, 0, 0, 0, 1},
        {Query::Max, name, 9, 99, 0, 255}, // descriptor queries ignore channel and element
        {Query::Value, findDescriptor(P::SoundpadColor), 5, 0, 0, 5},
        {Query::Value, findDescriptor(P::PresetColor), 3, 0, 0, 5},
        {Query::Value, findDescriptor(P::Echo1DelayTime), 0, 0, 0, 2400},
        {Query::Value, findDescriptor(P::Mic1CompAttack_Preset4), 0, 0, 0, 250},
        {Query::Value, name, 5, 63, 0, 0},
        {Query::Value, name, 6, 0, Status::Failure, 0},
        {Query::Value, name, 0, 64, Status::Failure, 0},
        {Query::Value, findDescriptor(P::MicLevel), 2, 0, Status::Failure, 0},
        {Query::Value, findDescriptor(P::MicLevel), 0, 1, Status::Failure, 0},
        {Query::Value, findDescriptor(P::SystemLedBrightness), 1, 0, Status::Failure, 0},
        {Query::Value, findDescriptor(400), 0, 0, Status::BadDescriptor, 0},
        {static_cast<Query>(8), transpose, 0, 0, Status::UnknownQuery, 0},
        {static_cast<Query>(0), transpose, 0, 0, Status::UnknownQuery, 0},
        {Query::Size, nullptr, 0, 0, Status::BadDescriptor, 0},
    };
    for (const auto& row : rows) {
        // Starting at -1 makes it visible if a successful query never writes the output.
        std::int32_t value = -1;
        EXPECT_EQ(memory.query(row.kind, row.element, row.descriptor, row.channel, value),
                  row.status)
            << static_cast<int>(row.kind) << " " << (row.descriptor ? row.descriptor->name : "-");
        // Status 0 is success; the output value of a failed query is not checked.
        if (row.status == 0) {
            EXPECT_EQ(value, row.value)
                << static_cast<int>(row.kind) << " " << row.descriptor->name;
        }
    }
}

// An ungrouped parameter such as Echo1Level counts one channel, and a null descriptor yields the
// BadDescriptor status through the same return value.
TEST(ParameterMemory, ChannelCount) {
    EXPECT_EQ(ParameterMemory::channelCount(findDescriptor(P::MicLevel)), 2);
    EXPECT_EQ(ParameterMemory::channelCount(findDescriptor(P::SoundpadLevel)), 6);
    EXPECT_EQ(ParameterMemory::channelCount(findDescriptor(P::PresetColor)), 4);
    EXPECT_EQ(ParameterMemory::channelCount(findDescriptor(P::Echo1Level)), 1);
    EXPECT_EQ(ParameterMemory::channelCount(nullptr), Status::BadDescriptor);
}

// Values are stored in their size, little-endian, and read back widened by kind.
TEST(ParameterMemory, WritesStoreClampedValuesInTheirSize) {
    // Worked rows: MicLevel channel 1 sits at 401, six bytes after channel 0 at 395, matching its
    // stride of 6. MicPan -70 clamps to -63, stored as the byte 0xC1 (256 - 63). Transpose -700 is
    // 0xFD44, written low byte first. DuckerAttack 1000 clamps to 283 (0x011B) at 378, two strides
    // of 10 past its base. Echo1DelayTime 0 is raised to 1.
    const struct {
        std::uint16_t index;
        std::uint16_t channel;
        std::int32_t written;
        std::int32_t stored;
        std::size_t offset;
        std::array<std::uint8_t, 4> bytes;
    } rows[] = {
        {P::MicLevel, 0, 200, 127, 395, {127}},
        {P::MicLevel, 1, 64, 64, 401, {64}},
        {P::MicPan, 0, -70, -63, 396, {0xC1}},
        {P::MicPan, 1, 63, 63, 402, {63}},
        {P::VoiceTransHarmTranspose, 0, -700, -700, 132, {0x44, 0xFD}},
        {P::VoiceTransHarmTranspose, 0, -5000, -1200, 132, {0x50, 0xFB}},
        {P::Echo1DelayTime, 0, 0, 1, 174, {1, 0}},
        {P::SystemSoundpadState, 0, 65535, 65535, 418, {0xFF, 0xFF}},
        {P::SoundpadHash, 3, 0x7FFFFFFF, 0x7FFFFFFF, 812, {0xFF, 0xFF, 0xFF, 0x7F}},
        {P::SoundpadHash, 3, 0x12345678, 0x12345678, 812, {0x78, 0x56, 0x34, 0x12}},
        {P::DuckerAttack, 2, 1000, 283, 378, {0x1B, 0x01}},
        {P::Mic1EqHiFreq_Preset2, 0, 0, 60, 1034 + 2 * 190 + 22, {60}},
    };
    // Each row gets a fresh memory, so earlier rows cannot turn a Changed into Unchanged.
    for (const auto& row : rows) {
        ParameterMemory memory;
        std::int32_t stored = 0;
        const ParameterDescriptor* d = findDescriptor(row.index);
        // The write targets element 0, and the out pointer receives the clamped value actually
        // stored.
        EXPECT_EQ(memory.write(0, row.written, d, row.channel, &stored), Status::Changed)
            << d->name;
        EXPECT_EQ(stored, row.stored) << d->name;
        EXPECT_EQ(valueOf(memory, row.index, row.channel), row.stored) << d->name;
        // Only the first d->size bytes of the row are compared, so the trailing zeros of shorter
        // initializers are ignored.
        EXPECT_TRUE(std::equal(row.bytes.begin(), row.bytes.begin() + d->size,
                               memory.image().begin() + static_cast<std::ptrdiff_t>(row.offset)))
            << d->name;
    }
}

// A fresh MicLevel reads 0, and SoundpadHash pad 3 also holds 0, so both writes match the stored
// values.
TEST(ParameterMemory, WritingTheStoredValueAgainChangesNothing) {
    ParameterMemory memory;
    EXPECT_EQ(writeValue(memory, P::MicLevel, 0), Status::Unchanged);
    EXPECT_FALSE(takeFlag(memory, P::MicLevel));
    EXPECT_EQ(writeValue(memory, P::SoundpadHash, -1, 3), Status::Unchanged); // clamped to 0
    // A value clamped to the stored one is unchanged too, and runs no hook.
    ASSERT_EQ(writeValue(memory, P::Mic1CompMakeupOnf, 1), Status::Changed);
    ASSERT_EQ(writeValue(memory, P::Mic1CompThreshold, 19), Status::Changed);
    // Clearing here means any flag seen below can only come from the -5 write.
    clearFlags(memory);
    EXPECT_EQ(writeValue(memory, P::Mic1CompThreshold, -5), Status::Unchanged);
    EXPECT_FALSE(takeFlag(memory, P::Mic1CompThreshold));
    // The Outgain flag staying clear shows that the unchanged threshold write touched no other
    // parameter.
    EXPECT_FALSE(takeFlag(memory, P::Mic1CompOutgain));
}

// The rows cover these cases: a channel past the group, kAllChannels on an ungrouped parameter, an
// element past a 64-element array, element 1 of a scalar, and a null descriptor.
TEST(ParameterMemory, FailedWritesLeaveTheImageUnchanged) {
    ParameterMemory memory;
    // Copied into a vector so the final comparison is against the bytes as they were before any
    // write.
    const auto before = std::vector<std::uint8_t>(memory.image().begin(), memory.image().end());
    const struct {
        const ParameterDescriptor* descriptor;
        std::uint16_t channel;
        std::uint16_t element;
        Tavo::Status status;
    } rows[] = {
        {findDescriptor(P::MicLevel), 3, 0, Status::Failure},
        {findDescriptor(P::MicLevel), 2, 0, Status::Failure},
        {findDescriptor(P::Echo1Level), 1, 0, Status::Failure},
        {findDescriptor(P::Echo1Level), ParameterMemory::kAllChannels, 0, Status::Failure},
        {findDescriptor(P::Mic1EqName), 0, 64, Status::Failure},
        {findDescriptor(P::MicLevel), 0, 1, Status::Failure},
        {nullptr, 0, 0, Status::BadDescriptor},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(memory.write(row.element, 1, row.descriptor, row.channel), row.status);
    }
    EXPECT_TRUE(std::ranges::equal(memory.image(), before));
    // No failed write leaves a changed flag behind.
    EXPECT_FALSE(takeFlag(memory, P::MicLevel));
}

TEST(ParameterMemory, ArrayElementsAreWrittenOneByOne) {
    ParameterMemory memory;
    const ParameterDescriptor* name = findDescriptor(P::SoundpadName);
    // "Vocal"[i] supplies one character per call, and each element is written at its own index.
    for (std::uint16_t i = 0; i < 5; ++i) {
        EXPECT_EQ(memory.write(i, "Vocal"[i], name, 2), Status::Changed);
    }
    EXPECT_EQ(valueOf(memory, P::SoundpadName, 2, 4), 'l');
    // Pad 2's name starts at 492 + 2 × 84 = 660, with one byte per element, so element 0 there
    // holds 'V'.
    EXPECT_EQ(memory.image()[492 + 2 * 84], 'V');
    EXPECT_EQ(valueOf(memory, P::SoundpadName, 1, 0), 0);
    // Flags are per channel, not per element: pad 2 is marked for its five element writes and pad
    // 1 is not marked at all.
    EXPECT_TRUE(takeFlag(memory, P::SoundpadName, 2));
    EXPECT_FALSE(takeFlag(memory, P::SoundpadName, 1));
}

TEST(ParameterMemory, AllChannelsWritesEveryChannelOfTheGroup) {
    ParameterMemory memory;
    ASSERT_EQ(writeValue(memory, P::StereoLevel, 90, 1), Status::Changed);
    clearFlags(memory);
    // Channel 1 already holds 90: unchanged, but channels 0 and 2 still get written.
    EXPECT_EQ(writeValue(memory, P::StereoLevel, 90, ParameterMemory::kAllChannels),
              Status::Changed);
    // Only channels 0 and 2 actually changed, so only they are flagged, yet the combined result is
    // Changed.
    for (std::uint16_t c = 0; c < 3; ++c) {
        EXPECT_EQ(valueOf(memory, P::StereoLevel, c), 90);
        EXPECT_EQ(takeFlag(memory, P::StereoLevel, c), c != 1) << c;
    }
    // Every channel now holds 90, so the combined write reports Unchanged.
    EXPECT_EQ(writeValue(memory, P::StereoLevel, 90, ParameterMemory::kAllChannels),
              Status::Unchanged);
    EXPECT_EQ(writeValue(memory, P::PresetColor, 9, ParameterMemory::kAllChannels),
              Status::Changed);
    // Each of the four channels reads back 5, although 9 was written.
    for (std::uint16_t c = 0; c < 4; ++c) {
        EXPECT_EQ(valueOf(memory, P::PresetColor, c), 5);
    }
}

// While MicPair of the written channel is on, mic-strip and monitor-mic writes follow on the
// other channel, except MicP48V, MicPan, MicInputSelect and MicPair itself.
TEST(ParameterMemory, PairedChannelsAreLinked) {
    const struct {
        std::uint16_t index;
        std::uint16_t channel;
        bool linked;
    } rows[] = {
        {P::MicLevel, 0, true},
        {P::MicLevel, 1, true},
        {P::MicMute, 1, true},
        {P::SystemMonitor1MicLevel, 0, true},
        {P::SystemMonitor2MicSendPoint, 1, true},
        {P::MicP48V, 0, false},
        {P::MicPan, 0, false},
        {P::MicInputSelect, 0, false},
        {P::StereoLevel, 0, false},
    };
    for (const auto& row : rows) {
        ParameterMemory memory;
        // Every row uses a fresh memory and switches MicPair on before its own write.
        ASSERT_EQ(writeValue(memory, P::MicPair, 1), Status::Changed);
        const ParameterDescriptor* d = findDescriptor(row.index);
        clearFlags(memory);
        // XOR with 1 picks the partner channel: 0 gives 1 and 1 gives 0.
        const std::uint16_t other = row.channel ^ 1;
        const std::int32_t otherBefore = valueOf(memory, row.index, other);
        // For an on/off parameter (max 1), the value is the inverse of the current one, so the
        // write always changes it; other parameters get 33.
        const std::int32_t value = d->max == 1 ? 1 - valueOf(memory, row.index, row.channel) : 33;
        EXPECT_EQ(writeValue(memory, row.index, value, row.channel), Status::Changed) << d->name;
        // Linked writes copy the value to the partner, while unlinked writes leave the partner's
        // previous value.
        EXPECT_EQ(valueOf(memory, row.index, other), row.linked ? value : otherBefore) << d->name;
        EXPECT_TRUE(takeFlag(memory, row.index, row.channel)) << d->name;
        // The partner is flagged only when the link actually changed its value.
        EXPECT_EQ(takeFlag(memory, row.index, other), row.linked && value != otherBefore)
            << d->name;
    }
}

TEST(ParameterMemory, UnpairedChannelsAreIndependent) {
    ParameterMemory memory;
    // With MicPair off, channel 0 keeps its initial 0 and stays unflagged.
    EXPECT_EQ(writeValue(memory, P::MicLevel, 64, 1), Status::Changed);
    EXPECT_EQ(valueOf(memory, P::MicLevel, 0), 0);
    EXPECT_FALSE(takeFlag(memory, P::MicLevel, 0));
    EXPECT_TRUE(takeFlag(memory, P::MicLevel, 1));
}

TEST(ParameterMemory, ChangedFlagsAreKeptPerChannelUntilTested) {
    ParameterMemory memory;
    EXPECT_FALSE(takeFlag(memory, P::MicLevel, 0));
    ASSERT_EQ(writeValue(memory, P::SoundpadLevel, 10, 4), Status::Changed);
    EXPECT_FALSE(takeFlag(memory, P::SoundpadLevel, 3));
    // Only first argument 2 reports the write; with 1, the same channel returns 0.
    EXPECT_EQ(memory.testAndClearFlag(1, 4, findDescriptor(P::SoundpadLevel)), 0);
    EXPECT_EQ(memory.testAndClearFlag(2, 4, findDescriptor(P::SoundpadLevel)), 1);
    // Testing clears the flag, so the repeat returns 0.
    EXPECT_EQ(memory.testAndClearFlag(2, 4, findDescriptor(P::SoundpadLevel)), 0);
    // Channel 9 is beyond the six soundpad channels, and a null descriptor is tolerated; both
    // return 0.
    EXPECT_EQ(memory.testAndClearFlag(2, 9, findDescriptor(P::SoundpadLevel)), 0);
    EXPECT_EQ(memory.testAndClearFlag(2, 0, nullptr), 0);
    // Preset-slot copies are never tracked.
    ASSERT_EQ(writeValue(memory, P::Echo1Level_Preset1, 5), Status::Changed);
    EXPECT_FALSE(takeFlag(memory, P::Echo1Level_Preset1));
    EXPECT_FALSE(takeFlag(memory, P::Echo1Level));
}

TEST(ParameterMemory, CopyToCopiesTheImageWithoutFlags) {
    ParameterMemory source;
    ParameterMemory target;
    ASSERT_EQ(writeValue(source, P::MicLevel, 77, 1), Status::Changed);
    ASSERT_EQ(writeValue(source, P::Echo1DelayTime, 12000), Status::Changed);
    ASSERT_EQ(writeValue(target, P::StereoLevel, 5), Status::Changed);
    // copyTo replaces the target's image but copies no flags; the target keeps the flags it
    // already had, and the source's flags remain set.
    source.copyTo(target);
    EXPECT_TRUE(std::ranges::equal(source.image(), target.image()));
    EXPECT_EQ(valueOf(target, P::MicLevel, 1), 77);
    // 12000 is stored unclamped, so Echo1DelayTime's maximum is at least 12000.
    EXPECT_EQ(valueOf(target, P::Echo1DelayTime), 12000);
    EXPECT_FALSE(takeFlag(target, P::MicLevel, 1));
    EXPECT_FALSE(takeFlag(target, P::Echo1DelayTime));
    EXPECT_TRUE(takeFlag(target, P::StereoLevel)); // its own flags stay
    EXPECT_TRUE(takeFlag(source, P::MicLevel, 1));
}

TEST(ParameterMemory, LoadInitialValuesRestoresTheNewImage) {
    const ParameterMemory fresh;
    ParameterMemory memory;
    ASSERT_EQ(writeValue(memory, P::Preset3Onf, 1), Status::Changed);
    ASSERT_EQ(writeValue(memory, P::SoundpadColor, 0, 2), Status::Changed);
    clearFlags(memory);
    // The image returns to the fresh state, and no flags are set even for values it changed back.
    memory.loadInitialValues();
    EXPECT_TRUE(std::ranges::equal(memory.image(), fresh.image()));
    EXPECT_FALSE(takeFlag(memory, P::Preset3Onf));
}

TEST(ParameterMemory, ImportWritesClampAndDoNotLink) {
    ParameterMemory memory;
    ASSERT_EQ(writeValue(memory, P::MicPair, 1), Status::Changed);
    clearFlags(memory);
    // Like write, importWrite clamps 500 to 127, but with MicPair on it does not copy the value to
    // channel 1.
    EXPECT_EQ(memory.importWrite(0, 500, findDescriptor(P::MicLevel), 0), Status::Changed);
    EXPECT_EQ(valueOf(memory, P::MicLevel, 0), 127);
    EXPECT_EQ(valueOf(memory, P::MicLevel, 1), 0);
    EXPECT_TRUE(takeFlag(memory, P::MicLevel, 0));
    EXPECT_FALSE(takeFlag(memory, P::MicLevel, 1));
    // Importing the same value again clamps to the stored 127, so it reports Unchanged.
    EXPECT_EQ(memory.importWrite(0, 500, findDescriptor(P::MicLevel), 0), Status::Unchanged);
    // Channel 2 is past MicLevel's two channels.
    EXPECT_EQ(memory.importWrite(0, 1, findDescriptor(P::MicLevel), 2), Status::Failure);
}

} // namespace
} // namespace KZ16
