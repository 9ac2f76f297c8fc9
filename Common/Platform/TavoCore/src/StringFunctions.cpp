#include "VLIB/StringFunctions.h"

#include <cstddef>
#include <cstring>

namespace VLIB {

namespace {

// The NUL's position among the first byteCount bytes of text (0, or TooLong and limit).
Tavo::Status findNul(const char* text, std::size_t byteCount, std::uint32_t limit,
                     std::uint32_t* length) {
    const void* nul = std::memchr(text, '\0', byteCount);
    if (!nul) {
        *length = limit;
        return UtilityStatus::TooLong;
    }
    *length = static_cast<std::uint32_t>(static_cast<const char*>(nul) - text);
    return Tavo::StatusCode::Ok;
}

} // namespace

Tavo::Status stringLength(const char* text, std::uint32_t maxChars, std::uint32_t* length) {
    if (!length)
        return UtilityStatus::NullArgument;
    if (!text) {
        *length = 0;
        return UtilityStatus::NullArgument;
    }
    // A text of exactly maxChars characters has its NUL at position maxChars.
    return findNul(text, std::size_t{maxChars} + 1, maxChars, length);
}

Tavo::Status stringLengthInBuffer(const char* text, std::uint32_t bufferSize,
                                  std::uint32_t* length) {
    if (!length)
        return UtilityStatus::NullArgument;
    if (!text) {
        *length = 0;
        return UtilityStatus::NullArgument;
    }
    return findNul(text, bufferSize, bufferSize, length);
}

} // namespace VLIB
