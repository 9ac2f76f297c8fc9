/*
 * Checks the static table of memory areas against fixed expectations. It verifies each area's
 * name, its position in memoryAreas(), its fix-up mask, and how many entries are channel markers
 * and how many are parameters. It also checks that every parameter entry names a known descriptor
 * whose channel count covers the current marker's range, with no duplicates. Further tests check
 * that each reverb type comes before its reverb parameters, and that selected areas have an exact
 * entry order. The helpers expand and names flatten an area's entries into counts or readable
 * strings so the tests can compare positions.
 */
#include "KZ16/MemoryArea.h"
#include "KZ16/ChannelGroup.h"
#include "KZ16/ParameterDescriptor.h"
#include "KZ16/ParameterIndex.h"
#include "KZ16/ParameterMemory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace KZ16 {
namespace {

namespace P = ParameterIndex;

// Result of flattening one area: how many marker entries it holds, and the indices of its
// parameter entries in table order.
struct Expanded {
    std::size_t markers = 0;
    std::vector<std::uint16_t> parameters;
};

// Walks the entries once. A marker only bumps the count, so the parameters vector keeps the table
// order that later tests compare positions in.
Expanded expand(const MemoryArea& area) {
    Expanded expanded;
    for (const MemoryAreaEntry& entry : area.entries) {
        if (entry.isMarker()) {
            ++expanded.markers;
        } else {
            expanded.parameters.push_back(entry.index);
        }
    }
    return expanded;
}

// The rows must follow the order of memoryAreas(), because each found area is also compared by
// address with the element at the same position.
TEST(MemoryAreas, NamesMasksAndSizes) {
    const struct {
        const char* name;
        std::uint32_t fixups;
        std::size_t markers;
        std::size_t parameters;
    } rows[] = {
        {"Backup", 0x1F, 22, 298},     {"Comm", 0x1F, 23, 298},      {"CurScene", 0x1F, 20, 287},
        {"Scene", 0x1F, 18, 270},      {"CH1IntLib0", 0x03, 3, 104}, {"CH1IntLib1", 0x03, 3, 104},
        {"CH1IntLib2", 0x03, 3, 104},  {"CH1IntLib3", 0x03, 3, 104}, {"CH1IntLib4", 0x03, 3, 104},
        {"CH1SimpleLib", 0x03, 4, 49}, {"CH1VoiceLib", 0x03, 4, 52}, {"CH1VoiceVTLib", 0x03, 4, 66},
        {"CH1MILib", 0x01, 3, 32},     {"CH2VoiceLib", 0x0C, 4, 52}, {"CH2MILib", 0x04, 2, 31},
        {"CH2MIAmpLib", 0x04, 2, 44},  {"FX1Lib", 0x02, 1, 17},      {"FX2Lib", 0x08, 1, 17},
        {"SPFXLib", 0x00, 1, 10},      {"SPLib", 0x00, 2, 17},
    };
    // The size check comes first, so an area added to the table without a row fails here rather
    // than going unchecked.
    ASSERT_EQ(memoryAreas().size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const MemoryArea* area = ParameterMemory::findArea(rows[i].name);
        ASSERT_NE(area, nullptr) << rows[i].name;
        // Name lookup must return a pointer into the shared table itself, not a copy, so comparing
        // addresses is meaningful.
        EXPECT_EQ(area, &memoryAreas()[i]);
        EXPECT_EQ(area->fixups, rows[i].fixups) << rows[i].name;
        const Expanded expanded = expand(*area);
        EXPECT_EQ(expanded.markers, rows[i].markers) << rows[i].name;
        EXPECT_EQ(expanded.parameters.size(), rows[i].parameters) << rows[i].name;
    }
    // Lookup is exact and case-sensitive: a lowercase name, a longer name and the empty string all
    // find nothing.
    EXPECT_EQ(findMemoryArea("backup"), nullptr);
    EXPECT_EQ(findMemoryArea("Backup2"), nullptr);
    EXPECT_EQ(findMemoryArea(""), nullptr);
}

// Entries before the first marker are treated as channel 0 alone, as the initial first = 0 and
// count = 1 show. Each marker then sets the range for the entries that follow it.
TEST(MemoryAreas, EntriesNameParametersWithinTheirChannelRanges) {
    for (const MemoryArea& area : memoryAreas()) {
        SCOPED_TRACE(area.name);
        // Every area name must fit in 14 characters.
        EXPECT_LE(std::string(area.name).size(), 14u);
        std::uint16_t first = 0;
        std::uint16_t count = 1;
        std::set<std::uint16_t> seen;
        for (const MemoryAreaEntry& entry : area.entries) {
            if (entry.isMarker()) {
                first = entry.firstChannel;
                count = entry.channelCount;
                EXPECT_GE(count, 1);
                continue;
            }
            const ParameterDescriptor* d = findDescriptor(entry.index);
            ASSERT_NE(d, nullptr) << entry.index;
            // The marker's range must fit inside the descriptor's channels. For example, SPLib's
            // marker [ch 0+6] needs each following soundpad parameter to have at least 6 channels.
            EXPECT_LE(first + count, ParameterMemory::channelCount(d)) << d->name;
            // The seen set is rebuilt for each area, so the same index may appear in different
            // areas but only once within one area.
            EXPECT_TRUE(seen.insert(entry.index).second) << d->name << " twice";
        }
    }
}

// Each rule pairs a reverb type with the first of seven consecutive indices, so the loop checks
// RevTime and the six indices after it. If an area lacks the type, typeAt is end(), and any of
// those parameters that is present fails the comparison.
TEST(MemoryAreas, ReverbTypePrecedesTheReverbParameters) {
    const std::pair<std::uint16_t, std::uint16_t> rules[] = {
        {P::Echo1RevType, P::Echo1RevTime},
        {P::Echo2RevType, P::Echo2RevTime},
        {P::SoundpadRevType, P::SoundpadRevTime},
    };
    for (const MemoryArea& area : memoryAreas()) {
        const auto parameters = expand(area).parameters;
        for (const auto& [type, first] : rules) {
            const auto typeAt = std::ranges::find(parameters, type);
            for (std::uint16_t i = 0; i < 7; ++i) {
                const auto at = std::ranges::find(parameters, first + i);
                if (at != parameters.end()) {
                    EXPECT_LT(typeAt, at) << area.name << " " << findDescriptor(first + i)->name;
                }
            }
        }
    }
}

// Renders each entry as its descriptor name, or a marker as "[ch first+count]"; for example,
// firstChannel 1 with channelCount 1 gives "[ch 1+1]".
std::vector<std::string> names(const MemoryArea& area) {
    std::vector<std::string> out;
    for (const MemoryAreaEntry& entry : area.entries) {
        out.push_back(entry.isMarker() ? "[ch " + std::to_string(entry.firstChannel) + "+" +
                                             std::to_string(entry.channelCount) + "]"
                                       : findDescriptor(entry.index)->name);
    }
    return out;
}

// Runs expand in the reference order (Backup, then the rest by index), not by index.
TEST(MemoryAreas, RunsFollowTheReferenceOrder) {
    EXPECT_EQ(names(*findMemoryArea("FX1Lib")),
              (std::vector<std::string>{
                  "[ch 0+1]", "Echo1Onf", "Echo1Level", "Echo1EffectType", "Echo1Stereo",
                  "Echo1DelayLevel", "Echo1RevLevel", "Echo1DelayTime", "Echo1DelayHighRatio",
                  "Echo1Feedback", "Echo1RevType", "Echo1RevTime", "Echo1InitDelay",
                  "Echo1HighRatio", "Echo1Density", "Echo1Diffusion", "Echo1Hpf", "Echo1Lpf"}));
    EXPECT_EQ(names(*findMemoryArea("SPLib")),
              (std::vector<std::string>{
                  "[ch 0+6]", "SoundpadName", "SoundpadColor", "SoundpadHold", "SoundpadPlayMode",
                  "SoundpadRevsndOnf", "SoundpadRevsndLevel", "SoundpadLevel", "[ch 0+1]",
                  "SoundpadRevOnf", "SoundpadRevLevel", "SoundpadRevType", "SoundpadRevTime",
                  "SoundpadRevInitDelay", "SoundpadRevHighRatio", "SoundpadRevDensity",
                  "SoundpadRevDiffusion", "SoundpadRevHpf", "SoundpadRevLpf"}));
    const auto comm = names(*findMemoryArea("Comm"));
    const std::vector<std::string> commHead = {
        "[ch 0+2]",          "MicMute",        "MicLevel",      "MicPan",      "MicPair",
        "[ch 0+1]",          "MicInputSelect", "[ch 0+3]",      "StereoLevel", "StereoToBcOnf",
        "StereoInputSelect", "[ch 0+1]",       "Mic1CompEqOnf", "Mic1HpfOnf"};
    // Compares only the first 14 names of Comm, which cover its opening markers and mic entries.
    EXPECT_EQ(std::vector<std::string>(comm.begin(), comm.begin() + 14), commHead);
    // Comm's output run SystemMainoutSelect..SystemPhones2OutSelect takes Backup's order.
    const auto mainout = std::ranges::find(comm, "SystemMainoutSelect");
    // The eight output-select parameters must sit next to each other in Comm, in exactly this
    // order.
    EXPECT_EQ(std::vector<std::string>(mainout, mainout + 8),
              (std::vector<std::string>{"SystemMainoutSelect", "SystemMainoutDimSelect",
                                        "SystemMonioutSelect", "SystemMonioutDimSelect",
                                        "SystemAuxoutSelect", "SystemAuxoutDimSelect",
                                        "SystemPhones1OutSelect", "SystemPhones2OutSelect"}));
    const auto slot = names(*findMemoryArea("CH1IntLib4"));
    const std::vector<std::string> slotHead = {"[ch 0+1]",
                                               "Mic1CompEqOnf_Preset4",
                                               "Mic1HpfOnf_Preset4",
                                               "Mic1HpfFreq_Preset4",
                                               "Mic1CompOnf_Preset4",
                                               "Mic1CompThreshold_Preset4",
                                               "Mic1CompRatio_Preset4",
                                               "Mic1CompAttack_Preset4",
                                               "Mic1CompRelease_Preset4",
                                               "Mic1CompKnee_Preset4",
                                               "Mic1CompOutgain_Preset4",
                                               "Mic1CompMakeupOnf_Preset4",
                                               "Mic1CompType_Preset4",
                                               "Mic1EqOnf_Preset4",
                                               "Mic1EqName_Preset4"};
    // The preset slot lists its parameters with the _Preset4 suffix, starting right after a single
    // channel-0 marker.
    EXPECT_EQ(std::vector<std::string>(slot.begin(), slot.begin() + 15), slotHead);
    // The harmony correct-mode preset parameter must not appear in this slot at all.
    EXPECT_EQ(std::ranges::find(slot, "VoiceTransHarmCorrectMode_Preset4"), slot.end());
    const auto voice = names(*findMemoryArea("CH2VoiceLib"));
    // CH2VoiceLib is the area whose first marker starts at channel 1 rather than 0.
    EXPECT_EQ(std::vector<std::string>(voice.begin(), voice.begin() + 2),
              (std::vector<std::string>{"[ch 1+1]", "MicPan"}));
}

} // namespace
} // namespace KZ16
