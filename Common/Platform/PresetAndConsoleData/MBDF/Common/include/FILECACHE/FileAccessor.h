#pragma once

#include "Tavo/Status.h"
#include "fsw/fsw.h"

#include <cstdint>
#include <span>

namespace FILECACHE {

// One file of the fsw API, or bytes in memory read as such a file, closed by the destructor.
// Results: MBDFStatus::FormatError when already open (open, openBytes) or not open (the
// others), FSW_E_BAD_ARGUMENT for a bad argument, else the fsw result unchanged (for bytes in
// memory, the result a read-only file of those bytes would give). Used from one thread at a
// time.
class FileAccessor {
public:
    enum Mode : int {
        CreateAlways = 0, // read and write, created or truncated
        OpenAlways = 1,   // read and write, created when missing
        OpenExisting = 2, // read and write
        ReadOnly = 3,     // existing file, read only
    };

    FileAccessor() = default;
    FileAccessor(const FileAccessor&) = delete;
    FileAccessor& operator=(const FileAccessor&) = delete;
    virtual ~FileAccessor();

    Tavo::Status open(const char* path, int mode);
    // Opens bytes, which must stay until close, as a read-only file holding them.
    Tavo::Status openBytes(std::span<const std::uint8_t> bytes);
    // Flushes (for a file opened to write) and closes; the result says whether the data are
    // on disk.
    Tavo::Status close();

    // At end of file: 1 (FSW_END_OF_FILE) and done 0.
    Tavo::Status read(void* buffer, std::uint32_t count, std::uint32_t& done);
    Tavo::Status write(const void* buffer, std::uint32_t count, std::uint32_t& done);
    // origin 0 begin, 1 current, 2 end.
    Tavo::Status seek(std::uint32_t origin, std::int32_t offset);
    Tavo::Status tell(std::uint32_t& position) const;

    // Current position, 0 when not open or unknown.
    std::uint32_t position() const;
    bool isOpen() const { return m_Handle != FSW_INVALID_HANDLE || m_InMemory; }

    // Size of a file, 0 when it cannot be asked.
    static std::uint32_t fileSize(const char* path);
    // Clears the flags, then sets them from attribute bits 0x02, 0x08, 0x40 and 0x80.
    static Tavo::Status attributes(const char* path, bool& readOnly, bool& hidden, bool& flag40,
                                   bool& directory);
    static Tavo::Status setAttributes(const char* path, bool readOnly, bool hidden, bool flag40);
    // Creates every directory along the path; FSW_ALREADY_EXISTED when it was there.
    static Tavo::Status makeDirectories(const char* path);

private:
    fsw_handle m_Handle = FSW_INVALID_HANDLE;
    // The bytes opened by openBytes and the position in them, which may lie beyond their end.
    bool m_InMemory = false;
    std::span<const std::uint8_t> m_Bytes;
    std::int64_t m_Position = 0;
};

} // namespace FILECACHE
