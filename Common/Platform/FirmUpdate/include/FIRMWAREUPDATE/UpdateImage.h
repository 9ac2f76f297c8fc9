#pragma once

#include "FIRMWAREUPDATE/UpdateSection.h"

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace FIRMWAREUPDATE {

// A firmware update image (.udf) parsed into its sections. All numbers in the file are
// little-endian:
//   0  char[8]  image type text         8  char[8]  format version text
//   16 u32      section count           20 ...      the sections, one after the other
//   size - 4    u32 CRC-32 (zlib, initial value 0) of every byte before it
// A section is its header of H bytes (84 fixed bytes and 16-byte sector entries), then its L
// data bytes; the next one starts H + L rounded down to a multiple of 4 bytes further on.
//
// An image is parsed once; the sections point into the image's bytes, so it is neither copied
// nor moved. Not thread-safe while parsing; const use afterwards is safe from any thread.
class UpdateImage {
public:
    static constexpr std::size_t kMinimumSize = 24; // two texts, the count and the CRC word

    UpdateImage() = default;
    UpdateImage(const UpdateImage&) = delete;
    UpdateImage& operator=(const UpdateImage&) = delete;

    // Takes the bytes in every case. Returns true and keeps them when they are a valid image.
    // Returns false, and releases them, when the image already holds sections or bytes (the
    // image is left as it was), or when they are not a valid image: a size that is 0, below 24,
    // above 4 GiB or not a multiple of 4; a wrong CRC word; a section whose header length is
    // not 84 plus a positive multiple of 16, whose header or data runs into the CRC word, or
    // that cannot be sent as it stands (see UpdateSection); fewer sections than counted, or
    // bytes left between the last section and the CRC word. A refused image is left empty.
    bool parse(std::vector<std::uint8_t> bytes);

    // Appends every section whose area name equals name, both upper-cased, in file order.
    void findSections(std::string_view name, std::vector<const UpdateSection*>& out) const;
    // Adds area name (as stored) -> version text for every section; the first section of a
    // name, and any entry already in the map, stays. Adds nothing unless the image is loaded.
    void getSectionVersions(std::map<std::string, std::string>& versions) const;

    bool loaded() const { return m_loaded; }
    const std::string& imageType() const { return m_imageType; }         // up to its first NUL
    const std::string& formatVersion() const { return m_formatVersion; } // up to its first NUL
    std::uint32_t sectionCount() const { return m_sectionCount; }
    const std::vector<UpdateSection>& sections() const { return m_sections; }
    std::uint32_t crc() const { return m_crc; }
    std::span<const std::uint8_t> bytes() const { return m_bytes; }
    std::uint32_t size() const { return static_cast<std::uint32_t>(m_bytes.size()); }

private:
    bool parseSections(std::span<const std::uint8_t> bytes);
    void clear();

    std::vector<std::uint8_t> m_bytes;
    std::vector<UpdateSection> m_sections;
    std::string m_imageType;
    std::string m_formatVersion;
    std::uint32_t m_sectionCount = 0;
    std::uint32_t m_crc = 0;
    bool m_loaded = false;
};

} // namespace FIRMWAREUPDATE
