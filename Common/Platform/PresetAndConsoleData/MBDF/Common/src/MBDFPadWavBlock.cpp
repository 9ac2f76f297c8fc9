/*
 * Builds and reads a pad wave block. Part1 holds a 4-byte pad index, and part2 holds the wave
 * bytes, which may be gathered from several spans. wave gives a view into part2, and waveData
 * copies it into a vector.
 */
#include "FILECACHE/MBDFPadWavBlock.h"

#include "FILECACHE/BinaryAccessor.h"
#include "FILECACHE/MBDFStatus.h"

#include <array>
#include <limits>

namespace FILECACHE {

Tavo::Status MBDFPadWavBlock::setPadWave(std::int32_t padIndex,
                                         std::span<const std::uint8_t> bytes) {
    // A single span is passed on as a one-element list.
    return setPadWave(padIndex, {bytes});
}

Tavo::Status
MBDFPadWavBlock::setPadWave(std::int32_t padIndex,
                            std::initializer_list<std::span<const std::uint8_t>> pieces) {
    std::uint64_t size = 0;
    for (const auto& piece : pieces)
        size += piece.size();
    // Negative pad indexes are rejected, and the combined size must fit a uint32 with 4 bytes to
    // spare.
    if (padIndex < 0 || size > std::numeric_limits<std::uint32_t>::max() - 4)
        return MBDFStatus::Failure;
    std::array<std::uint8_t, 4> part1{};
    BinaryAccessor::writeInt(part1.data(), 4, padIndex, true);
    Tavo::Status result = setTag(kTag) | setName(nullptr) | setPart1(part1.data(), 4);
    result |= setPart2Pieces(pieces);
    // An empty total is reported as Failure, even though the tag and part1 have already been set
    // by then.
    return size == 0 ? MBDFStatus::Failure : result;
}

std::int32_t MBDFPadWavBlock::padIndex() const {
    // Returns -1 when part1 is missing or short. setPadWave never stores a negative index, so -1
    // cannot be a stored value.
    return part1Data() && part1Size() >= 4 ? BinaryAccessor::readInt(part1Data(), 4, true) : -1;
}

Tavo::Status MBDFPadWavBlock::waveData(std::vector<std::uint8_t>& out) const {
    const std::span<const std::uint8_t> image = wave();
    if (image.empty())
        return MBDFStatus::Failure;
    out.assign(image.begin(), image.end());
    return MBDFStatus::Ok;
}

std::span<const std::uint8_t> MBDFPadWavBlock::wave() const {
    // Returns an empty span when part2 is empty or not loaded. Otherwise the span points into
    // part2's memory.
    if (part2Size() == 0 || !part2Data())
        return {};
    return {part2Data(), static_cast<std::size_t>(part2Size())};
}

bool MBDFPadWavBlock::isValid() const {
    return tag() == kTag && part1Size() != 0 && part2Size() != 0;
}

} // namespace FILECACHE
