/*
 * Simulates the unit's side of a firmware update with three pieces of state: the section a header
 * announced, the sector now being received, and, for each area, the sectors already verified.
 * handle dispatches each request by kind. Outside update mode it refuses, and a metadata request
 * there also drops the section in progress; the get-target query answers in either mode. In update
 * mode, metadata parses the header into a Section, setTarget opens the next Entry as a Sector,
 * updateData fills it block by block, program adds a complete, intact sector to the section's
 * running byte count and sum, and verify checks the section checksum and records the sectors and
 * version. A Sector exists only while a Section does, because every path that clears or replaces
 * the section clears the sector too.
 */
#include "FirmwareUpdateTarget.h"

#include "KZ16/KZ16Messages.h"
#include "KZ16/SysExFrame.h"
#include "Tavo/ByteOrder.h"

#include <algorithm>
#include <numeric>

namespace KZ16::Simulator {

namespace {

// Reply status bytes. program() returns them directly, so both program replies carry its outcome.
constexpr std::uint8_t Accepted = 0;
constexpr std::uint8_t Refused = 1;

// Section header fields (little-endian numbers, NUL-filled texts), then its sector entries.
constexpr std::size_t HeaderBytes = 84;
// Byte offsets into the header. The header length, section length and block size are 32-bit, and
// the area and version names are TextBytes long. Each entry is EntryBytes wide from HeaderBytes
// on, with a 32-bit id, a 32-bit size and a one-byte checksum at its last offset; the second entry
// starts at 100 and its checksum is byte 115.
constexpr std::size_t HeaderLengthAt = 0;
constexpr std::size_t LengthAt = 4;
constexpr std::size_t AreaAt = 24;
constexpr std::size_t BlockSizeAt = 68;
constexpr std::size_t VersionAt = 72;
constexpr std::size_t TextBytes = 8;
constexpr std::size_t EntryBytes = 16;
constexpr std::size_t EntryIdAt = 0;
constexpr std::size_t EntrySizeAt = 8;
constexpr std::size_t EntryChecksumAt = 15;

// Builds a reply of message type T with only its status set; its other fields keep T's defaults.
template <typename T>
std::unique_ptr<T> reply(std::uint8_t status) {
    auto message = std::make_unique<T>();
    message->status = status;
    return message;
}

template <typename T>
std::unique_ptr<T> sectorReply(std::uint8_t status, std::uint16_t sector) {
    auto message = reply<T>(status);
    message->sector = sector;
    return message;
}

// Narrows a request to the type that handle has already matched by kind().
template <typename T>
const T& as(const KZ16Message& message) {
    return static_cast<const T&>(message);
}

} // namespace

// Intact when the checksum plus all data bytes has a low byte of 0. For example, bytes 0x10 and
// 0x20 with checksum 0xD0 sum to 0x100, which is intact.
bool FirmwareUpdateTarget::Sector::intact() const {
    const std::uint32_t sum = std::accumulate(bytes.begin(), bytes.end(), std::uint32_t{checksum});
    return (sum & 0xFF) == 0;
}

// Each matched kind appends one reply, except an update-data block that completes its sector,
// which appends a second. Any other kind returns false and leaves replies untouched.
bool FirmwareUpdateTarget::handle(const KZ16Message& request, bool updateMode,
                                  std::vector<Reply>& replies) {
    switch (request.kind()) {
    case KZ16MetadataRequestMessage::Kind:
        replies.push_back(metadata(as<KZ16MetadataRequestMessage>(request).bytes, updateMode));
        return true;
    case KZ16ComplexMetadataRequestMessage::Kind:
        replies.push_back(
            reply<KZ16ComplexMetadataResponseMessage>(updateMode ? Accepted : Refused));
        return true;
    case KZ16SetTargetSectorRequestMessage::Kind: {
        const auto& target = as<KZ16SetTargetSectorRequestMessage>(request);
        replies.push_back(
            updateMode ? setTarget(target.sector, target.size, target.checksum)
                       : sectorReply<KZ16SetTargetSectorResponseMessage>(Refused, target.sector));
        return true;
    }
    case KZ16GetTargetSectorRequestMessage::Kind: {
        // Answers in or out of update mode. With no open target it refuses and echoes the
        // requested sector with size and checksum 0.
        auto report = reply<KZ16GetTargetSectorResponseMessage>(m_sector ? Accepted : Refused);
        report->sector =
            m_sector ? m_sector->id : as<KZ16GetTargetSectorRequestMessage>(request).sector;
        report->size = m_sector ? static_cast<std::uint32_t>(m_sector->bytes.size()) : 0;
        report->checksum = m_sector ? m_sector->checksum : 0;
        replies.push_back(std::move(report));
        return true;
    }
    case KZ16UpdateDataRequestMessage::Kind: {
        const auto& block = as<KZ16UpdateDataRequestMessage>(request);
        if (updateMode) {
            updateData(block.block, block.data, replies);
        } else {
            auto refused = reply<KZ16UpdateDataResponseMessage>(Refused);
            refused->block = block.block;
            replies.push_back(std::move(refused));
        }
        return true;
    }
    // Erasing changes no state here; a sector's bytes are only taken up by program.
    case KZ16EraseSectorRequestMessage::Kind:
        replies.push_back(sectorReply<KZ16EraseSectorResponseMessage>(
            updateMode ? Accepted : Refused, as<KZ16EraseSectorRequestMessage>(request).sector));
        return true;
    // Both program kinds share program(), so a plain program and an erase-and-program behave the
    // same.
    case KZ16ProgramSectorRequestMessage::Kind: {
        const std::uint16_t id = as<KZ16ProgramSectorRequestMessage>(request).sector;
        replies.push_back(
            sectorReply<KZ16ProgramSectorResponseMessage>(updateMode ? program(id) : Refused, id));
        return true;
    }
    case KZ16EraseAndProgramSectorRequestMessage::Kind: {
        const std::uint16_t id = as<KZ16EraseAndProgramSectorRequestMessage>(request).sector;
        replies.push_back(sectorReply<KZ16EraseAndProgramSectorResponseMessage>(
            updateMode ? program(id) : Refused, id));
        return true;
    }
    case KZ16NotifyChecksumRequestMessage::Kind:
        replies.push_back(updateMode
                              ? verify(as<KZ16NotifyChecksumRequestMessage>(request).checksum)
                              : reply<KZ16VerifyChecksumResponseMessage>(Refused));
        return true;
    default:
        return false;
    }
}

// Verified sectors accumulate per area across sections. An area is reported once they include
// every sector id in its flash list, with the version of its latest verified section. If an area's
// flash holds sectors 3 and 4 and only 3 has verified, nothing is reported for that area.
std::map<std::string, std::string> FirmwareUpdateTarget::verifiedVersions() const {
    std::map<std::string, std::string> versions;
    for (const auto& [area, verified] : m_verified) {
        const auto flash = m_flash.find(area);
        const auto& sectors = verified.sectors;
        if (flash != m_flash.end() &&
            std::all_of(flash->second.begin(), flash->second.end(),
                        [&sectors](std::uint16_t id) { return sectors.contains(id); })) {
            versions[area] = verified.version;
        }
    }
    return versions;
}

// The flash layout and the first block number are kept.
void FirmwareUpdateTarget::reset() {
    m_section.reset();
    m_sector.reset();
    m_verified.clear();
}

// Any header drops the open target sector. Outside update mode, or when sectionOf rejects the
// header, the section in progress is dropped too, so the host must start over with a valid header.
FirmwareUpdateTarget::Reply FirmwareUpdateTarget::metadata(const std::vector<std::uint8_t>& header,
                                                           bool updateMode) {
    m_sector.reset();
    m_section = updateMode ? sectionOf(header) : std::nullopt;
    return reply<KZ16MetadataResponseMessage>(m_section ? Accepted : Refused);
}

std::optional<FirmwareUpdateTarget::Section>
FirmwareUpdateTarget::sectionOf(const std::vector<std::uint8_t>& header) const {
    if (header.size() < HeaderBytes) {
        return std::nullopt;
    }
    const auto headerLength = Tavo::readLittleEndian<std::uint32_t>(header.data() + HeaderLengthAt);
    // The declared length must hold at least one whole entry and no partial one, and must fit in
    // what was received. A length of 116 gives two entries (84 + 2 * 16), while 90 is refused.
    if (headerLength <= HeaderBytes || (headerLength - HeaderBytes) % EntryBytes != 0 ||
        header.size() < headerLength) {
        return std::nullopt;
    }
    Section section;
    section.area = SysEx::readText(header.data() + AreaAt, TextBytes);
    section.version = SysEx::readText(header.data() + VersionAt, TextBytes);
    section.length = Tavo::readLittleEndian<std::uint32_t>(header.data() + LengthAt);
    section.blockSize = Tavo::readLittleEndian<std::uint32_t>(header.data() + BlockSizeAt);
    const auto flash = m_flash.find(section.area);
    // A block size of 0 would make setTarget divide by zero. The area must also be one of the
    // known flash areas.
    if (section.blockSize == 0 || flash == m_flash.end()) {
        return std::nullopt;
    }
    // Summed in 64 bits, so many 16-bit sizes cannot wrap before the comparison with the section
    // length.
    std::uint64_t sectorBytes = 0;
    for (std::size_t at = HeaderBytes; at < headerLength; at += EntryBytes) {
        const std::uint8_t* entry = header.data() + at;
        const auto id = Tavo::readLittleEndian<std::uint32_t>(entry + EntryIdAt);
        const auto size = Tavo::readLittleEndian<std::uint32_t>(entry + EntrySizeAt);
        // A sector of the area's flash, of a size the set-target request can carry.
        if (id > 0xFFFF || size == 0 || size > 0xFFFF ||
            std::find(flash->second.begin(), flash->second.end(), id) == flash->second.end()) {
            return std::nullopt;
        }
        section.entries.push_back({static_cast<std::uint16_t>(id), static_cast<std::uint16_t>(size),
                                   entry[EntryChecksumAt]});
        sectorBytes += size;
    }
    // The entries must add up exactly to the declared length, so programming every entry brings
    // programmed to length.
    if (sectorBytes != section.length) {
        return std::nullopt;
    }
    return section;
}

FirmwareUpdateTarget::Reply FirmwareUpdateTarget::setTarget(std::uint16_t id, std::uint32_t size,
                                                            std::uint8_t checksum) {
    // Any set-target request drops the previous target, even a refused one, and the blocks
    // received for it are lost.
    m_sector.reset();
    // The next sector of the header that is not programmed yet, exactly as the header has it.
    if (!m_section || m_section->programmedSectors >= m_section->entries.size()) {
        return sectorReply<KZ16SetTargetSectorResponseMessage>(Refused, id);
    }
    const Entry& entry = m_section->entries[m_section->programmedSectors];
    if (id != entry.id || size != entry.size || checksum != entry.checksum) {
        return sectorReply<KZ16SetTargetSectorResponseMessage>(Refused, id);
    }
    Sector sector;
    sector.id = id;
    sector.checksum = checksum;
    sector.bytes.assign(size, 0);
    // The block count rounds up: 1000 bytes with a block size of 256 need 4 blocks, the last
    // carrying 232 bytes.
    sector.blockCount = (size + m_section->blockSize - 1) / m_section->blockSize;
    m_sector = std::move(sector);
    return sectorReply<KZ16SetTargetSectorResponseMessage>(Accepted, id);
}

void FirmwareUpdateTarget::updateData(std::uint16_t number, const std::vector<std::uint8_t>& data,
                                      std::vector<Reply>& replies) {
    // Every outcome answers with the block number that was sent; only a stored block turns the
    // status to accepted.
    auto answer = reply<KZ16UpdateDataResponseMessage>(Refused);
    answer->block = number;
    // Only the sector's next block, whole.
    if (!m_sector || m_sector->ready() ||
        std::size_t{number} != m_firstBlock + m_sector->received) {
        replies.push_back(std::move(answer));
        return;
    }
    // In a 1000-byte sector with 256-byte blocks, block index 3 starts at 768 and takes 232 bytes.
    const std::size_t at = m_sector->received * m_section->blockSize;
    const std::size_t length =
        std::min(std::size_t{m_section->blockSize}, m_sector->bytes.size() - at);
    // A payload shorter than the block is refused; a longer one is taken and its excess is
    // ignored.
    if (data.size() < length) {
        replies.push_back(std::move(answer));
        return;
    }
    // The block's bytes, without the zero padding of the 7-bit packing.
    std::copy_n(data.begin(), length, m_sector->bytes.begin() + static_cast<std::ptrdiff_t>(at));
    ++m_sector->received;
    answer->status = Accepted;
    replies.push_back(std::move(answer));
    // After its last block the sector is reported unasked, accepted only when intact. A mismatched
    // sector still counts as complete, and program then refuses it.
    if (m_sector->ready()) {
        auto report =
            reply<KZ16GetTargetSectorResponseMessage>(m_sector->intact() ? Accepted : Refused);
        report->sector = m_sector->id;
        report->size = static_cast<std::uint32_t>(m_sector->bytes.size());
        report->checksum = m_sector->checksum;
        replies.push_back(std::move(report));
    }
}

std::uint8_t FirmwareUpdateTarget::program(std::uint16_t id) {
    // On refusal the target stays open and the section is unchanged.
    if (!m_sector || m_sector->id != id || !m_sector->ready() || !m_sector->intact()) {
        return Refused;
    }
    // A 32-bit running total over the programmed bytes in header order; verify looks only at its
    // low byte.
    m_section->sum =
        std::accumulate(m_sector->bytes.begin(), m_sector->bytes.end(), m_section->sum);
    m_section->programmed += static_cast<std::uint32_t>(m_sector->bytes.size());
    ++m_section->programmedSectors;
    // The next sector needs a new set-target request.
    m_sector.reset();
    return Accepted;
}

// Every verify ends the section, accepted or not. It checks that all entries were programmed, that
// they total the section length, and that sum plus checksum has a low byte of 0 (for example, sum
// 0x1F0 with checksum 0x10).
FirmwareUpdateTarget::Reply FirmwareUpdateTarget::verify(std::uint8_t checksum) {
    m_sector.reset();
    if (!m_section || m_section->programmedSectors != m_section->entries.size() ||
        m_section->programmed != m_section->length || ((m_section->sum + checksum) & 0xFF) != 0) {
        m_section.reset();
        return reply<KZ16VerifyChecksumResponseMessage>(Refused);
    }
    // Creates the area's record on its first verify. Sector ids from earlier sections of the area
    // are kept, and the version is replaced.
    Verified& verified = m_verified[m_section->area];
    verified.version = m_section->version;
    for (const Entry& entry : m_section->entries) {
        verified.sectors.insert(entry.id);
    }
    m_section.reset();
    return reply<KZ16VerifyChecksumResponseMessage>(Accepted);
}

} // namespace KZ16::Simulator
