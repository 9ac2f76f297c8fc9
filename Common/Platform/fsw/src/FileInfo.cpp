/*
 * Answers size and attribute queries on paths. The size comes from fstat on a handle opened
 * through fsw_open, so it takes the same shared lock as any reader. Attributes are read through
 * stat and written through chmod on the write bits, with a leading '.' in the last name element
 * standing for hidden.
 */
#include "fsw/Win32Error.h"
#include "fsw/fsw.h"

#include "Utf8.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

constexpr mode_t WritePermissions = S_IWUSR | S_IWGRP | S_IWOTH;

// A name whose last element starts with '.' is hidden.
bool isHiddenName(const char* path) {
    // Trailing slashes are skipped but a lone leading '/' is kept. So "dir/.cfg/" yields ".cfg",
    // which is hidden, and "/" yields an empty name, which is not; "." and ".." are never hidden.
    std::size_t end = std::strlen(path);
    while (end > 1 && path[end - 1] == '/')
        --end;
    std::size_t start = end;
    while (start > 0 && path[start - 1] != '/')
        --start;
    const std::size_t length = end - start;
    const char* name = path + start;
    return length > 0 && name[0] == '.' && !(length == 1) && !(length == 2 && name[1] == '.');
}

} // namespace

Tavo::Status fsw_get_file_size(std::uint32_t* size, const char* path) {
    if (!size || !path)
        return FSW_E_BAD_ARGUMENT;
    fsw_handle handle = FSW_INVALID_HANDLE;
    if (const Tavo::Status opened = fsw_open(&handle, path, FSW_OPEN_READ | FSW_OPEN_EXISTING);
        Tavo::failed(opened))
        return opened;
    struct stat info;
    const int queryError = ::fstat(handle, &info) == -1 ? errno : 0;
    // The close result is checked first, so its failure is reported even when fstat also failed.
    if (const Tavo::Status closed = fsw_close(&handle); Tavo::failed(closed))
        return closed;
    if (queryError != 0)
        return fsw_status_from_errno(queryError);
    if (info.st_size > 0xFFFFFFFF)
        return FSW_E_BEYOND_32_BITS;
    *size = static_cast<std::uint32_t>(info.st_size);
    return FSW_OK;
}

Tavo::Status fsw_get_attributes(std::uint32_t* attributes, const char* path) {
    if (!attributes || !path)
        return FSW_E_BAD_ARGUMENT;
    if (!fsw::utf8::isValid(path))
        return FSW_E_INVALID_NAME;
    struct stat info;
    if (::stat(path, &info) == -1)
        return fsw_status_from_errno(errno);
    std::uint32_t bits = 0;
    if ((info.st_mode & WritePermissions) == 0)
        bits |= FSW_ATTRIBUTE_READONLY;
    if (isHiddenName(path))
        bits |= FSW_ATTRIBUTE_HIDDEN;
    if (S_ISDIR(info.st_mode))
        bits |= FSW_ATTRIBUTE_DIRECTORY;
    *attributes = bits == 0 ? FSW_ATTRIBUTE_NORMAL : bits;
    return FSW_OK;
}

Tavo::Status fsw_set_attributes(std::uint32_t attributes, const char* path) {
    if (!path)
        return FSW_E_BAD_ARGUMENT;
    if (!fsw::utf8::isValid(path))
        return FSW_E_INVALID_NAME;
    struct stat info;
    if (::stat(path, &info) == -1)
        return fsw_status_from_errno(errno);
    if (S_ISDIR(info.st_mode))
        return FSW_OK;
    const bool readOnly =
        attributes != FSW_ATTRIBUTE_NORMAL && (attributes & FSW_ATTRIBUTE_READONLY) != 0;
    // Masking with 07777 keeps the set-id and sticky bits, so chmod changes only write access.
    const mode_t permissions = info.st_mode & 07777;
    // For example 0664 with READONLY becomes 0444, and 0444 without it becomes 0644; a file
    // already writable by anyone keeps its mode and chmod is skipped.
    const mode_t wanted =
        readOnly ? permissions & ~WritePermissions
                 : ((permissions & WritePermissions) ? permissions : permissions | S_IWUSR);
    if (wanted != permissions && ::chmod(path, wanted) == -1)
        return fsw_status_from_errno(errno);
    return FSW_OK;
}
