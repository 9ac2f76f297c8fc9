#pragma once

#include "KZ16/MemoryArea.h"
#include "KZ16/ParameterDescriptor.h"
#include "KZ16/ParameterImage.h"
#include "Tavo/Status.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <span>
#include <string_view>

namespace KZ16 {

// Results of the parameter memory and of its chunk images. Success is 0 or positive.
namespace ParameterMemoryStatus {
inline constexpr Tavo::Status Unchanged = 0;
inline constexpr Tavo::Status Changed = 1;
inline constexpr Tavo::Status FixedUp = 12; // an import whose version fix-up changed a value
// Channel or element out of range, a single-bit value, an unknown channel group.
inline constexpr Tavo::Status Failure = static_cast<Tavo::Status>(0x80000000u);
inline constexpr Tavo::Status UnknownQuery = static_cast<Tavo::Status>(0x80000005u);
// No descriptor, a value outside the image, a value size other than 1, 2 or 4.
inline constexpr Tavo::Status BadDescriptor = static_cast<Tavo::Status>(0x80000007u);
// Chunk image: the F_ or D_ chunk is missing, or the chunk walk leaves the data.
inline constexpr Tavo::Status ChunkMissing = static_cast<Tavo::Status>(0x80000009u);
// Chunk image below version 10100: a parameter index of 1152 or more.
inline constexpr Tavo::Status IndexOutOfRange = static_cast<Tavo::Status>(0x8000000Au);
// Chunk image: an unknown marker, a bad value size, values running past the data.
inline constexpr Tavo::Status ChunkMalformed = static_cast<Tavo::Status>(0x8000000Bu);
} // namespace ParameterMemoryStatus

// The host-side mirror of the KZ16's parameter memory: the 1984-byte image, a changed flag
// per channel of every tracked parameter, and the change hooks that reproduce the device's
// own rules for dependent parameters.
//
// Not thread-safe and without a lock of its own: the owning parameter database serialises
// every call. Allocates nothing; hooks run inside the write that triggers them.
class ParameterMemory {
public:
    // As a channel argument of write: every channel of a grouped parameter.
    static constexpr std::uint16_t kAllChannels = 0xFFFF;
    // The flag number testAndClearFlag keeps (bit NotifyMask::Tracked).
    static constexpr unsigned kChangedFlag = 2;
    // Changed flags: one per channel of each of the 315 tracked parameters.
    static constexpr std::size_t kChangeFlagCount = 419;

    enum class Query : std::int32_t {
        Size = 1,      // bytes per value
        ValueKind = 2, // KZ16::ValueKind as a number
        Max = 3,
        Min = 4,
        Initial = 5,
        ElementCount = 6, // 1 for a single value
        Value = 7,        // current value of the channel and element
    };

    // Writes the initial image; no flag is set.
    ParameterMemory();
    ParameterMemory(const ParameterMemory&) = delete;
    ParameterMemory& operator=(const ParameterMemory&) = delete;

    // Writes the initial image: every live parameter's initial value in every channel and
    // element, the default PresetColors and sound-pad records, factory block 0 in the
    // channel-1 block and preset slot 0, factory blocks 1..4 in slots 1..4. Gaps are zero.
    // Sets and clears no flag.
    void loadInitialValues();

    // Copies the whole image into other. No flag is set or cleared and no hook runs.
    void copyTo(ParameterMemory& other) const;

    // 1 without a group, else the group's channel count; BadDescriptor for null, Failure for
    // an unknown group.
    static Tavo::Status channelCount(const ParameterDescriptor* descriptor);

    // Size .. ElementCount read only the descriptor. Value reads the channel and element,
    // widened by the value kind: Failure for a channel or element out of range or a
    // single-bit value, BadDescriptor for null or a bad size. UnknownQuery otherwise.
    Tavo::Status query(Query kind, std::uint16_t element, const ParameterDescriptor* descriptor,
                       std::uint16_t channel, std::int32_t& value) const;

    // Writes a value clamped to [min, max]. A channel whose bytes differ is stored, gets its
    // changed flag and runs the descriptor's hooks. A single-channel write of a mic-strip or
    // monitor-mic parameter (other than MicP48V, MicPan, MicInputSelect, MicPair) is repeated
    // on the paired channel (c XOR 1) while that channel's MicPair is on. kAllChannels writes
    // channel 0, then every further channel of the group.
    // Returns Changed when any channel changed, Unchanged, or a failure with the image left
    // as it was; stored, when given, receives the clamped value.
    Tavo::Status write(std::uint16_t element, std::int32_t value,
                       const ParameterDescriptor* descriptor, std::uint16_t channel,
                       std::int32_t* stored = nullptr);

    // Writes one value of an imported chunk image: as write, but the hooks are told it is an
    // import (the preset-select, preset-edit, output-delay and echo-level rules then do
    // nothing) and no paired channel is written.
    Tavo::Status importWrite(std::uint16_t element, std::int32_t value,
                             const ParameterDescriptor* descriptor, std::uint16_t channel);

    // Runs the version fix-ups of an area's FixupMask after an import of a chunk image of
    // this format version. Each sets and marks only values that differ. Returns true when
    // one changed a value.
    bool applyVersionFixups(std::uint32_t version, std::uint32_t mask);

    // 1 when the flag of that parameter and channel was set (it is now cleared), else 0.
    // Only kChangedFlag is kept; untracked parameters never report.
    int testAndClearFlag(unsigned flag, std::uint16_t channel,
                         const ParameterDescriptor* descriptor);

    // The memory area with exactly this name, or null.
    static const MemoryArea* findArea(std::string_view name);

    std::span<const std::uint8_t, kParameterImageSize> image() const { return m_image; }

private:
    friend class ParameterHooks;

    Tavo::Status locate(const ParameterDescriptor& descriptor, std::uint16_t channel,
                        std::uint16_t element, std::size_t& offset) const;
    std::int32_t load(const ParameterDescriptor& descriptor, std::size_t offset) const;
    void storeBytes(const ParameterDescriptor& descriptor, std::size_t offset, std::int32_t value);
    Tavo::Status writeValue(std::uint16_t element, std::int32_t value,
                            const ParameterDescriptor* descriptor, std::uint16_t channel,
                            bool importing, std::int32_t* stored);
    bool writeChannel(const ParameterDescriptor& descriptor, std::uint16_t element,
                      std::uint16_t channel, std::int32_t value, bool importing);
    bool isLinked(const ParameterDescriptor& descriptor, std::uint16_t channel) const;
    int flagSlot(std::uint16_t index, std::uint16_t channel) const;

    struct Blank {};
    // An all-zero image.
    explicit ParameterMemory(Blank) {}
    // The work of loadInitialValues.
    void writeInitialImage();

    // Derived changes of hooks and fix-ups, by index (element 0): not clamped, no hooks.
    std::int32_t get(std::uint16_t index, std::uint16_t channel = 0) const;
    void store(std::uint16_t index, std::int32_t value, std::uint16_t channel = 0);
    void set(std::uint16_t index, std::int32_t value, std::uint16_t channel = 0); // and mark
    bool setIfDifferent(std::uint16_t index, std::int32_t value, std::uint16_t channel = 0);
    void mark(std::uint16_t index, std::uint16_t channel = 0);

    std::array<std::uint8_t, kParameterImageSize> m_image{};
    std::bitset<kChangeFlagCount> m_changed;
};

} // namespace KZ16
