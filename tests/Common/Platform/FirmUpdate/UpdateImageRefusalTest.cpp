/*
 * Checks that UpdateImage::parse refuses malformed update images and that a refused parse leaves
 * the image empty in every accessor. The inputs are edited copies of a valid two-section image,
 * the list from malformedImages, every single changed byte, every truncation, and sector layouts
 * that do not fit their section data or 16 bits. Where a case must fail on its layout rather than
 * its checksum, the CRC word is resealed over the edited bytes first, so only the layout is wrong.
 */
#include "FIRMWAREUPDATE/UpdateImage.h"

#include "FIRMWAREUPDATE/UpdateImageBuilder.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace FIRMWAREUPDATE;
using namespace FIRMWAREUPDATE::ImageBuilder;

using Bytes = std::vector<std::uint8_t>;

// A failed parse must keep no partial header, sections or bytes.
void expectEmpty(const UpdateImage& image) {
    EXPECT_FALSE(image.loaded());
    EXPECT_TRUE(image.sections().empty());
    EXPECT_TRUE(image.imageType().empty());
    EXPECT_TRUE(image.formatVersion().empty());
    EXPECT_EQ(image.sectionCount(), 0u);
    EXPECT_EQ(image.crc(), 0u);
    EXPECT_EQ(image.size(), 0u);
    EXPECT_TRUE(image.bytes().empty());
}

// Two sections of two 64-byte sectors each.
std::vector<SectionLayout> twoSections() {
    SectionLayout section;
    section.sectors = {SectorLayout{1, 1, 1, 64}, SectorLayout{2, 1, 1, 64}};
    return {section, section};
}

// Where the first section's fields lie.
constexpr std::size_t kHeaderLength = 20;
// The first section begins at byte 20, after the image's own fields (the section count word is at
// 16); its header length word is at 20, its data length at 24, its block size at 20 + 68, and its
// first 16-byte sector entry at 20 + 84.
constexpr std::size_t kDataLength = 24;
constexpr std::size_t kBlockSize = 20 + 68;
constexpr std::size_t kFirstEntry = 20 + 84;

// The CRC is sealed only when there are at least 4 bytes to hold the CRC word.
Bytes sized(std::size_t size) {
    Bytes bytes(size, 0);
    if (size >= 4) {
        sealCrc(bytes);
    }
    return bytes;
}

TEST(UpdateImageRefusalTest, MalformedImagesAreRefusedAndLeaveTheImageEmpty) {
    // Each case edits a valid image of twoSections(); the CRC word is resealed afterwards
    // unless the case is about the CRC itself.
    const struct {
        const char* what;
        std::function<void(Bytes&)> edit;
        // Cases with reseal false must be refused for their size or for the CRC word itself.
        bool reseal = true;
    } cases[] = {
        {"no bytes", [](Bytes& b) { b.clear(); }, false},
        {"below the minimum size", [](Bytes& b) { b = sized(20); }, false},
        {"size not a multiple of 4",
         [](Bytes& b) {
             // One extra byte makes the length one past a multiple of 4, even though the CRC is
             // resealed over the new last four bytes.
             b.push_back(0);
         }},
        {"truncated by one word",
         [](Bytes& b) {
             b.erase(b.end() - 4, b.end());
         }},
        {"truncated inside the first header",
         [](Bytes& b) {
             // 40 bytes end inside the first section's header, which starts at 20.
             b.resize(40);
         }},
        {"CRC word changed", [](Bytes& b) { b.back() ^= 0x01; }, false},
        {"count above the sections present",
         [](Bytes& b) {
             // 3 claims a section that is not there, while 1 below leaves the second section as
             // stray bytes.
             putU32(b, 16, 3);
         }},
        {"count below the sections present",
         [](Bytes& b) {
             putU32(b, 16, 1);
         }},
        {"count that no image can hold",
         [](Bytes& b) {
             putU32(b, 16, 0xFFFFFFFF);
         }},
        {"header length 84",
         [](Bytes& b) {
             // 84 leaves no room for the two sector entries that twoSections declares.
             putU32(b, kHeaderLength, 84);
         }},
        {"header length 0",
         [](Bytes& b) {
             putU32(b, kHeaderLength, 0);
         }},
        {"header excess not a multiple of 16",
         [](Bytes& b) {
             // An excess of 24 is one and a half 16-byte sector entries.
             putU32(b, kHeaderLength, 84 + 24);
         }},
        {"header length past the image",
         [](Bytes& b) {
             putU32(b, kHeaderLength, 0xFFFFFFF4);
         }},
        {"data length into the CRC word",
         [](Bytes& b) {
             // A data length as large as the whole image runs into the CRC word wherever the
             // section starts.
             putU32(b, kDataLength, static_cast<std::uint32_t>(b.size()));
         }},
        {"data length that wraps 32 bits",
         [](Bytes& b) {
             putU32(b, kDataLength, 0xFFFFFFFF);
         }},
        {"header and data length that wrap together",
         [](Bytes& b) {
             // 0x80000054 + 0x80000000 = 0x100000054, which wraps to 0x54 = 84 in 32 bits, so a
             // wrapped sum must not pass as a short section.
             putU32(b, kHeaderLength, 0x80000054);
             putU32(b, kDataLength, 0x80000000);
         }},
        {"bytes between the last section and the CRC word",
         [](Bytes& b) {
             // Four zero bytes before the CRC word lie outside every section.
             b.insert(b.end() - 4, {0, 0, 0, 0});
         }},
        {"block size 0",
         [](Bytes& b) {
             putU32(b, kBlockSize, 0);
         }},
        {"sector size 0",
         [](Bytes& b) {
             putU32(b, kFirstEntry + 8, 0);
         }},
        {"sector size of 65,536",
         [](Bytes& b) {
             // Together with the 65,535-byte case that parses below, this sets the bound: a sector
             // size must be nonzero and fit 16 bits.
             putU32(b, kFirstEntry + 8, 65'536);
         }},
        {"second sector past the section data",
         [](Bytes& b) {
             // The second entry lies 16 bytes after the first; 64 + 65 = 129 bytes run past data
             // built for two 64-byte sectors.
             putU32(b, kFirstEntry + 16 + 8, 65);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes bytes = build(twoSections());
        c.edit(bytes);
        // Inputs under 4 bytes have no CRC word to reseal.
        if (c.reseal && bytes.size() >= 4) {
            sealCrc(bytes);
        }
        // The buffer then ends where the bytes end, so a read past the last byte leaves the
        // allocation.
        bytes.shrink_to_fit();
        UpdateImage image;
        EXPECT_FALSE(image.parse(std::move(bytes)));
        expectEmpty(image);
    }
}

TEST(UpdateImageRefusalTest, TheBuildersMalformedImagesAreRefused) {
    const std::vector<MalformedImage> images = malformedImages();
    // A non-empty list keeps the loop from passing while checking nothing.
    ASSERT_FALSE(images.empty());
    for (const MalformedImage& malformed : images) {
        SCOPED_TRACE(malformed.what);
        UpdateImage image;
        EXPECT_FALSE(image.parse(malformed.bytes));
        expectEmpty(image);
    }
}

TEST(UpdateImageRefusalTest, AnyChangedByteBeforeTheCrcWordIsRefused) {
    const Bytes valid = build(twoSections());
    // The unchanged image must parse, so each refusal below comes from the one changed byte.
    ASSERT_TRUE(UpdateImage().parse(valid));
    // at + 4 < size stops before the CRC word; XOR with a nonzero value always changes the byte,
    // and since the CRC is not resealed the mismatch alone must cause the refusal.
    for (std::size_t at = 0; at + 4 < valid.size(); ++at) {
        Bytes bytes = valid;
        bytes[at] ^= 0x5A;
        UpdateImage image;
        ASSERT_FALSE(image.parse(std::move(bytes))) << "byte " << at;
        expectEmpty(image);
    }
}

TEST(UpdateImageRefusalTest, EveryTruncationIsRefused) {
    const Bytes valid = build(twoSections());
    for (std::size_t size = 0; size < valid.size(); ++size) {
        Bytes bytes(valid.begin(), valid.begin() + static_cast<std::ptrdiff_t>(size));
        // Each prefix gets a matching CRC, so only the missing bytes can cause the refusal.
        if (size >= 4) {
            sealCrc(bytes);
        }
        UpdateImage image;
        ASSERT_FALSE(image.parse(std::move(bytes))) << "size " << size;
        expectEmpty(image);
    }
}

TEST(UpdateImageRefusalTest, SectorsMustFitTheSectionDataAndSixteenBits) {
    const struct {
        std::vector<SectorLayout> sectors;
        std::uint32_t dataSize;
        bool parses;
    } cases[] = {
        {{{1, 1, 1, 64}, {2, 1, 1, 64}}, 128, true},  {{{1, 1, 1, 64}, {2, 1, 1, 64}}, 132, true},
        {{{1, 1, 1, 64}, {2, 1, 1, 64}}, 124, false}, {{{1, 1, 1, 65'535}}, 65'536, true},
        {{{1, 1, 1, 65'536}}, 65'536, false},
    };
    // 128 and 132 hold both 64-byte sectors (132 with 4 spare) and 124 is 4 short; one 65,535-byte
    // sector fits 65,536 bytes of data, but 65,536 is refused although the data would hold it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dataSize);
        SectionLayout section;
        section.sectors = c.sectors;
        section.dataSize = c.dataSize;
        EXPECT_EQ(UpdateImage().parse(build({section})), c.parses);
    }
}

} // namespace
