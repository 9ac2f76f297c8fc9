#pragma once

#include "FIRMWAREUPDATE/SectorInfo.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace FIRMWAREUPDATE {

class UpdateImage;

// One section of an update image: a run of flash sectors for one named area of the device.
//
// Only UpdateImage::parse creates sections, and only sections that can be sent as they stand:
// the block size is not 0, there are at most 65,535 sector entries, and every entry i has a
// size from 1 to 65,535 with (i + 1) * size <= dataSize(), so the bytes of sector i from
// i * size on lie within data(). The header view points into the owning image's bytes and
// lives as long as that image; the sector entries and the data are owned copies.
// Immutable once created; const use from several threads is safe.
class UpdateSection {
public:
    static constexpr std::uint32_t kFixedHeaderSize = 84;

    const std::string& getName() const { return m_name; }       // area name, up to its NUL
    const std::string& getVersion() const { return m_version; } // area version text

    std::span<const std::uint8_t> header() const { return m_header; } // H bytes, table included
    std::uint32_t headerSize() const { return static_cast<std::uint32_t>(m_header.size()); }
    std::span<const std::uint8_t> data() const { return m_data; }
    std::uint32_t dataSize() const { return static_cast<std::uint32_t>(m_data.size()); }

    // Data bytes sent in one update-data message.
    std::uint32_t blockSize() const { return m_blockSize; }

    std::uint32_t sectorCount() const { return static_cast<std::uint32_t>(m_sectors.size()); }
    // The entry at index in file order, or none when the index is out of range.
    std::optional<SectorInfo> sector(std::size_t index) const;

    // Two's complement of the low 8 bits of the sum of all data bytes.
    std::uint8_t checksum() const { return m_checksum; }

private:
    friend class UpdateImage;

    UpdateSection() = default;
    // The section whose header and data these are, or none when it cannot be sent as it stands
    // (see above). header holds at least the fixed header and whole sector entries.
    static std::optional<UpdateSection> create(std::span<const std::uint8_t> header,
                                               std::span<const std::uint8_t> data);

    std::span<const std::uint8_t> m_header;
    std::vector<SectorInfo> m_sectors;
    std::vector<std::uint8_t> m_data;
    std::string m_name;
    std::string m_version;
    std::uint32_t m_blockSize = 0;
    std::uint8_t m_checksum = 0;
};

} // namespace FIRMWAREUPDATE
