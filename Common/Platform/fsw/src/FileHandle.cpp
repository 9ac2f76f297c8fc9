/*
 * Implements the descriptor-based file calls on POSIX. fsw_open turns the access and creation
 * flags into open(2) flags and checks that the path is valid UTF-8. It then refuses directories
 * and takes a non-blocking flock, shared for readers and exclusive for writers, before any
 * truncation. The handle is the raw descriptor, used directly by read, write, seek and tell, and
 * fsw_close flushes writable descriptors before closing them. Every failing call's errno goes
 * through fsw_status_from_errno, and calls interrupted by a signal are repeated.
 */
#include "fsw/Win32Error.h"
#include "fsw/fsw.h"

#include "Utf8.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isOpen(const fsw_handle* handle) {
    return handle && *handle != FSW_INVALID_HANDLE;
}

// Retries a system call that was interrupted by a signal.
template <typename Call>
auto retryOnInterrupt(Call call) {
    decltype(call()) result;
    do {
        result = call();
    } while (result == -1 && errno == EINTR);
    return result;
}

// The caller reads errno before close runs, so the reported error is the original one even if
// close changes errno.
Tavo::Status closeAfterFailure(int fd, int error) {
    ::close(fd);
    return fsw_status_from_errno(error);
}

} // namespace

Tavo::Status fsw_open(fsw_handle* handle, const char* path, std::uint32_t flags) {
    if (!handle)
        return FSW_E_BAD_ARGUMENT;
    *handle = FSW_INVALID_HANDLE;
    if (!path || flags == 0)
        return FSW_E_BAD_ARGUMENT;

    const bool read = flags & FSW_OPEN_READ;
    const bool write = flags & FSW_OPEN_WRITE;
    if (!read && !write)
        return FSW_E_BAD_ARGUMENT;
    // O_CLOEXEC keeps the descriptor out of programs started with exec; a read-only open carries
    // no creation flag, so the file must already exist.
    int openFlags = O_CLOEXEC | (write ? (read ? O_RDWR : O_WRONLY) : O_RDONLY);
    bool truncate = false;
    if (write) {
        if (flags & FSW_CREATE_ALWAYS) {
            openFlags |= O_CREAT;
            truncate = true; // only once the file is locked
        } else if (flags & FSW_OPEN_ALWAYS) {
            openFlags |= O_CREAT;
        } else if (!(flags & FSW_OPEN_EXISTING)) {
            return FSW_E_BAD_ARGUMENT;
        }
    }
    if (!fsw::utf8::isValid(path))
        return FSW_E_INVALID_NAME;

    // The 0666 mode is narrowed by the process umask when the file is created.
    const int fd = retryOnInterrupt([&] { return ::open(path, openFlags, 0666); });
    if (fd == -1)
        return fsw_status_from_errno(errno);

    struct stat info;
    if (::fstat(fd, &info) == -1)
        return closeAfterFailure(fd, errno);
    if (S_ISDIR(info.st_mode))
        return closeAfterFailure(fd, EISDIR);
    // Readers share the file with readers; a writer has it alone.
    if (retryOnInterrupt([&] { return ::flock(fd, (write ? LOCK_EX : LOCK_SH) | LOCK_NB); }) == -1)
        return closeAfterFailure(fd, errno);
    // Truncating here rather than through O_TRUNC keeps open from emptying a file another handle
    // still holds, since the lock attempt comes first.
    if (truncate && ::ftruncate(fd, 0) == -1)
        return closeAfterFailure(fd, errno);

    *handle = fd;
    return FSW_OK;
}

Tavo::Status fsw_close(fsw_handle* handle) {
    if (!isOpen(handle))
        return FSW_E_BAD_ARGUMENT;
    // The caller's handle is invalidated before any call can fail, so it is never closed twice.
    const int fd = *handle;
    *handle = FSW_INVALID_HANDLE;

    int error = 0;
    const int mode = ::fcntl(fd, F_GETFL);
    // Only descriptors open for writing are flushed; the first error among fcntl, fsync and close
    // is the one reported, and error stays 0 when all succeed.
    if (mode == -1)
        error = errno;
    else if ((mode & O_ACCMODE) != O_RDONLY && ::fsync(fd) == -1)
        error = errno;
    // The descriptor is released even when close reports EINTR; it must not be closed twice.
    if (::close(fd) == -1 && errno != EINTR && error == 0)
        error = errno;
    return fsw_status_from_errno(error);
}

Tavo::Status fsw_read(void* buffer, std::uint32_t* count, std::uint32_t size,
                      const fsw_handle* handle) {
    if (!buffer || !count || !isOpen(handle))
        return FSW_E_BAD_ARGUMENT;
    *count = 0;
    auto* bytes = static_cast<unsigned char*>(buffer);
    // Loops because read may return fewer bytes than asked. Reading 16 bytes from a 10-byte file
    // gives count 10 and FSW_OK, and the next call gives count 0 and FSW_END_OF_FILE. On an error,
    // count keeps what was read before it.
    while (*count < size) {
        const ssize_t n =
            retryOnInterrupt([&] { return ::read(*handle, bytes + *count, size - *count); });
        if (n == -1)
            return fsw_status_from_errno(errno);
        if (n == 0)
            break;
        *count += static_cast<std::uint32_t>(n);
    }
    return size != 0 && *count == 0 ? FSW_END_OF_FILE : FSW_OK;
}

Tavo::Status fsw_write(const void* buffer, std::uint32_t* count, std::uint32_t size,
                       const fsw_handle* handle) {
    if (!buffer || !count || !isOpen(handle))
        return FSW_E_BAD_ARGUMENT;
    *count = 0;
    const auto* bytes = static_cast<const unsigned char*>(buffer);
    while (*count < size) {
        const ssize_t n =
            retryOnInterrupt([&] { return ::write(*handle, bytes + *count, size - *count); });
        if (n == -1)
            return fsw_status_from_errno(errno);
        // A write that transfers nothing is reported as a full disk rather than looping forever.
        if (n == 0)
            return fsw_status_from_errno(ENOSPC);
        *count += static_cast<std::uint32_t>(n);
    }
    return FSW_OK;
}

Tavo::Status fsw_seek(std::int32_t offset, std::uint32_t origin, const fsw_handle* handle) {
    // Indexed by origin, which is checked to be at most 2 first.
    static constexpr int Whence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
    if (!isOpen(handle) || origin > 2)
        return FSW_E_BAD_ARGUMENT;
    if (::lseek(*handle, offset, Whence[origin]) == -1)
        return fsw_status_from_errno(errno);
    return FSW_OK;
}

Tavo::Status fsw_tell(std::uint32_t* position, const fsw_handle* handle) {
    if (!position || !isOpen(handle))
        return FSW_E_BAD_ARGUMENT;
    const off_t current = ::lseek(*handle, 0, SEEK_CUR);
    if (current == -1)
        return fsw_status_from_errno(errno);
    // Positions at or above 4 GiB do not fit the 32-bit result, which is then left unchanged.
    if (current > 0xFFFFFFFF)
        return FSW_E_BEYOND_32_BITS;
    *position = static_cast<std::uint32_t>(current);
    return FSW_OK;
}
