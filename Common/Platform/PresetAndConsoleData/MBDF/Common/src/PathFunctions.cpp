/*
 * Small path helpers for writing files. They join a folder and a name, check that a name is a
 * single path component, name a sibling temporary file, and rename a file over its target. After
 * the rename, the target's folder is fsync'd so that the directory entry is flushed.
 */
#include "FILECACHE/PathFunctions.h"

#include "FILECACHE/MBDFStatus.h"

#include <cstdio>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>

namespace FILECACHE {

std::string joinPath(const char* folder, const char* name) {
    if (!name)
        return {};
    if (!folder || *folder == '\0')
        return name;
    return std::string(folder) + "/" + name;
}

bool isPlainFileName(const std::string& name) {
    using namespace std::string_view_literals;
    // The "\0"sv literal keeps its embedded NUL inside the set, so a name containing a NUL is
    // rejected. A plain C string would end the set at that character.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\:\0"sv) == std::string::npos;
}

std::string temporaryPathFor(const std::string& path) {
    return path + ".tmp";
}

Tavo::Status replaceFile(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0)
        return MBDFStatus::IoError;
    const std::string::size_type slash = to.rfind('/');
    const std::string folder =
        slash == std::string::npos ? std::string(".") : to.substr(0, slash == 0 ? 1 : slash);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened is skipped. The rename has already succeeded, so Ok is still
    // returned.
    if (fd != -1) {
        ::fsync(fd);
        ::close(fd);
    }
    return MBDFStatus::Ok;
}

void removeFile(const std::string& path) {
    ::unlink(path.c_str());
}

} // namespace FILECACHE
