/*
 * Holds parameter values in a parameter memory and exposes them as variants by address, all under
 * one lock. Each address is checked against its descriptor and channel count. Scalars read and
 * write as signed or unsigned integers, and single-byte unsigned arrays as zero-terminated texts.
 * Writes set change flags in the memory. notifyChanges walks the tracked descriptors, clearing
 * those flags and reporting each flagged value to observers. Whole areas are exported and imported
 * as chunk images, and each successful import is announced to chunk observers.
 */
#include "KZ16/KZ16ParameterDB.h"

#include "KZ16/ParameterChunkImage.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <utility>

namespace KZ16 {
namespace {

using Tavo::ChangeSource;
using Tavo::ParameterAddress;

// Scalars are numbers by signedness. An array counts as text only when made of single unsigned
// bytes; other arrays get no variant type, so they cannot be read or written here.
VVariant::Type typeOf(const ParameterDescriptor& descriptor) {
    if (!descriptor.isArray()) {
        return descriptor.kind == ValueKind::Signed ? VVariant::Int : VVariant::UInt;
    }
    return descriptor.size == 1 && descriptor.kind == ValueKind::Unsigned ? VVariant::String
                                                                          : VVariant::Invalid;
}

// The descriptor of a known address (index with a descriptor, channel among its channels).
const ParameterDescriptor* describe(const ParameterAddress* address) {
    if (!address) {
        return nullptr;
    }
    const ParameterDescriptor* descriptor = findDescriptor(address->index);
    // An address past the descriptor's channels is treated like an index with no descriptor.
    if (!descriptor || address->channel >= ParameterMemory::channelCount(descriptor)) {
        return nullptr;
    }
    return descriptor;
}

// Stands in as the limit of text parameters, which carry no numeric range.
VVariant emptyText() {
    return VVariant("", 0);
}

// A descriptor field as the parameter's kind of value.
VVariant limitValue(const ParameterAddress* address, std::int32_t ParameterDescriptor::*field) {
    // Reads the given descriptor field (initial, min or max) in the parameter's variant type: a
    // field of -1 on an unsigned parameter reads as 4294967295.
    const ParameterDescriptor* descriptor = describe(address);
    if (!descriptor) {
        return {};
    }
    switch (typeOf(*descriptor)) {
    case VVariant::Int:
        return VVariant(descriptor->*field);
    case VVariant::UInt:
        return VVariant(static_cast<std::uint32_t>(descriptor->*field));
    case VVariant::String:
        return emptyText();
    default:
        return {};
    }
}

// The length of the longest prefix of text (length bytes) that fits limit bytes without
// splitting a UTF-8 character.
std::size_t utf8Prefix(const char* text, std::size_t length, std::size_t limit) {
    // Text "aé" is 3 bytes. With limit 2, the byte at 2 is a continuation byte, so cut steps back
    // to 1 and only "a" is kept.
    if (length <= limit) {
        return length;
    }
    std::size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut; // text[cut] continues the character before it
    }
    return cut;
}

} // namespace

VVariant::Type KZ16ParameterDB::valueType(const ParameterAddress* address) const {
    const ParameterDescriptor* descriptor = describe(address);
    return descriptor ? typeOf(*descriptor) : VVariant::Invalid;
}

// Numbers always take 4 bytes; a text's size is its element count, the longest text it can hold.
int KZ16ParameterDB::valueSize(const ParameterAddress* address) const {
    const ParameterDescriptor* descriptor = describe(address);
    if (!descriptor) {
        return 0;
    }
    switch (typeOf(*descriptor)) {
    case VVariant::Int:
    case VVariant::UInt:
        return 4;
    case VVariant::String:
        return descriptor->elementCount();
    default:
        return 0;
    }
}

// Unlike describe, no channel is checked here; a failed channel count, as for an unknown index,
// gives 0.
int KZ16ParameterDB::channelCount(const ParameterAddress* address) const {
    if (!address) {
        return 0;
    }
    const Tavo::Status count = ParameterMemory::channelCount(findDescriptor(address->index));
    return Tavo::failed(count) ? 0 : count;
}

// An unknown address gives an invalid variant without taking the lock; only the memory read is
// locked.
VVariant KZ16ParameterDB::getValue(const ParameterAddress* address) const {
    const ParameterDescriptor* descriptor = describe(address);
    if (!descriptor) {
        return {};
    }
    std::lock_guard lock(m_lock);
    return readValue(*descriptor, address->channel);
}

// Reads every address under one lock, so the values come from the same state; an unknown address
// gets an invalid variant in its slot.
std::vector<VVariant>
KZ16ParameterDB::getValues(const std::vector<ParameterAddress>& addresses) const {
    std::vector<VVariant> values;
    values.reserve(addresses.size());
    std::lock_guard lock(m_lock);
    for (const ParameterAddress& address : addresses) {
        const ParameterDescriptor* descriptor = describe(&address);
        values.push_back(descriptor ? readValue(*descriptor, address.channel) : VVariant());
    }
    return values;
}

// Returns true also when the value was already equal. It returns false only for an unknown
// address, or for a value that cannot be converted or stored.
bool KZ16ParameterDB::setValue(const ParameterAddress* address, const VVariant& value, bool notify,
                               const ChangeSource* source) {
    if (!address) {
        return false;
    }
    std::lock_guard lock(m_lock);
    const Write result = writeValue(*address, value);
    if (result == Write::Failed) {
        return false;
    }
    if (result == Write::Changed && notify) {
        // The written address's own flag is cleared and reported first, so observers hear it
        // before any other parameter still flagged.
        if (m_memory.testAndClearFlag(ParameterMemory::kChangedFlag, address->channel,
                                      findDescriptor(address->index)) == 1) {
            report(*address, source);
        }
        // Other flagged parameters are reported with the FollowUp tag under the same origin, and
        // the synchronizer does not send these to the unit.
        const ChangeSource followUp{source ? source->origin : nullptr, ChangeSource::FollowUp};
        notifyChanges(&followUp);
    }
    return true;
}

// Writes each pair and ignores individual failures; with notify, every flagged parameter is then
// reported with the caller's source.
void KZ16ParameterDB::setValues(const std::vector<std::pair<ParameterAddress, VVariant>>& values,
                                bool notify, const ChangeSource* source) {
    std::lock_guard lock(m_lock);
    for (const auto& [address, value] : values) {
        writeValue(address, value);
    }
    if (notify) {
        notifyChanges(source);
    }
}

VVariant KZ16ParameterDB::initialValue(const ParameterAddress* address) const {
    return limitValue(address, &ParameterDescriptor::initial);
}

VVariant KZ16ParameterDB::minimumValue(const ParameterAddress* address) const {
    return limitValue(address, &ParameterDescriptor::min);
}

VVariant KZ16ParameterDB::maximumValue(const ParameterAddress* address) const {
    return limitValue(address, &ParameterDescriptor::max);
}

bool KZ16ParameterDB::isAvailable(const ParameterAddress* address) const {
    return describe(address) != nullptr;
}

// Only tracked descriptors carry change flags. Each flag is tested and cleared per channel, so a
// change is reported once, and a second call with no new writes reports nothing.
void KZ16ParameterDB::notifyChanges(const ChangeSource* source) {
    std::lock_guard lock(m_lock);
    for (const ParameterDescriptor& descriptor : parameterDescriptors()) {
        if (!descriptor.isTracked()) {
            continue; // never flagged
        }
        const Tavo::Status channels = ParameterMemory::channelCount(&descriptor);
        // A channel count of zero or less runs no channels.
        for (std::uint16_t channel = 0; std::cmp_less(channel, channels); ++channel) {
            if (m_memory.testAndClearFlag(ParameterMemory::kChangedFlag, channel, &descriptor) ==
                1) {
                report({descriptor.index, channel}, source);
            }
        }
    }
}

void KZ16ParameterDB::addObserver(Tavo::IParameterDBObserver* observer) {
    m_observers.add(observer);
}

void KZ16ParameterDB::removeObserver(Tavo::IParameterDBObserver* observer) {
    m_observers.remove(observer);
}

// Exports the area over all channels in the current format with user word 0. The exact size is
// measured first, then the image is written into a buffer of that size; any failure gives an empty
// vector.
std::vector<char> KZ16ParameterDB::getChunkData(const char* area) const {
    const MemoryArea* memoryArea = area ? findMemoryArea(area) : nullptr;
    if (!memoryArea) {
        return {};
    }
    std::lock_guard lock(m_lock);
    std::size_t size = 0;
    if (Tavo::failed(ParameterChunkImage::exportedSize(m_memory, *memoryArea,
                                                       ParameterChunkImage::kFormatVersion,
                                                       ParameterChunkImage::kAllChannels, size))) {
        return {};
    }
    std::vector<char> bytes(size);
    const std::span out(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size());
    if (Tavo::failed(ParameterChunkImage::exportChunk(m_memory, *memoryArea, 0,
                                                      ParameterChunkImage::kFormatVersion,
                                                      ParameterChunkImage::kAllChannels, out))) {
        return {};
    }
    return bytes;
}

bool KZ16ParameterDB::setChunkData(const std::vector<char>& bytes, const char* area,
                                   const ChangeSource* source) {
    const MemoryArea* memoryArea = area ? findMemoryArea(area) : nullptr;
    if (!memoryArea) {
        return false;
    }
    // Chunk observers are called with the lock still held. They receive the caller's bytes and the
    // area's own name.
    const std::span in(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    std::lock_guard lock(m_lock);
    if (Tavo::failed(ParameterChunkImage::importChunk(m_memory, *memoryArea, in,
                                                      ParameterChunkImage::kAllChannels))) {
        return false;
    }
    m_chunkObservers.notify([&](IKZ16ParameterDBObserver& observer) {
        observer.onChunkDataChanged(memoryArea->name, bytes, source);
    });
    return true;
}

void KZ16ParameterDB::addChunkObserver(IKZ16ParameterDBObserver* observer) {
    m_chunkObservers.add(observer);
}

void KZ16ParameterDB::removeChunkObserver(IKZ16ParameterDBObserver* observer) {
    m_chunkObservers.remove(observer);
}

// Copying onto itself returns early, so the same mutex is never locked twice.
void KZ16ParameterDB::copyMemoryTo(KZ16ParameterDB& other) const {
    if (&other == this) {
        return;
    }
    // scoped_lock takes both locks together, so two databases copying into each other at once do
    // not lock in opposite orders.
    std::scoped_lock locks(m_lock, other.m_lock);
    m_memory.copyTo(other.m_memory);
}

// Compares with the current value first, so an equal write returns Unchanged without touching
// memory.
KZ16ParameterDB::Write KZ16ParameterDB::writeValue(const ParameterAddress& address,
                                                   const VVariant& value) {
    const ParameterDescriptor* descriptor = describe(&address);
    if (!descriptor) {
        return Write::Failed;
    }
    const VVariant current = readValue(*descriptor, address.channel);
    if (!current.isValid()) {
        return Write::Failed;
    }
    if (current.equals(value)) {
        return Write::Unchanged;
    }
    bool ok = false;
    if (current.type() != VVariant::String) {
        const std::int32_t number = value.toInt(&ok);
        if (!ok) {
            return Write::Failed;
        }
        // The memory reports whether the stored value actually changed; only its Changed status
        // counts as a change.
        const Tavo::Status status = m_memory.write(0, number, descriptor, address.channel);
        if (Tavo::failed(status)) {
            return Write::Failed;
        }
        return status == ParameterMemoryStatus::Changed ? Write::Changed : Write::Unchanged;
    }
    const char* text = value.toCString(&ok);
    if (!ok || !text) {
        return Write::Failed;
    }
    const std::uint16_t elements = descriptor->elementCount();
    // A text is measured up to MaxStringBytes, cut to whole UTF-8 characters that fit the element
    // count, and the remaining elements are zero-filled. "abc" in 8 elements writes a, b, c and
    // five zeros.
    const std::size_t length = utf8Prefix(text, strnlen(text, VVariant::MaxStringBytes), elements);
    bool changed = false;
    for (std::uint16_t element = 0; element < elements; ++element) {
        const std::int32_t byte = element < length ? static_cast<unsigned char>(text[element]) : 0;
        const Tavo::Status status = m_memory.write(element, byte, descriptor, address.channel);
        if (Tavo::failed(status)) {
            return Write::Failed;
        }
        changed |= status == ParameterMemoryStatus::Changed;
    }
    return changed ? Write::Changed : Write::Unchanged;
}

// Every caller here already holds the lock.
VVariant KZ16ParameterDB::readValue(const ParameterDescriptor& descriptor,
                                    std::uint16_t channel) const {
    const VVariant::Type type = typeOf(descriptor);
    std::int32_t value = 0;
    if (type == VVariant::Int || type == VVariant::UInt) {
        if (Tavo::failed(
                m_memory.query(ParameterMemory::Query::Value, 0, &descriptor, channel, value))) {
            return {};
        }
        return type == VVariant::Int ? VVariant(value)
                                     : VVariant(static_cast<std::uint32_t>(value));
    }
    if (type != VVariant::String) {
        return {};
    }
    // The bytes up to the first zero, never more than the element count.
    std::array<char, VVariant::MaxStringBytes> text;
    // One byte of the buffer is kept for the terminator, so a text reads at most MaxStringBytes -
    // 1 bytes, even from a parameter with more elements.
    const std::size_t limit = std::min<std::size_t>(descriptor.elementCount(), text.size() - 1);
    std::size_t length = 0;
    for (; length < limit; ++length) {
        if (Tavo::failed(m_memory.query(ParameterMemory::Query::Value,
                                        static_cast<std::uint16_t>(length), &descriptor, channel,
                                        value))) {
            return {};
        }
        // Only the low byte of each element counts.
        if ((value & 0xFF) == 0) {
            break;
        }
        text[length] = static_cast<char>(value);
    }
    text[length] = '\0';
    return VVariant(text.data(), static_cast<std::uint32_t>(length));
}

// Reads the value again and passes the same address, value and source to each observer.
void KZ16ParameterDB::report(const ParameterAddress& address, const ChangeSource* source) {
    const VVariant value = getValue(&address);
    m_observers.notify([&](Tavo::IParameterDBObserver& observer) {
        observer.onParameterChanged(&address, value, source);
    });
}

} // namespace KZ16
