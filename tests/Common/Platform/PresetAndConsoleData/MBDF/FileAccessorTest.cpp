/*
 * Tests FileAccessor, which reads and writes a file on disk, or reads a byte range in memory
 * opened with openImage, through one set of calls: open, read, write, seek, tell and close. Calls
 * on a closed accessor and a second open on an open one return MBDFStatus::FormatError. seek takes
 * an origin, 0 for the start, 1 for the current position or 2 for the end, followed by an offset.
 * A read-only file is read through a window of kWindowSize bytes, and reads across and beyond
 * window edges, seeks and reads past the end must behave like an unbuffered file. The memory form
 * is checked step by step against a real file holding the same bytes.
 */
#include "FILECACHE/FileAccessor.h"
#include "FILECACHE/MBDFStatus.h"

#include "MBDFTestFiles.h"

#include <algorithm>
#include <filesystem>

using namespace FILECACHE;

// The fixture supplies the file helpers used below, such as path, createFile, patternBytes and
// bytesOf.
class FileAccessorTest : public MBDFTestFiles {};

TEST_F(FileAccessorTest, OpenModesAndStateCodes) {
    FileAccessor file;
    // done starts non-zero, so the check after the refused read shows it was reset to 0.
    std::uint32_t done = 7;
    std::uint8_t byte = 0;
    EXPECT_EQ(file.read(&byte, 1, done), MBDFStatus::FormatError);
    EXPECT_EQ(done, 0u);
    EXPECT_EQ(file.write(&byte, 1, done), MBDFStatus::FormatError);
    EXPECT_EQ(file.seek(0, 0), MBDFStatus::FormatError);
    EXPECT_EQ(file.position(), 0u);
    EXPECT_EQ(file.open(nullptr, FileAccessor::ReadOnly), FSW_E_BAD_ARGUMENT);
    // Mode 4 is not one of the accepted open modes.
    EXPECT_EQ(file.open(path("a").c_str(), 4), FSW_E_BAD_ARGUMENT);
    EXPECT_EQ(file.open(path("a").c_str(), FileAccessor::ReadOnly), FSW_E_NOT_FOUND);
    EXPECT_EQ(file.open(path("a").c_str(), FileAccessor::OpenExisting), FSW_E_NOT_FOUND);
    EXPECT_FALSE(file.isOpen());

    ASSERT_EQ(file.open(path("a").c_str(), FileAccessor::CreateAlways), 0);
    // Opening an accessor that is already open is refused, and the first file stays open for the
    // writes that follow.
    EXPECT_EQ(file.open(path("a").c_str(), FileAccessor::CreateAlways), MBDFStatus::FormatError);
    const std::uint8_t bytes[] = {1, 2, 3, 4, 5};
    ASSERT_EQ(file.write(bytes, 5, done), 0);
    EXPECT_EQ(file.position(), 5u);
    // Origin 3 is invalid; origin 0 with offset 1 then puts the position on the second written
    // byte, 2.
    EXPECT_EQ(file.seek(3, 0), FSW_E_BAD_ARGUMENT);
    ASSERT_EQ(file.seek(0, 1), 0);
    ASSERT_EQ(file.read(&byte, 1, done), 0);
    EXPECT_EQ(byte, 2);
    // Origin 2 with offset 0 is the end, where a one-byte read returns FSW_END_OF_FILE with
    // nothing read.
    ASSERT_EQ(file.seek(2, 0), 0);
    EXPECT_EQ(file.read(&byte, 1, done), FSW_END_OF_FILE);
    EXPECT_EQ(done, 0u);
    ASSERT_EQ(file.close(), 0);
    EXPECT_EQ(FileAccessor::fileSize(path("a").c_str()), 5u);
    // A missing file reports size 0 rather than an error.
    EXPECT_EQ(FileAccessor::fileSize(path("missing").c_str()), 0u);

    // OpenAlways opens the existing file at position 0.
    ASSERT_EQ(file.open(path("a").c_str(), FileAccessor::OpenAlways), 0);
    EXPECT_EQ(file.position(), 0u);
}

TEST_F(FileAccessorTest, AttributesAndDirectories) {
    createFile("f", bytesOf("x"));
    // The outputs start true, so the checks show that each one is written.
    bool readOnly = true, hidden = true, flag40 = true, directory = true;
    ASSERT_EQ(FileAccessor::attributes(path("f").c_str(), readOnly, hidden, flag40, directory), 0);
    EXPECT_FALSE(readOnly || hidden || flag40 || directory);
    ASSERT_EQ(FileAccessor::setAttributes(path("f").c_str(), true, false, false), 0);
    ASSERT_EQ(FileAccessor::attributes(path("f").c_str(), readOnly, hidden, flag40, directory), 0);
    EXPECT_TRUE(readOnly);
    // A null path is refused and still resets readOnly, which was true before the call.
    EXPECT_EQ(FileAccessor::attributes(nullptr, readOnly, hidden, flag40, directory),
              FSW_E_BAD_ARGUMENT);
    EXPECT_FALSE(readOnly);

    // Nested directories are made in one call; repeating it returns FSW_ALREADY_EXISTED rather
    // than 0.
    ASSERT_EQ(FileAccessor::makeDirectories(path("d/e").c_str()), 0);
    EXPECT_EQ(FileAccessor::makeDirectories(path("d/e").c_str()), FSW_ALREADY_EXISTED);
    ASSERT_EQ(FileAccessor::attributes(path("d/e").c_str(), readOnly, hidden, flag40, directory),
              0);
    EXPECT_TRUE(directory);
}

// A read-only file is read through a window: reads of every size across its edges, seeks
// back, forward and from the end, and reads past the end give the file's bytes as an
// unbuffered file gives them.
TEST_F(FileAccessorTest, ReadOnlyReadsSeeksAndTellsMatchTheFile) {
    const std::uint32_t window = FileAccessor::kWindowSize;
    // Three windows plus 123 bytes, so reads cross several window edges and the file ends partway
    // into a window.
    const Bytes content = patternBytes(3 * window + 123);
    createFile("w", content);
    FileAccessor file;
    ASSERT_EQ(file.open(path("w").c_str(), FileAccessor::ReadOnly), 0);
    std::uint32_t position = 0;
    // Reads count bytes into a buffer one byte longer, prefilled with 0xEE, and checks the bytes
    // read, the untouched byte after them, the count and the new position; expected is count
    // clamped to what remains from position, and 0 once position is at or past the end.
    auto expectRead = [&](std::uint32_t count) {
        Bytes got(count + 1, 0xEE);
        std::uint32_t done = 0;
        const std::uint32_t expected = std::min<std::uint32_t>(
            count, std::uint32_t(content.size()) -
                       std::min<std::uint32_t>(position, std::uint32_t(content.size())));
        // FSW_END_OF_FILE comes only when bytes were asked for and none remain; a zero-byte read
        // returns 0.
        EXPECT_EQ(file.read(got.data(), count, done),
                  count != 0 && expected == 0 ? FSW_END_OF_FILE : 0);
        ASSERT_EQ(done, expected) << "at " << position << " reading " << count;
        EXPECT_TRUE(std::equal(got.begin(), got.begin() + done, content.begin() + position));
        EXPECT_EQ(got[done], 0xEE);
        position += done;
        EXPECT_EQ(file.position(), position);
    };
    // The position goes to 36, then window - 4, then window + 6 after crossing the edge, then 2 ×
    // window + 11.
    expectRead(36);
    expectRead(window - 40);
    expectRead(10);         // across the window's end
    expectRead(window + 5); // beyond what a window holds
    expectRead(0);
    ASSERT_EQ(file.seek(0, 7), 0);
    position = 7;
    expectRead(3);
    // From 7 + 3 = 10, moving back 5 gives 5, and 2 × window bytes are then read from there.
    ASSERT_EQ(file.seek(1, -5), 0);
    position -= 5;
    expectRead(2 * window);
    // Offset -100 from the end; the 1000-byte read then gets only those 100 bytes, and the next
    // read meets the end.
    ASSERT_EQ(file.seek(2, -100), 0);
    position = std::uint32_t(content.size()) - 100;
    EXPECT_EQ(file.position(), position);
    expectRead(1000); // stops at the end
    expectRead(1);
    ASSERT_EQ(file.seek(2, 50), 0); // beyond the end, as a file allows
    position = std::uint32_t(content.size()) + 50;
    EXPECT_EQ(file.position(), position);
    expectRead(4);

    ASSERT_EQ(file.seek(0, 20), 0);
    // 20 - 21 would be -1, so the seek is refused.
    EXPECT_NE(file.seek(1, -21), 0); // before the start: refused, the position stays
    EXPECT_EQ(file.position(), 20u);
    position = 20;
    expectRead(8);
    std::uint32_t done = 1;
    // Writing through a read-only open fails, and the close still succeeds.
    EXPECT_TRUE(Tavo::failed(file.write(content.data(), 1, done)));
    EXPECT_EQ(file.close(), 0);
}

TEST_F(FileAccessorTest, AnImageReadsAndSeeksAsAFileAndRefusesWrites) {
    const Bytes content = patternBytes(100);
    FileAccessor image;
    // A null image that claims a length is refused; a null image of length 0 opens, as the last
    // test shows.
    EXPECT_EQ(image.openImage(nullptr, 1), FSW_E_BAD_ARGUMENT);
    EXPECT_FALSE(image.isOpen());
    ASSERT_EQ(image.openImage(content.data(), 100), 0);
    EXPECT_TRUE(image.isOpen());
    EXPECT_EQ(image.openImage(content.data(), 100), MBDFStatus::FormatError);
    Bytes got(60);
    std::uint32_t done = 0;
    // -60 from the end of 100 bytes is position 40, so the 60 bytes read are bytes 40 to 99.
    ASSERT_EQ(image.seek(2, -60), 0);
    ASSERT_EQ(image.read(got.data(), 60, done), 0);
    EXPECT_EQ(done, 60u);
    EXPECT_TRUE(std::equal(got.begin(), got.end(), content.begin() + 40));
    EXPECT_EQ(image.read(got.data(), 1, done), FSW_END_OF_FILE);
    EXPECT_EQ(image.position(), 100u);
    // A seek before the start is refused, and the position stays 100.
    EXPECT_NE(image.seek(0, -1), 0);
    EXPECT_EQ(image.position(), 100u);
    // Writing to an image fails.
    EXPECT_TRUE(Tavo::failed(image.write(content.data(), 1, done)));
    EXPECT_EQ(image.close(), 0);
    EXPECT_FALSE(image.isOpen());
}

TEST_F(FileAccessorTest, BytesInMemoryReadAsAReadOnlyFileOfThem) {
    const Bytes bytes = patternBytes(10);
    const std::string p = createFile("ten", bytes);
    FileAccessor file, memory;
    ASSERT_EQ(file.open(p.c_str(), FileAccessor::ReadOnly), 0);
    ASSERT_EQ(memory.openImage(bytes.data(), std::uint32_t(bytes.size())), 0);
    // A second openImage, or an open on an accessor already holding an image, is refused, and the
    // image stays open.
    EXPECT_EQ(memory.openImage(bytes.data(), std::uint32_t(bytes.size())), MBDFStatus::FormatError);
    EXPECT_EQ(memory.open(p.c_str(), FileAccessor::ReadOnly), MBDFStatus::FormatError);
    EXPECT_TRUE(memory.isOpen());

    // The same steps on both, each with every result and the position after it.
    struct Step {
        char what; // r read, s seek
        std::uint32_t originOrCount;
        std::int32_t offset;
    };
    // On 10 bytes the steps leave the position at 4, 4, 7, 10, 10, 8, 10, 20, 20, 20 (the seek
    // before the start is refused), 15, 15, 4, 10, 10 (refused), 10 (origin 3 refused), 10 and 10,
    // which covers reads past the end and refused seeks.
    const Step steps[] = {{'r', 4, 0},  {'r', 0, 0},  {'s', 1, 3},   {'r', 8, 0},  {'r', 1, 0},
                          {'s', 2, -2}, {'r', 4, 0},  {'s', 0, 20},  {'r', 2, 0},  {'s', 1, -30},
                          {'s', 2, 5},  {'r', 1, 0},  {'s', 1, -11}, {'r', 10, 0}, {'s', 0, -1},
                          {'s', 3, 0},  {'s', 0, 10}, {'r', 1, 0}};
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const Step& step = steps[i];
        if (step.what == 'r') {
            Bytes fromFile(step.originOrCount + 1, 0xEE), fromMemory(fromFile);
            // The done counts start different, so their equality shows that both calls set them.
            std::uint32_t doneFile = 7, doneMemory = 9;
            EXPECT_EQ(memory.read(fromMemory.data(), step.originOrCount, doneMemory),
                      file.read(fromFile.data(), step.originOrCount, doneFile))
                << i;
            EXPECT_EQ(doneMemory, doneFile) << i;
            EXPECT_EQ(fromMemory, fromFile) << i;
        } else {
            EXPECT_EQ(memory.seek(step.originOrCount, step.offset),
                      file.seek(step.originOrCount, step.offset))
                << i;
        }
        // tell is checked the same way, from different starting values.
        std::uint32_t atFile = 1, atMemory = 2;
        EXPECT_EQ(memory.tell(atMemory), file.tell(atFile)) << i;
        EXPECT_EQ(atMemory, atFile) << i;
    }
    std::uint32_t done = 5;
    EXPECT_EQ(memory.read(nullptr, 1, done), FSW_E_BAD_ARGUMENT);
    // Writing to memory fails the same way as writing to the read-only file, and it leaves done at
    // 0.
    EXPECT_EQ(memory.write(bytes.data(), 1, done), file.write(bytes.data(), 1, done));
    EXPECT_EQ(done, 0u);
    EXPECT_EQ(memory.write(nullptr, 1, done), FSW_E_BAD_ARGUMENT);
    EXPECT_EQ(memory.close(), 0);
    EXPECT_FALSE(memory.isOpen());
    EXPECT_EQ(memory.read(&done, 1, done), MBDFStatus::FormatError);
    EXPECT_EQ(memory.close(), MBDFStatus::FormatError);
    // A null image of length 0 opens as an empty file, where any read is at the end.
    ASSERT_EQ(memory.openImage(nullptr, 0), 0);
    EXPECT_EQ(memory.read(&done, 4, done), FSW_END_OF_FILE);
}
