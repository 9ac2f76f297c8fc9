#pragma once

#include <stdexcept>
#include <string_view>

namespace Tavo {

// The platform library's exception: a std::runtime_error whose text reads
// "class std::runtime_error: <message>\n[File] <path>\n[Line] <line>", the path relative
// to the source tree. Usage: throw Tavo::runtimeErrorWithLocation("...");
// The default arguments record the caller's file and line (std::source_location is not
// available to clang 14 with this standard library).
std::runtime_error runtimeErrorWithLocation(std::string_view message,
                                            const char* file = __builtin_FILE(),
                                            unsigned line = __builtin_LINE());

} // namespace Tavo
