#pragma once

#include "KZ16/KZ16Message.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace KZ16::Simulator {

// The unit's side of a firmware update, in update mode: it takes a section's header
// (metadata), then per sector the target, its blocks, the erase-and-program request, and at
// the end of the section the section checksum. A sector is reported ready by itself once
// its last block arrived, with status 0 when its bytes match the sector checksum; the
// section verifies when all its data were programmed and match the section checksum. Requests
// that come out of turn, or outside update mode, are answered with status 1.
// Not thread-safe; the simulator's mutex guards it.
class FirmwareUpdateTarget {
public:
    using Reply = std::unique_ptr<KZ16Message>;

    // firstBlock: the number the host gives a sector's first block.
    explicit FirmwareUpdateTarget(std::uint16_t firstBlock = 0)
        : m_firstBlock(firstBlock) {}

    // Handles a request of kinds 9 to 17 and appends its replies; false for other kinds.
    bool handle(const KZ16Message& request, bool updateMode, std::vector<Reply>& replies);

    // Area name to version of every section whose checksum was verified: what the unit runs
    // after its next restart.
    const std::map<std::string, std::string>& verifiedVersions() const { return m_verified; }
    // Forgets the section in progress and the verified sections.
    void reset();

private:
    struct Section {
        std::string area;
        std::string version;
        std::uint32_t length = 0; // data bytes of the whole section
        std::uint32_t blockSize = 0;
        std::uint32_t programmed = 0; // bytes of the sectors programmed so far
        std::uint32_t sum = 0;        // of those bytes
    };
    struct Sector {
        std::uint16_t id = 0;
        std::uint8_t checksum = 0;
        std::vector<std::uint8_t> bytes;
        std::vector<bool> blocks; // received
        bool ready() const;
        bool intact() const;
    };

    Reply metadata(const std::vector<std::uint8_t>& header, bool updateMode);
    Reply setTarget(std::uint16_t id, std::uint32_t size, std::uint8_t checksum);
    void updateData(std::uint16_t block, const std::vector<std::uint8_t>& data,
                    std::vector<Reply>& replies);
    // The status of programming the target sector id.
    std::uint8_t program(std::uint16_t id);
    Reply verify(std::uint8_t checksum);

    const std::uint16_t m_firstBlock;
    std::optional<Section> m_section;
    std::optional<Sector> m_sector;
    std::map<std::string, std::string> m_verified;
};

} // namespace KZ16::Simulator
