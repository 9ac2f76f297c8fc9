/*
 * Writes update images byte by byte in the layout UpdateImage::parse reads. build writes the
 * 20-byte file header, then per section the lengths, fixed fields, data and sector entries, cuts
 * the section to its rounded-down length, and ends with the CRC word from sealCrc. builtInLayout
 * supplies the image the program carries; malformedImages starts from one valid two-section image
 * and changes it one way per entry, resealing the CRC unless the edit must leave it wrong or
 * leaves no bytes. The put and get helpers access little-endian words at given offsets without
 * bounds checks.
 */
#include "FIRMWAREUPDATE/UpdateImageBuilder.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <functional>

namespace FIRMWAREUPDATE::ImageBuilder {

namespace {

constexpr std::size_t kFileHeaderSize = 20; // type, format version, section count
constexpr std::uint32_t kFixedSectionHeader = 84;
constexpr std::uint32_t kSectorEntrySize = 16;
constexpr std::uint32_t kBuiltInSectorSize = 4096;

// Copies at most width bytes and no terminator; the rest of the field keeps the zeros from build's
// resize, and a text of width bytes or more fills it with no NUL.
void putText(std::vector<std::uint8_t>& image, std::size_t at, std::size_t width,
             std::string_view text) {
    std::memcpy(&image[at], text.data(), std::min(width, text.size()));
}

// xorshift32: a stream that never repeats within an image and is never all zeros.
class Scrambler {
public:
    explicit Scrambler(std::uint8_t seed)
        : m_state(0x9E3779B9u ^ (std::uint32_t{seed} * 0x01000193u)) {}
    // xorshift steps with shifts 13, 17 and 5; each byte is the top 8 bits of the new state.
    std::uint8_t next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return static_cast<std::uint8_t>(m_state >> 24);
    }

private:
    std::uint32_t m_state;
};

// Both fills restart from seed for each section, so sections with equal seed and fill get equal
// bytes; Counting with seed 3 gives 3, 4, ..., 255, 0, 1, and so on.
void fillData(std::uint8_t* data, std::uint32_t size, const SectionLayout& section) {
    Scrambler scrambler(section.seed);
    for (std::uint32_t k = 0; k < size; ++k) {
        data[k] = section.fill == Fill::Scrambled ? scrambler.next()
                                                  : static_cast<std::uint8_t>(section.seed + k);
    }
}

// count consecutive ids from firstId, each 4,096 bytes with erase and programming times both set
// to time; (80, 9, 100) gives ids 80 to 88.
std::vector<SectorLayout> sectorRun(std::uint32_t firstId, std::uint32_t count,
                                    std::uint16_t time) {
    std::vector<SectorLayout> sectors;
    for (std::uint32_t i = 0; i < count; ++i) {
        sectors.push_back({firstId + i, time, time, kBuiltInSectorSize});
    }
    return sectors;
}

} // namespace

std::vector<SectionLayout> builtInLayout() {
    const auto section = [](std::vector<SectorLayout> sectors, std::uint8_t seed) {
        SectionLayout layout;
        layout.area = "MAIN";
        layout.version = "V2.00";
        layout.blockSize = 256;
        layout.sectors = std::move(sectors);
        layout.seed = seed;
        layout.fill = Fill::Scrambled;
        return layout;
    };
    // Data of 9, 1, 180 and 1 sectors of 4,096 bytes with headers of 228, 100, 2,964 and 100 bytes
    // make an image of 785,752 bytes.
    return {
        section(sectorRun(80, 9, 100), 1),
        section(sectorRun(110, 1, 100), 2),
        section(sectorRun(112, 180, 100), 3),
        section(sectorRun(382, 1, 900), 4),
    };
}

std::vector<std::uint8_t> build(const std::vector<SectionLayout>& sections,
                                std::vector<SectionPlace>* places, std::string_view type,
                                std::string_view format) {
    std::vector<std::uint8_t> image(kFileHeaderSize, 0);
    putText(image, 0, 8, type);
    putText(image, 8, 8, format);
    putU32(image, 16, static_cast<std::uint32_t>(sections.size()));
    for (const SectionLayout& section : sections) {
        std::uint32_t sum = 0;
        for (const SectorLayout& sector : section.sectors) {
            sum += sector.size;
        }
        const std::uint32_t headerSize =
            kFixedSectionHeader +
            kSectorEntrySize * static_cast<std::uint32_t>(section.sectors.size());
        // Example: two 64-byte sectors give L 128 unless dataSize is set.
        const std::uint32_t dataSize = section.dataSize.value_or(sum);
        const std::size_t at = image.size();
        // Zero-fills the whole section, so reserved bytes, text tails and checksums left unset
        // read 0.
        image.resize(at + headerSize + dataSize, 0);
        putU32(image, at, headerSize);
        putU32(image, at + 4, dataSize);
        putText(image, at + 8, 16, "KZ16");
        putText(image, at + 24, 8, section.area);
        putU32(image, at + 68, section.blockSize);
        putText(image, at + 72, 8, section.version);
        putU16(image, at + 80, static_cast<std::uint16_t>(section.sectors.size()));
        putU16(image, at + 82, 900);
        const std::size_t data = at + headerSize;
        fillData(&image[data], dataSize, section);
        // Sectors lie one after another from the start of the data, each at the sum of the sizes
        // before it.
        std::size_t sectorData = data;
        for (std::size_t s = 0; s < section.sectors.size(); ++s) {
            const SectorLayout& sector = section.sectors[s];
            const std::size_t entry = at + kFixedSectionHeader + kSectorEntrySize * s;
            putU32(image, entry, sector.id);
            putU16(image, entry + 4, sector.eraseTime);
            putU16(image, entry + 6, sector.programTime);
            putU32(image, entry + 8, sector.size);
            // A sector that runs past L gets no checksum and keeps byte 15 at 0.
            if (sectorData + sector.size <= data + dataSize) {
                image[entry + 15] = twosComplementOfSum(&image[sectorData], sector.size);
            }
            sectorData += sector.size;
        }
        // The offsets are taken before the cut below: L 130 keeps 128 bytes in the image, though
        // the checksums above counted all 130.
        if (places) {
            places->push_back({at, data});
        }
        // The next section starts H + L rounded down to a multiple of 4 further on.
        image.resize(at + headerSize + (dataSize & ~3u));
    }
    image.resize(image.size() + 4, 0);
    sealCrc(image);
    image.shrink_to_fit();
    return image;
}

std::vector<MalformedImage> malformedImages() {
    // Two sections of two 64-byte sectors each; the first section's fields lie at these offsets.
    SectionLayout small;
    small.sectors = {SectorLayout{1, 1, 1, 64}, SectorLayout{2, 1, 1, 64}};
    // Each section has H 116 and L 128, so 244 bytes; the image is 20 + 2 * 244 + 4 = 512 bytes,
    // with the first data at 136.
    const std::vector<std::uint8_t> valid = build({small, small});
    constexpr std::size_t headerLength = kFileHeaderSize;
    constexpr std::size_t dataLength = kFileHeaderSize + 4;
    constexpr std::size_t blockSize = kFileHeaderSize + 68;
    constexpr std::size_t firstEntry = kFileHeaderSize + kFixedSectionHeader;
    constexpr std::size_t firstData = firstEntry + 2 * kSectorEntrySize;

    using Edit = std::function<void(std::vector<std::uint8_t>&)>;
    const struct {
        const char* what;
        Edit edit;
        bool reseal = true; // the CRC word is made right again afterwards
    } edits[] = {
        {"no bytes", [](auto& b) { b.clear(); }, false},
        {"a size that is not a multiple of 4",
         [](auto& b) {
             // 513 bytes, resealed, so only the size rule refuses it.
             b.push_back(0);
         }},
        {"a wrong CRC word", [](auto& b) { b[b.size() - 1] ^= 0x01; }, false},
        {"a changed data byte", [](auto& b) { b[firstData + 5] ^= 0x5A; }, false},
        {"more sections counted than present",
         [](auto& b) {
             // The parser then meets the CRC word where a third section's lengths would be.
             putU32(b, 16, 3);
         }},
        {"a header of the fixed part only",
         [](auto& b) {
             putU32(b, headerLength, 84);
         }},
        {"a header with a partial sector entry",
         [](auto& b) {
             // 108 is 84 plus 24, not a multiple of 16.
             putU32(b, headerLength, 84 + 24);
         }},
        {"data that run into the CRC word",
         [](auto& b) {
             // 20 + 116 + 512 runs past the CRC word at 508.
             putU32(b, dataLength, static_cast<std::uint32_t>(b.size()));
         }},
        {"a block size of 0",
         [](auto& b) {
             putU32(b, blockSize, 0);
         }},
        {"a sector size of 0",
         [](auto& b) {
             putU32(b, firstEntry + 8, 0);
         }},
        {"a sector beyond the section's data",
         [](auto& b) {
             // Entry 1's size becomes 65, and 2 * 65 = 130 is above L 128.
             putU32(b, firstEntry + 24, 65);
         }},
        {"bytes between the last section and the CRC word",
         [](auto& b) {
             // The cursor stops at 508 after both sections while the CRC word now starts at 512.
             b.insert(b.end() - 4, 4, 0);
         }},
    };
    std::vector<MalformedImage> images;
    for (const auto& edit : edits) {
        std::vector<std::uint8_t> bytes = valid;
        edit.edit(bytes);
        // sealCrc writes the last four bytes, so it needs at least four.
        if (edit.reseal && bytes.size() >= 4) {
            sealCrc(bytes);
        }
        bytes.shrink_to_fit();
        images.push_back({edit.what, std::move(bytes)});
    }
    return images;
}

void putU16(std::vector<std::uint8_t>& image, std::size_t at, std::uint16_t value) {
    image[at] = static_cast<std::uint8_t>(value);
    image[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void putU32(std::vector<std::uint8_t>& image, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) {
        image[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

std::uint32_t getU32(const std::vector<std::uint8_t>& image, std::size_t at) {
    // The top byte is widened to 32 bits first, because a byte of 128 or more shifted 24 places as
    // an int would overflow it.
    return static_cast<std::uint32_t>(image[at] | image[at + 1] << 8 | image[at + 2] << 16 |
                                      static_cast<std::uint32_t>(image[at + 3]) << 24);
}

void sealCrc(std::vector<std::uint8_t>& image) {
    const std::size_t crcAt = image.size() - 4;
    // zlib CRC-32 from 0 over all bytes before the last four, the value UpdateImage::parse
    // compares.
    putU32(image, crcAt, static_cast<std::uint32_t>(crc32_z(0, image.data(), crcAt)));
}

std::uint8_t twosComplementOfSum(const std::uint8_t* bytes, std::size_t size) {
    unsigned sum = 0;
    for (std::size_t i = 0; i < size; ++i) {
        sum += bytes[i];
    }
    // The checksum added to the bytes' sum gives 0 mod 256: a sum of 0x1234 gives 0xCC, and a low
    // byte of 0 gives 0.
    return static_cast<std::uint8_t>(0x100u - (sum & 0xFFu));
}

} // namespace FIRMWAREUPDATE::ImageBuilder
