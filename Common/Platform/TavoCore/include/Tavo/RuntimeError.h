#pragma once

#include <stdexcept>
#include <string_view>

namespace Tavo {

// The platform library's exception: a std::runtime_error whose text reads
// "class std::runtime_error: <message>\n[File] <path>\n[Line] <line>", the path relative
// to the source tree. The location defaults to the caller's:
//     throw Tavo::runtimeErrorWithLocation("...");
std::runtime_error runtimeErrorWithLocation(std::string_view message,
                                            const char* file = __builtin_FILE(),
                                            unsigned line = __builtin_LINE());

} // namespace Tavo
