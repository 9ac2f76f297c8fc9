#pragma once

#include <cstdint>
#include <vector>

// The readings the simulated KZ16 streams: every meter moves along a triangle wave of its
// own period and phase, so consecutive frames differ and each frame is known in advance.
namespace KZ16::Simulator::MeterLevels {

inline constexpr std::uint32_t kMeterCount = 53;
// The second word of a level meter at or above 0 dB: the peak indication.
inline constexpr std::int16_t kPeak = 8191;
// Ordinary meters run from -60.0 dB to +1.0 dB (tenths of a dB); gain-reduction meters
// from 0 down to -18.0 dB.
inline constexpr std::int16_t kLowestLevel = -600;
inline constexpr std::int16_t kHighestLevel = 10;
inline constexpr std::int16_t kDeepestReduction = -180;

// Input_Ch1_GR, Input_Ch2_GR, the three maximiser bands and both gates.
bool isGainReduction(std::uint32_t meter);

// Frame n of the stream: kMeterCount pairs (level, second word) in meter order. The second
// word is kPeak for a level meter at or above 0 dB, else 0.
std::vector<std::int16_t> frame(std::uint64_t n);

} // namespace KZ16::Simulator::MeterLevels
