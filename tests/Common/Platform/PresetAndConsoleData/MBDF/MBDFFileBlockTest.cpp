/*
 * Tests file entry blocks, which store one file or directory from disk in a block and extract it
 * again under a target folder. Each test stores a source with storeFile, sometimes carries the
 * block through an MBDF container written to disk and read back, then extracts it with extractFile
 * and compares the bytes. The static extractFile overload is also driven with hand-built generic
 * blocks. These check that unsafe names, broken deflate streams, an unloaded part 2 and contents
 * over the size limit are refused, and that no output or .tmp file is left behind. In part 1, byte
 * 1 holds the stored name's length, byte 7 holds flags and the name starts at byte 8.
 */
#include "FILECACHE/MBDFFileBlock.h"
#include "FILECACHE/MBDF.h"

#include "MBDFTestFiles.h"

#include <zlib.h>

#include <cstring>
#include <filesystem>
#include <limits>

using namespace FILECACHE;

namespace {

// Used as the extractFile limit wherever a test does not check the size cap; the largest uint64
// lets content of any size through.
constexpr std::uint64_t kAnySize = std::numeric_limits<std::uint64_t>::max();

class MBDFFileBlockTest : public MBDFTestFiles {
protected:
    // Writes a file holding block, reads it back and returns the first data block's copy.
    void roundTrip(const MBDFFileBlock& block, MBDFFileBlock& back) {
        MBDF file;
        const std::uint8_t uuid[16] = {1};
        // The container must be created with a top block before data blocks can be added; the
        // 16-byte uuid here is a 1 followed by fifteen zeros.
        ASSERT_EQ(file.create("Pad", "KZ16", 0, uuid, 16), 0);
        ASSERT_EQ(file.addBlock(block), 0);
        ASSERT_EQ(file.write(path("export.kz16pad").c_str()), 0);
        MBDF read;
        ASSERT_EQ(read.read(path("export.kz16pad").c_str()), 0);
        // The top and end blocks are not counted by blockCount, so exactly one means only the
        // stored entry came back.
        ASSERT_EQ(read.blockCount(), 1u);
        // The block read from disk is generic, so it is loaded into the file block to reach its
        // accessors and extractFile.
        ASSERT_EQ(back.assign(read.blockAt(read.blocksBegin())), 0);
    }
};

// Inflates a zlib stream with zlib's uncompress into a 1 MiB buffer, then trims the buffer to the
// length uncompress reports; the tests pass it at most 5000 bytes of content.
Bytes inflated(const std::uint8_t* data, std::uint64_t size) {
    Bytes out(1 << 20);
    uLongf length = out.size();
    EXPECT_EQ(uncompress(out.data(), &length, data, static_cast<uLong>(size)), Z_OK);
    out.resize(length);
    return out;
}

} // namespace

// Sweeps sizes on both sides of 1024, levels 0 to 10, XOR bytes 0 and 0x5A, and both in-memory and
// streamed sources; every combination must extract to the original bytes after a container round
// trip. Level 10 is still accepted here, while 11 is refused in DirectoriesAndRefusals.
TEST_F(MBDFFileBlockTest, StoresAndExtractsOverLevelsXorAndPayloadSources) {
    for (std::size_t size : {0u, 1u, 1023u, 1024u, 1025u, 5000u}) {
        const Bytes content = patternBytes(size, 3);
        createFile("pad1.wav", content);
        for (int level : {0, 1, 6, 10}) {
            for (std::uint8_t xorByte : {std::uint8_t{0}, std::uint8_t{0x5A}}) {
                for (bool inMemory : {true, false}) {
                    MBDFFileBlock block;
                    ASSERT_EQ(block.storeFile("Pad 1", false, folder().c_str(), "pad1.wav",
                                              inMemory, level, xorByte),
                              0);
                    EXPECT_EQ(block.name(), "Pad 1");
                    EXPECT_EQ(block.storedName(), "pad1.wav");
                    // Bit 0x08 of flag byte 7 marks a compressed entry: it is set for any level
                    // above 0 and clear for level 0.
                    EXPECT_EQ(block.part1Data()[7] & 0x08, level > 0 ? 0x08 : 0);
                    MBDFFileBlock back;
                    roundTrip(block, back);
                    ASSERT_TRUE(back.isValid());
                    // Only with no compression and no XOR is part 2 the raw content, so it can be
                    // compared directly; empty content is left to the extraction check.
                    if (level == 0 && xorByte == 0 && size > 0) {
                        EXPECT_TRUE(std::equal(content.begin(), content.end(), back.part2Data()));
                    }
                    // With compression but no XOR, part 2 is a zlib stream that inflates back to
                    // the content.
                    if (level > 0 && xorByte == 0 && size > 0) {
                        EXPECT_EQ(inflated(back.part2Data(), back.part2Size()), content);
                    }
                    const std::string out = path("out");
                    ASSERT_EQ(back.extractFile(out.c_str(), kAnySize), 0)
                        << size << " " << level << " " << int(xorByte) << " " << inMemory;
                    EXPECT_EQ(contentOf(out + "/pad1.wav"), content);
                }
            }
        }
    }
}

// With XOR 0 the stored name sits in part 1 as plain text at offset 8; a nonzero XOR byte changes
// those bytes, yet storedName still returns the plain name.
TEST_F(MBDFFileBlockTest, ANameStoredWithXorZeroStaysReadable) {
    createFile("take.wav", bytesOf("data"));
    MBDFFileBlock block;
    ASSERT_EQ(block.storeFile("b", false, folder().c_str(), "take.wav", true, 0, 0), 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(block.part1Data()) + 8, 8), "take.wav");
    ASSERT_EQ(block.storeFile("b", false, folder().c_str(), "take.wav", true, 0, 0x20), 0);
    EXPECT_NE(std::string(reinterpret_cast<const char*>(block.part1Data()) + 8, 8), "take.wav");
    EXPECT_EQ(block.storedName(), "take.wav");
}

TEST_F(MBDFFileBlockTest, DirectoriesAndRefusals) {
    std::filesystem::create_directory(path("sub"));
    MBDFFileBlock block;
    ASSERT_EQ(block.storeFile("dir", true, folder().c_str(), "sub", true, 6, 0), 0);
    // A directory entry gets byte 7 equal to 0x84, which lacks the 0x08 compression bit even
    // though level 6 was asked for, and it has no part 2.
    EXPECT_EQ(block.part1Data()[7], 0x84);
    EXPECT_EQ(block.part2Size(), 0u);
    ASSERT_EQ(block.extractFile(path("x").c_str(), kAnySize), 0);
    EXPECT_TRUE(std::filesystem::is_directory(path("x/sub")));

    // Naming a directory while isDirectory is false, or naming a file that does not exist, fails
    // with IoError.
    EXPECT_EQ(block.storeFile("dir", false, folder().c_str(), "sub", true, 6, 0),
              MBDFStatus::IoError);
    EXPECT_EQ(block.storeFile("f", false, folder().c_str(), "missing", true, 6, 0),
              MBDFStatus::IoError);
    // A null name and a level above 10 give NotStored; because "sub" would otherwise fail with
    // IoError, the level must be checked before the path is looked at.
    EXPECT_EQ(block.storeFile("f", false, folder().c_str(), nullptr, true, 6, 0),
              MBDFStatus::NotStored);
    EXPECT_EQ(block.storeFile("f", false, folder().c_str(), "sub", true, 11, 0),
              MBDFStatus::NotStored);
    // A file block refuses to have its part 2 set directly.
    EXPECT_EQ(block.setPart2("x", 1), MBDFStatus::Failure);
    EXPECT_EQ(block.extractFile(folder().c_str(), kAnySize), MBDFStatus::NotWritable);
}

// Each name either climbs out with "..", is absolute, or holds a backslash, and every one must be
// refused with Failure. The hand-built part 1 has an 8-byte prefix with the name length in byte 1,
// a zero flag byte and the name after it.
TEST_F(MBDFFileBlockTest, ExtractionRefusesNamesThatLeaveTheFolder) {
    for (const char* name : {"../escape", "/etc/passwd", "..", "a\\b"}) {
        MBDFAbstractBlock generic;
        generic.setTag("#FILE");
        Bytes part1(8, 0);
        part1[1] = static_cast<std::uint8_t>(std::strlen(name));
        part1.insert(part1.end(), name, name + std::strlen(name));
        generic.setPart1(part1.data(), static_cast<std::uint32_t>(part1.size()));
        generic.setPart2("x", 1);
        EXPECT_EQ(MBDFFileBlock::extractFile(generic, path("in").c_str(), kAnySize),
                  MBDFStatus::Failure)
            << name;
    }
    // The "../escape" case must not have written anything beside the "in" folder.
    EXPECT_FALSE(std::filesystem::exists(path("escape")));
}

// A level 6 entry's stream is cut in half or has its first byte flipped. Both must fail with
// FormatError and leave neither a.wav nor a.wav.tmp behind.
TEST_F(MBDFFileBlockTest, BrokenPayloadsFailAndLeaveNoFile) {
    createFile("a.wav", patternBytes(4000));
    MBDFFileBlock block;
    ASSERT_EQ(block.storeFile("a", false, folder().c_str(), "a.wav", true, 6, 0), 0);
    const std::uint64_t size = block.part2Size();

    struct Row {
        const char* what;
        std::uint64_t keep;
        bool corrupt;
    };
    for (const Row& row :
         {Row{"truncated stream", size / 2, false}, Row{"corrupt stream", size, true}}) {
        MBDFAbstractBlock broken;
        // A plain generic copy keeps the entry's tag and part 1 but, unlike the file block,
        // accepts a replaced part 2.
        broken.assign(block);
        Bytes payload(block.part2Data(), block.part2Data() + row.keep);
        if (row.corrupt)
            payload[0] ^= 0xFF;
        broken.setPart2(payload.data(), static_cast<std::uint32_t>(payload.size()));
        EXPECT_EQ(MBDFFileBlock::extractFile(broken, path("out").c_str(), kAnySize),
                  MBDFStatus::FormatError)
            << row.what;
        EXPECT_FALSE(std::filesystem::exists(path("out/a.wav"))) << row.what;
        EXPECT_FALSE(std::filesystem::exists(path("out/a.wav.tmp"))) << row.what;
    }

    MBDFAbstractBlock released;
    released.assign(block);
    // With part 2 released, extraction must report Part2NotLoaded.
    released.releasePart2();
    EXPECT_EQ(MBDFFileBlock::extractFile(released, path("out").c_str(), kAnySize),
              MBDFStatus::Part2NotLoaded);

    MBDFAbstractBlock shortEntry;
    shortEntry.setTag("#FILE");
    // Part 1 claims a 40-byte name but holds only one byte after the 8-byte prefix, so the name
    // runs past the part and gives FormatError.
    const std::uint8_t part1[] = {0, 40, 0, 0, 0, 0, 0, 0, 'a'};
    shortEntry.setPart1(part1, sizeof part1);
    EXPECT_EQ(MBDFFileBlock::extractFile(shortEntry, path("out").c_str(), kAnySize),
              MBDFStatus::FormatError);
}

// The limit is inclusive. 5000 bytes of content extract with a limit of 5000, while a limit of
// 4999 fails with FormatError and leaves no file. This holds for both a stored and a compressed
// entry, each XORed with 0x5A.
TEST_F(MBDFFileBlockTest, ExtractionRefusesContentBeyondItsLimitAndLeavesNoFile) {
    // Zeros, so that the stored stream is far smaller than what it inflates to.
    const Bytes content(5000, 0);
    createFile("big.wav", content);
    for (int level : {0, 6}) {
        MBDFFileBlock block;
        ASSERT_EQ(block.storeFile("b", false, folder().c_str(), "big.wav", true, level, 0x5A), 0);
        ASSERT_EQ(block.extractFile(path("fits").c_str(), content.size()), 0) << level;
        EXPECT_EQ(contentOf(path("fits/big.wav")), content) << level;
        EXPECT_EQ(block.extractFile(path("over").c_str(), content.size() - 1),
                  MBDFStatus::FormatError)
            << level;
        EXPECT_FALSE(std::filesystem::exists(path("over/big.wav"))) << level;
        EXPECT_FALSE(std::filesystem::exists(path("over/big.wav.tmp"))) << level;
    }
}

// A streamed entry (inMemory false) records the file size, 100, but loads no part 2. Its source is
// only read when the container is written, so once the source is removed, write fails with IoError
// and leaves no output file.
TEST_F(MBDFFileBlockTest, AStreamedBlockNeedsItsSourceWhenWritten) {
    createFile("gone.wav", patternBytes(100));
    MBDFFileBlock block;
    ASSERT_EQ(block.storeFile("g", false, folder().c_str(), "gone.wav", false, 6, 0), 0);
    EXPECT_EQ(block.part2Size(), 100u);
    EXPECT_FALSE(block.isPart2Loaded());
    std::filesystem::remove(path("gone.wav"));
    MBDF file;
    const std::uint8_t uuid[16] = {};
    ASSERT_EQ(file.create("Pad", "KZ16", 0, uuid, 16), 0);
    ASSERT_EQ(file.addBlock(block), 0);
    EXPECT_EQ(file.blockAt(file.blocksBegin()).name(), "g");
    EXPECT_EQ(file.write(path("pad.kz16pad").c_str()), MBDFStatus::IoError);
    EXPECT_FALSE(std::filesystem::exists(path("pad.kz16pad")));
}
