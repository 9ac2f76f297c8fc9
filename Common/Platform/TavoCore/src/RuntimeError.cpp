#include "Tavo/RuntimeError.h"

#include <sstream>

namespace Tavo {

namespace {

// Build paths are recorded relative to the source tree: absolute ones below it, and ones
// relative to a build folder inside it (as a compiler cache may hand them on).
std::string_view relativeSourcePath(std::string_view path) {
    constexpr std::string_view root = TAVO_SOURCE_ROOT "/";
    if (path.starts_with(root))
        path.remove_prefix(root.size());
    while (path.starts_with("../"))
        path.remove_prefix(3);
    return path;
}

} // namespace

std::runtime_error runtimeErrorWithLocation(std::string_view message, const char* file,
                                            unsigned line) {
    std::ostringstream text;
    text << "class std::runtime_error"
         << ": " << message << "\n"
         << "[File] " << relativeSourcePath(file ? file : "") << "\n"
         << "[Line] " << line;
    return std::runtime_error(text.str());
}

} // namespace Tavo
