#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace FIRMWAREUPDATE {

// One 16-byte entry of a section's sector table: where a flash sector goes and what it holds.
struct SectorInfo {
    static constexpr std::size_t kSize = 16;

    std::uint32_t sectorId = 0;    // the device's flash sector number; its low 16 bits are sent
    std::uint16_t eraseTime = 0;   // in units of 100 ms
    std::uint16_t programTime = 0; // in units of 100 ms
    std::uint32_t sectorSize = 0;  // data bytes of the sector
    std::uint8_t reserved[3] = {}; // zero
    std::uint8_t checksum = 0;     // two's complement of the low 8 bits of the data bytes' sum

    // Decodes an entry from its little-endian bytes.
    static SectorInfo read(std::span<const std::uint8_t, kSize> bytes);

    bool operator==(const SectorInfo&) const = default;
};

} // namespace FIRMWAREUPDATE
