#pragma once

#include "Tavo/Status.h"
#include "fsw/fsw.h"

#include <cstdint>
#include <memory>

namespace FILECACHE {

// One file of the fsw API, closed by the destructor. Results: MBDFStatus::FormatError when
// already open (open) or not open (the others), FSW_E_BAD_ARGUMENT for a bad argument, else
// the fsw result unchanged. Used from one thread at a time.
//
// A file opened ReadOnly is read through a window of kWindowSize bytes kept here, so that the
// small reads, seeks and tells of a block reader cost no system call; its end is asked once
// (others cannot write it while it is open: a writer has a file alone).
class FileAccessor {
public:
    static constexpr std::uint32_t kWindowSize = 32 * 1024;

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
    // Opens size bytes in memory as a ReadOnly file of that content, which they must outlive;
    // writes are refused. FSW_E_BAD_ARGUMENT for null bytes of a size other than 0.
    Tavo::Status openImage(const std::uint8_t* bytes, std::uint32_t size);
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
    bool isOpen() const { return m_Handle != FSW_INVALID_HANDLE || m_Image; }

    // Size of a file, 0 when it cannot be asked.
    static std::uint32_t fileSize(const char* path);
    // Clears the flags, then sets them from attribute bits 0x02, 0x08, 0x40 and 0x80.
    static Tavo::Status attributes(const char* path, bool& readOnly, bool& hidden, bool& flag40,
                                   bool& directory);
    static Tavo::Status setAttributes(const char* path, bool readOnly, bool hidden, bool flag40);
    // Creates every directory along the path; FSW_ALREADY_EXISTED when it was there.
    static Tavo::Status makeDirectories(const char* path);

private:
    Tavo::Status readThroughWindow(std::uint8_t* buffer, std::uint32_t count, std::uint32_t& done);
    Tavo::Status seekInWindow(std::uint32_t origin, std::int32_t offset);
    // Puts the handle at m_Position and empties the window there.
    Tavo::Status moveHandle();

    const std::uint8_t* windowBytes() const { return m_Image ? m_Image : m_Window.get(); }

    fsw_handle m_Handle = FSW_INVALID_HANDLE;
    // ReadOnly: the window holds m_WindowFill bytes of the file from m_WindowStart; the handle
    // stands at m_HandlePosition (-1: not known), m_Position is where the next read starts;
    // m_End once asked, else -1. An image is the window itself, with no handle.
    bool m_Windowed = false;
    const std::uint8_t* m_Image = nullptr;
    std::unique_ptr<std::uint8_t[]> m_Window;
    std::uint32_t m_WindowFill = 0;
    std::int64_t m_WindowStart = 0;
    std::int64_t m_Position = 0;
    std::int64_t m_HandlePosition = 0;
    std::int64_t m_End = -1;
};

} // namespace FILECACHE
