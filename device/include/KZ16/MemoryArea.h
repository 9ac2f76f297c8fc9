#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace KZ16 {

// One entry of a memory area: a parameter, or a channel-range marker that applies to
// the parameters after it (before the first marker: channel 0, count 1).
struct MemoryAreaEntry {
    static constexpr std::uint16_t kMarker = 0xFFFF;

    std::uint16_t index; // parameter index, or kMarker
    std::uint16_t firstChannel;
    std::uint16_t channelCount;

    constexpr bool isMarker() const { return index == kMarker; }
};

// Version fix-up bits of an area, run after every import into it.
namespace FixupMask {
inline constexpr std::uint32_t Mic1GateCompander = 0x01; // format version <= 10202
inline constexpr std::uint32_t Echo1SendLevels = 0x02;   // format version <= 10201
inline constexpr std::uint32_t Mic2GateCompander = 0x04; // format version <= 10202
inline constexpr std::uint32_t Echo2SendLevels = 0x08;   // format version <= 10201
inline constexpr std::uint32_t Monitors = 0x10;          // format version <= 10202
} // namespace FixupMask

// A named, ordered list of parameters exported and imported as one chunk image.
struct MemoryArea {
    const char* name;
    std::uint32_t fixups; // FixupMask bits
    std::span<const MemoryAreaEntry> entries;
};

inline constexpr std::size_t kMemoryAreaCount = 20;

// The area with exactly this name, or null.
const MemoryArea* findMemoryArea(std::string_view name);

// The twenty areas: Backup, Comm, CurScene, Scene, CH1IntLib0..4, the channel presets,
// FX1Lib, FX2Lib, SPFXLib, SPLib.
std::span<const MemoryArea, kMemoryAreaCount> memoryAreas();

} // namespace KZ16
