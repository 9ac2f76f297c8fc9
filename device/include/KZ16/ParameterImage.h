#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace KZ16 {

// Layout of the parameter image: values little-endian at their descriptors' offsets.
inline constexpr std::size_t kParameterImageSize = 1984;

// The channel-1 block (Mic1 processing, voice effects, Echo1) at offset 0, and the five
// internal preset slots, each a byte copy of its layout (slot 0: the preset-off state).
inline constexpr std::size_t kChannelBlockSize = 190;
inline constexpr std::size_t kPresetSlotCount = 5;
inline constexpr std::size_t kPresetSlotParameterCount = 105;
constexpr std::size_t presetSlotOffset(std::size_t slot) {
    return 1034 + kChannelBlockSize * slot;
}
// Descriptor index of the preset-slot copy at a position (0..104) of a slot (0..4).
constexpr std::uint16_t presetSlotIndex(std::size_t slot, std::size_t position) {
    return static_cast<std::uint16_t>(512 + 128 * slot + position);
}

inline constexpr std::size_t kSoundpadCount = 6;
inline constexpr std::size_t kSoundpadRecordSize = 84;
inline constexpr std::size_t kPresetColorCount = 4;

using ChannelBlock = std::array<std::uint8_t, kChannelBlockSize>;

// The factory channel-1 blocks: 0 for the channel-1 block and slot 0, 1..4 for slots 1..4.
// They are kept byte for byte, including values outside their parameters' ranges.
std::span<const ChannelBlock, kPresetSlotCount> factoryBlocks();

// The record every sound pad starts with (empty name, colour 5, whole sample, level 79).
std::span<const std::uint8_t, kSoundpadRecordSize> soundpadDefaultRecord();

// The initial PresetColor of the four preset buttons.
std::span<const std::uint8_t, kPresetColorCount> presetColorDefaults();

} // namespace KZ16
