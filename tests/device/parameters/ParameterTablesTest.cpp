/*
 * Checks the static parameter tables against each other. It covers descriptor indices and names,
 * value ranges and storage sizes, byte placement in the image, channel groups, second-block twins,
 * preset-slot copies, and tracking and section bits. It also checks the contents of the compressor
 * ratio and pitch scale tables. The local helpers channelsOf, channelOffset and byName rebuild the
 * layout facts that the tests compare with the descriptors.
 */
#include "KZ16/ChannelGroup.h"
#include "KZ16/HookTables.h"
#include "KZ16/ParameterDescriptor.h"
#include "KZ16/ParameterImage.h"
#include "KZ16/ParameterIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace KZ16 {
namespace {

namespace P = ParameterIndex;

// An ungrouped descriptor counts as one channel.
std::uint16_t channelsOf(const ParameterDescriptor& d) {
    const ChannelGroup* group = findChannelGroup(d.group);
    return group ? group->channels : 1;
}

std::size_t channelOffset(const ParameterDescriptor& d, std::uint16_t channel) {
    const ChannelGroup* group = findChannelGroup(d.group);
    // Channel c sits c strides past the base offset; without a group the stride is 0.
    return d.offset + channel * std::size_t{group ? group->stride : 0u};
}

const std::map<std::string, const ParameterDescriptor*>& byName() {
    // Built once, on the first call. emplace keeps the first descriptor for a repeated name, so
    // the map size counts distinct names.
    static const auto names = [] {
        std::map<std::string, const ParameterDescriptor*> map;
        for (const ParameterDescriptor& d : parameterDescriptors()) {
            map.emplace(d.name, &d);
        }
        return map;
    }();
    return names;
}

TEST(ParameterTables, DescriptorSlots) {
    const auto descriptors = parameterDescriptors();
    // 315 live parameters plus five preset slots of 105 copies each give 315 + 525 = 840.
    ASSERT_EQ(descriptors.size(), 840u);
    EXPECT_TRUE(std::ranges::is_sorted(descriptors, std::less<>{}, &ParameterDescriptor::index));
    std::size_t filled = 0;
    // The loop runs to 1200 to confirm that no descriptor exists past 1151.
    for (std::uint32_t index = 0; index < 1200; ++index) {
        const ParameterDescriptor* d = findDescriptor(static_cast<std::uint16_t>(index));
        const bool live = index < 315;
        // Slot copies fill 512..1151 in blocks of 128 indices, using only the first 105 positions
        // of each block; for example, 1024 = 512 + 4 × 128 is position 0 of slot 4.
        const bool slotCopy = index >= 512 && index < 1152 && (index - 512) % 128 < 105;
        EXPECT_EQ(d != nullptr, live || slotCopy) << index;
        if (d) {
            EXPECT_EQ(d->index, index);
            EXPECT_EQ(d->alias, ParameterDescriptor::kNoAlias);
            ++filled;
        }
    }
    EXPECT_EQ(filled, 840u);
    EXPECT_STREQ(findDescriptor(248)->name, "MicPair");
    EXPECT_STREQ(findDescriptor(249)->name, "Mic1CompEqLinkOnf");
    EXPECT_STREQ(findDescriptor(512)->name, "Mic1CompEqOnf_PresetOff");
    EXPECT_STREQ(findDescriptor(1024)->name, "Mic1CompEqOnf_Preset4");
    EXPECT_EQ(findDescriptor(1024)->offset, 1794);
}

TEST(ParameterTables, NamesAreUnique) {
    // Because byName drops duplicate names, a size of 840 means no two descriptors share a name.
    EXPECT_EQ(byName().size(), 840u);
}

TEST(ParameterTables, ValuesFitTheirRangesAndSizes) {
    for (const ParameterDescriptor& d : parameterDescriptors()) {
        SCOPED_TRACE(d.name);
        EXPECT_TRUE(d.size == 1 || d.size == 2 || d.size == 4);
        EXPECT_NE(d.kind, ValueKind::SingleBit);
        EXPECT_LE(d.min, d.initial);
        EXPECT_LE(d.initial, d.max);
        // Computed in 64 bits, so a 4-byte size can shift by 32 without overflow. A signed 1-byte
        // value spans -128..127, and an unsigned 2-byte value spans 0..65535.
        const std::int64_t span = std::int64_t{1} << (8 * d.size);
        const std::int64_t lowest = d.kind == ValueKind::Signed ? -span / 2 : 0;
        const std::int64_t highest = d.kind == ValueKind::Signed ? span / 2 - 1 : span - 1;
        EXPECT_GE(d.min, lowest);
        EXPECT_LE(d.max, highest);
        EXPECT_TRUE(d.array == 0 || d.array == 0x8040);
        // Group 0 means ungrouped; any other group id must resolve to a group.
        EXPECT_TRUE(d.group == 0 || findChannelGroup(d.group));
    }
}

TEST(ParameterTables, ValuesOccupyDistinctAlignedBytesInsideTheImage) {
    // Each image byte records the name of the value that owns it, so finding a non-empty entry
    // means two values overlap.
    std::vector<std::string> owner(kParameterImageSize);
    for (const ParameterDescriptor& d : parameterDescriptors()) {
        for (std::uint16_t channel = 0; channel < channelsOf(d); ++channel) {
            const std::size_t offset = channelOffset(d, channel);
            // Each channel's offset is aligned to the value size, for example the 4-byte
            // SoundpadHash at 812.
            EXPECT_EQ(offset % d.size, 0u) << d.name << " channel " << channel;
            const std::size_t bytes = std::size_t{d.size} * d.elementCount();
            // The ASSERT ends the test before owner could be indexed past kParameterImageSize.
            ASSERT_LE(offset + bytes, kParameterImageSize) << d.name;
            for (std::size_t i = offset; i < offset + bytes; ++i) {
                EXPECT_TRUE(owner[i].empty()) << d.name << " overlaps " << owner[i] << " at " << i;
                owner[i] = d.name;
            }
        }
    }
}

// A twin has the attributes of its original, a fixed distance further on.
void expectTwins(const std::string& from, const std::string& to, std::size_t distance,
                 std::size_t expectedCount) {
    std::size_t count = 0;
    for (const auto& [name, d] : byName()) {
        // rfind at position 0 is a prefix test, and preset-slot copies are skipped, so only live
        // originals are paired.
        if (d->index >= kLiveParameterCount || name.rfind(from, 0) != 0) {
            continue;
        }
        // The twin's name swaps the prefix, for example a Mic1 name becomes the matching Mic2
        // name.
        const auto twin = byName().find(to + name.substr(from.size()));
        ASSERT_NE(twin, byName().end()) << name;
        const ParameterDescriptor& t = *twin->second;
        SCOPED_TRACE(name);
        EXPECT_EQ(t.offset, d->offset + distance);
        EXPECT_EQ(t.size, d->size);
        EXPECT_EQ(t.kind, d->kind);
        EXPECT_EQ(t.array, d->array);
        EXPECT_EQ(t.group, d->group);
        EXPECT_EQ(t.min, d->min);
        EXPECT_EQ(t.max, d->max);
        EXPECT_EQ(t.initial, d->initial);
        ++count;
    }
    // The count pins exactly how many live originals carry the prefix.
    EXPECT_EQ(count, expectedCount);
}

TEST(ParameterTables, SecondMicAndEchoMirrorTheFirst) {
    // Mic2 values sit 190 bytes after their Mic1 counterparts, Echo2 values 164 bytes after Echo1,
    // and SystemMonitor2 values 17 bytes after SystemMonitor1.
    expectTwins("Mic1", "Mic2", 190, 51);
    expectTwins("Echo1", "Echo2", 164, 20);
    expectTwins("SystemMonitor1", "SystemMonitor2", 17, 8);
}

TEST(ParameterTables, PresetSlotCopiesFollowTheirLiveParameter) {
    const char* suffixes[] = {"_PresetOff", "_Preset1", "_Preset2", "_Preset3", "_Preset4"};
    for (std::size_t slot = 0; slot < kPresetSlotCount; ++slot) {
        for (std::size_t position = 0; position < kPresetSlotParameterCount; ++position) {
            // presetSlotIndex maps a slot and position to a descriptor index; stripping the slot's
            // suffix from that descriptor's name yields the live parameter it copies.
            const ParameterDescriptor* copy = findDescriptor(presetSlotIndex(slot, position));
            ASSERT_NE(copy, nullptr);
            std::string name = copy->name;
            const std::string suffix = suffixes[slot];
            ASSERT_TRUE(name.ends_with(suffix)) << name;
            const ParameterDescriptor& live =
                *byName().at(name.substr(0, name.size() - suffix.size()));
            SCOPED_TRACE(name);
            EXPECT_LT(live.index, kLiveParameterCount);
            // Each copy sits presetSlotOffset(slot) bytes after its live value and carries no
            // hooks or notify bits.
            EXPECT_EQ(copy->offset, live.offset + presetSlotOffset(slot));
            EXPECT_EQ(copy->size, live.size);
            EXPECT_EQ(copy->kind, live.kind);
            EXPECT_EQ(copy->min, live.min);
            EXPECT_EQ(copy->max, live.max);
            EXPECT_EQ(copy->initial, live.initial);
            EXPECT_EQ(copy->hooks, 0u);
            EXPECT_EQ(copy->notify, 0u);
            // Only parameters inside the first kChannelBlockSize bytes have slot copies.
            EXPECT_LT(live.offset, kChannelBlockSize);
            // The copies keep the order of their live parameters.
            if (position > 0) {
                const ParameterDescriptor* previous =
                    findDescriptor(presetSlotIndex(slot, position - 1));
                const std::string previousName = previous->name;
                EXPECT_LT(
                    byName().at(previousName.substr(0, previousName.size() - suffix.size()))->index,
                    live.index);
            }
        }
    }
}

TEST(ParameterTables, LiveParametersAreTrackedAndCopiesAreNot) {
    std::size_t tracked = 0;
    for (const ParameterDescriptor& d : parameterDescriptors()) {
        const bool live = d.index < kLiveParameterCount;
        // isTracked holds exactly for indices below kLiveParameterCount.
        EXPECT_EQ(d.isTracked(), live) << d.name;
        if (live) {
            EXPECT_TRUE(d.notify == 0x3E || d.notify == 0x2E) << d.name;
            ++tracked;
        }
        // Each descriptor has exactly one section bit set.
        EXPECT_EQ(std::popcount(d.section), 1) << d.name;
    }
    EXPECT_EQ(tracked, 315u);
}

TEST(ParameterTables, OnlyTheFiveRuleParametersHaveTheirOwnHook) {
    std::set<std::uint16_t> own;
    for (const ParameterDescriptor& d : parameterDescriptors()) {
        // This is an equality test, not a bit test, so a hook mask with any other bits set does
        // not count.
        if (d.hooks == HookMask::Descriptor) {
            own.insert(d.index);
        }
    }
    EXPECT_EQ(own, (std::set<std::uint16_t>{P::MicPair, P::Multicomp1KnobOnf, P::Echo1RevType,
                                            P::Echo2RevType, P::SoundpadRevType}));
}

TEST(ParameterTables, SectionsNameTheBlockOfEachParameter) {
    const struct {
        const char* prefix;
        std::uint32_t section;
    } prefixes[] = {
        {"Mic1", Section::Mic1},
        {"Mic2", Section::Mic2},
        {"Echo1", Section::Echo1},
        {"Echo2", Section::Echo2},
        {"AmpSim", Section::AmpSimulator},
        {"Ducker", Section::Ducker},
        {"SoundpadRev", Section::SoundpadReverb},
        {"Multicomp", Section::MultibandCompressor},
        {"SystemMixMinus", Section::MixMinus},
        {"OutputDelay", Section::OutputDelay},
        {"SystemMonitor1", Section::Monitor1},
        {"SystemMonitor2", Section::Monitor2},
        {"Voice", Section::VoiceEffects},
    };
    for (const auto& [prefix, section] : prefixes) {
        for (const ParameterDescriptor& d : parameterDescriptors()) {
            const std::string name = d.name;
            // Names starting with SoundpadRevsnd share the SoundpadRev prefix but are left out of
            // this check. Preset copies keep their live prefix, so they are checked too.
            if (name.rfind(prefix, 0) == 0 && !name.starts_with("SoundpadRevsnd")) {
                EXPECT_EQ(d.section, section) << name;
            }
        }
    }
}

TEST(ParameterTables, ChannelGroups) {
    const struct {
        std::uint16_t index;
        std::uint16_t channels;
        std::uint16_t stride;
    } rows[] = {
        {P::MicLevel, 2, 6},
        {P::StereoLevel, 3, 4},
        {P::DuckerAttack, 3, 10},
        {P::SoundpadHash, 6, 84},
        {P::PresetColor, 4, 1},
        {P::SystemMonitor2MicLevel, 2, 3},
        {P::SystemMonitor1StereoLevel, 3, 3},
    };
    for (const auto& row : rows) {
        const ChannelGroup* group = findChannelGroup(findDescriptor(row.index)->group);
        ASSERT_NE(group, nullptr) << row.index;
        EXPECT_EQ(group->channels, row.channels);
        EXPECT_EQ(group->stride, row.stride);
    }
    // Group ids 0 and 8 resolve to no group.
    EXPECT_EQ(findChannelGroup(0), nullptr);
    EXPECT_EQ(findChannelGroup(8), nullptr);
    // SoundpadHash of pad 3: a signed 4-byte value at 560 + 3 x 84.
    const ParameterDescriptor& hash = *findDescriptor(P::SoundpadHash);
    EXPECT_EQ(channelOffset(hash, 3), 812u);
    EXPECT_EQ(hash.size, 4);
    EXPECT_EQ(hash.kind, ValueKind::Signed);
}

TEST(HookTables, CompressorRatiosInHundredths) {
    const auto ratios = compressorRatios();
    const struct {
        std::size_t index;
        std::uint32_t ratio;
    } rows[] = {{0, 100},    {4, 120},     {60, 400},    {70, 500},   {75, 600},
                {80, 700},   {86, 1000},   {96, 2000},   {106, 4000}, {112, 7000},
                {113, 8000}, {119, 50000}, {120, 300000}};
    for (const auto& row : rows) {
        EXPECT_EQ(ratios[row.index], row.ratio) << row.index;
    }
    // adjacent_find with greater_equal finds the first entry that is not smaller than the next, so
    // reaching end() means the table is strictly increasing; index 0 holds 100, a ratio of 1.
    EXPECT_TRUE(std::ranges::adjacent_find(ratios, std::greater_equal<>{}) == ratios.end());
}

TEST(HookTables, PitchScaleMasks) {
    // Exactly eight masks, compared in order.
    EXPECT_EQ(std::vector<std::uint16_t>(pitchScaleMasks().begin(), pitchScaleMasks().end()),
              (std::vector<std::uint16_t>{0x000, 0xFFF, 0x001, 0xAB5, 0x5AD, 0x9AD, 0xAAD, 0x295}));
}

} // namespace
} // namespace KZ16
