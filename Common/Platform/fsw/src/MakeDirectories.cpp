#include "fsw/Win32Error.h"
#include "fsw/fsw.h"

#include "Utf8.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <sys/stat.h>

namespace {

constexpr std::size_t MaxPathUnits = 260;

// FSW_OK when created, FSW_ALREADY_EXISTED when a directory is there, else FSW_E_INVALID_NAME.
Tavo::Status makeDirectory(const std::string& path) {
    if (::mkdir(path.c_str(), 0777) == 0)
        return FSW_OK;
    struct stat info;
    if (errno == EEXIST && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
        return FSW_ALREADY_EXISTED;
    return FSW_E_INVALID_NAME;
}

} // namespace

Tavo::Status fsw_make_directories(const char* path) {
    if (!path)
        return FSW_E_BAD_ARGUMENT;
    if (!fsw::utf8::isValid(path))
        return FSW_E_INVALID_NAME;

    const std::size_t length = std::strlen(path);
    // A leading '/' and doubled separators give empty prefixes, which are not created.
    Tavo::Status last = FSW_ALREADY_EXISTED;
    std::size_t units = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(path[i]);
        if ((byte & 0xC0) != 0x80)
            units += byte >= 0xF0 ? 2 : 1; // UTF-16 units of the code point starting here
        if (units > MaxPathUnits)
            return FSW_E_INVALID_NAME;
        if (byte != '/' || i == 0 || path[i - 1] == '/')
            continue;
        last = makeDirectory(std::string(path, i));
        if (Tavo::failed(last))
            return last;
    }
    if (length > 0 && path[length - 1] == '/')
        return last;
    return makeDirectory(path);
}
