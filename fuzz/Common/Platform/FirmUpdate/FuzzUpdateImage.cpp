// Parses arbitrary bytes as an update image. When the first byte is odd the CRC word is
// resealed over the rest, so that the section walk is reached; a parsed image must then hold
// sections that can be sent without leaving their data.
#include "FIRMWAREUPDATE/FirmwareVersion.h"
#include "FIRMWAREUPDATE/UpdateImage.h"

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace FIRMWAREUPDATE;

// Aborting turns a broken invariant into a crash that the fuzzer records.
void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void exercise(const UpdateImage& image) {
    std::uint64_t sent = 0;
    for (const UpdateSection& section : image.sections()) {
        check(section.blockSize() > 0);
        check(section.header().size() == section.headerSize());
        check(section.data().size() == section.dataSize());
        for (std::uint32_t i = 0; i < section.sectorCount(); ++i) {
            const auto sector = section.sector(i);
            check(sector && sector->sectorSize > 0 && sector->sectorSize <= 0xFFFF);
            // The product is 64-bit, so a large index times a sector size such as 0xFFFF cannot
            // wrap and slip past the bound.
            check((i + 1) * std::uint64_t{sector->sectorSize} <= section.dataSize());
            // Each sector's first byte is read so that an out-of-range offset is caught. The sum
            // exists only to keep these reads from being discarded.
            sent += section.data()[i * std::size_t{sector->sectorSize}];
        }
        // Asking for the sector one past the last must yield nothing.
        check(!section.sector(section.sectorCount()));
        sent += section.checksum() + section.header().back();
        FirmwareVersion::parse(section.getVersion());
        std::vector<const UpdateSection*> found;
        // Every section must be found again by its own name.
        image.findSections(section.getName(), found);
        check(!found.empty());
    }
    std::map<std::string, std::string> versions;
    image.getSectionVersions(versions);
    // Versions are keyed by section name, so sections sharing a name collapse to a single entry.
    check(versions.size() <= image.sections().size());
    (void)sent;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    // Only the low bit of the first byte is used, and that byte is not part of the image.
    const bool reseal = data[0] & 0x01;
    std::vector<std::uint8_t> bytes(data + 1, data + size);
    if (reseal && bytes.size() >= 4) {
        const std::size_t crcAt = bytes.size() - 4;
        // CRC-32 covers every byte before the last four.
        const auto crc = static_cast<std::uint32_t>(crc32_z(0, bytes.data(), crcAt));
        for (std::size_t i = 0; i < 4; ++i) {
            // The CRC is stored least significant byte first: for example, 0x12345678 becomes 78
            // 56 34 12.
            bytes[crcAt + i] = static_cast<std::uint8_t>(crc >> (8 * i));
        }
    }
    UpdateImage image;
    if (image.parse(std::move(bytes))) {
        check(image.loaded() && image.sections().size() == image.sectionCount());
        exercise(image);
    } else {
        // A failed parse must leave the image empty and unloaded.
        check(!image.loaded() && image.sections().empty() && image.size() == 0);
    }
    return 0;
}
