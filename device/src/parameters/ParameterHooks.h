#pragma once

#include "KZ16/ParameterDescriptor.h"

#include <cstddef>
#include <cstdint>

namespace KZ16 {

class ParameterMemory;

namespace detail {

// The compressor parameters of one mic that the makeup-gain rule reads and writes.
struct MicCompressor {
    std::uint16_t threshold;
    std::uint16_t ratio;
    std::uint16_t makeupOnf;
    std::uint16_t outgain;
};

// An echo's level and its three send levels, one per effect type (reverb, delay, both).
struct Echo {
    std::uint16_t level;
    std::uint16_t effectType;
    std::uint16_t firstSendLevel;
};

// The first of seven reverb parameters: RevTime, InitDelay, HighRatio, Density, Diffusion,
// Hpf, Lpf.
struct Reverb {
    std::uint16_t firstParameter;
};

} // namespace detail

// The device's rules for dependent parameters, run for a value that really changed. Hooks
// change the image directly and mark what they set; their derived values are not clamped
// and run no further hooks.
class ParameterHooks {
public:
    struct Change {
        const ParameterDescriptor& descriptor;
        std::int32_t oldValue;
        std::int32_t newValue;
        std::uint16_t channel;
        bool importing;
    };

    explicit ParameterHooks(ParameterMemory& memory)
        : m_memory(memory) {}

    // The descriptor's own hook, or each flag hook of its mask in dispatch order.
    void run(const Change& change);

private:
    void presetSelect(const Change& change);
    void multicompKnobLevel(const Change& change);
    void footSwitch(const Change& change);
    void multicompCrossover(const Change& change);
    void mic1Makeup(const Change& change);
    void mic2Makeup(const Change& change);
    void pitchCorrectScale(const Change& change);
    void presetEdit(const Change& change);
    void mainOutLink(const Change& change);
    void outputDelay(const Change& change);
    void echo1Level(const Change& change);
    void echo2Level(const Change& change);
    void micPairMirror(const Change& change);
    void micPair(const Change& change);
    void multicompKnobOn(const Change& change);
    void echo1RevType(const Change& change);
    void echo2RevType(const Change& change);
    void soundpadRevType(const Change& change);

    void makeup(const detail::MicCompressor& mic, const Change& change);
    void recomputeOutgain(const detail::MicCompressor& mic);
    void echoLevel(const detail::Echo& echo, const Change& change);
    void reverbType(const detail::Reverb& reverb, const Change& change);
    void copyBytes(std::size_t to, std::size_t from, std::size_t count);

    std::int32_t get(std::uint16_t index, std::uint16_t channel = 0) const;
    void store(std::uint16_t index, std::int32_t value, std::uint16_t channel = 0);
    void set(std::uint16_t index, std::int32_t value, std::uint16_t channel = 0);
    void mark(std::uint16_t index, std::uint16_t channel = 0);

    ParameterMemory& m_memory;
};

} // namespace KZ16
