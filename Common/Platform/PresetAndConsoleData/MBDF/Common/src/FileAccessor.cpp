#include "FILECACHE/FileAccessor.h"

#include "FILECACHE/MBDFStatus.h"
#include "fsw/Win32Error.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace FILECACHE {

namespace {

constexpr std::uint32_t AttributeFlag40 = 0x40;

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
    if (Tavo::succeeded(opened))
        m_Handle = handle;
    return opened;
}

Tavo::Status FileAccessor::openBytes(std::span<const std::uint8_t> bytes) {
    if (isOpen())
        return MBDFStatus::FormatError;
    m_InMemory = true;
    m_Bytes = bytes;
    m_Position = 0;
    return FSW_OK;
}

Tavo::Status FileAccessor::close() {
    if (!isOpen())
        return MBDFStatus::FormatError;
    if (m_InMemory) {
        m_InMemory = false;
        m_Bytes = {};
        return FSW_OK;
    }
    return fsw_close(&m_Handle);
}

Tavo::Status FileAccessor::read(void* buffer, std::uint32_t count, std::uint32_t& done) {
    done = 0;
    if (!isOpen())
        return MBDFStatus::FormatError;
    if (!m_InMemory)
        return fsw_read(buffer, &done, count, &m_Handle);
    if (!buffer)
        return FSW_E_BAD_ARGUMENT;
    const auto size = static_cast<std::int64_t>(m_Bytes.size());
    done = static_cast<std::uint32_t>(
        std::clamp<std::int64_t>(size - m_Position, 0, std::int64_t{count}));
    if (done > 0)
        std::memcpy(buffer, m_Bytes.data() + m_Position, done);
    m_Position += done;
    return count != 0 && done == 0 ? FSW_END_OF_FILE : FSW_OK;
}

Tavo::Status FileAccessor::write(const void* buffer, std::uint32_t count, std::uint32_t& done) {
    done = 0;
    if (!isOpen())
        return MBDFStatus::FormatError;
    if (m_InMemory)
        return buffer ? fsw_status_from_errno(EBADF) : FSW_E_BAD_ARGUMENT;
    return fsw_write(buffer, &done, count, &m_Handle);
}

Tavo::Status FileAccessor::seek(std::uint32_t origin, std::int32_t offset) {
    if (!isOpen())
        return MBDFStatus::FormatError;
    if (origin > 2)
        return FSW_E_BAD_ARGUMENT;
    if (!m_InMemory)
        return fsw_seek(offset, origin, &m_Handle);
    const std::int64_t base[] = {0, m_Position, static_cast<std::int64_t>(m_Bytes.size())};
    const std::int64_t target = base[origin] + offset;
    if (target < 0)
        return fsw_status_from_errno(EINVAL);
    m_Position = target;
    return FSW_OK;
}

Tavo::Status FileAccessor::tell(std::uint32_t& position) const {
    if (!isOpen())
        return MBDFStatus::FormatError;
    if (!m_InMemory)
        return fsw_tell(&position, &m_Handle);
    if (m_Position > 0xFFFFFFFF)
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
    const std::uint32_t bits = (readOnly ? FSW_ATTRIBUTE_READONLY : 0) |
                               (hidden ? FSW_ATTRIBUTE_HIDDEN : 0) | (flag40 ? AttributeFlag40 : 0);
    return fsw_set_attributes(bits, path);
}

Tavo::Status FileAccessor::makeDirectories(const char* path) {
    return fsw_make_directories(path);
}

} // namespace FILECACHE
