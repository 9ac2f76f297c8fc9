// Filling the legacy path's update file from an update image.

#include "UpdateFile.h"
#include "FIRMWAREUPDATE/UpdateImageBuilder.h"

#include <gtest/gtest.h>

namespace {

using TestSection = FIRMWAREUPDATE::ImageBuilder::SectionLayout;
using TestSector = FIRMWAREUPDATE::ImageBuilder::SectorLayout;

// Copies the builder's bytes into a QByteArray of the same length, so what load() is given and
// what raw() returns can be compared byte for byte with the image.
QByteArray toQByteArray(const std::vector<std::uint8_t>& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// Two sections give two areas, numbered from 1 in section order: the first keeps the builder's
// default area, reported as "main", and the second's "SoundPad" comes back lower-cased.
TEST(UpdateFileTest, OneSelectedAreaPerSectionWithItsSectorsAndBlocks) {
    TestSection main;
    main.blockSize = 256;
    // The first sector id is wider than 16 bits, so only 0x50 survives; each 300-byte sector in
    // 256-byte blocks needs 2 blocks (256 + 44).
    main.sectors = {TestSector{0x10050, 3, 4, 300}, TestSector{0x51, 5, 6, 300}};
    TestSection pad;
    pad.area = "SoundPad";
    pad.blockSize = 64;
    // 100 bytes in 64-byte blocks also rounds up to 2 blocks, which area(2) is checked for below.
    pad.sectors = {TestSector{0x80, 1, 2, 100}};
    pad.seed = 7;
    std::vector<FIRMWAREUPDATE::ImageBuilder::SectionPlace> places;
    const std::vector<std::uint8_t> image =
        FIRMWAREUPDATE::ImageBuilder::build({main, pad}, &places);

    UpdateFile file;
    ASSERT_TRUE(file.load(toQByteArray(image)));
    EXPECT_EQ(file.raw(), toQByteArray(image));
    EXPECT_EQ(file.common().imageType, QStringLiteral("REZORAVU"));
    EXPECT_EQ(file.common().formatVersion, QStringLiteral("V1.00"));
    ASSERT_EQ(file.data().areas().size(), 2u);

    const UFData::Area& first = *file.data().area(1);
    EXPECT_EQ(first.name, "main");
    EXPECT_TRUE(first.selected);
    EXPECT_EQ(first.blockSize, 256u);
    EXPECT_EQ(first.metadata, std::vector<std::uint8_t>(image.begin() + places[0].header,
                                                        image.begin() + places[0].data));
    ASSERT_EQ(first.sectors.size(), 2u);
    EXPECT_EQ(first.sectors[0].id, 0x50); // the low 16 bits
    EXPECT_EQ(first.sectors[1].eraseTime, 5);
    EXPECT_EQ(first.sectors[1].programTime, 6);
    EXPECT_EQ(first.sectors[1].size, 300u);
    EXPECT_EQ(first.sectors[1].blockCount, 2u);
    // Sectors lie back to back after the section's data start, so the second 300-byte sector
    // begins 300 bytes in.
    EXPECT_EQ(first.sectors[1].data,
              std::vector<std::uint8_t>(image.begin() + places[0].data + 300,
                                        image.begin() + places[0].data + 600));
    EXPECT_EQ(first.sectors[1].checksum, image[places[0].header + 84 + 16 + 15]);

    EXPECT_EQ(file.data().area(2)->name, "soundpad");
    EXPECT_EQ(file.data().area(2)->sectors[0].blockCount, 2u);
    // Valid numbers run from 1 to the area count; 0 and one past the end both give nullptr.
    EXPECT_EQ(file.data().area(3), nullptr);
    EXPECT_EQ(file.data().area(0), nullptr);
}

TEST(UpdateFileTest, ProgressCountsTheBlocksOfTheSelectedAreas) {
    TestSection section;
    section.blockSize = 16;
    // Each 40-byte sector in 16-byte blocks takes 3 blocks, so each area has 6: area 3 starts
    // after 12 blocks and the total is 18. Deselecting area 2 removes its 6 from both, giving 6
    // and 12.
    section.sectors = {TestSector{1, 1, 1, 40}, TestSector{2, 1, 1, 40}}; // 3 blocks each
    UpdateFile file;
    ASSERT_TRUE(
        file.load(toQByteArray(FIRMWAREUPDATE::ImageBuilder::build({section, section, section}))));
    EXPECT_EQ(file.data().progressStart(1), 0);
    EXPECT_EQ(file.data().progressStart(3), 12);
    EXPECT_EQ(file.data().progressMaximum(), 18);
    file.data().area(2)->selected = false;
    EXPECT_EQ(file.data().progressStart(3), 6);
    EXPECT_EQ(file.data().progressMaximum(), 12);
}

// The first load succeeds, so the failed second load must also clear what the first one filled in.
TEST(UpdateFileTest, AnImageThatDoesNotParseLeavesTheFileEmpty) {
    UpdateFile file;
    ASSERT_TRUE(file.load(toQByteArray(FIRMWAREUPDATE::ImageBuilder::build({TestSection{}}))));
    std::vector<std::uint8_t> broken = FIRMWAREUPDATE::ImageBuilder::build({TestSection{}});
    broken[30] ^= 1; // the CRC no longer matches
    EXPECT_FALSE(file.load(toQByteArray(broken)));
    EXPECT_TRUE(file.raw().isEmpty());
    EXPECT_TRUE(file.data().areas().empty());
    EXPECT_TRUE(file.common().imageType.isEmpty());
}

} // namespace
