#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace KZ16 {

inline constexpr std::size_t kCompressorRatioCount = 121;
inline constexpr std::int32_t kInfiniteRatioIndex = 120;

// The compressor ratio of each ratio index 0..120, in hundredths (index 60 is 400, 4:1).
// Index 120 is listed as 3000:1 and means infinity in the makeup-gain rule.
std::span<const std::uint32_t, kCompressorRatioCount> compressorRatios();

inline constexpr std::size_t kPitchScaleCount = 8;

// The notes of each pitch-correction scale value: bit i is the i-th semitone above the key.
// Scale 0 is the custom note selection and has no mask.
std::span<const std::uint16_t, kPitchScaleCount> pitchScaleMasks();

} // namespace KZ16
