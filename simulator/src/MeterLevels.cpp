/*
 * Generates synthetic meter readings for frame n, two int16 values per meter, each meter following
 * its own triangle wave. Gain-reduction meters swing from 0 to kDeepestReduction. The others swing
 * between kLowestLevel and kHighestLevel and carry a peak flag.
 */
#include "KZ16/Simulator/MeterLevels.h"

#include <algorithm>
#include <array>

namespace KZ16::Simulator::MeterLevels {

namespace {

constexpr std::array<std::uint32_t, 7> GainReductionMeters = {16, 17, 40, 41, 42, 47, 48};

// 0 .. half and back over period frames; each meter has its own period and phase.
std::int32_t triangle(std::uint64_t n, std::uint32_t meter, std::int32_t half) {
    const std::uint64_t period = 2 * static_cast<std::uint64_t>(half);
    const auto phase = static_cast<std::int32_t>((n + 5 * std::uint64_t{meter}) % period);
    return phase <= half ? phase : static_cast<std::int32_t>(period) - phase;
}

} // namespace

bool isGainReduction(std::uint32_t meter) {
    return std::find(GainReductionMeters.begin(), GainReductionMeters.end(), meter) !=
           GainReductionMeters.end();
}

std::vector<std::int16_t> frame(std::uint64_t n) {
    std::vector<std::int16_t> values;
    values.reserve(2 * kMeterCount);
    for (std::uint32_t meter = 0; meter < kMeterCount; ++meter) {
        // Meter m has half 12 + m, a period of 24 + 2m frames.
        const std::int32_t half = 12 + static_cast<std::int32_t>(meter);
        const std::int32_t position = triangle(n, meter, half);
        if (isGainReduction(meter)) {
            values.push_back(static_cast<std::int16_t>(kDeepestReduction * position / half));
            values.push_back(0);
            continue;
        }
        const auto level = static_cast<std::int16_t>(kLowestLevel + (kHighestLevel - kLowestLevel) *
                                                                        position / half);
        values.push_back(level);
        // kPeak while the level is 0 or above, else 0; gain-reduction meters always get 0 here.
        values.push_back(level >= 0 ? kPeak : 0);
    }
    return values;
}

} // namespace KZ16::Simulator::MeterLevels
