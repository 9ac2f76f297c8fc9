/*
 * Reads and writes fixed-width fields in byte buffers: unsigned and signed integers of 1, 2 or 4
 * bytes in either byte order, zero-padded text fields, padded copies and XOR masking. The
 * functions share no state; a null buffer gives MBDFStatus::Failure, 0 or an empty text.
 */
#include "FILECACHE/BinaryAccessor.h"

#include "FILECACHE/MBDFStatus.h"
#include "Tavo/ByteOrder.h"

#include <algorithm>
#include <cstring>

namespace FILECACHE::BinaryAccessor {

namespace {
constexpr Tavo::ByteOrder order(bool bigEndian) {
    return bigEndian ? Tavo::ByteOrder::BigEndian : Tavo::ByteOrder::LittleEndian;
}
} // namespace

Tavo::Status fill(void* buffer, std::uint32_t size, std::uint8_t value) {
    if (!buffer || size == 0)
        return MBDFStatus::Failure;
    std::memset(buffer, value, size);
    return MBDFStatus::Ok;
}

// A null field or any other width reads as 0, so a caller cannot tell a bad width from a stored
// zero.
std::uint32_t readUInt(const void* field, std::uint32_t width, bool bigEndian) {
    if (!field || (width != 1 && width != 2 && width != 4))
        return 0;
    return Tavo::readUnsigned(static_cast<const std::uint8_t*>(field), width, order(bigEndian));
}

// The sign comes from the width: a 2-byte field holding 0xFFFF is 65535 from readUInt and -1 here
// through int16_t.
std::int32_t readInt(const void* field, std::uint32_t width, bool bigEndian) {
    const std::uint32_t value = readUInt(field, width, bigEndian);
    switch (width) {
    case 1:
        return static_cast<std::int8_t>(value);
    case 2:
        return static_cast<std::int16_t>(value);
    default:
        return static_cast<std::int32_t>(value);
    }
}

Tavo::Status writeUInt(void* field, std::uint32_t width, std::uint32_t value, bool bigEndian) {
    if (!field)
        return MBDFStatus::Failure;
    // An unsupported width writes nothing yet returns Ok; only a null field fails.
    if (width != 1 && width != 2 && width != 4)
        return MBDFStatus::Ok;
    Tavo::writeUnsigned(static_cast<std::uint8_t*>(field), width, value, order(bigEndian));
    return MBDFStatus::Ok;
}

Tavo::Status writeInt(void* field, std::uint32_t width, std::int32_t value, bool bigEndian) {
    return writeUInt(field, width, static_cast<std::uint32_t>(value), bigEndian);
}

Tavo::Status writeString(void* field, std::uint32_t width, const char* text) {
    if (!field || width == 0)
        return MBDFStatus::Failure;
    auto* bytes = static_cast<char*>(field);
    // strnlen stops at width, so a text of width or more characters fills the field with no
    // terminating zero: width 4 and "ABCDEF" store "ABCD".
    const std::size_t length = text ? ::strnlen(text, width) : 0;
    if (length > 0)
        std::memcpy(bytes, text, length);
    std::memset(bytes + length, 0, width - length);
    return MBDFStatus::Ok;
}

Tavo::Status readString(char* buffer, std::uint32_t bufferSize, const void* field,
                        std::uint32_t count) {
    if (!buffer || !field || bufferSize == 0)
        return MBDFStatus::Failure;
    // Copies count raw bytes, zeros inside the field included, capped at bufferSize - 1 to leave
    // room for the terminator: bufferSize 8 and count 20 copy 7.
    const std::uint32_t length = std::min(count, bufferSize - 1);
    std::memcpy(buffer, field, length);
    buffer[length] = '\0';
    return MBDFStatus::Ok;
}

std::string fieldText(const void* field, std::uint32_t width) {
    if (!field)
        return {};
    const auto* text = static_cast<const char*>(field);
    return std::string(text, ::strnlen(text, width));
}

Tavo::Status copyPadded(void* buffer, std::uint32_t size, const void* data, std::uint32_t count) {
    // count may equal size, in which case nothing is padded.
    if (!buffer || !data || size == 0 || count == 0 || count > size)
        return MBDFStatus::Failure;
    std::memcpy(buffer, data, count);
    std::memset(static_cast<std::uint8_t*>(buffer) + count, 0, size - count);
    return MBDFStatus::Ok;
}

Tavo::Status xorBytes(void* buffer, std::uint32_t count, std::uint8_t value) {
    if (!buffer || count == 0)
        return MBDFStatus::Failure;
    // XOR with 0 would change nothing, so the loop is skipped and the result is still Ok.
    if (value != 0) {
        auto* bytes = static_cast<std::uint8_t*>(buffer);
        std::for_each(bytes, bytes + count, [value](std::uint8_t& b) { b ^= value; });
    }
    return MBDFStatus::Ok;
}

} // namespace FILECACHE::BinaryAccessor
