#pragma once

#include "Tavo/Status.h"

#include <cstdint>
#include <string>

// Fixed-width fields of MBDF blocks. Results are 0 or MBDFStatus::Failure.
namespace FILECACHE::BinaryAccessor {

// memset; Failure for a null buffer or size 0.
Tavo::Status fill(void* buffer, std::uint32_t size, std::uint8_t value);

// 0 for 0, else n rounded up to a multiple of 4 (64-bit, so it never wraps).
constexpr std::uint64_t paddedSize(std::uint64_t n) {
    return (n + 3) & ~std::uint64_t{3};
}
constexpr std::uint32_t paddingSize(std::uint64_t n) {
    return static_cast<std::uint32_t>(paddedSize(n) - n);
}

// 1, 2 or 4 bytes; another width, or a null field, reads 0.
std::uint32_t readUInt(const void* field, std::uint32_t width, bool bigEndian);
std::int32_t readInt(const void* field, std::uint32_t width, bool bigEndian);

// Stores the low 1, 2 or 4 bytes; another width stores nothing (still 0). Failure for null.
Tavo::Status writeUInt(void* field, std::uint32_t width, std::uint32_t value, bool bigEndian);
Tavo::Status writeInt(void* field, std::uint32_t width, std::int32_t value, bool bigEndian);

// Copies text into a field of width bytes: cut at the width without terminator when it is as
// long or longer, else zero-filled; null text zero-fills. Failure for a null field or width 0.
Tavo::Status writeString(void* field, std::uint32_t width, const char* text);

// Copies at most min(count, bufferSize - 1) bytes and appends a zero. Failure for null
// arguments or bufferSize 0.
Tavo::Status readString(char* buffer, std::uint32_t bufferSize, const void* field,
                        std::uint32_t count);

// The text of a zero-padded field: its bytes up to the first zero, at most width of them.
std::string fieldText(const void* field, std::uint32_t width);

// Copies count bytes into a buffer of size bytes and zeroes the rest. Failure (nothing
// copied) for null or zero arguments or count above size.
Tavo::Status copyPadded(void* buffer, std::uint32_t size, const void* data, std::uint32_t count);

// XORs every byte with value. Failure for a null buffer or count 0.
Tavo::Status xorBytes(void* buffer, std::uint32_t count, std::uint8_t value);

} // namespace FILECACHE::BinaryAccessor
