#pragma once

#include "KZ16/SysExFrame.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace KZ16::SysEx {

// Cuts complete frames from the front of a receive buffer, one next() at a time.
//
// A frame runs from the last F0 before the first F7 through that F7. Bytes in front of that
// F0 stay at the front of the buffer for later calls; bytes up to an F7 with no F0 before it
// belong to no frame and are dropped. Incomplete bytes wait for more.
//
// The cutter works in place. Its destructor removes every cut frame and dropped byte from
// the buffer and bounds what stays to MaxKeptBytes: beyond that only a partial frame from
// the last F0 is kept, when it is short enough to become a frame, and otherwise nothing.
// Not thread-safe; the buffer must not be touched while a cutter works on it.
class SysExFrameCutter {
public:
    static constexpr std::size_t MaxKeptBytes = MaxFrameBytes;

    explicit SysExFrameCutter(std::vector<std::uint8_t>& buffer)
        : m_buffer(buffer) {}
    ~SysExFrameCutter();

    SysExFrameCutter(const SysExFrameCutter&) = delete;
    SysExFrameCutter& operator=(const SysExFrameCutter&) = delete;

    // The next complete frame, F0 to F7; empty when no complete frame is left. The view is
    // valid until the next call.
    std::span<const std::uint8_t> next();

private:
    std::vector<std::uint8_t>& m_buffer;
    std::size_t m_keptEnd = 0; // [0, m_keptEnd): bytes that stay at the front, no F7 among them
    std::size_t m_readAt = 0;  // [m_readAt, end): bytes not scanned yet
};

} // namespace KZ16::SysEx
