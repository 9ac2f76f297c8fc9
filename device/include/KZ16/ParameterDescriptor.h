#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace KZ16 {

// Slots of the descriptor table; an index at or above this has no descriptor.
inline constexpr std::uint16_t kDescriptorSlotCount = 1152;
// Filled slots: the 315 live parameters and the five preset-slot copies of 105 of them.
inline constexpr std::size_t kDescriptorCount = 840;
inline constexpr std::size_t kLiveParameterCount = 315;

enum class ValueKind : std::uint8_t {
    Signed = 0,
    Unsigned = 1,
    SingleBit = 2, // not readable or writable as a value; no descriptor uses it
};

// Hook mask bits. Each bit selects one change hook; the hooks of a mask run in the order
// PresetSelect .. Echo2Level with MicPairMirror last. Descriptor selects the one hook
// registered for that descriptor (MicPair, Multicomp1KnobOnf and the three reverb types).
namespace HookMask {
inline constexpr std::uint32_t PresetSelect = 0x1;
inline constexpr std::uint32_t MulticompKnobLevel = 0x2;
inline constexpr std::uint32_t FootSwitch = 0x4;
inline constexpr std::uint32_t MulticompCrossover = 0x8;
inline constexpr std::uint32_t Mic1Makeup = 0x10;
inline constexpr std::uint32_t Mic2Makeup = 0x20;
inline constexpr std::uint32_t PitchCorrectScale = 0x40;
inline constexpr std::uint32_t PresetEdit = 0x80;
inline constexpr std::uint32_t MainOutLink = 0x100;
inline constexpr std::uint32_t MicPairMirror = 0x200;
inline constexpr std::uint32_t OutputDelay = 0x400;
inline constexpr std::uint32_t Echo1Level = 0x800;
inline constexpr std::uint32_t Echo2Level = 0x1000;
inline constexpr std::uint32_t Descriptor = 0xFFFFFFFF;
} // namespace HookMask

// Section bits: the block of the device a parameter belongs to (one bit per descriptor).
namespace Section {
inline constexpr std::uint32_t MicStrip = 0x1;
inline constexpr std::uint32_t Stereo = 0x2;
inline constexpr std::uint32_t PresetButtons = 0x4; // Preset0Onf..Preset4Onf, PresetEdit
inline constexpr std::uint32_t PresetColor = 0x8;
inline constexpr std::uint32_t SystemSwitches = 0x10; // foot switch, headset gain, mute safes, LED
inline constexpr std::uint32_t Outputs = 0x20;
inline constexpr std::uint32_t SoundpadSystem = 0x40;
inline constexpr std::uint32_t Mic1 = 0x80;
inline constexpr std::uint32_t VoiceEffects = 0x100;
inline constexpr std::uint32_t Echo1 = 0x200;
inline constexpr std::uint32_t Mic2 = 0x400;
inline constexpr std::uint32_t AmpSimulator = 0x800;
inline constexpr std::uint32_t Echo2 = 0x1000;
inline constexpr std::uint32_t Ducker = 0x2000;
inline constexpr std::uint32_t Soundpads = 0x4000;
inline constexpr std::uint32_t SoundpadReverb = 0x8000;
inline constexpr std::uint32_t MultibandCompressor = 0x10000;
inline constexpr std::uint32_t MixMinus = 0x20000;
inline constexpr std::uint32_t OutputDelay = 0x40000;
inline constexpr std::uint32_t Monitor1 = 0x80000;
inline constexpr std::uint32_t Monitor2 = 0x100000;
} // namespace Section

// Notify mask bits. Tracked parameters keep a changed flag per channel.
namespace NotifyMask {
inline constexpr std::uint32_t Tracked = 0x04;
inline constexpr std::uint32_t Exchanged = 0x10; // part of the device's bulk dump ("Comm")
} // namespace NotifyMask

// One parameter of the device's parameter memory. Descriptors are constant.
struct ParameterDescriptor {
    std::uint16_t index; // its own slot
    std::uint16_t alias; // kNoAlias for every descriptor
    std::uint8_t size;   // bytes per value: 1, 2 or 4
    ValueKind kind;
    std::uint16_t array;  // bit 15: an array of (low 15 bits) elements; 0: one value
    std::int16_t group;   // channel group id; 0: a single channel
    std::uint32_t hooks;  // HookMask bits
    std::uint32_t notify; // NotifyMask bits; 0 for the preset-slot copies
    std::uint32_t section;
    std::int32_t max;
    std::int32_t min;
    std::int32_t initial;
    std::uint16_t offset; // image offset of channel 0, element 0
    const char* name;

    static constexpr std::uint16_t kNoAlias = 0xFFFF;

    constexpr bool isArray() const { return (array & 0x8000) != 0; }
    constexpr std::uint16_t elementCount() const {
        return isArray() ? static_cast<std::uint16_t>(array & 0x7FFF) : 1;
    }
    constexpr bool isTracked() const { return (notify & NotifyMask::Tracked) != 0; }
};

// The descriptor of a slot, or null for an empty slot or an index of 1152 or more.
const ParameterDescriptor* findDescriptor(std::uint16_t index);

// All 840 descriptors in ascending index order.
std::span<const ParameterDescriptor, kDescriptorCount> parameterDescriptors();

} // namespace KZ16
