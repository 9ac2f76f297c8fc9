/*
 * Tests the fsw handle API: the open rules for combinations of access and creation flags, sharing
 * between handles on one file, whole reads and writes, seeking, and the limit on 32-bit sizes. The
 * fixture records each handle its open helper returns and closes them all in TearDown before the
 * temporary directory goes, so handles a test leaves open are still closed. Handles here are POSIX
 * descriptors, as one test reads a pipe end through fsw_read and another duplicates a handle with
 * dup.
 */
#include "fsw/fsw.h"

#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

class FileHandle : public TempDirectory {
protected:
    // Opens and keeps the handle for closing at the end of the test.
    Tavo::Status open(const std::string& p, std::uint32_t flags) {
        // Preset to a value that is not invalid, so the check below catches a failed open that
        // leaves the output untouched.
        fsw_handle handle = 12345;
        const Tavo::Status status = fsw_open(&handle, p.c_str(), flags);
        // A valid handle must come back exactly when the status is FSW_OK.
        EXPECT_EQ(handle != FSW_INVALID_HANDLE, status == FSW_OK);
        if (handle != FSW_INVALID_HANDLE)
            m_Handles.push_back(handle);
        return status;
    }
    fsw_handle last() const { return m_Handles.back(); }

    // Handles are closed before the base TearDown removes the directory. A test that closes a
    // handle itself must pop it from m_Handles first, as ReadAndWriteWholeTransfers does, or it
    // would be closed twice.
    void TearDown() override {
        for (fsw_handle& handle : m_Handles)
            EXPECT_EQ(fsw_close(&handle), FSW_OK);
        TempDirectory::TearDown();
    }

    std::vector<fsw_handle> m_Handles;
};

// Short names keep the flag tables readable.
constexpr std::uint32_t R = FSW_OPEN_READ;
constexpr std::uint32_t W = FSW_OPEN_WRITE;

TEST_F(FileHandle, OpenRules) {
    std::filesystem::create_directory(path("dir"));
    struct Case {
        const char* name;
        std::uint32_t flags;
        bool exists;
        Tavo::Status status;
        const char* contentAfter; // null: no file afterwards
    } cases[] = {
        {"read existing", R | FSW_OPEN_EXISTING, true, FSW_OK, "old"},
        {"read alone opens existing", R, true, FSW_OK, "old"},
        {"read ignores create always", R | FSW_CREATE_ALWAYS, true, FSW_OK, "old"},
        {"read never creates", R | FSW_CREATE_ALWAYS, false, FSW_E_NOT_FOUND, nullptr},
        {"create always truncates", R | W | FSW_CREATE_ALWAYS, true, FSW_OK, ""},
        {"create always creates", R | W | FSW_CREATE_ALWAYS, false, FSW_OK, ""},
        {"open always keeps", W | FSW_OPEN_ALWAYS, true, FSW_OK, "old"},
        {"open always creates", W | FSW_OPEN_ALWAYS, false, FSW_OK, ""},
        {"open existing for writing", R | W | FSW_OPEN_EXISTING, true, FSW_OK, "old"},
        {"write missing existing file", W | FSW_OPEN_EXISTING, false, FSW_E_NOT_FOUND, nullptr},
        {"write without creation rule", W, true, FSW_E_BAD_ARGUMENT, "old"},
        {"no access", FSW_OPEN_EXISTING, true, FSW_E_BAD_ARGUMENT, "old"},
        {"no flags", 0, true, FSW_E_BAD_ARGUMENT, "old"},
    };
    // The rows show these rules: read access alone opens an existing file and never creates or
    // truncates one, even with CREATE_ALWAYS. Write access needs a creation rule: CREATE_ALWAYS
    // truncates to empty, while OPEN_ALWAYS keeps the content. Without an access bit the call is
    // BadArgument and the file stays unchanged.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets its own file name, so earlier rows and the handles they left open cannot
        // interfere.
        const std::string p = path("file" + std::to_string(n++));
        if (c.exists)
            createFile(p.substr(m_Root.string().size() + 1), "old");
        EXPECT_EQ(open(p, c.flags), c.status);
        EXPECT_EQ(std::filesystem::exists(p), c.contentAfter != nullptr);
        if (c.contentAfter) {
            EXPECT_EQ(contentOf(p), c.contentAfter);
        }
    }

    // A directory cannot be opened as a file in either mode and gives ACCESS_DENIED.
    EXPECT_EQ(open(path("dir"), R | FSW_OPEN_EXISTING), FSW_E_ACCESS_DENIED);
    EXPECT_EQ(open(path("dir"), R | W | FSW_OPEN_ALWAYS), FSW_E_ACCESS_DENIED);
    // A missing parent directory gives NOT_FOUND even with CREATE_ALWAYS.
    EXPECT_EQ(open(path("missing/file"), R | W | FSW_CREATE_ALWAYS), FSW_E_NOT_FOUND);
    EXPECT_EQ(open(path("bad\xFF"), R | W | FSW_CREATE_ALWAYS), FSW_E_INVALID_NAME);
    EXPECT_EQ(fsw_open(nullptr, path("file0").c_str(), R), FSW_E_BAD_ARGUMENT);
    fsw_handle handle = 3;
    EXPECT_EQ(fsw_open(&handle, nullptr, R), FSW_E_BAD_ARGUMENT);
}

TEST_F(FileHandle, SharingIsForReadingOnly) {
    struct Case {
        const char* name;
        std::uint32_t first;
        std::uint32_t second;
        Tavo::Status status;
    } cases[] = {
        {"reader and reader", R | FSW_OPEN_EXISTING, R | FSW_OPEN_EXISTING, FSW_OK},
        {"reader and writer", R | FSW_OPEN_EXISTING, W | FSW_OPEN_EXISTING,
         FSW_E_SHARING_VIOLATION},
        {"writer and reader", R | W | FSW_OPEN_EXISTING, R | FSW_OPEN_EXISTING,
         FSW_E_SHARING_VIOLATION},
        {"writer and writer", W | FSW_OPEN_ALWAYS, W | FSW_OPEN_ALWAYS, FSW_E_SHARING_VIOLATION},
        {"reader and truncating writer", R, R | W | FSW_CREATE_ALWAYS, FSW_E_SHARING_VIOLATION},
    };
    // Only two readers may share the file. A writer blocks any second open, and a reader blocks
    // any writing second open, including a truncating CREATE_ALWAYS, which must leave the content
    // intact. Every row reuses one file name, so both handles are closed by the end of each row.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string p = createFile("shared", "content");
        fsw_handle first = FSW_INVALID_HANDLE;
        fsw_handle second = FSW_INVALID_HANDLE;
        ASSERT_EQ(fsw_open(&first, p.c_str(), c.first), FSW_OK);
        EXPECT_EQ(fsw_open(&second, p.c_str(), c.second), c.status);
        EXPECT_EQ(contentOf(p), "content");
        std::uint32_t size = 0;
        // Reading the size by path is also refused while a writer holds the file, but is allowed
        // next to a reader.
        EXPECT_EQ(fsw_get_file_size(&size, p.c_str()),
                  (c.first & W) ? FSW_E_SHARING_VIOLATION : FSW_OK);
        EXPECT_EQ(fsw_close(&first), FSW_OK);
        // A refused open leaves second invalid, so only a successful one is closed.
        if (second != FSW_INVALID_HANDLE) {
            EXPECT_EQ(fsw_close(&second), FSW_OK);
        }
        // Closing gives the file free again.
        EXPECT_EQ(fsw_open(&second, p.c_str(), W | FSW_OPEN_EXISTING), FSW_OK);
        EXPECT_EQ(fsw_close(&second), FSW_OK);
    }
}

TEST_F(FileHandle, ReadAndWriteWholeTransfers) {
    // Each byte is (i * 7) mod 256, so the data read back can be compared byte for byte.
    std::vector<std::uint8_t> data(200000);
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<std::uint8_t>(i * 7);
    const std::string p = path("data");
    ASSERT_EQ(open(p, R | W | FSW_CREATE_ALWAYS), FSW_OK);
    std::uint32_t count = 1;
    // A zero-length write succeeds and sets count to 0, overwriting its preset of 1.
    EXPECT_EQ(fsw_write(data.data(), &count, 0, &m_Handles.back()), FSW_OK);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(fsw_write(data.data(), &count, 200000, &m_Handles.back()), FSW_OK);
    EXPECT_EQ(count, 200000u);

    fsw_handle writer = last();
    m_Handles.pop_back();
    EXPECT_EQ(fsw_close(&writer), FSW_OK);
    // fsw_close resets the handle to FSW_INVALID_HANDLE, so a second close is BadArgument; it was
    // popped from m_Handles first so that TearDown does not close it again.
    EXPECT_EQ(writer, FSW_INVALID_HANDLE);
    EXPECT_EQ(fsw_close(&writer), FSW_E_BAD_ARGUMENT);

    ASSERT_EQ(open(p, R | FSW_OPEN_EXISTING), FSW_OK);
    std::vector<std::uint8_t> back(300000);
    EXPECT_EQ(fsw_read(back.data(), &count, 0, &m_Handles.back()), FSW_OK);
    EXPECT_EQ(count, 0u);
    // Asking for 300000 bytes returns the 200000 that exist, with FSW_OK rather than end of file.
    EXPECT_EQ(fsw_read(back.data(), &count, 300000, &m_Handles.back()), FSW_OK);
    EXPECT_EQ(count, 200000u);
    back.resize(count);
    EXPECT_EQ(back, data);
    count = 99;
    // FSW_END_OF_FILE comes only from a read that transfers nothing, and count is then 0.
    EXPECT_EQ(fsw_read(back.data(), &count, 10, &m_Handles.back()), FSW_END_OF_FILE);
    EXPECT_EQ(count, 0u);
    // Writing through a handle opened for reading alone gives INVALID_HANDLE.
    EXPECT_EQ(fsw_write(back.data(), &count, 10, &m_Handles.back()), FSW_E_INVALID_HANDLE);
}

TEST_F(FileHandle, ReadCollectsPartialTransfers) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    // The writer sends five 1000-byte chunks and then closes its end, so the reader may see short
    // reads; fsw_read must keep reading until end of input and report 5000 of the 8000 bytes with
    // FSW_OK.
    std::thread writer([fd = fds[1]] {
        const std::vector<char> chunk(1000, 'k');
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(::write(fd, chunk.data(), chunk.size()), 1000);
        ::close(fd);
    });
    std::vector<char> buffer(8000);
    std::uint32_t count = 0;
    // The raw pipe descriptor serves directly as a handle and is released through fsw_close.
    fsw_handle reader = fds[0];
    EXPECT_EQ(fsw_read(buffer.data(), &count, 8000, &reader), FSW_OK);
    EXPECT_EQ(count, 5000u);
    writer.join();
    EXPECT_EQ(fsw_close(&reader), FSW_OK);
}

TEST_F(FileHandle, RefusesBadArguments) {
    ASSERT_EQ(open(createFile("f", "x"), R), FSW_OK);
    const fsw_handle handle = last();
    const fsw_handle invalid = FSW_INVALID_HANDLE;
    char buffer[4];
    std::uint32_t count = 0;
    std::uint32_t position = 0;
    EXPECT_EQ(fsw_read(nullptr, &count, 4, &handle), FSW_E_BAD_ARGUMENT);
    EXPECT_EQ(fsw_read(buffer, nullptr, 4, &handle), FSW_E_BAD_ARGUMENT);
    EXPECT_EQ(fsw_read(buffer, &count, 4, nullptr), FSW_E_BAD_ARGUMENT);
    // A pointer to FSW_INVALID_HANDLE is refused just as a null pointer is.
    EXPECT_EQ(fsw_read(buffer, &count, 4, &invalid), FSW_E_BAD_ARGUMENT);
    EXPECT_EQ(fsw_write(nullptr, &count, 4, &handle), FSW_E_BAD_ARGUMENT);
    EXPECT_EQ(fsw_write(buffer, nullptr, 4, &handle), FSW_E_BAD_ARGUMENT);
    EXPECT_EQ(fsw_write(buffer, &count, 4, &invalid), FSW_E_BAD_ARGUMENT);
    EXPECT_EQ(fsw_seek(0, 0, nullptr), FSW_E_BAD_ARGUMENT);
    EXPECT_EQ(fsw_seek(0, 0, &invalid), FSW_E_BAD_ARGUMENT);
    EXPECT_EQ(fsw_tell(nullptr, &handle), FSW_E_BAD_ARGUMENT);
    EXPECT_EQ(fsw_tell(&position, &invalid), FSW_E_BAD_ARGUMENT);
    EXPECT_EQ(fsw_close(nullptr), FSW_E_BAD_ARGUMENT);
    fsw_handle closed = FSW_INVALID_HANDLE;
    EXPECT_EQ(fsw_close(&closed), FSW_E_BAD_ARGUMENT);

    // A descriptor number that is not open.
    const fsw_handle stale = ::dup(handle);
    ASSERT_NE(stale, -1);
    ::close(stale);
    EXPECT_EQ(fsw_read(buffer, &count, 4, &stale), FSW_E_INVALID_HANDLE);
}

TEST_F(FileHandle, SeekAndTell) {
    ASSERT_EQ(open(createFile("digits", "0123456789"), R), FSW_OK);
    const fsw_handle handle = last();
    struct Case {
        std::int32_t offset;
        std::uint32_t origin;
        Tavo::Status status;
        std::uint32_t position;
    } cases[] = {
        {3, 0, FSW_OK, 3},
        {2, 1, FSW_OK, 5},
        {-1, 2, FSW_OK, 9},
        {-20, 0, FSW_E_UNEXPECTED, 9},
        {1, 3, FSW_E_BAD_ARGUMENT, 9},
        {20, 0, FSW_OK, 20},
        {-11, 1, FSW_OK, 9},
    };
    // Origins 0, 1 and 2 measure from the start, the current position and the end: 3 from the
    // start gives 3, then 2 from the current position gives 5, then -1 from the end of the 10-byte
    // file gives 9. Seeking before the start gives UNEXPECTED and keeps position 9, and origin 3
    // is BadArgument. Seeking past the end to 20 is allowed, and -11 from there comes back to 9.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset << " from " << c.origin);
        EXPECT_EQ(fsw_seek(c.offset, c.origin, &handle), c.status);
        std::uint32_t position = 0;
        EXPECT_EQ(fsw_tell(&position, &handle), FSW_OK);
        EXPECT_EQ(position, c.position);
    }
    char digit = 0;
    std::uint32_t count = 0;
    // Position 9 holds the last digit.
    EXPECT_EQ(fsw_read(&digit, &count, 1, &handle), FSW_OK);
    EXPECT_EQ(digit, '9');
}

TEST_F(FileHandle, SizesBeyond32Bits) {
    const std::string p = createFile("big", "");
    std::filesystem::resize_file(p, 5ull << 30); // sparse
    std::uint32_t size = 7;
    // A size beyond 32 bits gives BEYOND_32_BITS and leaves the output at its preset of 7.
    EXPECT_EQ(fsw_get_file_size(&size, p.c_str()), FSW_E_BEYOND_32_BITS);
    EXPECT_EQ(size, 7u);

    ASSERT_EQ(open(p, R), FSW_OK);
    EXPECT_EQ(fsw_seek(0, 2, &m_Handles.back()), FSW_OK);
    std::uint32_t position = 7;
    // Seeking to the end succeeds, but that position does not fit the uint32_t output, so tell
    // fails and leaves it at 7.
    EXPECT_EQ(fsw_tell(&position, &m_Handles.back()), FSW_E_BEYOND_32_BITS);
    EXPECT_EQ(position, 7u);
}

TEST_F(FileHandle, FileSize) {
    std::filesystem::create_directory(path("dir"));
    struct Case {
        std::string path;
        Tavo::Status status;
        std::uint32_t size;
    } cases[] = {
        {createFile("ten", "0123456789"), FSW_OK, 10},
        {createFile("empty", ""), FSW_OK, 0},
        {path("missing"), FSW_E_NOT_FOUND, 99},
        {path("missing/below"), FSW_E_NOT_FOUND, 99},
        {path("dir"), FSW_E_ACCESS_DENIED, 99},
        {path("ten\xC0\xAF"), FSW_E_INVALID_NAME, 99},
    };
    // A failed lookup leaves size at its preset of 99: a directory gives ACCESS_DENIED, a missing
    // file or parent gives NOT_FOUND, and a name ending in the bytes 0xC0 0xAF gives INVALID_NAME.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::uint32_t size = 99;
        EXPECT_EQ(fsw_get_file_size(&size, c.path.c_str()), c.status);
        EXPECT_EQ(size, c.size);
    }
    std::uint32_t size = 0;
    EXPECT_EQ(fsw_get_file_size(nullptr, path("ten").c_str()), FSW_E_BAD_ARGUMENT);
    EXPECT_EQ(fsw_get_file_size(&size, nullptr), FSW_E_BAD_ARGUMENT);
}

} // namespace
