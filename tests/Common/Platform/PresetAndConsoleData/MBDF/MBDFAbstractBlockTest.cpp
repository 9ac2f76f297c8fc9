/*
 * Tests MBDFAbstractBlock, a block made of a 36-byte header holding a tag and the sizes of two
 * optional data parts, with each part stored padded to a multiple of four bytes. The serialised
 * helper lays a block out as header, padded part 1, then padded part 2, which is the layout
 * readFromMemory parses back. A tag must be set before any part can be. The tests cover parsing
 * and truncation, copying, moving and releasing parts, and the MBDFNullBlock singleton, whose
 * calls report success without storing anything.
 */
#include "FILECACHE/MBDFAbstractBlock.h"
#include "FILECACHE/MBDFNullBlock.h"
#include "FILECACHE/MBDFStatus.h"

#include "MBDFTestFiles.h"

#include <utility>

using namespace FILECACHE;

namespace {

// Parts are appended with their padded sizes, and only when present, so a block with a missing
// part serialises without it.
Bytes serialised(const MBDFAbstractBlock& block) {
    Bytes bytes(block.header().begin(), block.header().end());
    if (block.part1Data())
        bytes.insert(bytes.end(), block.part1Data(), block.part1Data() + block.part1Size(true));
    if (block.part2Data())
        bytes.insert(bytes.end(), block.part2Data(), block.part2Data() + block.part2Size(true));
    return bytes;
}

} // namespace

TEST(MBDFAbstractBlockTest, PartsArePaddedWhileTheHeaderKeepsTheirSizes) {
    for (std::uint32_t size : {1u, 2u, 3u, 4u, 5u, 8u, 9u}) {
        MBDFAbstractBlock block;
        ASSERT_EQ(block.setTag("#X"), 0);
        const Bytes data = patternBytes(size);
        ASSERT_EQ(block.setPart1(data.data(), size), 0);
        ASSERT_EQ(block.setPart2(data.data(), size), 0);
        EXPECT_EQ(block.part1Size(), size);
        EXPECT_EQ(block.part1Size(true), (size + 3) / 4 * 4);
        // Byte 27 ends part 1's size field and byte 31 ends part 2's; these small sizes fit in
        // that last byte, while the parts themselves are zero-padded, e.g. 5 bytes to 8.
        EXPECT_EQ(block.header()[27], size);
        EXPECT_EQ(block.header()[31], size);
        for (std::uint64_t i = size; i < block.part1Size(true); ++i)
            EXPECT_EQ(block.part1Data()[i], 0) << size;
    }
}

TEST(MBDFAbstractBlockTest, SettingAPartNeedsATag) {
    MBDFAbstractBlock block;
    const std::uint8_t data[] = {1};
    EXPECT_EQ(block.setPart1(data, 1), MBDFStatus::NotWritable);
    EXPECT_EQ(block.setPart2(data, 1), MBDFStatus::NotWritable);
    EXPECT_FALSE(block.isValid());
    ASSERT_EQ(block.setTag("#X"), 0);
    ASSERT_EQ(block.setPart1(data, 1), 0);
    // A null part of length 0 clears the part rather than failing.
    ASSERT_EQ(block.setPart1(nullptr, 0), 0);
    EXPECT_EQ(block.part1Size(), 0u);
    EXPECT_EQ(block.part1Data(), nullptr);
}

TEST(MBDFAbstractBlockTest, ReadFromMemoryRoundTripsAndRejectsEveryTruncation) {
    MBDFAbstractBlock source;
    ASSERT_EQ(source.setTag("#GENERIC"), 0);
    const Bytes one = patternBytes(5), two = patternBytes(10, 7);
    ASSERT_EQ(source.setPart1(one.data(), 5), 0);
    ASSERT_EQ(source.setPart2(two.data(), 10), 0);
    Bytes bytes = serialised(source);
    // The 36 header bytes, part 1's 5 bytes padded to 8 and part 2's 10 padded to 12 give 56.
    ASSERT_EQ(bytes.size(), 36u + 8 + 12);
    bytes.push_back(0xAA); // the next block's first byte

    MBDFAbstractBlock copy;
    std::uint32_t consumed = 99;
    ASSERT_EQ(copy.readFromMemory(bytes.data(), static_cast<std::uint32_t>(bytes.size()), consumed),
              0);
    // Consumption stops at the block's end and leaves the extra byte unread.
    EXPECT_EQ(consumed, 56u);
    EXPECT_EQ(serialised(copy), serialised(source));

    // Every length short of the full 56 bytes fails, reports nothing consumed and leaves the block
    // invalid, though the block held a valid copy before.
    for (std::uint32_t length = 1; length < 56; ++length) {
        EXPECT_EQ(copy.readFromMemory(bytes.data(), length, consumed), MBDFStatus::FormatError)
            << length;
        EXPECT_EQ(consumed, 0u);
        EXPECT_FALSE(copy.isValid());
    }
    // Having no data at all is reported as NotStored rather than as a format error.
    EXPECT_EQ(copy.readFromMemory(nullptr, 10, consumed), MBDFStatus::NotStored);
    EXPECT_EQ(copy.readFromMemory(bytes.data(), 0, consumed), MBDFStatus::NotStored);
}

TEST(MBDFAbstractBlockTest, HugeSizesInMemoryAreTruncationNotWrapAround) {
    Bytes bytes(64, 0);
    bytes[0] = '#';
    for (int i : {24, 25, 26, 27})
        bytes[i] = 0xFF; // part 1 of 4 GiB - 1, padded past 32 bits
    MBDFAbstractBlock block;
    std::uint32_t consumed = 0;
    // Padding 0xFFFFFFFF up to four would wrap to 0 in 32 bits; the read must instead see a size
    // beyond the 64 bytes given and fail with nothing consumed.
    EXPECT_EQ(block.readFromMemory(bytes.data(), 64, consumed), MBDFStatus::FormatError);
    EXPECT_EQ(consumed, 0u);
}

TEST(MBDFAbstractBlockTest, AssignCopiesDeeplyAndCopyFromClearsFirst) {
    MBDFAbstractBlock source;
    ASSERT_EQ(source.setTag("#A"), 0);
    const Bytes data = bytesOf("payload");
    ASSERT_EQ(source.setPart2(data.data(), 7), 0);
    MBDFAbstractBlock copy;
    ASSERT_EQ(copy.assign(source), 0);
    EXPECT_EQ(serialised(copy), serialised(source));
    // The copy owns a separate buffer for part 2.
    EXPECT_NE(copy.part2Data(), source.part2Data());
    // copyFrom clears the copy first; with false it ends invalid, and with true it matches the
    // source again.
    ASSERT_EQ(copy.copyFrom(source, false), 0);
    EXPECT_FALSE(copy.isValid());
    ASSERT_EQ(copy.copyFrom(source, true), 0);
    EXPECT_EQ(serialised(copy), serialised(source));
    // Releasing part 2 frees its bytes but keeps the recorded size, 7.
    ASSERT_EQ(copy.releasePart2(), 0);
    EXPECT_EQ(copy.part2Size(), 7u);
    EXPECT_FALSE(copy.isPart2Loaded());
}

TEST(MBDFAbstractBlockTest, AssignFromAnRvalueTakesThePartsOverAndClearsTheSource) {
    MBDFAbstractBlock source;
    ASSERT_EQ(source.setTag("#A"), 0);
    const Bytes one = bytesOf("head"), two = bytesOf("payload");
    ASSERT_EQ(source.setPart1(one.data(), 4), 0);
    ASSERT_EQ(source.setPart2(two.data(), 7), 0);
    const auto image = serialised(source);
    const std::uint8_t* held = source.part2Data();
    MBDFAbstractBlock taken;
    ASSERT_EQ(taken.setTag("#OLD"), 0);
    // The buffer pointer carries over unchanged, the earlier #OLD tag is replaced, and the source
    // is left empty and invalid.
    ASSERT_EQ(taken.assign(std::move(source)), 0);
    EXPECT_EQ(serialised(taken), image);
    EXPECT_EQ(taken.part2Data(), held);
    EXPECT_FALSE(source.isValid());
    EXPECT_EQ(source.part1Data(), nullptr);
    EXPECT_EQ(source.part2Size(), 0u);
}

TEST(MBDFAbstractBlockTest, TagNameAndIdentifierText) {
    MBDFAbstractBlock generic;
    ASSERT_EQ(generic.setTag("#A TAG THAT SPANS THE AREA"), 0);
    // setTag keeps only the first 24 characters.
    EXPECT_EQ(generic.tag(), "#A TAG THAT SPANS THE AR");
    EXPECT_EQ(generic.identifierText(), generic.tag());
    // A generic block has no name to set.
    EXPECT_EQ(generic.setName("x"), MBDFStatus::NotStored);
}

TEST(MBDFAbstractBlockTest, NullBlockDoesNothing) {
    MBDFNullBlock& null = MBDFNullBlock::instance();
    EXPECT_TRUE(null.isNull());
    EXPECT_FALSE(null.isValid());
    EXPECT_EQ(null.tagLength(), 24u);
    const std::uint8_t data[] = {1, 2, 3};
    // The null block accepts a part and reports success, but stores nothing.
    EXPECT_EQ(null.setPart1(data, 3), 0);
    EXPECT_EQ(null.part1Data(), nullptr);
    std::uint32_t consumed = 5;
    // Reading from memory succeeds while consuming 0 bytes.
    EXPECT_EQ(null.readFromMemory(data, 3, consumed), 0);
    EXPECT_EQ(consumed, 0u);
    EXPECT_EQ(&MBDFNullBlock::instance(), &null);
}
