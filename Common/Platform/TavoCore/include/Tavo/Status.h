#pragma once

#include <cstdint>

namespace Tavo {

// A signed 32-bit result: zero and positive values are success, negative ones failure.
// Callers test for a negative value; what a failure code means belongs to the layer
// that returns it, so each layer names its own codes next to its interface.
using Status = std::int32_t;

constexpr bool failed(Status status) {
    return status < 0;
}
constexpr bool succeeded(Status status) {
    return status >= 0;
}

namespace StatusCode {
constexpr Status Ok = 0;
constexpr Status Failure = static_cast<Status>(0x80000000u); // bad argument, not open, refused
constexpr Status NotThisDevice = static_cast<Status>(0x80000001u); // codec: not ours or malformed
constexpr Status Unsupported = static_cast<Status>(0x80000002u);   // codec: unsupported request
constexpr Status Busy = static_cast<Status>(0x80000003u);        // transport: port refused a write
constexpr Status OutOfMemory = static_cast<Status>(0x80000004u); // codec: out of memory
constexpr Status SessionNotOpen = static_cast<Status>(0x80000081u); // byte-stream session not open
} // namespace StatusCode

} // namespace Tavo
