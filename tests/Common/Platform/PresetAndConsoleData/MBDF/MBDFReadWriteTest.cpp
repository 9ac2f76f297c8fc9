/*
 * Tests reading and writing whole MBDF containers, which hold a top block, any number of data
 * blocks and an end block. Each block is a 36-byte header followed by two parts, each padded to a
 * multiple of 4 bytes. Hand-built byte images made with header and concat are compared with what
 * write produces, then fed to read and readFromMemory along with truncations and bad sizes, which
 * must fail with FormatError and report one observer error. Further tests cover the 10 MiB size
 * limit, typed block factories, progress texts, and writes that abort or fail, which must leave
 * any earlier file unchanged and no .tmp file.
 */
#include "FILECACHE/IMBDFObserver.h"
#include "FILECACHE/MBDF.h"
#include "FILECACHE/MBDFConsoleDataBlock.h"
#include "FILECACHE/MBDFFileInfoBlock.h"
#include "FILECACHE/MBDFPresetInfoBlock.h"

#include "MBDFTestFiles.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <iterator>
#include <memory>
#include <typeinfo>

using namespace FILECACHE;
using testing::ElementsAre;

namespace {

// Distinct bytes, so that any reordering or shift of the uuid shows up in comparisons.
constexpr std::array<std::uint8_t, 16> Uuid = {0, 1, 2,  3,  4,  5,  6,  7,
                                               8, 9, 10, 11, 12, 13, 14, 15};

// Version 1 and a 16-byte uuid, which the golden image and the read checks expect in the top
// block.
void createPreset(MBDF& file) {
    ASSERT_EQ(file.create("Preset", "KZ16", 1, Uuid.data(), 16), 0);
}

// A generic block with the given tag and parts, appended to file.
void addGeneric(MBDF& file, const char* tag, const Bytes& part1, const Bytes& part2) {
    MBDFAbstractBlock block;
    ASSERT_EQ(block.setTag(tag), 0);
    ASSERT_EQ(block.setPart1(part1.data(), static_cast<std::uint32_t>(part1.size())), 0);
    ASSERT_EQ(block.setPart2(part2.data(), static_cast<std::uint32_t>(part2.size())), 0);
    ASSERT_EQ(file.addBlock(block), 0);
}

// Builds a 36-byte block header: the identifier (at most 24 bytes) from byte 0, the part 1 size
// big-endian at byte 24, the part 2 size big-endian at byte 28, and zeros in the last 4 bytes. For
// example, size1 36 sets bytes 24 to 27 to 0, 0, 0, 36.
Bytes header(const std::string& identifier, std::uint32_t size1, std::uint32_t size2) {
    Bytes bytes(36, 0);
    std::copy(identifier.begin(), identifier.end(), bytes.begin());
    for (int i = 0; i < 4; ++i) {
        bytes[24 + i] = static_cast<std::uint8_t>(size1 >> (24 - 8 * i));
        bytes[28 + i] = static_cast<std::uint8_t>(size2 >> (24 - 8 * i));
    }
    return bytes;
}

Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The golden small file: top block, one generic "#X" block with part 1 "abc", end block.
Bytes goldenFile() {
    // The top block's identifier is the magic text directly followed by the container name, and
    // its part 1 is 36 bytes.
    Bytes top = header(std::string("#QUORIN MBDF") + "Preset", 36, 0);
    Bytes topPart(36, 0);
    std::copy_n("KZ16", 4, topPart.begin());
    // Version 1, big-endian in bytes 16 to 19 after the 16-byte model field; the uuid fills bytes
    // 20 to 35.
    topPart[19] = 1;
    std::copy(Uuid.begin(), Uuid.end(), topPart.begin() + 20);
    // "abc" gets one zero byte to pad part 1 from 3 to 4 bytes, and #END has no parts, so the
    // image is 36 + 36 + 36 + 4 + 36 = 148 bytes.
    return concat(
        {top, topPart, header("#X", 3, 0), bytesOf(std::string("abc\0", 4)), header("#END", 0, 0)});
}

// Stores each progress call as "direction position/total text", with " *" added when finished, and
// each error as a direction and status pair; in these tests direction 0 is reading and 1 is
// writing.
class RecordingObserver : public IMBDFObserver {
public:
    void onProgress(int direction, std::uint32_t position, std::uint32_t total, const char*,
                    const char* text, bool finished) override {
        texts.push_back(std::to_string(direction) + " " + std::to_string(position) + "/" +
                        std::to_string(total) + " " + text + (finished ? " *" : ""));
    }
    void onError(int direction, const char*, Tavo::Status code) override {
        errors.emplace_back(direction, code);
    }
    std::vector<std::string> texts;
    std::vector<std::pair<int, Tavo::Status>> errors;
};

class MBDFReadWriteTest : public MBDFTestFiles {};

} // namespace

TEST_F(MBDFReadWriteTest, WritesTheGoldenBytesOfASmallFile) {
    MBDF file;
    createPreset(file);
    addGeneric(file, "#X", bytesOf("abc"), {});
    ASSERT_EQ(file.write(path("small.kz16preset").c_str()), 0);
    EXPECT_EQ(contentOf(path("small.kz16preset")), goldenFile());
    // write must not leave its temporary file behind after a successful write.
    EXPECT_FALSE(std::filesystem::exists(path("small.kz16preset.tmp")));

    MBDF back;
    ASSERT_EQ(back.read(createFile("golden", goldenFile()).c_str()), 0);
    EXPECT_TRUE(back.validate());
    EXPECT_TRUE(back.isModel("KZ16"));
    // isModel compares the whole model name rather than a prefix, and a null name does not match.
    EXPECT_FALSE(back.isModel("KZ1"));
    EXPECT_FALSE(back.isModel(nullptr));
    EXPECT_EQ(back.topBlock().name(), "Preset");
    EXPECT_EQ(back.topBlock().version(), 1u);
    ASSERT_NE(back.uuid(), nullptr);
    EXPECT_TRUE(std::equal(Uuid.begin(), Uuid.end(), back.uuid()));
    ASSERT_EQ(back.blockCount(), 1u);
    EXPECT_EQ(back.blockAt(back.blocksBegin()).tag(), "#X");
    // blockAt on the end iterator returns a null block instead of a data block.
    EXPECT_TRUE(back.blockAt(back.blocksEnd()).isNull());
}

// Every mix of block count and part sizes must round-trip, including empty parts and sizes that
// need 1 to 3 bytes of padding.
TEST_F(MBDFReadWriteTest, RoundTripsBlocksOfEverySizeAndCount) {
    for (std::size_t count : {0u, 1u, 3u}) {
        for (std::uint32_t size1 : {0u, 1u, 4u, 5u, 1023u}) {
            for (std::uint32_t size2 : {0u, 3u, 4u, 4097u}) {
                MBDF file;
                createPreset(file);
                for (std::size_t i = 0; i < count; ++i)
                    addGeneric(file, "#BLOCK", patternBytes(size1, i + 1),
                               patternBytes(size2, i + 9));
                const std::string p = path("grid.kz16");
                ASSERT_EQ(file.write(p.c_str()), 0);
                // Top header, top part and end header are 36 bytes each, and each block adds a
                // 36-byte header plus both parts rounded up to 4. For count 3, size1 5 and size2
                // 4097 that gives 108 + 3 * (36 + 8 + 4100) = 12540.
                const std::uint64_t expected =
                    36 + 36 + 36 + count * (36 + (size1 + 3) / 4 * 4 + (size2 + 3) / 4 * 4);
                EXPECT_EQ(std::filesystem::file_size(p), expected);

                MBDF back;
                ASSERT_EQ(back.read(p.c_str()), 0) << count << " " << size1 << " " << size2;
                ASSERT_EQ(back.blockCount(), count);
                std::size_t i = 0;
                for (auto it = back.blocksBegin(); it != back.blocksEnd(); ++it, ++i) {
                    const MBDFAbstractBlock& block = **it;
                    EXPECT_EQ(block.part1Size(), size1);
                    EXPECT_EQ(block.part2Size(), size2);
                    const Bytes one = patternBytes(size1, i + 1), two = patternBytes(size2, i + 9);
                    // Empty parts are checked by size only.
                    EXPECT_TRUE(size1 == 0 ||
                                std::equal(one.begin(), one.end(), block.part1Data()));
                    EXPECT_TRUE(size2 == 0 ||
                                std::equal(two.begin(), two.end(), block.part2Data()));
                }
            }
        }
    }
}

// Handing over a unique_ptr appends that very object, not a copy, after the blocks already
// present. A null pointer is refused with Failure and adds nothing.
TEST_F(MBDFReadWriteTest, ABlockHandedOverIsAppendedItselfAndWrittenInOrder) {
    MBDF file;
    createPreset(file);
    addGeneric(file, "#FIRST", patternBytes(5), {});
    auto block = std::make_unique<MBDFAbstractBlock>();
    // An odd size of 70001 bytes needs 3 bytes of padding when written.
    const Bytes part2 = patternBytes(70001, 3);
    ASSERT_EQ(block->setTag("#SECOND"), 0);
    ASSERT_EQ(block->setPart2(part2.data(), std::uint32_t(part2.size())), 0);
    const MBDFAbstractBlock* handedOver = block.get();
    ASSERT_EQ(file.addBlock(std::move(block)), 0);
    EXPECT_EQ(file.addBlock(std::unique_ptr<MBDFAbstractBlock>()), MBDFStatus::Failure);
    ASSERT_EQ(file.blockCount(), 2u);
    EXPECT_EQ(&file.blockAt(std::next(file.blocksBegin())), handedOver);

    const std::string p = path("handed.kz16");
    ASSERT_EQ(file.write(p.c_str()), 0);
    MBDF back;
    ASSERT_EQ(back.read(p.c_str()), 0);
    ASSERT_EQ(back.blockCount(), 2u);
    EXPECT_EQ(back.blockAt(back.blocksBegin()).tag(), "#FIRST");
    const MBDFAbstractBlock& second = back.blockAt(std::next(back.blocksBegin()));
    EXPECT_EQ(second.tag(), "#SECOND");
    ASSERT_EQ(second.part2Size(), part2.size());
    EXPECT_TRUE(std::equal(part2.begin(), part2.end(), second.part2Data()));
}

// readFromMemory on a written file's bytes must give the same header and part 2 as reading the
// file from disk, and it leaves lastPath empty. Every shorter prefix must fail.
TEST_F(MBDFReadWriteTest, AnImageInMemoryReadsAsItsFileAndEveryTruncationIsRejected) {
    MBDF file;
    createPreset(file);
    addGeneric(file, "#BLOCK", patternBytes(9), patternBytes(40000, 2));
    const std::string p = path("image.kz16");
    ASSERT_EQ(file.write(p.c_str()), 0);
    const Bytes image = contentOf(p);

    MBDF fromDisk, fromMemory;
    ASSERT_EQ(fromDisk.read(p.c_str()), 0);
    ASSERT_EQ(fromMemory.readFromMemory(image), 0);
    EXPECT_TRUE(fromMemory.lastPath().empty());
    ASSERT_EQ(fromMemory.blockCount(), 1u);
    const MBDFAbstractBlock& disk = fromDisk.blockAt(fromDisk.blocksBegin());
    const MBDFAbstractBlock& memory = fromMemory.blockAt(fromMemory.blocksBegin());
    EXPECT_EQ(memory.header(), disk.header());
    EXPECT_TRUE(
        std::equal(disk.part2Data(), disk.part2Data() + disk.part2Size(true), memory.part2Data()));
    EXPECT_TRUE(std::equal(fromMemory.uuid(), fromMemory.uuid() + 16, Uuid.begin()));

    for (std::size_t cut : {std::size_t{0}, std::size_t{20}, std::size_t{100}, image.size() - 1})
        EXPECT_NE(MBDF().readFromMemory(std::span(image).first(cut)), 0) << cut;
}

// Every prefix of the 148-byte golden file, from empty up to one byte short, must fail with
// FormatError, so the end block is required.
TEST_F(MBDFReadWriteTest, RejectsEveryTruncationOfAFile) {
    const Bytes golden = goldenFile();
    for (std::size_t length = 0; length < golden.size(); ++length) {
        const std::string p = createFile("cut", Bytes(golden.begin(), golden.begin() + length));
        MBDF file;
        EXPECT_EQ(file.read(p.c_str()), MBDFStatus::FormatError) << length;
    }
}

TEST_F(MBDFReadWriteTest, RejectsMalformedFilesWithAStatus) {
    const Bytes golden = goldenFile();
    // The first 72 bytes are the top block's header and part.
    const Bytes top(golden.begin(), golden.begin() + 72);
    const Bytes end = header("#END", 0, 0);
    struct Row {
        const char* what;
        Bytes bytes;
        Tavo::Status result;
    };
    Bytes badMagic = golden;
    badMagic[1] = 'X';
    Bytes badEnd = golden;
    // Byte 30 of the last header lies inside the big-endian part 2 size at 28, so #END claims a
    // 256-byte part 2.
    badEnd[golden.size() - 36 + 30] = 1; // "#END" with a part-2 size
    const Row rows[] = {
        {"bad magic", badMagic, MBDFStatus::FormatError},
        {"no end block", top, MBDFStatus::FormatError},
        {"zero identifier", concat({top, header("", 0, 0), end}), MBDFStatus::FormatError},
        {"part beyond the file", concat({top, header("#X", 400, 0), end}), MBDFStatus::FormatError},
        {"skipped part beyond the file", concat({top, header("#X", 0, 0xFFFFFF00u), end}),
         MBDFStatus::FormatError},
        {"over the size limit", concat({top, header("#X", 10485761, 0), end}),
         MBDFStatus::FormatError},
        {"sizes that wrap", concat({top, header("#X", 0xFFFFFFFFu, 0xFFFFFFFFu), end}),
         MBDFStatus::FormatError},
        {"end block with a part", badEnd, MBDFStatus::FormatError},
    };
    // Each malformed file must also be reported to the observer exactly once, as direction 0 with
    // the same status that read returns.
    for (const Row& row : rows) {
        MBDF file;
        RecordingObserver observer;
        EXPECT_EQ(file.read(createFile("bad", row.bytes).c_str(), true, nullptr, &observer),
                  row.result)
            << row.what;
        ASSERT_EQ(observer.errors.size(), 1u) << row.what;
        EXPECT_EQ(observer.errors[0], std::make_pair(0, row.result));
    }
    MBDF file;
    // A missing path gives IoError, while a null path gives Failure without touching the disk.
    EXPECT_EQ(file.read(path("missing").c_str()), MBDFStatus::IoError);
    EXPECT_EQ(file.read(nullptr), MBDFStatus::Failure);
}

// The limit is 10 MiB (10485760 bytes) for part 1 plus any loaded part 2; here a part 1 of
// 10485752 bytes and a part 2 of 8 bytes hit it exactly.
TEST_F(MBDFReadWriteTest, TheSizeLimitCountsPart2OnlyWhenItIsLoaded) {
    const Bytes golden = goldenFile();
    const Bytes top(golden.begin(), golden.begin() + 72);
    Bytes atLimit =
        concat({top, header("#X", 10485760 - 8, 8), Bytes(10485760, 0x5A), header("#END", 0, 0)});
    const std::string p = createFile("limit", atLimit);
    MBDF file;
    EXPECT_EQ(file.read(p.c_str()), 0);
    // Byte 72 + 31 is the low byte of the part 2 size, so part 2 grows to 9 bytes, padded to 12.
    // The inserted zeros keep the end header aligned, and the total of 10485761 is one over the
    // limit.
    atLimit[72 + 31] = 9; // part 2 one byte larger, padded by 4 more bytes
    atLimit.insert(atLimit.end() - 36, {0, 0, 0, 0});
    const std::string over = createFile("over", atLimit);
    EXPECT_EQ(file.read(over.c_str()), MBDFStatus::FormatError);
    // With loadPart2 false the same file reads, because a skipped part 2 is not counted, and the
    // block stays unloaded.
    EXPECT_EQ(file.read(over.c_str(), false), 0);
    ASSERT_EQ(file.blockCount(), 1u);
    EXPECT_FALSE(file.blockAt(file.blocksBegin()).isPart2Loaded());
}

// Reading stops at #END, so trailing bytes do not affect the block count.
TEST_F(MBDFReadWriteTest, BytesAfterTheEndBlockAreIgnored) {
    Bytes bytes = goldenFile();
    bytes.insert(bytes.end(), {'j', 'u', 'n', 'k', 0, 0});
    MBDF file;
    ASSERT_EQ(file.read(createFile("tail", bytes).c_str()), 0);
    EXPECT_EQ(file.blockCount(), 1u);
}

// Only identifiers with a registered factory come back as their typed class. The console data
// factory is registered here and the file info one is not, so the info block comes back generic
// but can still be made typed with assign.
TEST_F(MBDFReadWriteTest, OnlyRegisteredIdentifiersComeOutTyped) {
    MBDFConsoleDataBlock::registerFactory();
    MBDF file;
    createPreset(file);
    MBDFConsoleDataBlock scene;
    const Bytes image = patternBytes(40);
    ASSERT_EQ(scene.setConsoleData("Title", "Note", "20260101", "120000",
                                   "00112233-4455-6677-8899-aabbccddeeff", image.data(), 40),
              0);
    ASSERT_EQ(file.addBlock(scene), 0);
    ASSERT_EQ(scene.setName("named"), 0); // a 12-character tag with a name is not found by it
    ASSERT_EQ(file.addBlock(scene), 0);
    MBDFFileInfoBlock info;
    ASSERT_EQ(info.setInfo("20260101", "120000", "file.kz16", false, true), 0);
    ASSERT_EQ(file.addBlock(info), 0);
    addGeneric(file, "#UNKNOWN BLOCK ID", bytesOf("?"), {});
    ASSERT_EQ(file.write(path("typed.kz16").c_str()), 0);

    MBDF back;
    ASSERT_EQ(back.read(path("typed.kz16").c_str()), 0);
    ASSERT_EQ(back.blockCount(), 4u);
    auto it = back.blocksBegin();
    EXPECT_EQ(typeid(**it++), typeid(MBDFConsoleDataBlock));
    EXPECT_EQ(typeid(**it++), typeid(MBDFAbstractBlock));
    const MBDFAbstractBlock& generic = **it++;
    EXPECT_EQ(typeid(generic), typeid(MBDFAbstractBlock));
    EXPECT_EQ(typeid(**it), typeid(MBDFAbstractBlock));
    MBDFFileInfoBlock typed;
    ASSERT_EQ(typed.assign(generic), 0);
    EXPECT_TRUE(typed.isValid());
    EXPECT_EQ(typed.comment(), "file.kz16");
    // Registering with no identifier and no factory is refused.
    EXPECT_EQ(MBDF::registerBlockFactory(nullptr, nullptr), MBDFStatus::Failure);
}

TEST_F(MBDFReadWriteTest, ReportsProgressWithTheFixedTexts) {
    MBDF file;
    createPreset(file);
    addGeneric(file, "#X", bytesOf("abc"), {});
    RecordingObserver written;
    ASSERT_EQ(file.write(path("p.kz16").c_str(), nullptr, &written), 0);
    // Writing counts steps rather than bytes: top, data blocks, end, giving a total of 3 for a
    // single data block.
    EXPECT_THAT(written.texts,
                ElementsAre("1 0/3 Writing top block...", "1 1/3 Writing data blocks...",
                            "1 2/3 Writing end block...", "1 3/3 Finshed. *"));
    RecordingObserver read;
    ASSERT_EQ(file.read(path("p.kz16").c_str(), true, nullptr, &read), 0);
    // Reading reports byte offsets out of the 148-byte file: 72 after the top block, 112 after
    // #X's 36-byte header and 4-byte padded part, and 148 at the end.
    EXPECT_THAT(read.texts,
                ElementsAre("0 0/148 Reading top block...", "0 72/148 Reading data blocks...",
                            "0 112/148 Reading data blocks...", "0 112/148 Reading end block...",
                            "0 148/148 Finished. *"));
    EXPECT_TRUE(read.errors.empty());
}

// An abort flag that is already set stops write at once, and write still returns 0. The single
// report has a total of 2, which is top plus end for a container with no data blocks. The old file
// is kept and no temporary is left, and a read with the flag set also returns 0 and yields no
// blocks.
TEST_F(MBDFReadWriteTest, AnAbortedWriteLeavesTheOldFile) {
    const std::string p = createFile("keep.kz16", goldenFile());
    MBDF file;
    createPreset(file);
    const std::atomic_bool abort{true};
    RecordingObserver observer;
    EXPECT_EQ(file.write(p.c_str(), &abort, &observer), 0);
    EXPECT_THAT(observer.texts, ElementsAre("1 0/2 Aborted. *"));
    EXPECT_EQ(contentOf(p), goldenFile());
    EXPECT_FALSE(std::filesystem::exists(p + ".tmp"));
    EXPECT_EQ(file.read(p.c_str(), true, &abort), 0);
    EXPECT_EQ(file.blockCount(), 0u);
}

TEST_F(MBDFReadWriteTest, AFailedWriteLeavesTheOldFileAndNoTemporary) {
    const std::string p = createFile("keep.kz16", goldenFile());
    MBDF file;
    // Part 2 is left unloaded, so the container keeps reading from this file when it writes.
    ASSERT_EQ(file.read(p.c_str(), false), 0);
    addGeneric(file, "#BIG", {}, patternBytes(10));
    // #BIG's part 2 now exists neither in memory nor in any file, so write fails with IoError
    // during the data blocks, while the old file must stay intact.
    file.blockAt(std::prev(file.blocksEnd())).releasePart2();
    RecordingObserver observer;
    EXPECT_EQ(file.write(p.c_str(), nullptr, &observer), MBDFStatus::IoError);
    EXPECT_EQ(observer.errors.at(0), std::make_pair(1, MBDFStatus::IoError));
    EXPECT_EQ(contentOf(p), goldenFile());
    EXPECT_FALSE(std::filesystem::exists(p + ".tmp"));
}

TEST_F(MBDFReadWriteTest, AReadOnlyFileOrADirectoryIsNotReplaced) {
    const std::string p = createFile("locked.kz16", goldenFile());
    // Only the write bits are removed, so the file can still be read and compared afterwards.
    std::filesystem::permissions(p,
                                 std::filesystem::perms::owner_write |
                                     std::filesystem::perms::group_write |
                                     std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    MBDF file;
    createPreset(file);
    EXPECT_EQ(file.write(p.c_str()), MBDFStatus::IoError);
    EXPECT_EQ(contentOf(p), goldenFile());
    std::filesystem::create_directory(path("folder.kz16"));
    EXPECT_EQ(file.write(path("folder.kz16").c_str()), MBDFStatus::IoError);
    EXPECT_TRUE(std::filesystem::is_directory(path("folder.kz16")));
}

// A container that was never created does not validate, and write refuses it with Failure before
// creating the target. create requires a non-null uuid of exactly 16 bytes, whereas
// MBDFTopBlock::setup accepts a shorter one.
TEST_F(MBDFReadWriteTest, AnInvalidContainerIsRefusedBeforeTheFileIsTouched) {
    MBDF file;
    EXPECT_FALSE(file.validate());
    EXPECT_EQ(file.write(path("never.kz16").c_str()), MBDFStatus::Failure);
    EXPECT_FALSE(std::filesystem::exists(path("never.kz16")));
    createPreset(file);
    EXPECT_EQ(file.write(nullptr), MBDFStatus::Failure);
    EXPECT_EQ(file.create("Preset", "KZ16", 1, Uuid.data(), 17), MBDFStatus::Failure);
    EXPECT_EQ(file.create("Preset", "KZ16", 1, nullptr, 16), MBDFStatus::Failure);
}

TEST_F(MBDFReadWriteTest, ReloadSkipsEveryPart2) {
    MBDF file;
    createPreset(file);
    addGeneric(file, "#X", bytesOf("abc"), patternBytes(100));
    ASSERT_EQ(file.write(path("r.kz16").c_str()), 0);
    // After write, reload reads the written file back with every part 2 left unloaded but sized. A
    // later write to a new path therefore has no part 2 bytes to copy and fails with IoError.
    ASSERT_EQ(file.reload(), 0);
    ASSERT_EQ(file.blockCount(), 1u);
    const MBDFAbstractBlock& block = file.blockAt(file.blocksBegin());
    EXPECT_EQ(block.part2Size(), 100u);
    EXPECT_EQ(block.part2Data(), nullptr);
    EXPECT_FALSE(block.isPart2Loaded());
    EXPECT_EQ(file.write(path("r2.kz16").c_str()), MBDFStatus::IoError);
}

// For every input, read and readFromMemory must agree on status, validity, block count, block
// types, headers and part 2 loading. The inputs are a written file with a typed block, the
// malformed images from above, trailing bytes and many truncations.
TEST_F(MBDFReadWriteTest, ReadsBytesInMemoryAsTheFileHoldingThem) {
    MBDF typed;
    createPreset(typed);
    MBDFFileInfoBlock info;
    ASSERT_EQ(info.setInfo("20260102", "030405", "comment", true, false), 0);
    ASSERT_EQ(typed.addBlock(info), 0);
    addGeneric(typed, "#BLOCK", patternBytes(5), patternBytes(4097, 3));
    ASSERT_EQ(typed.write(path("typed.kz16").c_str()), 0);
    const Bytes golden = goldenFile();
    const Bytes top(golden.begin(), golden.begin() + 72);
    const Bytes end = header("#END", 0, 0);

    std::vector<Bytes> inputs = {
        contentOf(path("typed.kz16")),
        concat({top, header("#X", 400, 0), end}),
        concat({top, header("#X", 0, 0xFFFFFF00u), end}),
        concat({top, header("#X", 0xFFFFFFFFu, 0xFFFFFFFFu), end}),
        concat({golden, bytesOf("after the end")}),
    };
    // Cut inside every block's header and parts.
    for (std::size_t length = 0; length < inputs[0].size(); length += length < 300 ? 11 : 401)
        inputs.emplace_back(inputs[0].begin(), inputs[0].begin() + length);
    // Prefix lengths step by 11 below 300 bytes and by 401 after that, so cuts inside the first
    // headers are dense.
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const std::string p = createFile("input", inputs[i]);
        for (bool loadPart2 : {false, true}) {
            MBDF fromFile, fromMemory;
            EXPECT_EQ(fromMemory.readFromMemory(inputs[i], loadPart2),
                      fromFile.read(p.c_str(), loadPart2))
                << i;
            EXPECT_EQ(fromMemory.validate(), fromFile.validate()) << i;
            EXPECT_TRUE(fromMemory.lastPath().empty());
            ASSERT_EQ(fromMemory.blockCount(), fromFile.blockCount()) << i;
            for (auto a = fromMemory.blocksBegin(), b = fromFile.blocksBegin();
                 a != fromMemory.blocksEnd(); ++a, ++b) {
                EXPECT_EQ(typeid(**a), typeid(**b)) << i;
                EXPECT_EQ((*a)->header(), (*b)->header()) << i;
                EXPECT_EQ((*a)->isPart2Loaded(), (*b)->isPart2Loaded()) << i;
                const auto size2 = static_cast<std::size_t>((*a)->part2Size(true));
                // An unloaded part 2 has a null data pointer and is skipped; otherwise the loaded
                // bytes must match, including padding.
                EXPECT_TRUE(
                    !(*a)->part2Data() ||
                    std::equal((*a)->part2Data(), (*a)->part2Data() + size2, (*b)->part2Data()))
                    << i;
            }
        }
    }
}
