/*
 * Turns STEP=FAULT[@N] text into an UpdateFaultSwitch by looking up the step and fault names in
 * two tables, and lists the unit's flash areas. takesFault is also applied in parsing, so a pair
 * it refuses never parses.
 */
#include "KZ16/Simulator/UpdateFault.h"

#include <array>
#include <charconv>
#include <numeric>
#include <utility>

namespace KZ16::Simulator {

namespace {

constexpr std::array<std::pair<UpdateStep, std::string_view>, 10> StepNames = {{
    {UpdateStep::ModelName, "model-name"},
    {UpdateStep::UpdateMode, "update-mode"},
    {UpdateStep::Ready, "ready"},
    {UpdateStep::Metadata, "metadata"},
    {UpdateStep::TargetSector, "target-sector"},
    {UpdateStep::UpdateData, "data"},
    {UpdateStep::SectorReport, "sector-report"},
    {UpdateStep::Program, "program"},
    {UpdateStep::Checksum, "checksum"},
    {UpdateStep::Reboot, "reboot"},
}};

constexpr std::array<std::pair<UpdateFault, std::string_view>, 3> FaultNames = {{
    {UpdateFault::NoAnswer, "no-answer"},
    {UpdateFault::Refusal, "refuse"},
    {UpdateFault::CorruptByte, "corrupt"},
}};

template <typename T, std::size_t N>
std::optional<T> find(const std::array<std::pair<T, std::string_view>, N>& names,
                      std::string_view name) {
    for (const auto& [value, text] : names) {
        if (text == name) {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace

FlashAreas kz16FlashAreas() {
    // 9 ids from 80 to 88, then 110, 180 ids from 112 to 291, and 382: 191 ids in one MAIN area.
    std::vector<std::uint16_t> main(9);
    std::iota(main.begin(), main.end(), std::uint16_t{80});
    main.push_back(110);
    for (std::uint16_t id = 112; id <= 291; ++id) {
        main.push_back(id);
    }
    main.push_back(382);
    return {{"MAIN", main}};
}

bool takesFault(UpdateStep step, UpdateFault fault) {
    // Only CorruptByte on UpdateMode or Reboot is refused; every other pair is taken.
    const bool restart = step == UpdateStep::UpdateMode || step == UpdateStep::Reboot;
    return !(restart && fault == UpdateFault::CorruptByte);
}

std::optional<UpdateFaultSwitch> parseUpdateFault(std::string_view text) {
    const auto equals = text.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view faultText = text.substr(equals + 1);
    unsigned after = 0;
    // The optional count after '@' is cut off before the fault name is looked up: "data=refuse@2"
    // gives data, refuse, 2.
    if (const auto at = faultText.find('@'); at != std::string_view::npos) {
        const std::string_view count = faultText.substr(at + 1);
        // from_chars on unsigned takes no sign. "@-1", "@2x" and a count too large for unsigned
        // are all rejected by the check below.
        const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), after);
        if (count.empty() || error != std::errc() || end != count.data() + count.size()) {
            return std::nullopt;
        }
        faultText = faultText.substr(0, at);
    }
    // The step is everything before the first '=', so "a=b=c" looks up the fault "b=c" and fails.
    const auto step = find(StepNames, text.substr(0, equals));
    const auto fault = find(FaultNames, faultText);
    if (!step || !fault || !takesFault(*step, *fault)) {
        return std::nullopt;
    }
    return UpdateFaultSwitch{*step, *fault, after};
}

} // namespace KZ16::Simulator
