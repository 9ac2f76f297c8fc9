#pragma once

#include "KZ16/SysExFrame.h"

#include <cstdint>
#include <span>
#include <vector>

// The bytes every firmware frame of the legacy update path shares.
namespace LegacyFrame {

inline constexpr std::uint8_t ShortRequestGroup = 0x30;
inline constexpr std::uint8_t ChecksumRequestGroup = 0x10;
inline constexpr std::uint8_t LongGroup = 0x00;
inline constexpr std::uint8_t FirmwareCode[] = {KZ16::SysEx::ModelId, 0x00, 0x70};

// F0 7D <group> 3E, with room for a frame of size bytes.
inline std::vector<std::uint8_t> head(std::uint8_t group, std::size_t size) {
    std::vector<std::uint8_t> frame;
    frame.reserve(size);
    frame.insert(frame.end(),
                 {KZ16::SysEx::Start, KZ16::SysEx::ManufacturerId, group, KZ16::SysEx::DeviceId});
    return frame;
}

template <std::size_t Bytes>
void appendField(std::vector<std::uint8_t>& frame, std::uint32_t value) {
    std::uint8_t field[Bytes];
    KZ16::SysEx::putField<Bytes>(field, value);
    frame.insert(frame.end(), field, field + Bytes);
}

inline void appendPacked(std::vector<std::uint8_t>& frame, std::span<const std::uint8_t> bytes) {
    const std::size_t at = frame.size();
    frame.resize(at + KZ16::SysEx::packedSize(bytes.size()));
    KZ16::SysEx::pack7(bytes, frame.data() + at);
}

} // namespace LegacyFrame
