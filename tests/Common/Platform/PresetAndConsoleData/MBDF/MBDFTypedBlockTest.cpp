/*
 * Tests the typed block classes, which are views over a generic block's two parts: setters build
 * the parts in a fixed layout and getters parse them back. setRaw puts hand-made part 1 bytes
 * under a typed tag to show how getters treat layouts of the wrong length. Rows of short or
 * miscounted part 2 bytes show that counted texts which don't fit read as empty. Failed setters
 * return Failure or NotStored, and some keep the earlier content while others clear fields, as
 * each test checks.
 */
#include "FILECACHE/MBDFConsoleDataBlock.h"
#include "FILECACHE/MBDFEndBlock.h"
#include "FILECACHE/MBDFFileInfoBlock.h"
#include "FILECACHE/MBDFPadWavBlock.h"
#include "FILECACHE/MBDFPresetInfoBlock.h"
#include "FILECACHE/MBDFSmdChunkDataBlock.h"
#include "FILECACHE/MBDFStatus.h"
#include "FILECACHE/MBDFTopBlock.h"

#include "MBDFTestFiles.h"

#include <algorithm>

using namespace FILECACHE;

namespace {
// The hyphenated 36-character form; the same text in braces is refused.
const std::string UuidText = "00112233-4455-6677-8899-aabbccddeeff";

// Gives block the tag and a raw part 1, for getters on foreign layouts.
void setRaw(MBDFAbstractBlock& block, const char* tag, const Bytes& part1) {
    block.setTag(tag);
    block.setPart1(part1.data(), static_cast<std::uint32_t>(part1.size()));
}
} // namespace

TEST(MBDFTypedBlockTest, TopAndEndBlocks) {
    MBDFTopBlock top;
    const std::uint8_t uuid[4] = {9, 8, 7, 6};
    // A uuid shorter than 16 bytes is padded with zeros, and a 16-character model name fits.
    ASSERT_EQ(top.setup("ConsoleFiles", "A16CHARMODELNAME", 3, uuid, 4), 0);
    EXPECT_TRUE(top.isValid());
    EXPECT_EQ(top.name(), "ConsoleFiles");
    EXPECT_EQ(top.modelName(), "A16CHARMODELNAME");
    EXPECT_EQ(top.version(), 3u);
    EXPECT_EQ(top.uuid()[0], 9);
    EXPECT_EQ(top.uuid()[15], 0);
    // A zero-length uuid gives NotStored and leaves the block invalid, with no uuid and an empty
    // model.
    EXPECT_EQ(top.setup("Pad", "KZ16", 0, uuid, 0), MBDFStatus::NotStored);
    EXPECT_FALSE(top.isValid());
    EXPECT_EQ(top.uuid(), nullptr);
    EXPECT_EQ(top.modelName(), "");

    MBDFEndBlock end;
    // An end block is invalid until setup gives it the #END tag.
    EXPECT_FALSE(end.isValid());
    ASSERT_EQ(end.setup(), 0);
    EXPECT_TRUE(end.isValid());
    EXPECT_EQ(end.tag(), "#END");
}

TEST(MBDFTypedBlockTest, FileInfoStoresItsFieldsAndALongComment) {
    MBDFFileInfoBlock info;
    const std::string comment(300, 'c');
    ASSERT_EQ(info.setInfo("20260101", "235959", comment, true, false), 0);
    EXPECT_TRUE(info.isValid());
    // Part 1 is a fixed 88 bytes that starts with a zero-terminated text.
    EXPECT_EQ(info.part1Size(), 88u);
    // The comment is stored in part 2 as a 4-byte big-endian length that counts a terminating
    // zero, followed by the text. For 300 characters the length is 301, so byte 3 is 301 - 256 =
    // 45 and part 2 is 4 + 301 = 305 bytes.
    EXPECT_EQ(info.part2Size(), 305u);
    EXPECT_EQ(info.part2Data()[3], 301 - 256);
    EXPECT_EQ(info.comment(), comment);
    EXPECT_EQ(info.date(), "20260101");
    EXPECT_EQ(info.time(), "235959");
    // The first flag argument, true, shows up as flagBit1, and the second as flagBit0.
    EXPECT_TRUE(info.flagBit1());
    EXPECT_FALSE(info.flagBit0());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(info.part1Data())),
              "Quorin KZ16 Controller");
    // A 9-character date is refused and the earlier comment is kept.
    EXPECT_EQ(info.setInfo("202601011", "000000", "x", false, false), MBDFStatus::Failure);
    EXPECT_EQ(info.comment(), comment);
}

TEST(MBDFTypedBlockTest, CountedTextsThatDoNotFitReadEmpty) {
    struct Row {
        Bytes part2;
        std::string text;
    };
    // A part of 3 bytes has no room for the length, zero reads as empty, a length of 9 overruns
    // the 7-byte part, a length of 3 over "ab\0" gives "ab", and "a\0b" stops at the first zero.
    const Row rows[] = {
        {{0, 0, 0}, ""},
        {{0, 0, 0, 0, 'a'}, ""},
        {{0, 0, 0, 9, 'a', 'b', 0}, ""},
        {{0, 0, 0, 3, 'a', 'b', 0}, "ab"},
        {{0, 0, 0, 3, 'a', 0, 'b'}, "a"},
    };
    for (const Row& row : rows) {
        MBDFPresetInfoBlock block;
        block.setTag(MBDFPresetInfoBlock::kTag);
        block.setPart2(row.part2.data(), static_cast<std::uint32_t>(row.part2.size()));
        EXPECT_EQ(block.presetName(), row.text);
        MBDFFileInfoBlock info;
        info.setTag(MBDFFileInfoBlock::kTag);
        info.setPart2(row.part2.data(), static_cast<std::uint32_t>(row.part2.size()));
        EXPECT_EQ(info.comment(), row.text);
    }
}

TEST(MBDFTypedBlockTest, PresetInfoFields) {
    MBDFPresetInfoBlock preset;
    // 63 characters is the most a category may have; 64 is refused.
    const std::string category63(63, 'k');
    ASSERT_EQ(preset.setInfo(category63, "Warm Voice", 2, 4), 0);
    EXPECT_EQ(preset.categoryName(), category63);
    EXPECT_EQ(preset.presetName(), "Warm Voice");
    EXPECT_EQ(preset.origin(), 2);
    EXPECT_EQ(preset.rating(), 4);
    // The test expects these two fixed bytes right after the 64-byte category field.
    EXPECT_EQ(preset.part1Data()[64], 0x76);
    EXPECT_EQ(preset.part1Data()[65], 0x01);
    EXPECT_EQ(preset.setInfo(std::string(64, 'k'), "x", 1, 0), MBDFStatus::Failure);

    ASSERT_EQ(preset.setInfo("CH1 MI Preset", "x", 3, 1), 0);
    // Origin 3 with this category reads back as 0.
    EXPECT_EQ(preset.origin(), 0);

    // A part 1 of exactly 76 bytes is parsed, with origin at byte 68. A part 1 one byte longer
    // makes every getter return its default.
    Bytes part1(76, 0);
    part1[68] = 1;
    part1[69] = 5;
    MBDFPresetInfoBlock exact;
    setRaw(exact, MBDFPresetInfoBlock::kTag, part1);
    EXPECT_EQ(exact.origin(), 1);
    part1.push_back(0);
    MBDFPresetInfoBlock longer;
    setRaw(longer, MBDFPresetInfoBlock::kTag, part1);
    EXPECT_EQ(longer.categoryName(), "");
    EXPECT_EQ(longer.origin(), 0);
    EXPECT_EQ(longer.rating(), 0);
}

TEST(MBDFTypedBlockTest, SmdChunkFieldsAndShortParts) {
    MBDFSmdChunkDataBlock chunk;
    const Bytes image = patternBytes(158);
    ASSERT_EQ(chunk.setChunk(std::string(19, 'n'), image.data(), 158), 0);
    EXPECT_TRUE(chunk.isValid());
    // Chunk blocks keep everything in part 2: a 24-byte header with the name (at most 19
    // characters) and the size, then the data, giving 158 + 24 bytes.
    EXPECT_EQ(chunk.part1Size(), 0u);
    EXPECT_EQ(chunk.part2Size(), 158u + 24);
    EXPECT_EQ(chunk.chunkName(), std::string(19, 'n'));
    EXPECT_EQ(chunk.chunkSize(), 158u);
    Bytes out(158, 0);
    ASSERT_EQ(chunk.chunkData(out.data(), 158), 0);
    EXPECT_EQ(out, image);
    Bytes tooMuch(159, 0xEE);
    // Asking for more than chunkSize bytes fails with FormatError and leaves the buffer untouched,
    // while asking for zero bytes gives Failure.
    EXPECT_EQ(chunk.chunkData(tooMuch.data(), 159), MBDFStatus::FormatError);
    EXPECT_EQ(tooMuch, Bytes(159, 0xEE));
    EXPECT_EQ(chunk.chunkData(out.data(), 0), MBDFStatus::Failure);

    EXPECT_EQ(chunk.setChunk(std::string(20, 'n'), image.data(), 158), MBDFStatus::Failure);
    EXPECT_EQ(chunk.setChunk("PadParams", nullptr, 158), MBDFStatus::Failure);
    EXPECT_EQ(chunk.setChunk("PadParams", image.data(), 0), MBDFStatus::Failure);

    // A 23-byte part 2 is one byte short of the header: the name still reads, but the size reads
    // as 0.
    MBDFSmdChunkDataBlock shortPart;
    shortPart.setTag(MBDFSmdChunkDataBlock::kTag);
    Bytes few = bytesOf("PadParams");
    few.resize(23, 0);
    shortPart.setPart2(few.data(), 23);
    EXPECT_EQ(shortPart.chunkName(), "PadParams");
    EXPECT_EQ(shortPart.chunkSize(), 0u);
}

TEST(MBDFTypedBlockTest, PadWavFields) {
    MBDFPadWavBlock pad;
    // Pad index is -1 until set, and a negative index is refused.
    EXPECT_EQ(pad.padIndex(), -1);
    const Bytes wave = bytesOf("RIFF....WAVE");
    EXPECT_EQ(pad.setPadWave(-1, wave), MBDFStatus::Failure);
    EXPECT_FALSE(pad.isValid());
    ASSERT_EQ(pad.setPadWave(5, wave), 0);
    EXPECT_TRUE(pad.isValid());
    EXPECT_EQ(pad.padIndex(), 5);
    Bytes out{1};
    // waveData replaces the output's earlier contents with the wave.
    ASSERT_EQ(pad.waveData(out), 0);
    EXPECT_EQ(out, wave);
    EXPECT_EQ(Bytes(pad.wave().begin(), pad.wave().end()), wave);
    // An empty wave is refused, yet the index is updated to 2 and the wave is cleared, while the
    // output buffer is left as it was.
    EXPECT_EQ(pad.setPadWave(2, {}), MBDFStatus::Failure);
    EXPECT_EQ(pad.padIndex(), 2);
    out = {7};
    EXPECT_EQ(pad.waveData(out), MBDFStatus::Failure);
    EXPECT_EQ(out, Bytes{7});
    EXPECT_TRUE(pad.wave().empty());
}

TEST(MBDFTypedBlockTest, PadWavFromPiecesIsTheJoinedImageWithZeroPadding) {
    const Bytes header = bytesOf("RIFF....WAVE");
    const Bytes samples = patternBytes(4001);
    Bytes joined = header;
    joined.insert(joined.end(), samples.begin(), samples.end());
    MBDFPadWavBlock whole;
    ASSERT_EQ(whole.setPadWave(3, joined), 0);
    MBDFPadWavBlock pieces;
    ASSERT_EQ(pieces.setPadWave(3, {header, samples}), 0);
    EXPECT_EQ(pieces.header(), whole.header());
    ASSERT_EQ(pieces.part2Size(true), whole.part2Size(true));
    EXPECT_TRUE(std::equal(pieces.part2Data(), pieces.part2Data() + pieces.part2Size(true),
                           whole.part2Data()));
    // 12 + 4001 = 4013 bytes are padded to 4016 with zeros, so the last padded byte is 0.
    EXPECT_EQ(pieces.part2Data()[pieces.part2Size(true) - 1], 0);
    // Pieces that are all empty are refused just like an empty wave.
    EXPECT_EQ(pieces.setPadWave(1, {Bytes{}, Bytes{}}), MBDFStatus::Failure);
}

TEST(MBDFTypedBlockTest, ConsoleDataHeaderRoundTripsAndRejectsLengthsThatDoNotAddUp) {
    MBDFConsoleDataBlock scene;
    const Bytes image = patternBytes(64);
    ASSERT_EQ(
        scene.setConsoleData("Live", "Room A", "20260214", "081500", UuidText, image.data(), 64),
        0);
    // Part 1 holds a counted title and a counted comment plus 60 fixed bytes: 4 + 6 + 60 for
    // "Live" and "Room A".
    EXPECT_EQ(scene.part1Size(), 4u + 6 + 60);
    EXPECT_EQ(scene.title(), "Live");
    EXPECT_EQ(scene.comment(), "Room A");
    EXPECT_EQ(scene.date(), "20260214");
    EXPECT_EQ(scene.time(), "081500");
    EXPECT_EQ(scene.uuid(), UuidText);
    // Changing the title or the comment rebuilds part 1 but keeps the other fields and part 2.
    ASSERT_EQ(scene.setTitle("Studio session"), 0);
    EXPECT_EQ(scene.title(), "Studio session");
    EXPECT_EQ(scene.comment(), "Room A");
    ASSERT_EQ(scene.setComment(""), 0);
    EXPECT_EQ(scene.comment(), "");
    EXPECT_EQ(scene.uuid(), UuidText);
    EXPECT_EQ(scene.part2Size(), 64u);

    struct Row {
        std::string date, time, uuid;
    };
    // Date must be 8 characters, time 6, and the uuid must be without braces.
    for (const Row& row : {Row{"2026021", "081500", UuidText}, Row{"20260214", "0815", UuidText},
                           Row{"20260214", "081500", "{" + UuidText + "}"}})
        EXPECT_EQ(scene.setConsoleData("t", "c", row.date, row.time, row.uuid, image.data(), 64),
                  MBDFStatus::Failure);

    // Title length T sits in bytes 0 to 3 with T bytes after it, then comment length C in the next
    // 4 bytes, then the fixed 60 bytes; T = 2 and C = 1 need 71 bytes but part 1 has 70.
    Bytes part1(4 + 2 + 4 + 60, 0);
    part1[3] = 2;
    part1[9] = 1; // C = 1: one byte short of the size
    MBDFConsoleDataBlock broken;
    setRaw(broken, MBDFConsoleDataBlock::kTag, part1);
    EXPECT_EQ(broken.title(), "");
    std::string t, c, d, tm, u;
    EXPECT_EQ(broken.parseHeader(t, c, d, tm, u), MBDFStatus::Failure);
    part1[3] = 0xFF;
    part1[2] = 0xFF;
    part1[1] = 0xFF;
    part1[0] = 0xFF; // T far beyond the part
    setRaw(broken, MBDFConsoleDataBlock::kTag, part1);
    EXPECT_EQ(broken.parseHeader(t, c, d, tm, u), MBDFStatus::Failure);
    // A block with no part 1 at all is also refused.
    MBDFConsoleDataBlock empty;
    EXPECT_EQ(empty.parseHeader(t, c, d, tm, u), MBDFStatus::Failure);
}
