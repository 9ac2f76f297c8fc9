#pragma once

#include "Tavo/Status.h"

// Status codes of the KZ16 frame codec (both ends of the link).
namespace KZ16::CodecStatus {

inline constexpr Tavo::Status Ok = Tavo::StatusCode::Ok;
// Encode: a kind without a frame, or a message that is not of its kind's class.
inline constexpr Tavo::Status Refused = Tavo::StatusCode::Failure;
// Decode: too short, not this manufacturer or model, length mismatch, payload of the wrong
// size, packed data not a multiple of 8, no version record, meter data without a meter.
inline constexpr Tavo::Status Malformed = Tavo::StatusCode::NotThisDevice;
// Decode: unknown group, sub-code or reply code. Encode: a field that cannot travel
// (length beyond its field, chunk over 7168 bytes, counter over 0x7F, text too long).
inline constexpr Tavo::Status Unsupported = Tavo::StatusCode::Unsupported;
// Decode: a dump of an area other than 1, or a sample frame without the number 3.
inline constexpr Tavo::Status WrongArea = static_cast<Tavo::Status>(0x80000003u);
inline constexpr Tavo::Status OutOfMemory = Tavo::StatusCode::OutOfMemory;
// Decode: the checksum byte does not match the covered bytes.
inline constexpr Tavo::Status BadChecksum = static_cast<Tavo::Status>(0x80000005u);

} // namespace KZ16::CodecStatus
