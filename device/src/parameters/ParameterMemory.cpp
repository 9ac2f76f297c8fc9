/*
 * Holds the device's parameters as one byte image, finds each value by its descriptor's offset,
 * channel stride, element and byte size, and reads and writes it little-endian. Changes are
 * tracked in a bitset with one flag per channel of every tracked parameter. A write clamps the
 * value to the descriptor's range and may also go to the paired mic channel. Each channel whose
 * stored value really changes gets its flag set and runs ParameterHooks, which receive this
 * memory. Every new memory copies one initial image that is built once from descriptor defaults,
 * preset colours, sound-pad records and factory blocks. applyVersionFixups resets or copies values
 * in images from older versions.
 */
#include "KZ16/ParameterMemory.h"

#include "ChannelGroupTable.h"
#include "KZ16/ParameterIndex.h"
#include "ParameterDescriptorTable.h"
#include "ParameterHooks.h"
#include "Tavo/ByteOrder.h"

#include <algorithm>
#include <cstring>

namespace KZ16 {
namespace {

namespace P = ParameterIndex;
namespace Status = ParameterMemoryStatus;

constexpr std::uint16_t channelsOf(const ParameterDescriptor& descriptor) {
    return detail::channelsOfGroup(descriptor.group);
}

// First changed flag of each tracked slot, -1 for untracked and empty slots.
struct FlagLayout {
    std::array<std::int16_t, kDescriptorSlotCount> base{};
    std::size_t count = 0;
};

// Gives each tracked descriptor a run of consecutive flags, one per channel, in table order. For
// example, a tracked one-channel descriptor followed by a tracked four-channel one gets bases 0
// and 1, for a count of 5.
constexpr FlagLayout kFlagLayout = [] {
    FlagLayout layout;
    layout.base.fill(-1);
    for (const ParameterDescriptor& descriptor : detail::kDescriptorTable) {
        if (descriptor.isTracked()) {
            layout.base[descriptor.index] = static_cast<std::int16_t>(layout.count);
            layout.count += channelsOf(descriptor);
        }
    }
    return layout;
}();
// Keeps the layout's flag total equal to the size that the change bitset is declared with.
static_assert(kFlagLayout.count == ParameterMemory::kChangeFlagCount);

constexpr bool isPairedParameter(std::uint16_t index) {
    // All other parameters follow the mic-pair link. MicPair itself is excluded, so switching the
    // link on one channel is not copied to the partner.
    return index != P::MicP48V && index != P::MicPan && index != P::MicInputSelect &&
           index != P::MicPair;
}

} // namespace

ParameterMemory::ParameterMemory() {
    loadInitialValues();
}

void ParameterMemory::loadInitialValues() {
    // Written once; every memory starts from a copy.
    static const std::array<std::uint8_t, kParameterImageSize> initial = [] {
        ParameterMemory memory(Blank{});
        memory.writeInitialImage();
        return memory.m_image;
    }();
    m_image = initial;
}

void ParameterMemory::writeInitialImage() {
    // Zeroed first, so any byte that no descriptor, colour, pad record or block covers starts as
    // zero.
    m_image.fill(0);
    for (const ParameterDescriptor& descriptor : detail::kDescriptorTable) {
        // Only live parameters get descriptor initial values; descriptors with higher indices are
        // skipped here.
        if (descriptor.index >= kLiveParameterCount) {
            continue;
        }
        for (std::uint16_t channel = 0; channel < channelsOf(descriptor); ++channel) {
            for (std::uint16_t element = 0; element < descriptor.elementCount(); ++element) {
                std::size_t offset = 0;
                // locate fails for single-bit kinds and bad sizes, and those entries are skipped
                // without notice.
                if (Tavo::succeeded(locate(descriptor, channel, element, offset))) {
                    storeBytes(descriptor, offset, descriptor.initial);
                }
            }
        }
    }
    const auto colors = presetColorDefaults();
    for (std::uint16_t channel = 0; channel < colors.size(); ++channel) {
        // store sets no change flags, so the defaults start with every flag clear.
        store(P::PresetColor, colors[channel], channel);
    }
    const auto pad = soundpadDefaultRecord();
    for (std::size_t p = 0; p < kSoundpadCount; ++p) {
        // Sound-pad records are laid back to back from SoundpadName's offset, so record p starts p
        // record-sizes further on.
        const std::size_t offset = detail::descriptorAt(P::SoundpadName)->offset + p * pad.size();
        std::ranges::copy(pad, m_image.begin() + static_cast<std::ptrdiff_t>(offset));
    }
    const auto blocks = factoryBlocks();
    // Block 0 is also copied to the start of the image, so the live parameters begin as the first
    // preset. It runs after the per-descriptor defaults and overwrites them where the block
    // reaches.
    std::ranges::copy(blocks[0], m_image.begin());
    for (std::size_t slot = 0; slot < kPresetSlotCount; ++slot) {
        std::ranges::copy(blocks[slot],
                          m_image.begin() + static_cast<std::ptrdiff_t>(presetSlotOffset(slot)));
    }
}

void ParameterMemory::copyTo(ParameterMemory& other) const {
    // Copies only the image; the other memory's change flags stay as they were.
    other.m_image = m_image;
}

// The channel count comes back inside a Status. Ungrouped descriptors count as 1, and an unknown
// group gives Failure.
Tavo::Status ParameterMemory::channelCount(const ParameterDescriptor* descriptor) {
    if (!descriptor) {
        return Status::BadDescriptor;
    }
    if (descriptor->group == ChannelGroupId::None) {
        return 1;
    }
    const ChannelGroup* group = detail::channelGroupAt(descriptor->group);
    return group ? group->channels : Status::Failure;
}

Tavo::Status ParameterMemory::query(Query kind, std::uint16_t element,
                                    const ParameterDescriptor* descriptor, std::uint16_t channel,
                                    std::int32_t& value) const {
    if (!descriptor) {
        return Status::BadDescriptor;
    }
    // Every kind except Value reports descriptor metadata and ignores channel and element.
    switch (kind) {
    case Query::Size:
        value = descriptor->size;
        return Tavo::StatusCode::Ok;
    case Query::ValueKind:
        value = static_cast<std::int32_t>(descriptor->kind);
        return Tavo::StatusCode::Ok;
    case Query::Max:
        value = descriptor->max;
        return Tavo::StatusCode::Ok;
    case Query::Min:
        value = descriptor->min;
        return Tavo::StatusCode::Ok;
    case Query::Initial:
        value = descriptor->initial;
        return Tavo::StatusCode::Ok;
    case Query::ElementCount:
        value = descriptor->elementCount();
        return Tavo::StatusCode::Ok;
    case Query::Value: {
        std::size_t offset = 0;
        const Tavo::Status status = locate(*descriptor, channel, element, offset);
        if (Tavo::failed(status)) {
            return status;
        }
        value = load(*descriptor, offset);
        return Tavo::StatusCode::Ok;
    }
    }
    return Status::UnknownQuery;
}

Tavo::Status ParameterMemory::write(std::uint16_t element, std::int32_t value,
                                    const ParameterDescriptor* descriptor, std::uint16_t channel,
                                    std::int32_t* stored) {
    return writeValue(element, value, descriptor, channel, false, stored);
}

Tavo::Status ParameterMemory::importWrite(std::uint16_t element, std::int32_t value,
                                          const ParameterDescriptor* descriptor,
                                          std::uint16_t channel) {
    // Importing passes the flag through to the hooks, skips the mic-pair copy and reports no
    // stored value.
    return writeValue(element, value, descriptor, channel, true, nullptr);
}

Tavo::Status ParameterMemory::writeValue(std::uint16_t element, std::int32_t value,
                                         const ParameterDescriptor* descriptor,
                                         std::uint16_t channel, bool importing,
                                         std::int32_t* stored) {
    if (!descriptor) {
        return Status::BadDescriptor;
    }
    const bool allChannels = channel == kAllChannels;
    // kAllChannels needs a channel group; an ungrouped descriptor cannot be written on all
    // channels.
    if (allChannels && descriptor->group == ChannelGroupId::None) {
        return Status::Failure;
    }
    // Every channel of the group lies inside the image when its last one does.
    const Tavo::Status count = channelCount(descriptor);
    if (Tavo::failed(count)) {
        return count;
    }
    std::size_t offset = 0;
    // Channels lie at rising offsets, so only the last one needs checking. A four-channel group
    // checks channel 3; a single write checks its own channel.
    const auto lastChannel = static_cast<std::uint16_t>(allChannels ? count - 1 : channel);
    const Tavo::Status located = locate(*descriptor, lastChannel, element, offset);
    if (Tavo::failed(located)) {
        return located;
    }
    // The clamped value is reported through stored even when nothing changes. For example, 200
    // with a range of 0..127 stores 127.
    value = std::clamp(value, descriptor->min, descriptor->max);
    if (stored) {
        *stored = value;
    }
    bool changed = false;
    if (allChannels) {
        for (std::uint16_t c = 0; c < count; ++c) {
            changed |= writeChannel(*descriptor, element, c, value, importing);
        }
    } else {
        changed = writeChannel(*descriptor, element, channel, value, importing);
        // The partner is channel ^ 1, so 0 pairs with 1 and 2 pairs with 3. Link state is read
        // from the channel being written.
        if (!importing && isLinked(*descriptor, channel)) {
            changed |= writeChannel(*descriptor, element, channel ^ 1u, value, importing);
        }
    }
    return changed ? Status::Changed : Status::Unchanged;
}

bool ParameterMemory::writeChannel(const ParameterDescriptor& descriptor, std::uint16_t element,
                                   std::uint16_t channel, std::int32_t value, bool importing) {
    std::size_t offset = 0;
    if (Tavo::failed(locate(descriptor, channel, element, offset))) {
        return false;
    }
    // Reading the value back before and after storing means a value that equals the old one after
    // truncation to the field's width counts as unchanged. In that case no flag is set and no
    // hooks run.
    const std::int32_t oldValue = load(descriptor, offset);
    storeBytes(descriptor, offset, value);
    const std::int32_t newValue = load(descriptor, offset);
    if (newValue == oldValue) {
        return false;
    }
    // The flag is set before the hooks run. The hooks get the old and new values as stored.
    mark(descriptor.index, channel);
    ParameterHooks(*this).run({descriptor, oldValue, newValue, channel, importing});
    return true;
}

bool ParameterMemory::isLinked(const ParameterDescriptor& descriptor, std::uint16_t channel) const {
    const bool pairedGroup = descriptor.group == ChannelGroupId::MicStrip ||
                             descriptor.group == ChannelGroupId::MonitorMic;
    // Only mic-strip and monitor-mic groups are paired, and only while MicPair is nonzero on the
    // written channel.
    return pairedGroup && isPairedParameter(descriptor.index) && get(P::MicPair, channel) != 0;
}

Tavo::Status ParameterMemory::locate(const ParameterDescriptor& descriptor, std::uint16_t channel,
                                     std::uint16_t element, std::size_t& offset) const {
    // Single-bit values have no byte address here, so they are refused.
    if (descriptor.kind == ValueKind::SingleBit) {
        return Status::Failure;
    }
    if (descriptor.size != 1 && descriptor.size != 2 && descriptor.size != 4) {
        return Status::BadDescriptor;
    }
    const Tavo::Status count = channelCount(&descriptor);
    if (Tavo::failed(count)) {
        return count;
    }
    if (channel >= count || element >= descriptor.elementCount()) {
        return Status::Failure;
    }
    const ChannelGroup* group = detail::channelGroupAt(descriptor.group);
    const std::size_t stride = group ? group->stride : 0;
    // Example: offset 100, stride 20, channel 2, element 1, size 2 gives 100 + 40 + 2 = 142, which
    // needs 144 ≤ image size. Ungrouped descriptors have stride 0 and one channel.
    offset = descriptor.offset + channel * stride + element * std::size_t{descriptor.size};
    if (offset + descriptor.size > m_image.size()) {
        return Status::BadDescriptor;
    }
    return Tavo::StatusCode::Ok;
}

std::int32_t ParameterMemory::load(const ParameterDescriptor& descriptor,
                                   std::size_t offset) const {
    std::uint32_t raw =
        Tavo::readUnsigned(&m_image[offset], descriptor.size, Tavo::ByteOrder::LittleEndian);
    // Sizes 1, 2 and 4 leave 24, 16 and 0 unused bits, so only values narrower than 32 bits are
    // sign-extended.
    const unsigned unusedBits = 32 - 8 * descriptor.size;
    if (descriptor.kind == ValueKind::Signed && unusedBits > 0) {
        // Sign-extend from the top stored bit.
        const std::uint32_t sign = 1u << (31 - unusedBits);
        // For size 1, sign is 0x80. A raw 0xFF becomes (0x7F - 0x80), which wraps to 0xFFFFFFFF,
        // that is -1.
        raw = (raw ^ sign) - sign;
    }
    return static_cast<std::int32_t>(raw);
}

void ParameterMemory::storeBytes(const ParameterDescriptor& descriptor, std::size_t offset,
                                 std::int32_t value) {
    // Only the low size bytes are written. A value of -1 in a one-byte field stores 0xFF.
    Tavo::writeUnsigned(&m_image[offset], descriptor.size, static_cast<std::uint32_t>(value),
                        Tavo::ByteOrder::LittleEndian);
}

int ParameterMemory::flagSlot(std::uint16_t index, std::uint16_t channel) const {
    const ParameterDescriptor* descriptor = detail::descriptorAt(index);
    // Returns -1 for an unknown index, an untracked parameter or a channel outside its group.
    if (!descriptor || kFlagLayout.base[index] < 0 || channel >= channelsOf(*descriptor)) {
        return -1;
    }
    return kFlagLayout.base[index] + channel;
}

int ParameterMemory::testAndClearFlag(unsigned flag, std::uint16_t channel,
                                      const ParameterDescriptor* descriptor) {
    // Only kChangedFlag is supported. A set flag reports 1 once and is cleared, so the next call
    // returns 0 until the value is marked again.
    if (flag != kChangedFlag || !descriptor) {
        return 0;
    }
    const int slot = flagSlot(descriptor->index, channel);
    if (slot < 0 || !m_changed.test(static_cast<std::size_t>(slot))) {
        return 0;
    }
    m_changed.reset(static_cast<std::size_t>(slot));
    return 1;
}

const MemoryArea* ParameterMemory::findArea(std::string_view name) {
    return findMemoryArea(name);
}

std::int32_t ParameterMemory::get(std::uint16_t index, std::uint16_t channel) const {
    const ParameterDescriptor* descriptor = detail::descriptorAt(index);
    std::size_t offset = 0;
    // Reads element 0 and returns 0 on any failure, which looks the same as a stored zero.
    if (!descriptor || Tavo::failed(locate(*descriptor, channel, 0, offset))) {
        return 0;
    }
    return load(*descriptor, offset);
}

void ParameterMemory::store(std::uint16_t index, std::int32_t value, std::uint16_t channel) {
    const ParameterDescriptor* descriptor = detail::descriptorAt(index);
    std::size_t offset = 0;
    // No clamping, flag or hooks, and it does nothing when the value cannot be located.
    if (descriptor && Tavo::succeeded(locate(*descriptor, channel, 0, offset))) {
        storeBytes(*descriptor, offset, value);
    }
}

void ParameterMemory::set(std::uint16_t index, std::int32_t value, std::uint16_t channel) {
    // Marks the flag without running hooks or clamping.
    store(index, value, channel);
    mark(index, channel);
}

bool ParameterMemory::setIfDifferent(std::uint16_t index, std::int32_t value,
                                     std::uint16_t channel) {
    if (get(index, channel) == value) {
        return false;
    }
    set(index, value, channel);
    return true;
}

void ParameterMemory::mark(std::uint16_t index, std::uint16_t channel) {
    const int slot = flagSlot(index, channel);
    if (slot >= 0) {
        m_changed.set(static_cast<std::size_t>(slot));
    }
}

// Each fix runs only when its mask bit is set and the saved version is at or below its cutoff.
// Changes go through setIfDifferent, so flags are set but no hooks run. For example, version 10202
// with every bit set runs the gate/compander and monitor resets but not the send-level copies,
// since 10201 < 10202.
bool ParameterMemory::applyVersionFixups(std::uint32_t version, std::uint32_t mask) {
    bool changed = false;
    const auto reset = [&](std::uint16_t index, std::uint16_t channel) {
        changed |= setIfDifferent(index, detail::descriptorAt(index)->initial, channel);
    };
    const auto resetGateCompander = [&](std::uint16_t first, std::uint16_t last) {
        // The range is inclusive at both ends, and only channel 0 is reset.
        for (std::uint16_t index = first; index <= last; ++index) {
            reset(index, 0);
        }
    };
    const auto copyLevelToSends = [&](std::uint16_t level, std::uint16_t firstSend) {
        const std::int32_t value = get(level);
        // Copies the level into the three consecutive send indices that start at firstSend.
        for (std::uint16_t send = firstSend; send < firstSend + 3; ++send) {
            changed |= setIfDifferent(send, value);
        }
    };
    constexpr std::uint32_t kLastGateCompanderVersion = 10202;
    constexpr std::uint32_t kLastSendLevelVersion = 10201;
    constexpr std::uint32_t kLastMonitorVersion = 10202;

    if ((mask & FixupMask::Mic1GateCompander) && version <= kLastGateCompanderVersion) {
        resetGateCompander(P::Mic1GateOnf, P::Mic1CompanderSWidth);
    }
    if ((mask & FixupMask::Echo1SendLevels) && version <= kLastSendLevelVersion) {
        copyLevelToSends(P::Echo1Level, P::Echo1RevSendLevel);
    }
    if ((mask & FixupMask::Mic2GateCompander) && version <= kLastGateCompanderVersion) {
        resetGateCompander(P::Mic2GateOnf, P::Mic2CompanderSWidth);
    }
    if ((mask & FixupMask::Echo2SendLevels) && version <= kLastSendLevelVersion) {
        copyLevelToSends(P::Echo2Level, P::Echo2RevSendLevel);
    }
    if ((mask & FixupMask::Monitors) && version <= kLastMonitorVersion) {
        for (const std::uint16_t first : {P::SystemMonitor1MicMute, P::SystemMonitor2MicMute}) {
            // Mic mute, level, send point (2 channels); stereo (3); sound-pad mute and level.
            for (std::uint16_t index = first; index < first + 8; ++index) {
                const auto channels = channelsOf(*detail::descriptorAt(index));
                for (std::uint16_t channel = 0; channel < channels; ++channel) {
                    reset(index, channel);
                }
            }
        }
    }
    return changed;
}

} // namespace KZ16
