/*
 * Builds and reads a file-info block. Part1 is 88 bytes: a 64-byte application name, a zero 4-byte
 * value at 64, an 8-byte date at 68, an 8-byte time at 76, and a flag byte at 84. Part2 holds the
 * comment as counted text. Each getter returns an empty string or false when part1 is missing or
 * too short for its field.
 */
#include "FILECACHE/MBDFFileInfoBlock.h"

#include "CountedText.h"
#include "FILECACHE/BinaryAccessor.h"
#include "FILECACHE/MBDFStatus.h"

#include <array>
#include <limits>

namespace FILECACHE {

namespace {
constexpr std::uint32_t Part1Size = 88;
constexpr std::uint32_t ApplicationSize = 64;
constexpr std::uint32_t DateOffset = 68;
constexpr std::uint32_t TimeOffset = 76;
constexpr std::uint32_t FieldSize = 8;
constexpr std::uint32_t TimeSize = 6;
constexpr std::uint32_t FlagOffset = 84;
} // namespace

Tavo::Status MBDFFileInfoBlock::setInfo(const std::string& date, const std::string& time,
                                        const std::string& comment, bool flagBit1, bool flagBit0) {
    // Date and time may be shorter than their 8-byte fields, but not longer.
    if (date.size() > FieldSize || time.size() > FieldSize)
        return MBDFStatus::Failure;
    // Zero-initialised, so unused field bytes and the bytes after the flag byte stay zero.
    std::array<std::uint8_t, Part1Size> part1{};
    Tavo::Status result = setTag(kTag) | setName(nullptr);
    result |= BinaryAccessor::writeString(part1.data(), ApplicationSize, kApplicationName);
    result |= BinaryAccessor::writeUInt(part1.data() + ApplicationSize, 4, 0, true);
    result |= BinaryAccessor::writeString(part1.data() + DateOffset, FieldSize, date.c_str());
    result |= BinaryAccessor::writeString(part1.data() + TimeOffset, FieldSize, time.c_str());
    // flagBit1 becomes bit value 2 and flagBit0 bit value 1, so both set gives 3.
    part1[FlagOffset] = static_cast<std::uint8_t>((flagBit1 ? 2 : 0) | (flagBit0 ? 1 : 0));
    result |= setPart1(part1.data(), Part1Size);
    result |= setComment(comment);
    return result;
}

Tavo::Status MBDFFileInfoBlock::setComment(const std::string& comment) {
    // Leaves 8 bytes of headroom within uint32 for the counted-text encoding of the comment.
    if (comment.size() > std::numeric_limits<std::uint32_t>::max() - 8)
        return MBDFStatus::NotStored;
    const std::vector<std::uint8_t> text = countedText(comment);
    return setPart2(text.data(), static_cast<std::uint32_t>(text.size()));
}

std::string MBDFFileInfoBlock::date() const {
    return part1Data() && part1Size() >= DateOffset + FieldSize
               ? BinaryAccessor::fieldText(part1Data() + DateOffset, FieldSize)
               : std::string();
}

std::string MBDFFileInfoBlock::time() const {
    // Only the first TimeSize bytes of the 8-byte time field are read back.
    return part1Data() && part1Size() >= TimeOffset + TimeSize
               ? BinaryAccessor::fieldText(part1Data() + TimeOffset, TimeSize)
               : std::string();
}

bool MBDFFileInfoBlock::flagBit1() const {
    return part1Data() && part1Size() > FlagOffset && (part1Data()[FlagOffset] & 2) != 0;
}

bool MBDFFileInfoBlock::flagBit0() const {
    return part1Data() && part1Size() > FlagOffset && (part1Data()[FlagOffset] & 1) != 0;
}

std::string MBDFFileInfoBlock::comment() const {
    // When part2 is not loaded, a size of 0 is passed along with the null pointer.
    return readCountedText(part2Data(), part2Data() ? part2Size() : 0);
}

bool MBDFFileInfoBlock::isValid() const {
    return tag() == kTag && part1Size() != 0;
}

} // namespace FILECACHE
