/*
 * Stores a named chunk of raw bytes in part 2 of a block. Part 2 starts with a header of
 * kChunkHeaderSize bytes: a 20-byte NUL-padded name, then the chunk size as a 4-byte word at
 * offset 20. The data follows the header. setChunk builds the whole part in a local vector and
 * passes it to setPart2 in one call. chunkName, chunkSize and chunkData read it back, and return
 * an empty string, 0 or an error status when part 2 is missing or too short.
 */
#include "FILECACHE/MBDFSmdChunkDataBlock.h"

#include "FILECACHE/BinaryAccessor.h"
#include "FILECACHE/MBDFStatus.h"

#include <cstring>
#include <limits>
#include <vector>

namespace FILECACHE {

namespace {
constexpr std::uint32_t NameSize = 20;
constexpr std::uint32_t SizeOffset = 20;
} // namespace

Tavo::Status MBDFSmdChunkDataBlock::setChunk(const std::string& chunkName, const std::uint8_t* data,
                                             std::uint32_t size) {
    // The chunk is refused when the name leaves no room for a NUL (so at most 19 characters), when
    // data is null, or when the size plus the header plus 4 would pass the uint32 limit. A size of
    // 0 with non-null data is accepted.
    if (Tavo::failed(setTag(kTag) | setName(nullptr)) || chunkName.size() >= NameSize || !data ||
        size > std::numeric_limits<std::uint32_t>::max() - kChunkHeaderSize - 4)
        return MBDFStatus::Failure;
    std::vector<std::uint8_t> part2(kChunkHeaderSize + std::uint64_t{size});
    Tavo::Status result = BinaryAccessor::writeString(part2.data(), NameSize, chunkName.c_str());
    result |= BinaryAccessor::writeUInt(part2.data() + SizeOffset, 4, size, true);
    result |= BinaryAccessor::copyPadded(part2.data() + kChunkHeaderSize, size, data, size);
    if (Tavo::failed(result))
        return result;
    return setPart2(part2.data(), static_cast<std::uint32_t>(part2.size()));
}

std::string MBDFSmdChunkDataBlock::chunkName() const {
    // The name needs only the first 20 bytes of part 2, whereas chunkSize needs the whole header.
    return part2Data() && part2Size() >= NameSize
               ? BinaryAccessor::fieldText(part2Data(), NameSize - 1)
               : std::string();
}

std::uint32_t MBDFSmdChunkDataBlock::chunkSize() const {
    return part2Data() && part2Size() >= kChunkHeaderSize
               ? BinaryAccessor::readUInt(part2Data() + SizeOffset, 4, true)
               : 0;
}

Tavo::Status MBDFSmdChunkDataBlock::chunkData(std::uint8_t* buffer, std::uint32_t size) const {
    if (!buffer || size == 0)
        return MBDFStatus::Failure;
    // The sum is taken in 64 bits, so a size near the uint32 limit plus the header cannot wrap to
    // a small number. For example, a size of 0xFFFFFFFF fails here instead of slipping past the
    // check.
    if (!part2Data() || part2Size() < std::uint64_t{size} + kChunkHeaderSize)
        return MBDFStatus::FormatError;
    std::memcpy(buffer, part2Data() + kChunkHeaderSize, size);
    return MBDFStatus::Ok;
}

bool MBDFSmdChunkDataBlock::isValid() const {
    return tag() == kTag && part2Size() != 0;
}

} // namespace FILECACHE
