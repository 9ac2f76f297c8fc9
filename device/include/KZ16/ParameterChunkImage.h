#pragma once

#include "KZ16/MemoryArea.h"
#include "Tavo/Status.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace KZ16 {

class ParameterMemory;

// The byte form of one memory area: a chunk "F_<area>" listing the area's parameters with
// their value types, then a chunk "D_<area>" with their values. Every chunk is a 32-byte
// header (name, byte-swap flag, user word, format version, data size; little-endian unless
// the flag is set) and its data. Address-list words are always big-endian; values are
// little-endian unless the D_ chunk's flag is set. Values are matched by parameter index,
// so images of older versions, or of other parameter sets, can still be read.
//
// The functions work on the memory as given: the caller holds the owning database's lock.
// Results are ParameterMemoryStatus codes.
namespace ParameterChunkImage {

inline constexpr std::uint32_t kFormatVersion = 10203; // the version this program writes
// The first version whose list entries carry type words and whose markers name the first
// channel; older images take sizes and kinds from this reader's descriptors.
inline constexpr std::uint32_t kTypedListVersion = 10100;
inline constexpr std::size_t kHeaderSize = 32;
inline constexpr std::size_t kNameSize = 16;
// As a channel argument: the whole area, every channel of its channel ranges.
inline constexpr std::uint16_t kAllChannels = 0xFFFF;

// The exact number of bytes exportChunk writes. Failure for an area name of more than 14
// characters, or a channel range older versions cannot express; BadDescriptor for an entry
// without a descriptor.
Tavo::Status exportedSize(const ParameterMemory& memory, const MemoryArea& area,
                          std::uint32_t version, std::uint16_t channel, std::size_t& size);

// Writes the area's F_ and D_ chunks to the start of buffer (swap flags 0). With
// kAllChannels every channel range of the area is written with its markers; with one
// channel no markers are written and each parameter carries that channel's values (such an
// image must be read back with the same channel). A parameter with a value that cannot be
// read (one without the channel asked for) is left out whole.
// Failure when buffer is smaller than exportedSize, or as exportedSize.
Tavo::Status exportChunk(const ParameterMemory& memory, const MemoryArea& area,
                         std::uint32_t userWord, std::uint32_t version, std::uint16_t channel,
                         std::span<std::uint8_t> buffer);

// Finds the area's F_ and D_ chunks among the chunks of bytes (in either order) and applies
// every listed value with the memory's import write (clamped, hooks told of the import).
// Entries without a descriptor here, or of another value kind, are skipped, and so is a
// value the memory refuses. Then the area's version fix-ups run for the F_ chunk's version.
// Returns Unchanged, FixedUp when a fix-up changed a value, or:
// - ChunkMissing: a chunk is missing or the chunk list leaves the bytes; nothing changed;
// - IndexOutOfRange: an image below kTypedListVersion names an index without descriptor;
// - ChunkMalformed: an unknown marker, a value size other than 1, 2 or 4, or an entry whose
//   words or values run past its chunk.
// On the last two the entries before the failing one stay applied, nothing of it or after
// it is, and the fix-ups still run.
Tavo::Status importChunk(ParameterMemory& memory, const MemoryArea& area,
                         std::span<const std::uint8_t> bytes, std::uint16_t channel);

} // namespace ParameterChunkImage
} // namespace KZ16
