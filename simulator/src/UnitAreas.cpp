/*
 * Looks up an area number in a fixed table of 13 pairs by a linear search.
 */
#include "UnitAreas.h"

#include <algorithm>
#include <array>
#include <utility>

namespace KZ16::Simulator {

namespace {

constexpr std::array<std::pair<std::uint32_t, std::string_view>, 13> AreaNumbers = {{
    {1, "Comm"},
    {2, "Scene"},
    {4, "CH1SimpleLib"},
    {5, "CH1VoiceLib"},
    {6, "CH1VoiceVTLib"},
    {7, "CH1MILib"},
    {8, "CH2VoiceLib"},
    {9, "CH2MILib"},
    {10, "CH2MIAmpLib"},
    {11, "FX1Lib"},
    {12, "FX2Lib"},
    {13, "SPFXLib"},
    {14, "SPLib"},
}};

} // namespace

std::string_view unitAreaName(std::uint32_t number) {
    const auto found = std::find_if(AreaNumbers.begin(), AreaNumbers.end(),
                                    [&](const auto& area) { return area.first == number; });
    // Numbers that are not in the table, such as 0, 3 or 15, give an empty view.
    return found == AreaNumbers.end() ? std::string_view{} : found->second;
}

} // namespace KZ16::Simulator
