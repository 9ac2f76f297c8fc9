/*
 * Converts between 8-bit data and the 7-bit bytes a SysEx frame can carry, computes the frame
 * checksum, reads fixed-width text and validates a frame's head. checkHead takes the group number
 * from the high nibble of byte 2 and looks up that group's minimum length and model-byte offset in
 * GroupShapes.
 */
#include "KZ16/SysExFrame.h"

#include "KZ16/CodecStatus.h"

#include <array>
#include <cstring>

namespace KZ16::SysEx {

namespace {

// Packs one complete group of 7 bytes into 8.
inline void packGroup(const std::uint8_t* in, std::uint8_t* out) {
    // Collects the top bit of each input byte. The bit from in[0] lands at bit 6 and the bit from
    // in[6] at bit 0, so the high byte stays below 0x80.
    std::uint8_t high = 0;
    for (unsigned i = 0; i < 7; ++i) {
        out[i] = in[i] & 0x7F;
        high |= static_cast<std::uint8_t>((in[i] >> 7) << (6 - i));
    }
    out[7] = high;
}

struct GroupShape {
    std::size_t minimumLength;
    std::size_t modelAt;
};

// Per group number: the shortest frame whose model byte and first fields can be read.
constexpr std::array<GroupShape, 5> GroupShapes = {{
    {11, 6}, // long: head, 14-bit length, model, sub-code, code, checksum, F7
    {8, 4},  // system
    {8, 4},  // sync
    {8, 4},  // control
    {14, 9}, // sample: head, five-byte length, model, sub-code, code, ..., F7
}};

} // namespace

// Writes 8 bytes for every 7 input bytes, zero-padding a final partial group, and returns the
// position after the last byte written. For example, 10 bytes become 16.
std::uint8_t* pack7(std::span<const std::uint8_t> data, std::uint8_t* out) {
    const std::uint8_t* in = data.data();
    std::size_t left = data.size();
    for (; left >= 7; left -= 7, in += 7, out += 8) {
        packGroup(in, out);
    }
    if (left > 0) {
        std::array<std::uint8_t, 7> last{};
        std::memcpy(last.data(), in, left);
        packGroup(last.data(), out);
        out += 8;
    }
    return out;
}

Tavo::Status unpack7(std::span<const std::uint8_t> packed, std::vector<std::uint8_t>& out) {
    out.clear();
    if (packed.size() % 8 != 0) {
        return CodecStatus::Malformed;
    }
    // Each 8-byte group yields 7 bytes, so the zero padding of a partial group comes back too: 16
    // packed bytes give 14.
    out.resize(packed.size() / 8 * 7);
    const std::uint8_t* in = packed.data();
    std::uint8_t* dst = out.data();
    for (std::size_t group = packed.size() / 8; group > 0; --group, in += 8, dst += 7) {
        const unsigned high = in[7];
        for (unsigned i = 0; i < 7; ++i) {
            dst[i] = static_cast<std::uint8_t>((in[i] & 0x7F) | (((high >> (6 - i)) & 1) << 7));
        }
    }
    return CodecStatus::Ok;
}

std::uint8_t checksum(std::span<const std::uint8_t> bytes) {
    std::uint32_t sum = 0;
    for (std::uint8_t b : bytes) {
        sum += b;
    }
    // Negates the sum and keeps 7 bits, so the bytes plus the checksum total 0 mod 128. For
    // example, bytes 0x10 and 0x20 sum to 0x30 and give 0x50.
    return static_cast<std::uint8_t>((0u - sum) & 0x7F);
}

std::string readText(const std::uint8_t* p, std::size_t width) {
    const void* nul = std::memchr(p, 0, width);
    const std::size_t length =
        nul ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(nul) - p) : width;
    return std::string(reinterpret_cast<const char*>(p), length);
}

Tavo::Status checkHead(std::span<const std::uint8_t> frame, unsigned& group) {
    if (frame.size() < 8 || frame[1] != ManufacturerId || frame[3] != DeviceId) {
        return CodecStatus::Malformed;
    }
    // A nonzero low nibble, or a group beyond the five shapes, is Unsupported rather than
    // Malformed.
    if ((frame[2] & 0x0F) != 0 || (frame[2] >> 4) >= GroupShapes.size()) {
        return CodecStatus::Unsupported;
    }
    group = frame[2] >> 4;
    const GroupShape& shape = GroupShapes[group];
    if (frame.size() < shape.minimumLength || frame[shape.modelAt] != ModelId) {
        return CodecStatus::Malformed;
    }
    return CodecStatus::Ok;
}

} // namespace KZ16::SysEx
