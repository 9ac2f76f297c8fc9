/*
 * Maps each preset category ID to the name of its device preset slot, and each slot name to its
 * library area, from one table indexed by PresetCategoryID. Both lookups return an empty string
 * for an unknown category or slot.
 */
#include "PresetManagement/PresetSlots.h"

#include "PresetManagement/PresetCategoryID.h"

#include <array>
#include <map>
#include <utility>

namespace PresetManagement {

namespace {

// Slot name and library area of each category, by PresetCategoryID.
constexpr std::array<std::pair<const char*, const char*>, PresetCategoryID::Count> kSlots = {{
    {"Ch1SimplePreset", "CH1SimpleLib"},
    {"Ch1VoicePreset", "CH1VoiceLib"},
    {"Ch1VoiceVTPreset", "CH1VoiceVTLib"},
    {"Ch1MIPreset", "CH1MILib"},
    {"Ch2VoicePreset", "CH2VoiceLib"},
    {"Ch2MIPreset", "CH2MILib"},
    {"Ch2MIAmpSimPreset", "CH2MIAmpLib"},
    {"FX1Preset", "FX1Lib"},
    {"FX2Preset", "FX2Lib"},
    {"PadRevPreset", "SPFXLib"},
}};

} // namespace

std::string presetSlotName(int categoryID) {
    if (!PresetCategoryID::isValid(categoryID))
        return {};
    return kSlots[static_cast<std::size_t>(categoryID)].first;
}

std::string libraryAreaName(const std::string& slotName) {
    // Built once, on first use, by reversing kSlots so areas are found by slot name, e.g.
    // "FX1Preset" gives "FX1Lib".
    static const std::map<std::string, std::string> areas = [] {
        std::map<std::string, std::string> byName;
        for (const auto& [slot, area] : kSlots)
            byName.emplace(slot, area);
        return byName;
    }();
    const auto area = areas.find(slotName);
    return area == areas.end() ? std::string() : area->second;
}

} // namespace PresetManagement
