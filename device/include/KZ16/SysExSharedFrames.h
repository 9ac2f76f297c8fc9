#pragma once

#include "Tavo/Communication/AbstractMessage.h"
#include "Tavo/Status.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace KZ16 {
class KZ16SampleDataMessage;
class KZ16WriteParamMessage;
} // namespace KZ16

// Frames with one layout in both directions. Builders append one frame to out and leave it
// unchanged on failure (they may throw std::bad_alloc before writing). Decoders take a frame
// whose head SysEx::checkHead accepted and read nothing outside it.
namespace KZ16::SysEx {

// Parameter write, 22 bytes: F0 7D 10 3E 14 01 01, index (u16), channel and element (low
// 16 bits each, u16), value (u32), F7. Without element the frame has 19 bytes (device only).
void buildWriteParamFrame(const KZ16WriteParamMessage& message, bool withElement,
                          std::vector<std::uint8_t>& out);
// Reads a 19- or 22-byte parameter write (any other length: Malformed) into a new
// KZ16WriteParamMessage; element is 0 when the frame carries none.
Tavo::Status decodeWriteParamFrame(std::span<const std::uint8_t> frame,
                                   std::unique_ptr<Tavo::Communication::AbstractMessage>& message);

// Area frame, n + 16 bytes: F0 7D 00 3E, 14-bit length n + 7, 14 01 01, area (u32), packed
// data (n bytes), checksum over bytes 7 to n + 13, F7. The host replaces an area with it; the
// device sends its parameter dump as area 1. Unsupported when the length would pass 0x3FFF.
Tavo::Status buildAreaFrame(std::uint32_t area, std::span<const std::uint8_t> data,
                            std::vector<std::uint8_t>& out);
// Reads an area frame (bytes 7 and 8 already seen to be 01 01). Malformed: 16 bytes or fewer,
// length mismatch, packed data not a multiple of 8. WrongArea: not requiredArea (when given).
// BadChecksum: checksum mismatch.
Tavo::Status decodeAreaFrame(std::span<const std::uint8_t> frame,
                             std::optional<std::uint32_t> requiredArea, std::uint32_t& area,
                             std::vector<std::uint8_t>& data);

// Sample data, n + 27 bytes: F0 7D 40 3E, frame length - 12 (u32), 14 01 01, the number 3
// (u32), pad (raw), chunk (raw), n (14-bit), totalSize (28-bit), packed data (n bytes),
// checksum over bytes 9 to n + 24, F7. Unsupported: more than 7168 bytes of data, a chunk
// counter over 0x7F, a total size over 28 bits.
Tavo::Status buildSampleDataFrame(const KZ16SampleDataMessage& message,
                                  std::vector<std::uint8_t>& out);
// Reads a sample frame into a new KZ16SampleDataMessage, or accepts it silently (Ok, no
// message) for an unknown byte 10 of 04 and up or a byte 11 other than 01. Malformed: too
// short, zero or mismatched length, packed data not a multiple of 8. Unsupported: byte 10 of
// 00, 02 or 03. WrongArea: no number 3. BadChecksum: checksum mismatch.
Tavo::Status decodeSampleDataFrame(std::span<const std::uint8_t> frame,
                                   std::unique_ptr<Tavo::Communication::AbstractMessage>& message);

} // namespace KZ16::SysEx
