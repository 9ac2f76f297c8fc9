/*
 * Tests UpdateImage by parsing images made with the ImageBuilder helpers and checking what the
 * parser exposes: header texts, the CRC, the sections and each sector's record. build turns a list
 * of section layouts into image bytes and can report, through SectionPlace, where each section's
 * header and data start. The tests use those offsets to show that headers point into the image's
 * own buffer while section data are copied. Each test parses into a fresh UpdateImage, because a
 * successful parse locks the object against further parses and a refused one does not. Name
 * lookups ignore case, while the version map keeps the stored spelling.
 */
#include "FIRMWAREUPDATE/UpdateImage.h"

#include "FIRMWAREUPDATE/UpdateImageBuilder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace {

using namespace FIRMWAREUPDATE;
using namespace FIRMWAREUPDATE::ImageBuilder;
using ::testing::ElementsAre;
using ::testing::Pair;

// Collects the address of each section in image order, so a search result can be compared by
// identity with the full list.
std::vector<const UpdateSection*> allSections(const UpdateImage& image) {
    std::vector<const UpdateSection*> out;
    for (const UpdateSection& section : image.sections()) {
        out.push_back(&section);
    }
    return out;
}

TEST(UpdateImageTest, ParsesTheImageOfTheBuiltInLayout) {
    std::vector<SectionPlace> places;
    // places receives, for each section, the byte offsets of its header and its data within bytes.
    std::vector<std::uint8_t> bytes = build(builtInLayout(), &places);
    // The size is the 24 bytes an image without sections takes, plus the four headers (228 + 100 +
    // 2964 + 100 = 3392), plus the four data areas (36864 + 4096 + 737280 + 4096 = 782336): 24 +
    // 3392 + 782336 = 785752.
    ASSERT_EQ(bytes.size(), 785'752u);
    // A copy is kept because parse takes the vector by move, and the checks below compare against
    // the file as built.
    const std::vector<std::uint8_t> original = bytes;

    UpdateImage image;
    ASSERT_TRUE(image.parse(std::move(bytes)));

    EXPECT_TRUE(image.loaded());
    EXPECT_EQ(image.imageType(), "REZORAVU");
    EXPECT_EQ(image.formatVersion(), "V1.00");
    EXPECT_EQ(image.sectionCount(), 4u);
    EXPECT_EQ(image.size(), original.size());
    EXPECT_TRUE(std::ranges::equal(image.bytes(), original));
    // The CRC is the image's last four bytes as read by getU32.
    EXPECT_EQ(image.crc(), getU32(original, original.size() - 4));

    // For each section, the data size is the sector count times the 4096-byte sector size, e.g. 9
    // × 4096 = 36864, and sector ids run consecutively from firstId.
    const struct {
        std::uint32_t headerSize, dataSize, firstId, sectors;
        std::uint16_t time;
    } expected[] = {
        {228, 36'864, 80, 9, 100},
        {100, 4'096, 110, 1, 100},
        {2'964, 737'280, 112, 180, 100},
        {100, 4'096, 382, 1, 900},
    };
    ASSERT_EQ(image.sections().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const UpdateSection& section = image.sections()[i];
        EXPECT_EQ(section.getName(), "MAIN");
        EXPECT_EQ(section.getVersion(), "V2.00");
        EXPECT_EQ(section.blockSize(), 256u);
        EXPECT_EQ(section.headerSize(), expected[i].headerSize);
        EXPECT_EQ(section.dataSize(), expected[i].dataSize);
        EXPECT_EQ(section.sectorCount(), expected[i].sectors);
        // The header is a view into the image's own bytes; the data are a copy of the file's.
        EXPECT_EQ(section.header().data(), image.bytes().data() + places[i].header);
        EXPECT_TRUE(std::ranges::equal(
            section.data(), std::span(original).subspan(places[i].data, expected[i].dataSize)));
        for (std::uint32_t s = 0; s < expected[i].sectors; ++s) {
            const auto sector = section.sector(s);
            ASSERT_TRUE(sector);
            EXPECT_EQ(sector->sectorId, expected[i].firstId + s);
            EXPECT_EQ(sector->eraseTime, expected[i].time);
            EXPECT_EQ(sector->programTime, expected[i].time);
            EXPECT_EQ(sector->sectorSize, 4096u);
            // Each sector's checksum is the two's complement of the sum of its own 4096 data
            // bytes, so sector s covers data bytes s × 4096 up to (s + 1) × 4096.
            EXPECT_EQ(sector->checksum,
                      twosComplementOfSum(section.data().data() + s * 4096, 4096));
        }
        // An index equal to the sector count is past the end and gives an empty result.
        EXPECT_FALSE(section.sector(expected[i].sectors));
        // The section checksum applies the same rule to the whole data area.
        EXPECT_EQ(section.checksum(),
                  twosComplementOfSum(section.data().data(), section.data().size()));
    }

    std::vector<const UpdateSection*> found;
    // All four sections are named MAIN, so a lower-case query that finds them all shows the search
    // ignores case.
    image.findSections("main", found);
    EXPECT_EQ(found, allSections(image));
    std::map<std::string, std::string> versions;
    image.getSectionVersions(versions);
    // The four same-named sections collapse into one map entry.
    EXPECT_THAT(versions, ElementsAre(Pair("MAIN", "V2.00")));
}

TEST(UpdateImageTest, TheBuiltInLayoutHasNoTwoSectorsAlike) {
    // Constant or periodic data would let a wrong block offset or checksum pass unnoticed.
    UpdateImage image;
    ASSERT_TRUE(image.parse(build(builtInLayout())));
    std::set<std::vector<std::uint8_t>> contents;
    // Checksums are gathered as bytes, which have only 256 values, so 191 sectors can share some;
    // only more than 100 distinct values are asked for, while the sector contents must all differ.
    std::set<std::uint8_t> checksums;
    std::size_t sectors = 0;
    for (const UpdateSection& section : image.sections()) {
        for (std::uint32_t s = 0; s < section.sectorCount(); ++s) {
            const auto data = section.data().subspan(s * 4096, 4096);
            contents.emplace(data.begin(), data.end());
            checksums.insert(section.sector(s)->checksum);
            ++sectors;
        }
    }
    // 9 + 1 + 180 + 1 = 191 sectors over the four sections.
    EXPECT_EQ(sectors, 191u);
    EXPECT_EQ(contents.size(), sectors);
    EXPECT_GT(checksums.size(), 100u);
}

TEST(UpdateImageTest, AnImageWithoutSectionsParsesAndOffersNothing) {
    // An empty layout still builds a 24-byte image, and that image parses.
    std::vector<std::uint8_t> bytes = build({});
    ASSERT_EQ(bytes.size(), 24u);
    UpdateImage image;
    ASSERT_TRUE(image.parse(std::move(bytes)));
    EXPECT_TRUE(image.loaded());
    EXPECT_TRUE(image.sections().empty());
    std::vector<const UpdateSection*> found;
    image.findSections("MAIN", found);
    EXPECT_TRUE(found.empty());
    std::map<std::string, std::string> versions;
    image.getSectionVersions(versions);
    EXPECT_TRUE(versions.empty());
}

TEST(UpdateImageTest, TextsEndAtTheirFirstNulOrFillTheirField) {
    const struct {
        std::string type, format, area, version;
    } cases[] = {
        {"REZORAVU", "V1.00", "MAIN", "V2.00"},
        {"ABC", "12345678", "SUBAREA1", "V10.20.3"},
        {"", "", "", ""},
    };
    // Each row builds a one-section image with the given texts: the empty row checks that a
    // zero-filled field reads back as an empty text, and the eight-character texts check a text
    // that runs to the end of its field.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        SectionLayout section;
        section.area = c.area;
        section.version = c.version;
        UpdateImage image;
        ASSERT_TRUE(image.parse(build({section}, nullptr, c.type, c.format)));
        EXPECT_EQ(image.imageType(), c.type);
        EXPECT_EQ(image.formatVersion(), c.format);
        EXPECT_EQ(image.sections()[0].getName(), c.area);
        EXPECT_EQ(image.sections()[0].getVersion(), c.version);
    }
}

TEST(UpdateImageTest, TheImageTypeAndFormatAreNotCompared) {
    UpdateImage image;
    // Type and format texts unlike the built-in layout's still parse, and they are returned as
    // read.
    EXPECT_TRUE(image.parse(build({SectionLayout{}}, nullptr, "OTHERIMG", "V9.99")));
    EXPECT_EQ(image.imageType(), "OTHERIMG");
}

TEST(UpdateImageTest, TheNextSectionStartsAfterTheDataLengthRoundedDown) {
    SectionLayout odd;
    // A single sector record with a data size, 6, that is not a multiple of four.
    odd.sectors = {SectorLayout{1, 1, 1, 6}};
    odd.dataSize = 6;
    std::vector<SectionPlace> places;
    std::vector<std::uint8_t> bytes = build({odd, SectionLayout{}}, &places);
    // The next header sits at the data start plus 6 rounded down to a multiple of four, which is
    // 4; the parser must reproduce this to find the second section.
    ASSERT_EQ(places[1].header, places[0].data + 4);
    const std::vector<std::uint8_t> original = bytes;

    UpdateImage image;
    ASSERT_TRUE(image.parse(std::move(bytes)));
    ASSERT_EQ(image.sections().size(), 2u);
    // The first section's last two data bytes are the start of the next header.
    EXPECT_EQ(image.sections()[0].dataSize(), 6u);
    EXPECT_TRUE(std::ranges::equal(image.sections()[0].data(),
                                   std::span(original).subspan(places[0].data, 6)));
    // The second header is found at that rounded-down offset, inside the image's own buffer.
    EXPECT_EQ(image.sections()[1].header().data(), image.bytes().data() + places[1].header);
}

TEST(UpdateImageTest, FindsSectionsByAreaNameWhateverTheCase) {
    // main1 keeps the default version, V2.00, as the version map below shows.
    SectionLayout main1, sub, main2, mixed;
    main1.area = "MAIN";
    sub.area = "SUB";
    sub.version = "V1.05";
    main2.area = "MAIN";
    main2.version = "V3.00";
    mixed.area = "Dsp";
    mixed.version = "V0.01";
    UpdateImage image;
    ASSERT_TRUE(image.parse(build({main1, sub, main2, mixed})));
    const auto& s = image.sections();

    const struct {
        std::string name;
        std::vector<const UpdateSection*> expected;
    } cases[] = {
        {"main", {&s[0], &s[2]}},
        {"MAIN", {&s[0], &s[2]}},
        {"sUb", {&s[1]}},
        {"DSP", {&s[3]}},
        {"dsp", {&s[3]}},
        {"AUX", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<const UpdateSection*> found;
        image.findSections(c.name, found);
        EXPECT_EQ(found, c.expected);
    }

    // Found sections are appended to what the vector already holds.
    std::vector<const UpdateSection*> found{&s[1]};
    image.findSections("MAIN", found);
    EXPECT_THAT(found, ElementsAre(&s[1], &s[0], &s[2]));

    // One version per stored name, in name order; the first section of a name wins.
    std::map<std::string, std::string> versions;
    image.getSectionVersions(versions);
    // Keys keep each section's stored spelling, and std::map orders them by byte value, which
    // gives Dsp, MAIN, SUB.
    EXPECT_THAT(versions,
                ElementsAre(Pair("Dsp", "V0.01"), Pair("MAIN", "V2.00"), Pair("SUB", "V1.05")));
}

TEST(UpdateImageTest, AnImageNotLoadedHasNoVersions) {
    UpdateImage image;
    std::map<std::string, std::string> versions;
    image.getSectionVersions(versions);
    EXPECT_TRUE(versions.empty());
    std::vector<const UpdateSection*> found;
    image.findSections("MAIN", found);
    EXPECT_TRUE(found.empty());
}

TEST(UpdateImageTest, ASecondParseIsRefusedAndLeavesTheImageAsItWas) {
    SectionLayout first;
    first.version = "V1.00";
    SectionLayout second;
    second.version = "V2.00";
    UpdateImage image;
    ASSERT_TRUE(image.parse(build({first})));
    // The CRC and the buffer address are saved to show that a refused parse neither rereads nor
    // replaces the stored image.
    const std::uint32_t crc = image.crc();
    const std::uint8_t* bytes = image.bytes().data();

    EXPECT_FALSE(image.parse(build({second})));
    // An empty vector is refused as well, and like the rejected image it leaves everything as it
    // was loaded.
    EXPECT_FALSE(image.parse({}));

    EXPECT_TRUE(image.loaded());
    EXPECT_EQ(image.crc(), crc);
    EXPECT_EQ(image.bytes().data(), bytes);
    ASSERT_EQ(image.sections().size(), 1u);
    EXPECT_EQ(image.sections()[0].getVersion(), "V1.00");
}

TEST(UpdateImageTest, ARefusedImageCanBeFollowedByAValidOne) {
    std::vector<std::uint8_t> corrupt = build({SectionLayout{}});
    // Inverting every bit of one byte makes the image fail to parse.
    corrupt[30] ^= 0xFF;
    UpdateImage image;
    EXPECT_FALSE(image.parse(std::move(corrupt)));
    // A failed parse does not lock the object: the next parse of a good image succeeds.
    EXPECT_TRUE(image.parse(build({SectionLayout{}})));
    EXPECT_EQ(image.sections().size(), 1u);
}

} // namespace
