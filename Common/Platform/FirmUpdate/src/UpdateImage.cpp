/*
 * Validates a whole update image and splits it into sections. parse checks the size and the CRC
 * word, reads the two texts and the count, then lets parseSections walk the sections, each built
 * and checked by UpdateSection::create; any failure there clears everything read. A loaded image
 * refuses a second parse and has no copy or move, so findSections and getSectionVersions read
 * sections that no longer change.
 */
#include "FIRMWAREUPDATE/UpdateImage.h"

#include "FixedText.h"
#include "Tavo/ByteOrder.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace FIRMWAREUPDATE {

namespace {

constexpr std::size_t kTypeOffset = 0;
constexpr std::size_t kFormatOffset = 8;
constexpr std::size_t kTextSize = 8;
constexpr std::size_t kCountOffset = 16;
constexpr std::size_t kFirstSectionOffset = 20;
constexpr std::size_t kCrcSize = 4;
constexpr std::uint64_t kLengthsSize = 8; // H and L at the start of a section
// 100 bytes, the least a section can move the cursor, since a header of 84 bytes is refused and L
// rounded down may be 0.
constexpr std::uint64_t kSmallestSection = UpdateSection::kFixedHeaderSize + SectorInfo::kSize;

// ASCII letters only: 'a' (97) becomes 'A' (65); every other byte stays as it is.
std::string upperCase(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
    return upper;
}

} // namespace

bool UpdateImage::parse(std::vector<std::uint8_t> bytes) {
    if (!m_sections.empty() || !m_bytes.empty()) {
        return false;
    }
    const std::size_t size = bytes.size();
    if (size == 0 || size % 4 != 0 || size < kMinimumSize ||
        size > std::numeric_limits<std::uint32_t>::max()) {
        return false;
    }
    const std::span<const std::uint8_t> image(bytes);
    const std::size_t crcAt = size - kCrcSize;
    const std::uint32_t crc = Tavo::readLittleEndian<std::uint32_t>(image.data() + crcAt);
    if (crc32_z(0, bytes.data(), crcAt) != crc) {
        return false;
    }
    m_imageType = fixedText(image.subspan(kTypeOffset, kTextSize));
    m_formatVersion = fixedText(image.subspan(kFormatOffset, kTextSize));
    m_sectionCount = Tavo::readLittleEndian<std::uint32_t>(image.data() + kCountOffset);
    // clear() is needed because the texts, the count and any sections made so far are already
    // stored.
    if (!parseSections(image)) {
        clear();
        return false;
    }
    m_crc = crc;
    m_bytes = std::move(bytes); // the buffer, and the sections' views into it, stay put
    m_loaded = true;
    return true;
}

bool UpdateImage::parseSections(std::span<const std::uint8_t> image) {
    const std::uint64_t crcAt = image.size() - kCrcSize;
    // Each section takes at least kSmallestSection bytes, so a larger count cannot be met.
    m_sections.reserve(std::min<std::uint64_t>(m_sectionCount, crcAt / kSmallestSection));
    std::uint64_t cursor = kFirstSectionOffset;
    for (std::uint32_t i = 0; i < m_sectionCount; ++i) {
        // The two length words must lie before the CRC word; a count of 3 in a two-section image
        // fails here, as the cursor is already at the CRC word.
        if (cursor + kLengthsSize > crcAt) {
            return false;
        }
        const std::uint64_t headerSize =
            Tavo::readLittleEndian<std::uint32_t>(image.data() + cursor);
        const std::uint64_t dataSize =
            Tavo::readLittleEndian<std::uint32_t>(image.data() + cursor + 4);
        // Example: H 116 is 84 plus two entries and is kept; H 84 or 108 is refused.
        if (headerSize <= UpdateSection::kFixedHeaderSize ||
            (headerSize - UpdateSection::kFixedHeaderSize) % SectorInfo::kSize != 0) {
            return false;
        }
        // The sum is 64-bit, so two lengths of up to 4,294,967,295 each cannot wrap it.
        if (cursor + headerSize + dataSize > crcAt) {
            return false;
        }
        auto section = UpdateSection::create(image.subspan(cursor, headerSize),
                                             image.subspan(cursor + headerSize, dataSize));
        if (!section) {
            return false;
        }
        m_sections.push_back(std::move(*section));
        // Example: H 116 and L 130 move the cursor 244, so the last two data bytes, already copied
        // by create, also begin the next section or the CRC word.
        cursor += headerSize + (dataSize & ~std::uint64_t{3});
    }
    // With a count of 0 this holds only for a 24-byte image, where the cursor starts at the CRC
    // word.
    return cursor == crcAt;
}

void UpdateImage::clear() {
    m_bytes.clear();
    m_sections.clear();
    m_imageType.clear();
    m_formatVersion.clear();
    m_sectionCount = 0;
    m_crc = 0;
    m_loaded = false;
}

void UpdateImage::findSections(std::string_view name,
                               std::vector<const UpdateSection*>& out) const {
    const std::string wanted = upperCase(name);
    for (const UpdateSection& section : m_sections) {
        // The pointers stay valid for the image's lifetime, since m_sections does not change after
        // a successful parse.
        if (upperCase(section.getName()) == wanted) {
            out.push_back(&section);
        }
    }
}

void UpdateImage::getSectionVersions(std::map<std::string, std::string>& versions) const {
    if (!m_loaded) {
        return;
    }
    for (const UpdateSection& section : m_sections) {
        versions.try_emplace(section.getName(), section.getVersion());
    }
}

} // namespace FIRMWAREUPDATE
