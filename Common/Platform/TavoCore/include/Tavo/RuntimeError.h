#pragma once

#include <source_location>
#include <stdexcept>
#include <string_view>

namespace Tavo {

// The platform library's exception: a std::runtime_error whose text reads
// "class std::runtime_error: <message>\n[File] <path>\n[Line] <line>", the path relative
// to the source tree. Usage: throw Tavo::runtimeErrorWithLocation("...");
std::runtime_error
runtimeErrorWithLocation(std::string_view message,
                         std::source_location location = std::source_location::current());

} // namespace Tavo
