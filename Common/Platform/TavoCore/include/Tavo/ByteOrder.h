#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

// Unsigned numbers of 1 to 4 bytes in either byte order, for every file, frame and image
// layout of the program. The caller guarantees that the bytes lie where it says.
namespace Tavo {

enum class ByteOrder { LittleEndian, BigEndian };

// The width bytes at bytes, 1 <= width <= 4, as a number in the given order.
constexpr std::uint32_t readUnsigned(const std::uint8_t* bytes, std::size_t width,
                                     ByteOrder order) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i) {
        const std::size_t at = order == ByteOrder::BigEndian ? i : width - 1 - i;
        value = value << 8 | bytes[at];
    }
    return value;
}

// The low width bytes of value, 1 <= width <= 4, at bytes in the given order.
constexpr void writeUnsigned(std::uint8_t* bytes, std::size_t width, std::uint32_t value,
                             ByteOrder order) {
    for (std::size_t i = 0; i < width; ++i) {
        const std::size_t at = order == ByteOrder::BigEndian ? width - 1 - i : i;
        bytes[at] = static_cast<std::uint8_t>(value);
        value >>= 8;
    }
}

template <typename T>
concept ByteOrderUnsigned = std::is_unsigned_v<T> && sizeof(T) <= 4;

template <ByteOrderUnsigned T>
constexpr T readLittleEndian(const std::uint8_t* bytes) {
    return static_cast<T>(readUnsigned(bytes, sizeof(T), ByteOrder::LittleEndian));
}

template <ByteOrderUnsigned T>
constexpr T readBigEndian(const std::uint8_t* bytes) {
    return static_cast<T>(readUnsigned(bytes, sizeof(T), ByteOrder::BigEndian));
}

template <ByteOrderUnsigned T>
constexpr void writeLittleEndian(std::uint8_t* bytes, T value) {
    writeUnsigned(bytes, sizeof(T), value, ByteOrder::LittleEndian);
}

template <ByteOrderUnsigned T>
constexpr void writeBigEndian(std::uint8_t* bytes, T value) {
    writeUnsigned(bytes, sizeof(T), value, ByteOrder::BigEndian);
}

} // namespace Tavo
