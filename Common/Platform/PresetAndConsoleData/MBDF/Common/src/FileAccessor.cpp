/*
 * Gives one read, write, seek and tell interface over either an fsw file handle or a caller's byte
 * image. ReadOnly files and images are windowed: the position is kept in m_Position and reads are
 * served from a window buffer of kWindowSize bytes, while an image's window spans the whole image;
 * the real handle moves only when a read needs bytes outside the window. m_HandlePosition records
 * where the handle really is, -1 when unknown, and m_End caches the file size once measured.
 * Writable modes pass each call straight to fsw.
 */
#include "FILECACHE/FileAccessor.h"

#include "FILECACHE/MBDFStatus.h"
#include "fsw/Win32Error.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <new>

namespace FILECACHE {

namespace {

// Attribute bit carried by the flag40 argument of attributes and setAttributes.
constexpr std::uint32_t AttributeFlag40 = 0x40;

// open indexes this table by mode after checking that mode lies between CreateAlways and ReadOnly;
// only the last entry opens without write access.
constexpr std::uint32_t OpenFlags[] = {
    FSW_OPEN_READ | FSW_OPEN_WRITE | FSW_CREATE_ALWAYS,
    FSW_OPEN_READ | FSW_OPEN_WRITE | FSW_OPEN_ALWAYS,
    FSW_OPEN_READ | FSW_OPEN_WRITE | FSW_OPEN_EXISTING,
    FSW_OPEN_READ | FSW_OPEN_EXISTING,
};

} // namespace

FileAccessor::~FileAccessor() {
    close();
}

Tavo::Status FileAccessor::open(const char* path, int mode) {
    if (isOpen())
        return MBDFStatus::FormatError;
    if (!path || mode < CreateAlways || mode > ReadOnly)
        return FSW_E_BAD_ARGUMENT;
    fsw_handle handle = FSW_INVALID_HANDLE;
    const Tavo::Status opened = fsw_open(&handle, path, OpenFlags[mode]);
    if (Tavo::succeeded(opened)) {
        m_Handle = handle;
        // Only ReadOnly files are windowed; m_End of -1 marks the size as not yet measured, and
        // the new handle is taken to sit at offset 0.
        m_Windowed = mode == ReadOnly;
        m_WindowStart = m_Position = m_HandlePosition = 0;
        m_End = -1;
    }
    return opened;
}

Tavo::Status FileAccessor::openImage(const std::uint8_t* bytes, std::uint32_t size) {
    if (isOpen())
        return MBDFStatus::FormatError;
    static constexpr std::uint8_t kNoBytes = 0;
    if (!bytes && size != 0)
        return FSW_E_BAD_ARGUMENT;
    // kNoBytes keeps m_Image non-null for an empty image, since m_Image is what close and
    // readThroughWindow test to recognise image mode.
    m_Image = bytes ? bytes : &kNoBytes;
    m_Windowed = true;
    m_WindowStart = m_Position = 0;
    m_WindowFill = size;
    m_End = size;
    return FSW_OK;
}

Tavo::Status FileAccessor::close() {
    if (!isOpen())
        return MBDFStatus::FormatError;
    m_Windowed = false;
    m_WindowFill = 0;
    // An image is only forgotten, as openImage kept the caller's pointer and no copy; the window
    // buffer stays allocated for later reads.
    if (m_Image) {
        m_Image = nullptr;
        return FSW_OK;
    }
    return fsw_close(&m_Handle);
}

Tavo::Status FileAccessor::read(void* buffer, std::uint32_t count, std::uint32_t& done) {
    done = 0;
    if (!isOpen())
        return MBDFStatus::FormatError;
    if (m_Windowed && buffer)
        return readThroughWindow(static_cast<std::uint8_t*>(buffer), count, done);
    return fsw_read(buffer, &done, count, &m_Handle);
}

// Brings the handle to m_Position before a real read and empties the window so it restarts there.
// An unknown handle position is resolved by rewinding to 0 first; then each relative step is
// clamped, so moving from 0 to 3,000,000,000 takes 2,147,483,647 and then 852,516,353.
Tavo::Status FileAccessor::moveHandle() {
    m_WindowFill = 0;
    m_WindowStart = m_Position;
    if (m_HandlePosition < 0) {
        if (const Tavo::Status moved = fsw_seek(0, 0, &m_Handle); Tavo::failed(moved))
            return moved;
        m_HandlePosition = 0;
    }
    // fsw seeks by signed 32-bit steps.
    while (m_HandlePosition != m_Position) {
        const std::int64_t step = std::clamp<std::int64_t>(
            m_Position - m_HandlePosition, std::numeric_limits<std::int32_t>::min(),
            std::numeric_limits<std::int32_t>::max());
        if (const Tavo::Status moved = fsw_seek(static_cast<std::int32_t>(step), 1, &m_Handle);
            Tavo::failed(moved))
            return moved;
        m_HandlePosition += step;
    }
    return FSW_OK;
}

Tavo::Status FileAccessor::readThroughWindow(std::uint8_t* buffer, std::uint32_t count,
                                             std::uint32_t& done) {
    while (done < count) {
        const std::int64_t windowEnd = m_WindowStart + m_WindowFill;
        if (m_Position >= m_WindowStart && m_Position < windowEnd) {
            const auto available = static_cast<std::uint32_t>(
                std::min<std::int64_t>(windowEnd - m_Position, count - done));
            std::memcpy(buffer + done, windowBytes() + (m_Position - m_WindowStart), available);
            done += available;
            m_Position += available;
            continue;
        }
        // An image has nothing beyond its window, so a read past its end stops short.
        if (m_Image)
            break;
        if (const Tavo::Status moved = moveHandle(); Tavo::failed(moved))
            return moved;
        // What the window cannot hold is read straight into the caller's buffer.
        const std::uint32_t rest = count - done;
        // A remainder of at least kWindowSize is read in one direct call into the caller's buffer;
        // a smaller one refills the window and the next pass copies from it.
        const bool direct = rest >= kWindowSize;
        std::uint8_t* target = buffer + done;
        if (!direct) {
            if (!m_Window)
                m_Window.reset(new (std::nothrow) std::uint8_t[kWindowSize]);
            if (!m_Window)
                return FSW_E_OUT_OF_MEMORY;
            target = m_Window.get();
        }
        std::uint32_t got = 0;
        const Tavo::Status result = fsw_read(target, &got, direct ? rest : kWindowSize, &m_Handle);
        m_HandlePosition += got;
        if (direct) {
            done += got;
            m_Position += got;
            // The window stays empty but moves to the new position, so the next read refills it
            // from there.
            m_WindowStart = m_Position;
        } else {
            m_WindowFill = got;
        }
        // A successful direct read ends the call even with fewer bytes than asked; end of file
        // ends it with whatever was gathered.
        if (result == FSW_END_OF_FILE || (direct && Tavo::succeeded(result)))
            break;
        if (Tavo::failed(result))
            return result;
    }
    // End of file is reported only when a non-zero request got nothing; a short read counts as
    // success.
    return count != 0 && done == 0 ? FSW_END_OF_FILE : FSW_OK;
}

Tavo::Status FileAccessor::seekInWindow(std::uint32_t origin, std::int32_t offset) {
    // The end is measured once through the handle and cached in m_End; the handle position is
    // marked unknown before tell because the handle has already moved to the end.
    if (origin == 2 && m_End < 0) {
        std::uint32_t end = 0;
        if (const Tavo::Status moved = fsw_seek(0, 2, &m_Handle); Tavo::failed(moved))
            return moved;
        m_WindowFill = 0;
        m_WindowStart = m_Position;
        m_HandlePosition = -1;
        if (const Tavo::Status told = fsw_tell(&end, &m_Handle); Tavo::failed(told))
            return told;
        m_End = m_HandlePosition = end;
    }
    const std::int64_t base = origin == 0 ? 0 : origin == 1 ? m_Position : m_End;
    // From position 100, seek(1, -150) would give -50, so it fails and m_Position stays 100.
    if (base + offset < 0) // refused as fsw refuses it: the position stays
        return fsw_status_from_errno(EINVAL);
    m_Position = base + offset;
    return FSW_OK;
}

Tavo::Status FileAccessor::write(const void* buffer, std::uint32_t count, std::uint32_t& done) {
    done = 0;
    if (!isOpen())
        return MBDFStatus::FormatError;
    if (m_Image) // as a file opened read-only answers
        return buffer ? fsw_status_from_errno(EBADF) : FSW_E_BAD_ARGUMENT;
    return fsw_write(buffer, &done, count, &m_Handle);
}

Tavo::Status FileAccessor::seek(std::uint32_t origin, std::int32_t offset) {
    if (!isOpen())
        return MBDFStatus::FormatError;
    if (origin > 2)
        return FSW_E_BAD_ARGUMENT;
    // Windowed seeks only move m_Position; the handle follows on the next read that needs it.
    if (m_Windowed)
        return seekInWindow(origin, offset);
    return fsw_seek(offset, origin, &m_Handle);
}

Tavo::Status FileAccessor::tell(std::uint32_t& position) const {
    if (!isOpen())
        return MBDFStatus::FormatError;
    if (!m_Windowed)
        return fsw_tell(&position, &m_Handle);
    // Repeated relative seeks on a file can carry m_Position past what 32 bits report.
    if (m_Position > std::int64_t(std::numeric_limits<std::uint32_t>::max()))
        return FSW_E_BEYOND_32_BITS;
    position = static_cast<std::uint32_t>(m_Position);
    return FSW_OK;
}

std::uint32_t FileAccessor::position() const {
    std::uint32_t current = 0;
    return Tavo::succeeded(tell(current)) ? current : 0;
}

std::uint32_t FileAccessor::fileSize(const char* path) {
    std::uint32_t size = 0;
    return Tavo::succeeded(fsw_get_file_size(&size, path)) ? size : 0;
}

Tavo::Status FileAccessor::attributes(const char* path, bool& readOnly, bool& hidden, bool& flag40,
                                      bool& directory) {
    // Outputs are cleared first, so every flag reads false when the query fails.
    readOnly = hidden = flag40 = directory = false;
    if (!path)
        return FSW_E_BAD_ARGUMENT;
    std::uint32_t bits = 0;
    const Tavo::Status result = fsw_get_attributes(&bits, path);
    if (Tavo::failed(result))
        return result;
    readOnly = bits & FSW_ATTRIBUTE_READONLY;
    hidden = bits & FSW_ATTRIBUTE_HIDDEN;
    flag40 = bits & AttributeFlag40;
    directory = bits & FSW_ATTRIBUTE_DIRECTORY;
    return result;
}

Tavo::Status FileAccessor::setAttributes(const char* path, bool readOnly, bool hidden,
                                         bool flag40) {
    // The directory bit is never passed; only the three settable flags are built.
    const std::uint32_t bits = (readOnly ? FSW_ATTRIBUTE_READONLY : 0) |
                               (hidden ? FSW_ATTRIBUTE_HIDDEN : 0) | (flag40 ? AttributeFlag40 : 0);
    return fsw_set_attributes(bits, path);
}

Tavo::Status FileAccessor::makeDirectories(const char* path) {
    return fsw_make_directories(path);
}

} // namespace FILECACHE
