/*
 * Builds a test tone for a pad as mono 16-bit little-endian PCM at 48 kHz, at 40 % of full scale.
 */
#include "KZ16/Simulator/PadTones.h"

#include <cmath>
#include <numbers>

namespace KZ16::Simulator {

std::vector<std::uint8_t> padTone(std::size_t pad, unsigned take,
                                  std::chrono::milliseconds length) {
    constexpr double Rate = 48000.0;
    constexpr double Level = 0.4 * 32767.0;
    // A semitone per pad and a fifth per take above A4.
    const double frequency = 440.0 * std::pow(2.0, (static_cast<double>(pad) + 7.0 * take) / 12.0);
    const auto frames =
        static_cast<std::size_t>(Rate * static_cast<double>(length.count()) / 1000.0);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        const double phase = 2.0 * std::numbers::pi * frequency * static_cast<double>(i) / Rate;
        const auto sample = static_cast<std::int16_t>(std::lround(Level * std::sin(phase)));
        // The cast to uint16 keeps the two's-complement bits, and the low byte is pushed first.
        const auto word = static_cast<std::uint16_t>(sample);
        bytes.push_back(static_cast<std::uint8_t>(word & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(word >> 8));
    }
    return bytes;
}

} // namespace KZ16::Simulator
