#pragma once

#include "Tavo/Status.h"

#include <cstdint>

namespace FILECACHE {

// Results of the MBDF library; negative is failure. Setters that store several fields OR the
// field results together, so a combined result is negative as soon as one field failed.
namespace MBDFStatus {
constexpr Tavo::Status Ok = 0;
// Bad argument: null path or tag, invalid container given to the writer.
constexpr Tavo::Status Failure = static_cast<Tavo::Status>(0x80000000u);
// A field was not stored, null or empty input, compression level above 10, no file name.
constexpr Tavo::Status NotStored = static_cast<Tavo::Status>(0x80000001u);
// Block not fit to be written: no tag, or not valid.
constexpr Tavo::Status NotWritable = static_cast<Tavo::Status>(0x80000002u);
// Format error: short header or part, size beyond the limit or what remains, block invalid
// after reading, no end block, deflate or inflate failure; FileAccessor: already/not open.
constexpr Tavo::Status FormatError = static_cast<Tavo::Status>(0x80000003u);
// Open, read, write, seek or rename failed.
constexpr Tavo::Status IoError = static_cast<Tavo::Status>(0x80000004u);
constexpr Tavo::Status OutOfMemory = static_cast<Tavo::Status>(0x80000005u);
// extractFile on a block whose part 2 is not loaded.
constexpr Tavo::Status Part2NotLoaded = static_cast<Tavo::Status>(0x80000006u);
} // namespace MBDFStatus

// Largest part 1 plus part 2 a block may have when it is read from a file.
inline constexpr std::uint64_t kMaxBlockPayload = 10485760;

} // namespace FILECACHE
