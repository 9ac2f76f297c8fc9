/*
 * Builds a section from its header and data bytes: name, block size and version come from fixed
 * offsets, sector entries follow the fixed 84 bytes. A section whose block size, entry count or
 * any sector size breaks the sending limits is refused whole.
 */
#include "FIRMWAREUPDATE/UpdateSection.h"

#include "FixedText.h"
#include "Tavo/ByteOrder.h"

#include <numeric>

namespace FIRMWAREUPDATE {

namespace {

constexpr std::size_t kNameOffset = 24;
constexpr std::size_t kNameSize = 8;
constexpr std::size_t kBlockSizeOffset = 68;
constexpr std::size_t kVersionOffset = 72;
constexpr std::size_t kVersionSize = 8;
// Sector indices, counts and sizes travel as 16-bit numbers.
constexpr std::uint64_t kMaxSectors = 0xFFFF;
constexpr std::uint64_t kMaxSectorSize = 0xFFFF;

} // namespace

std::optional<UpdateSection> UpdateSection::create(std::span<const std::uint8_t> header,
                                                   std::span<const std::uint8_t> data) {
    // The caller passes 84 plus a multiple of 16 bytes, so this divides exactly: 116 bytes give 2
    // entries.
    const std::size_t entries = (header.size() - kFixedHeaderSize) / SectorInfo::kSize;
    const std::uint32_t blockSize =
        Tavo::readLittleEndian<std::uint32_t>(header.data() + kBlockSizeOffset);
    if (blockSize == 0 || entries > kMaxSectors) {
        return std::nullopt;
    }

    UpdateSection section;
    section.m_sectors.reserve(entries);
    for (std::size_t i = 0; i < entries; ++i) {
        const auto entry =
            header.subspan(kFixedHeaderSize + i * SectorInfo::kSize).first<SectorInfo::kSize>();
        const SectorInfo info = SectorInfo::read(entry);
        // Each entry is checked with its own size times its position: with 128 data bytes, entry 1
        // may be 64 bytes but not 65, as 2 * 65 = 130.
        if (info.sectorSize == 0 || info.sectorSize > kMaxSectorSize ||
            (i + 1) * std::uint64_t{info.sectorSize} > data.size()) {
            return std::nullopt;
        }
        section.m_sectors.push_back(info);
    }
    section.m_header = header;
    section.m_data.assign(data.begin(), data.end());
    section.m_name = fixedText(header.subspan(kNameOffset, kNameSize));
    section.m_version = fixedText(header.subspan(kVersionOffset, kVersionSize));
    section.m_blockSize = blockSize;
    // The unsigned sum wraps only in its high bits, so its low 8 bits stay right however long the
    // data are.
    const unsigned sum = std::accumulate(data.begin(), data.end(), 0u);
    // Example: a sum of 0x1234 gives 0x100 - 0x34 = 0xCC; a low byte of 0 gives 0x100, which the
    // cast turns into 0.
    section.m_checksum = static_cast<std::uint8_t>(0x100u - (sum & 0xFFu));
    return section;
}

std::optional<SectorInfo> UpdateSection::sector(std::size_t index) const {
    if (index >= m_sectors.size()) {
        return std::nullopt;
    }
    return m_sectors[index];
}

} // namespace FIRMWAREUPDATE
