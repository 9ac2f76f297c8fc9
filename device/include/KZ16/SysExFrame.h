#pragma once

#include "Tavo/Status.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The frame layer shared by both ends of the KZ16 link: fixed bytes, numbers in 7-bit bytes,
// 8-to-7 packing, the checksum and the head every frame starts with.
//
// A frame is F0 7D <group> 3E ... F7; every byte between F0 and F7 is below 0x80. The group
// byte's high nibble is the frame group; each group has the model byte 0x14 at a fixed place.
namespace KZ16::SysEx {

inline constexpr std::uint8_t Start = 0xF0;
inline constexpr std::uint8_t End = 0xF7;
inline constexpr std::uint8_t ManufacturerId = 0x7D;
inline constexpr std::uint8_t DeviceId = 0x3E;
inline constexpr std::uint8_t ModelId = 0x14;

// Group bytes.
inline constexpr std::uint8_t LongGroup = 0x00;    // 14-bit length at 4, model at 6, checksum
inline constexpr std::uint8_t SystemGroup = 0x10;  // fixed fields, model at 4
inline constexpr std::uint8_t SyncGroup = 0x20;    // fixed fields, model at 4
inline constexpr std::uint8_t ControlGroup = 0x30; // fixed fields, model at 4
inline constexpr std::uint8_t SampleGroup = 0x40;  // 32-bit length at 4, model at 9, checksum

// A long frame's length field counts the bytes after its model byte up to its checksum.
inline constexpr std::size_t LongFrameOverhead = 9;
inline constexpr std::uint32_t MaxLongLength = 0x3FFF;
// No frame of either direction is longer.
inline constexpr std::size_t MaxFrameBytes = MaxLongLength + LongFrameOverhead;

// Number fields: most significant 7-bit group first; the first byte carries what is left.
inline constexpr std::size_t U8Bytes = 2;  // bits 1, 7
inline constexpr std::size_t U16Bytes = 3; // bits 2, 7, 7
inline constexpr std::size_t U32Bytes = 5; // bits 4, 7, 7, 7, 7
inline constexpr std::size_t N14Bytes = 2; // bits 7, 7
inline constexpr std::size_t N28Bytes = 4; // bits 7, 7, 7, 7

// Writes value as a field of Bytes 7-bit bytes at p and returns the end.
template <std::size_t Bytes>
inline std::uint8_t* putField(std::uint8_t* p, std::uint32_t value) {
    for (std::size_t i = 0; i < Bytes; ++i) {
        p[i] = static_cast<std::uint8_t>((value >> (7 * (Bytes - 1 - i))) & 0x7F);
    }
    return p + Bytes;
}

// Reads a field of Bytes 7-bit bytes at p (bit 7 of each byte ignored), keeping its low Bits.
template <std::size_t Bytes, unsigned Bits>
inline std::uint32_t readField(const std::uint8_t* p) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < Bytes; ++i) {
        value = (value << 7) | (p[i] & 0x7Fu);
    }
    return static_cast<std::uint32_t>(value & ((std::uint64_t{1} << Bits) - 1));
}

inline std::uint8_t readU8(const std::uint8_t* p) {
    return static_cast<std::uint8_t>(readField<U8Bytes, 8>(p));
}
inline std::uint16_t readU16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(readField<U16Bytes, 16>(p));
}
inline std::uint32_t readU32(const std::uint8_t* p) {
    return readField<U32Bytes, 32>(p);
}
inline std::uint32_t readN14(const std::uint8_t* p) {
    return readField<N14Bytes, 14>(p);
}
inline std::uint32_t readN28(const std::uint8_t* p) {
    return readField<N28Bytes, 28>(p);
}

// A signed 14-bit number (bit 13 the sign) widened to 16 bits.
inline std::int16_t signed14(std::uint32_t value) {
    return static_cast<std::int16_t>((value & 0x2000) ? (value | 0xC000) : (value & 0x3FFF));
}

// 8-to-7 packing: each group of 7 bytes B0..B6 travels as their low 7 bits followed by one
// byte whose bit (6 - i) holds bit 7 of Bi; the last group is completed with zero bytes.
inline constexpr std::size_t packedSize(std::size_t byteCount) {
    return (byteCount + 6) / 7 * 8;
}
// Packs data into packedSize(data.size()) bytes at out and returns the end. Reads nothing
// beyond data.
std::uint8_t* pack7(std::span<const std::uint8_t> data, std::uint8_t* out);
// Replaces out with the 7 bytes of each 8 in packed (padding included). Malformed when the
// packed length is not a multiple of 8; out is then left empty.
Tavo::Status unpack7(std::span<const std::uint8_t> packed, std::vector<std::uint8_t>& out);

// The 7-bit two's complement of the sum of bytes; 0 for no bytes.
std::uint8_t checksum(std::span<const std::uint8_t> bytes);

// A text field of width bytes: up to the first NUL, at most width characters.
std::string readText(const std::uint8_t* p, std::size_t width);

// Checks the head of a cut frame: its length against the group's minimum, the manufacturer,
// the 3E byte, the group byte and the model byte. Gives the group number (0 to 4).
// Malformed: too short, or not this manufacturer or model; Unsupported: unknown group.
Tavo::Status checkHead(std::span<const std::uint8_t> frame, unsigned& group);

} // namespace KZ16::SysEx
