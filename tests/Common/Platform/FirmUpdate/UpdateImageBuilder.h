#pragma once

// Writes small synthetic update images in the .udf layout for the tests.
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace FirmUpdateTest {

struct TestSector {
    std::uint32_t id = 0;
    std::uint16_t eraseTime = 100;
    std::uint16_t programTime = 100;
    std::uint32_t size = 64;
};

struct TestSection {
    std::string area = "MAIN";
    std::string version = "V2.00";
    std::uint32_t blockSize = 16;
    std::vector<TestSector> sectors{TestSector{}};
    // The data length; by default the sum of the sector sizes.
    std::optional<std::uint32_t> dataSize;
    std::uint8_t fill = 0; // data byte k is fill + k
};

inline void putU16(std::vector<std::uint8_t>& out, std::size_t at, std::uint16_t value) {
    out[at] = static_cast<std::uint8_t>(value);
    out[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

inline void putU32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) {
        out[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

inline std::uint32_t getU32(const std::vector<std::uint8_t>& in, std::size_t at) {
    return static_cast<std::uint32_t>(in[at] | in[at + 1] << 8 | in[at + 2] << 16 |
                                      static_cast<std::uint32_t>(in[at + 3]) << 24);
}

inline void putText(std::vector<std::uint8_t>& out, std::size_t at, std::size_t width,
                    const std::string& text) {
    std::memcpy(&out[at], text.data(), std::min(width, text.size()));
}

inline std::uint8_t twosComplementOfSum(const std::uint8_t* bytes, std::size_t size) {
    unsigned sum = 0;
    for (std::size_t i = 0; i < size; ++i) {
        sum += bytes[i];
    }
    return static_cast<std::uint8_t>(0x100u - (sum & 0xFFu));
}

// Offset of section index's header in an image written by build() (sections only, no CRC).
struct SectionPlace {
    std::size_t header = 0;
    std::size_t data = 0;
};

// Rewrites the CRC word over the bytes before it.
inline void sealCrc(std::vector<std::uint8_t>& image) {
    const std::size_t crcAt = image.size() - 4;
    putU32(image, crcAt, static_cast<std::uint32_t>(crc32_z(0, image.data(), crcAt)));
}

// A valid image of the given sections, with its CRC word; places receives where each section
// lies. The buffer holds exactly the image so that any read past it is caught.
inline std::vector<std::uint8_t> build(const std::vector<TestSection>& sections,
                                       std::vector<SectionPlace>* places = nullptr,
                                       const std::string& type = "REZORAVU",
                                       const std::string& format = "V1.00") {
    std::vector<std::uint8_t> image(20, 0);
    putText(image, 0, 8, type);
    putText(image, 8, 8, format);
    putU32(image, 16, static_cast<std::uint32_t>(sections.size()));
    for (const TestSection& section : sections) {
        std::uint32_t sum = 0;
        for (const TestSector& sector : section.sectors) {
            sum += sector.size;
        }
        const std::uint32_t headerSize =
            84 + 16 * static_cast<std::uint32_t>(section.sectors.size());
        const std::uint32_t dataSize = section.dataSize.value_or(sum);
        const std::size_t at = image.size();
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
        for (std::uint32_t k = 0; k < dataSize; ++k) {
            image[data + k] = static_cast<std::uint8_t>(section.fill + k);
        }
        std::size_t sectorData = data;
        for (std::size_t s = 0; s < section.sectors.size(); ++s) {
            const TestSector& sector = section.sectors[s];
            const std::size_t entry = at + 84 + 16 * s;
            putU32(image, entry, sector.id);
            putU16(image, entry + 4, sector.eraseTime);
            putU16(image, entry + 6, sector.programTime);
            putU32(image, entry + 8, sector.size);
            if (sectorData + sector.size <= data + dataSize) {
                image[entry + 15] = twosComplementOfSum(&image[sectorData], sector.size);
            }
            sectorData += sector.size;
        }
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

} // namespace FirmUpdateTest
