#pragma once

#include "VLIB/UtilityStatus.h"

#include <cstdarg>
#include <cstdint>

namespace VLIB {

// Length of a NUL-terminated text of at most maxChars characters, reading at most
// maxChars + 1 bytes: 0 and the NUL's position when one is found (maxChars itself for a text
// of exactly maxChars characters); UtilityStatus::TooLong and maxChars when none of those
// bytes is NUL; UtilityStatus::NullArgument for a null out pointer, or for a null text
// (length 0).
Tavo::Status stringLength(const char* text, std::uint32_t maxChars, std::uint32_t* length);

// The same for a text inside a buffer of bufferSize bytes, reading no byte beyond it: TooLong
// and bufferSize when none of them is NUL.
Tavo::Status stringLengthInBuffer(const char* text, std::uint32_t bufferSize,
                                  std::uint32_t* length);

// A small printf: flags '+', '-', '0', a decimal width, conversions d u x X s c and "%%";
// an unknown conversion character is printed as it stands and takes no argument.
// Writes at most size - 1 characters and always a NUL; written (may be null) receives the
// count without the NUL. 0, or Tavo::StatusCode::Failure for a null out or format or size 0.
Tavo::Status formatString(char* out, std::uint32_t size, int* written, const char* format, ...);
Tavo::Status formatStringV(char* out, std::uint32_t size, int* written, const char* format,
                           va_list args);

} // namespace VLIB
