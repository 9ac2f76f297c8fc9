#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace KZ16::Simulator {

// A pad sample that sounds and reads back as its own: a sine tone as 16-bit little-endian
// mono PCM at 48000 Hz, its pitch set by the pad (0 to 5) and the take (a new recording on
// the same pad sounds higher).
std::vector<std::uint8_t>
padTone(std::size_t pad, unsigned take = 0,
        std::chrono::milliseconds length = std::chrono::milliseconds(250));

} // namespace KZ16::Simulator
