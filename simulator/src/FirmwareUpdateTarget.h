#pragma once

#include "KZ16/KZ16Message.h"
#include "KZ16/Simulator/UpdateFault.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace KZ16::Simulator {

// The unit's side of a firmware update, in update mode: it takes a section's header
// (metadata), then per sector in the header's order the target, its blocks in order, the
// erase-and-program request, and at the end of the section the section checksum. A sector is
// reported ready by itself once its last block arrived, with status 0 when its bytes match the
// sector checksum; the section verifies when all its sectors were programmed and its data match
// the section checksum. An area takes the section's version once verified sections cover every
// flash sector of the area. Requests that come out of turn, that differ from the header, or
// that come outside update mode are answered with status 1.
// Not thread-safe; the simulator's mutex guards it.
class FirmwareUpdateTarget {
public:
    using Reply = std::unique_ptr<KZ16Message>;

    // firstBlock: the number the host gives a sector's first block.
    FirmwareUpdateTarget(FlashAreas flash, std::uint16_t firstBlock)
        : m_flash(std::move(flash))
        , m_firstBlock(firstBlock) {}

    // Handles a request of kinds 9 to 17 and appends its replies; false for other kinds.
    bool handle(const KZ16Message& request, bool updateMode, std::vector<Reply>& replies);

    // Area name to version of every area whose sectors were all verified: what the unit runs
    // after its next restart.
    std::map<std::string, std::string> verifiedVersions() const;
    // Forgets the section in progress and the verified sections.
    void reset();

private:
    // A sector entry of the section header.
    struct Entry {
        std::uint16_t id = 0;
        std::uint16_t size = 0;
        std::uint8_t checksum = 0;
    };
    struct Section {
        std::string area;
        std::string version;
        std::uint32_t length = 0; // data bytes of the whole section
        std::uint32_t blockSize = 0;
        std::vector<Entry> entries;
        std::size_t programmedSectors = 0; // the entries programmed so far, in order
        std::uint32_t programmed = 0;      // bytes of the sectors programmed so far
        std::uint32_t sum = 0;             // of those bytes
    };
    struct Sector {
        std::uint16_t id = 0;
        std::uint8_t checksum = 0;
        std::vector<std::uint8_t> bytes;
        std::size_t blockCount = 0;
        std::size_t received = 0; // blocks, in order
        bool ready() const { return received == blockCount; }
        bool intact() const;
    };
    struct Verified {
        std::string version;
        std::set<std::uint16_t> sectors;
    };

    Reply metadata(const std::vector<std::uint8_t>& header, bool updateMode);
    // The section a header describes; none when the unit would refuse it.
    std::optional<Section> sectionOf(const std::vector<std::uint8_t>& header) const;
    Reply setTarget(std::uint16_t id, std::uint32_t size, std::uint8_t checksum);
    void updateData(std::uint16_t block, const std::vector<std::uint8_t>& data,
                    std::vector<Reply>& replies);
    // The status of programming the target sector id.
    std::uint8_t program(std::uint16_t id);
    Reply verify(std::uint8_t checksum);

    const FlashAreas m_flash;
    const std::uint16_t m_firstBlock;
    std::optional<Section> m_section;
    std::optional<Sector> m_sector;
    std::map<std::string, Verified> m_verified; // by area
};

} // namespace KZ16::Simulator
