/*
 * Converts a parameter area to and from a pair of chunks. An F_ chunk holds a big-endian address
 * list and a D_ chunk holds the values, each behind a header with name, swap flag, user word,
 * version and data size. Export runs the same walk over the area twice, once to measure and once
 * to write, so the header sizes match the bytes written. Import finds both chunks by name, replays
 * the address list against the value list, and applies version fixups afterwards. From
 * kTypedListVersion on, each index carries a type word and markers may set a first channel; older
 * lists take value sizes from the local descriptors.
 */
#include "KZ16/ParameterChunkImage.h"

#include "KZ16/ParameterMemory.h"
#include "Tavo/ByteOrder.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace KZ16::ParameterChunkImage {
namespace {

namespace Status = ParameterMemoryStatus;

// Address-list words.
constexpr std::uint16_t kMarkerBit = 0x8000;
// Each marker word is followed by one value word: the channel count or the first channel for the
// parameters listed after it.
constexpr std::uint16_t kChannelCountMarker = 0x8001;
constexpr std::uint16_t kFirstChannelMarker = 0x8002;
// Marks an array parameter; its element count follows the type word as a word of its own.
constexpr std::uint8_t kArrayTypeBit = 0x40; // in the high byte of a type word

// Header fields.
constexpr std::size_t kSwapFlagOffset = 16;
constexpr std::size_t kUserWordOffset = 20;
constexpr std::size_t kVersionOffset = 24;
constexpr std::size_t kSizeOffset = 28;

// A size-zero chunk of this name ends the list, and the search stops there.
constexpr std::string_view kEndChunkName = "END_CHUNK";

using ChunkName = std::array<std::uint8_t, kNameSize>;

// prefix + area name, zero-padded; none when the name does not fit.
std::optional<ChunkName> chunkName(std::string_view prefix, std::string_view area) {
    // A name may fill the field exactly with no terminator; a longer one gives none, and export
    // and import then fail.
    if (prefix.size() + area.size() > kNameSize) {
        return std::nullopt;
    }
    ChunkName name{};
    std::ranges::copy(prefix, name.begin());
    std::ranges::copy(area, name.begin() + static_cast<std::ptrdiff_t>(prefix.size()));
    return name;
}

// The channels of the parameters after a marker (or the one channel asked for).
struct ChannelRange {
    std::uint32_t first = 0;
    // The defaults cover the single channel 0 until a marker changes them.
    std::uint32_t count = 1;
};

// ---- Export ----

std::uint16_t typeWord(const ParameterDescriptor& descriptor) {
    // A signed array of size 2 puts the kind with 0x40 in the high byte and 2 in the low byte.
    const auto kind = static_cast<std::uint8_t>(descriptor.kind);
    const std::uint8_t high = descriptor.isArray() ? kind | kArrayTypeBit : kind;
    return static_cast<std::uint16_t>(high << 8 | descriptor.size);
}

// True when every value of the parameter on these channels can be read. Locations grow
// with channel and element, so the first and the last value tell.
bool isReadable(const ParameterMemory& memory, const ParameterDescriptor& descriptor,
                ChannelRange channels) {
    // An empty range lists the parameter with no values.
    if (channels.count == 0) {
        return true;
    }
    // The last channel must stay below kAllChannels, the value that stands for a request for all
    // channels.
    const std::uint32_t last = channels.first + channels.count - 1;
    std::int32_t value = 0;
    return last < kAllChannels &&
           Tavo::succeeded(memory.query(ParameterMemory::Query::Value, 0, &descriptor,
                                        static_cast<std::uint16_t>(channels.first), value)) &&
           Tavo::succeeded(memory.query(ParameterMemory::Query::Value,
                                        static_cast<std::uint16_t>(descriptor.elementCount() - 1),
                                        &descriptor, static_cast<std::uint16_t>(last), value));
}

// Calls word(w) for each address-list word and value(v, size) for each value of the area.
// A parameter is listed only together with all its values: one without the channel asked
// for is left out whole, so the list always describes the values.
template <typename Word, typename Value>
Tavo::Status walkArea(const ParameterMemory& memory, const MemoryArea& area, std::uint32_t version,
                      std::uint16_t channel, Word&& word, Value&& value) {
    const bool typed = version >= kTypedListVersion;
    const bool allChannels = channel == kAllChannels;
    // When one channel is asked for, every parameter is walked on that channel alone, markers are
    // skipped, and the output carries no markers.
    ChannelRange channels{allChannels ? 0u : channel, 1};
    for (const MemoryAreaEntry& entry : area.entries) {
        if (entry.isMarker()) {
            if (!allChannels) {
                continue;
            }
            channels = {entry.firstChannel, entry.channelCount};
            if (typed) {
                word(kFirstChannelMarker);
                word(entry.firstChannel);
            } else if (entry.firstChannel != 0) {
                return Status::Failure; // older lists always start at channel 0
            }
            word(kChannelCountMarker);
            word(entry.channelCount);
            continue;
        }
        const ParameterDescriptor* descriptor = findDescriptor(entry.index);
        if (!descriptor) {
            return Status::BadDescriptor;
        }
        if (!isReadable(memory, *descriptor, channels)) {
            continue;
        }
        word(entry.index);
        if (typed) {
            word(typeWord(*descriptor));
            if (descriptor->isArray()) {
                word(descriptor->elementCount());
            }
        }
        // Values go channel by channel, each with all its elements, the order in which applyValues
        // reads them back.
        for (std::uint32_t c = channels.first; c < channels.first + channels.count; ++c) {
            for (std::uint16_t element = 0; element < descriptor->elementCount(); ++element) {
                std::int32_t v = 0;
                // The status is not checked here, since isReadable already tried the first and the
                // last location.
                memory.query(ParameterMemory::Query::Value, element, descriptor,
                             static_cast<std::uint16_t>(c), v);
                value(v, descriptor->size);
            }
        }
    }
    return Tavo::StatusCode::Ok;
}

// Sizes in bytes of the address list and of the value data; the total adds both headers.
struct ExportSizes {
    std::size_t list = 0;
    std::size_t values = 0;
    std::size_t total() const { return 2 * kHeaderSize + list + values; }
};

Tavo::Status measure(const ParameterMemory& memory, const MemoryArea& area, std::uint32_t version,
                     std::uint16_t channel, ExportSizes& sizes) {
    sizes = {};
    // Checking the name here lets exportChunk use the result of chunkName directly.
    if (!chunkName("F_", area.name)) {
        return Status::Failure;
    }
    return walkArea(
        memory, area, version, channel, [&](std::uint16_t) { sizes.list += 2; },
        [&](std::int32_t, std::uint8_t size) { sizes.values += size; });
}

void putHeader(std::uint8_t* out, const ChunkName& name, std::uint32_t userWord,
               std::uint32_t version, std::size_t size) {
    std::ranges::copy(name, out);
    std::fill(out + kNameSize, out + kUserWordOffset, std::uint8_t{0}); // swap flag 0
    Tavo::writeLittleEndian(out + kUserWordOffset, userWord);
    Tavo::writeLittleEndian(out + kVersionOffset, version);
    Tavo::writeLittleEndian(out + kSizeOffset, static_cast<std::uint32_t>(size));
}

// ---- Import ----

std::uint32_t getU32(const std::uint8_t* in, bool bigEndian) {
    return Tavo::readUnsigned(
        in, 4, bigEndian ? Tavo::ByteOrder::BigEndian : Tavo::ByteOrder::LittleEndian);
}

// Where a found chunk's data lies, its version, and whether its numbers are big-endian.
struct Chunk {
    std::uint32_t version = 0;
    bool swapped = false;
    std::span<const std::uint8_t> data;
};

// Compares the name only up to its first zero.
bool isEndChunk(std::span<const std::uint8_t> header) {
    const auto* name = reinterpret_cast<const char*>(header.data());
    return std::string_view(name, std::find(name, name + kNameSize, '\0')) == kEndChunkName;
}

// Walks the chunk list from its start to the chunk of this name. Every header needs its 32
// bytes and every chunk's data must fit what remains of the bytes.
Tavo::Status findChunk(std::span<const std::uint8_t> bytes, const ChunkName& name, Chunk& found) {
    std::size_t position = 0;
    // Each step needs a whole header left; a shorter tail ends the search with the chunk missing.
    while (bytes.size() - position >= kHeaderSize) {
        const auto header = bytes.subspan(position, kHeaderSize);
        // A nonzero swap flag makes the header's numbers, and the chunk's values, big-endian.
        const bool swapped = header[kSwapFlagOffset] != 0;
        const std::size_t size = getU32(&header[kSizeOffset], swapped);
        const std::size_t remaining = bytes.size() - position - kHeaderSize;
        // A size running past the end stops the search instead of jumping beyond the bytes.
        if (size > remaining) {
            return Status::ChunkMissing;
        }
        if (std::ranges::equal(header.first(kNameSize), name)) {
            found.version = getU32(&header[kVersionOffset], swapped);
            found.swapped = swapped;
            found.data = bytes.subspan(position + kHeaderSize, size);
            return Tavo::StatusCode::Ok;
        }
        if (size == 0 && isEndChunk(header)) {
            return Status::ChunkMissing;
        }
        // A header followed by 10 data bytes moves the position by 32 + 10 = 42.
        position += kHeaderSize + size;
    }
    return Status::ChunkMissing;
}

// The big-endian words of an F_ chunk.
class AddressList {
public:
    explicit AddressList(std::span<const std::uint8_t> data)
        : m_data(data) {}

    bool atEnd() const { return m_position == m_data.size(); }
    bool next(std::uint16_t& word) {
        // With fewer than two bytes left, no word is read and the position stays put; applyValues
        // treats this as malformed.
        if (m_data.size() - m_position < 2) {
            return false;
        }
        word = Tavo::readBigEndian<std::uint16_t>(&m_data[m_position]);
        m_position += 2;
        return true;
    }

private:
    std::span<const std::uint8_t> m_data;
    std::size_t m_position = 0;
};

// The values of a D_ chunk, in order.
class ValueList {
public:
    ValueList(std::span<const std::uint8_t> data, bool bigEndian)
        : m_data(data)
        , m_bigEndian(bigEndian) {}

    // Compared against the bytes remaining, so a large request cannot push the position past the
    // end.
    bool holds(std::uint64_t bytes) const { return bytes <= m_data.size() - m_position; }

    // One value of size 1, 2 or 4 widened by its kind; holds() was checked.
    std::int32_t next(std::uint8_t size, bool isSigned) {
        // With size 2 and raw 0xFFFE, the value is -2 when signed and 65534 otherwise.
        const std::uint32_t raw = Tavo::readUnsigned(&m_data[m_position], size,
                                                     m_bigEndian ? Tavo::ByteOrder::BigEndian
                                                                 : Tavo::ByteOrder::LittleEndian);
        m_position += size;
        if (!isSigned) {
            return static_cast<std::int32_t>(raw);
        }
        switch (size) {
        case 1:
            return static_cast<std::int8_t>(raw);
        case 2:
            return static_cast<std::int16_t>(raw);
        default:
            return static_cast<std::int32_t>(raw);
        }
    }

private:
    std::span<const std::uint8_t> m_data;
    bool m_bigEndian;
    std::size_t m_position = 0;
};

// One parameter of an address list, as the image describes it.
struct ListedParameter {
    std::uint16_t index = 0;
    std::uint8_t kind = 0;
    std::uint8_t size = 0;
    // One element unless an array's count says otherwise.
    std::uint16_t elements = 1;
};

// A typed list describes the value layout itself; an element count of zero is read as one.
Tavo::Status readTypedEntry(AddressList& list, ListedParameter& parameter) {
    std::uint16_t type = 0;
    if (!list.next(type)) {
        return Status::ChunkMalformed;
    }
    const auto high = static_cast<std::uint8_t>(type >> 8);
    parameter.kind = high & static_cast<std::uint8_t>(~kArrayTypeBit);
    parameter.size = static_cast<std::uint8_t>(type);
    parameter.elements = 1;
    if (high & kArrayTypeBit) {
        if (!list.next(parameter.elements)) {
            return Status::ChunkMalformed;
        }
        parameter.elements = std::max<std::uint16_t>(parameter.elements, 1);
    }
    return Tavo::StatusCode::Ok;
}

// An older list carries no types, so the local descriptor supplies kind, size and element count.
// An unknown index stops the import, since its values cannot be skipped.
Tavo::Status readOldEntry(const ParameterDescriptor* descriptor, ListedParameter& parameter) {
    if (!descriptor) {
        return Status::IndexOutOfRange; // the sizes of its values are unknown
    }
    parameter.kind = static_cast<std::uint8_t>(descriptor->kind);
    parameter.size = descriptor->size;
    parameter.elements = descriptor->elementCount();
    return Tavo::StatusCode::Ok;
}

// Applies the values of the address list in order; stops at the first format error.
Tavo::Status applyValues(ParameterMemory& memory, const Chunk& addresses, const Chunk& data,
                         std::uint16_t channel) {
    const bool typed = addresses.version >= kTypedListVersion;
    AddressList list(addresses.data);
    ValueList values(data.data, data.swapped);
    // Starts at channel 0 with one channel; each marker changes the range for all parameters after
    // it.
    ChannelRange range;
    while (!list.atEnd()) {
        std::uint16_t word = 0;
        if (!list.next(word)) {
            return Status::ChunkMalformed; // a lone trailing byte
        }
        if (word & kMarkerBit) {
            std::uint16_t markerValue = 0;
            if (!list.next(markerValue)) {
                return Status::ChunkMalformed;
            }
            if (word == kChannelCountMarker) {
                range.count = markerValue;
            } else if (word == kFirstChannelMarker && typed) {
                range.first = markerValue;
            } else {
                // Any other marker, or a first-channel marker in an older list, is malformed.
                return Status::ChunkMalformed;
            }
            continue;
        }
        // The word is the parameter's index.
        ListedParameter parameter{word};
        const ParameterDescriptor* descriptor = findDescriptor(word);
        const Tavo::Status described =
            typed ? readTypedEntry(list, parameter) : readOldEntry(descriptor, parameter);
        if (Tavo::failed(described)) {
            return described;
        }
        if (parameter.size != 1 && parameter.size != 2 && parameter.size != 4) {
            return Status::ChunkMalformed;
        }
        // When one channel is asked for, each parameter supplies one channel of values, which are
        // applied to that channel.
        const std::uint32_t channels = channel == kAllChannels ? range.count : 1;
        // Checked in 64 bits before any value is read: 3 channels of 16 one-byte elements need 48
        // bytes.
        if (!values.holds(std::uint64_t{channels} * parameter.elements * parameter.size)) {
            return Status::ChunkMalformed;
        }
        // Values of an unknown index, or of a kind differing from the local one, are still read,
        // which keeps the value list in step, but they are not stored.
        const bool applies =
            descriptor && static_cast<std::uint8_t>(descriptor->kind) == parameter.kind;
        const bool isSigned = parameter.kind == static_cast<std::uint8_t>(ValueKind::Signed);
        for (std::uint32_t i = 0; i < channels; ++i) {
            // With first channel 2 and count 3, channels 2, 3 and 4 are written.
            const std::uint32_t c = channel == kAllChannels ? range.first + i : channel;
            for (std::uint16_t element = 0; element < parameter.elements; ++element) {
                const std::int32_t value = values.next(parameter.size, isSigned);
                // A value the memory refuses (channel or element out of range) is dropped.
                if (applies && c < kAllChannels) {
                    memory.importWrite(element, value, descriptor, static_cast<std::uint16_t>(c));
                }
            }
        }
    }
    return Tavo::StatusCode::Ok;
}

} // namespace

Tavo::Status exportedSize(const ParameterMemory& memory, const MemoryArea& area,
                          std::uint32_t version, std::uint16_t channel, std::size_t& size) {
    ExportSizes sizes;
    const Tavo::Status status = measure(memory, area, version, channel, sizes);
    // The size is 0 whenever measuring failed.
    size = Tavo::succeeded(status) ? sizes.total() : 0;
    return status;
}

Tavo::Status exportChunk(const ParameterMemory& memory, const MemoryArea& area,
                         std::uint32_t userWord, std::uint32_t version, std::uint16_t channel,
                         std::span<std::uint8_t> buffer) {
    ExportSizes sizes;
    const Tavo::Status measured = measure(memory, area, version, channel, sizes);
    if (Tavo::failed(measured)) {
        return measured;
    }
    // A buffer smaller than the measured total is refused before anything is written.
    if (buffer.size() < sizes.total()) {
        return Status::Failure;
    }
    // The F_ header comes first, then the list, the D_ header and the values. A 6-byte list and 8
    // bytes of values put the D_ header at 38 and the values at 70, 78 bytes in all.
    std::uint8_t* list = buffer.data() + kHeaderSize;
    std::uint8_t* values = list + sizes.list + kHeaderSize;
    putHeader(buffer.data(), *chunkName("F_", area.name), userWord, version, sizes.list);
    putHeader(values - kHeaderSize, *chunkName("D_", area.name), userWord, version, sizes.values);
    return walkArea(
        memory, area, version, channel,
        [&](std::uint16_t word) {
            Tavo::writeBigEndian(list, word);
            list += 2;
        },
        [&](std::int32_t value, std::uint8_t size) {
            // Values are always written little-endian, matching the swap flag 0 in the header,
            // while the address list is big-endian.
            Tavo::writeUnsigned(values, size, static_cast<std::uint32_t>(value),
                                Tavo::ByteOrder::LittleEndian);
            values += size;
        });
}

Tavo::Status importChunk(ParameterMemory& memory, const MemoryArea& area,
                         std::span<const std::uint8_t> bytes, std::uint16_t channel) {
    const auto addressName = chunkName("F_", area.name);
    const auto dataName = chunkName("D_", area.name);
    Chunk addresses;
    Chunk data;
    if (!addressName || Tavo::failed(findChunk(bytes, *addressName, addresses)) ||
        Tavo::failed(findChunk(bytes, *dataName, data))) {
        return Status::ChunkMissing;
    }
    const Tavo::Status applied = applyValues(memory, addresses, data, channel);
    // Fixups run even when applying failed part way, so values already stored are fixed up too;
    // the apply failure still decides the result.
    const bool fixedUp = memory.applyVersionFixups(addresses.version, area.fixups);
    if (Tavo::failed(applied)) {
        return applied;
    }
    // On success, FixedUp tells the caller the fixups changed something, and Unchanged that they
    // did not.
    return fixedUp ? Status::FixedUp : Status::Unchanged;
}

} // namespace KZ16::ParameterChunkImage
