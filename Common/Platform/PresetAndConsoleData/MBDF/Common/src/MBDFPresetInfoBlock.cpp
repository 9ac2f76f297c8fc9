/*
 * Builds and reads a preset-info block. Part 1 is a fixed 76-byte record: a NUL-padded category
 * name in a 64-byte field, a 4-byte marker word at offset 64, an origin byte at 68 and a rating
 * byte at 69. Part 2 holds the preset name as counted text. setInfo sets the tag and clears the
 * block name before writing either part. The readers accept part 1 only when it is exactly 76
 * bytes long, and otherwise return an empty string or 0.
 */
#include "FILECACHE/MBDFPresetInfoBlock.h"

#include "CountedText.h"
#include "FILECACHE/BinaryAccessor.h"
#include "FILECACHE/MBDFStatus.h"

#include <array>
#include <limits>

namespace FILECACHE {

namespace {
constexpr std::uint32_t Part1Size = 76;
constexpr std::uint32_t CategorySize = 64;
constexpr std::uint32_t MarkerWord = 0x76010000;
constexpr std::uint32_t OriginOffset = 68;
constexpr std::uint32_t RatingOffset = 69;
} // namespace

Tavo::Status MBDFPresetInfoBlock::setInfo(const std::string& categoryName,
                                          const std::string& presetName, std::uint8_t origin,
                                          std::uint8_t rating) {
    // The category field needs room for a terminating NUL, so a 64-character name is refused. The
    // statuses from setTag and setName are OR-ed together, so a negative result from either one
    // sets the sign bit and fails the whole test.
    if (Tavo::failed(setTag(kTag) | setName(nullptr)) || categoryName.size() >= CategorySize)
        return MBDFStatus::Failure;
    std::array<std::uint8_t, Part1Size> part1{};
    Tavo::Status fields =
        BinaryAccessor::writeString(part1.data(), CategorySize, categoryName.c_str());
    fields |= BinaryAccessor::writeUInt(part1.data() + CategorySize, 4, MarkerWord, true);
    part1[OriginOffset] = origin;
    part1[RatingOffset] = rating;
    // setPart1 is skipped when a field write failed. The preset name is still set, and its status
    // is OR-ed in, so a failure in either part makes the result negative.
    const Tavo::Status result = Tavo::failed(fields) ? fields : setPart1(part1.data(), Part1Size);
    return result | setPresetName(presetName);
}

Tavo::Status MBDFPresetInfoBlock::setPresetName(const std::string& name) {
    // Names within 8 bytes of the uint32 limit are refused before the counted text is built,
    // because the text's size is cast to uint32 below.
    if (name.size() > std::numeric_limits<std::uint32_t>::max() - 8)
        return MBDFStatus::NotStored;
    const std::vector<std::uint8_t> text = countedText(name);
    return setPart2(text.data(), static_cast<std::uint32_t>(text.size()));
}

std::string MBDFPresetInfoBlock::categoryName() const {
    // Only 63 bytes are read, which is the field minus its last byte.
    return part1Data() && part1Size() == Part1Size
               ? BinaryAccessor::fieldText(part1Data(), CategorySize - 1)
               : std::string();
}

std::uint8_t MBDFPresetInfoBlock::origin() const {
    if (!part1Data() || part1Size() != Part1Size)
        return 0;
    const std::uint8_t value = part1Data()[OriginOffset];
    // Any origin byte other than kFactoryOrigin or kUserOrigin reads as 0.
    return value == kFactoryOrigin || value == kUserOrigin ? value : 0;
}

std::uint8_t MBDFPresetInfoBlock::rating() const {
    return part1Data() && part1Size() == Part1Size ? part1Data()[RatingOffset] : 0;
}

std::string MBDFPresetInfoBlock::presetName() const {
    return readCountedText(part2Data(), part2Data() ? part2Size() : 0);
}

bool MBDFPresetInfoBlock::isValid() const {
    return tag() == kTag && part1Size() != 0;
}

} // namespace FILECACHE
