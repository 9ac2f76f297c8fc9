#include "VLIB/StringFunctions.h"

#include <cstring>

namespace VLIB {

Tavo::Status stringLength(const char* text, std::uint32_t maxChars, std::uint32_t* length) {
    if (!length)
        return UtilityStatus::NullArgument;
    if (!text) {
        *length = 0;
        return UtilityStatus::NullArgument;
    }
    const void* nul = std::memchr(text, '\0', maxChars);
    if (!nul) {
        *length = maxChars;
        return UtilityStatus::TooLong;
    }
    *length = static_cast<std::uint32_t>(static_cast<const char*>(nul) - text);
    return Tavo::StatusCode::Ok;
}

Tavo::Status stringLengthInBuffer(const char* text, std::uint32_t bufferSize,
                                  std::uint32_t* length) {
    return stringLength(text, bufferSize, length);
}

} // namespace VLIB
