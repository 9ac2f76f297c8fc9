/*
 * Builds and reads a console data block. Part1 holds a header laid out as a 4-byte title length,
 * the title, a 4-byte comment length, the comment, an 8-byte date field, an 8-byte time field and
 * a 36-byte uuid field. Part2 holds the scene bytes. setConsoleData fills the whole block.
 * setTitle and setComment parse the current header and rebuild it with one field changed. Each
 * getter parses the whole header again and returns an empty string when parsing fails.
 * registerFactory ties kTag to a factory for this block type.
 */
#include "FILECACHE/MBDFConsoleDataBlock.h"

#include "FILECACHE/BinaryAccessor.h"
#include "FILECACHE/MBDF.h"
#include "FILECACHE/MBDFStatus.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace FILECACHE {

namespace {
// Width of the stored date field; setConsoleData requires the date to be exactly this long.
constexpr std::uint32_t DateSize = 8;
// Only six characters are accepted and read back, although the time field takes TimeFieldSize
// bytes in part1.
constexpr std::uint32_t TimeSize = 6;
constexpr std::uint32_t TimeFieldSize = 8;
constexpr std::uint32_t UuidSize = 36;
// Header bytes apart from the title and comment text: two length prefixes plus the date, time and
// uuid fields, 4+4+8+8+36 = 60.
constexpr std::uint64_t FixedSize = 4 + 4 + DateSize + TimeFieldSize + UuidSize;
} // namespace

Tavo::Status MBDFConsoleDataBlock::setConsoleData(const std::string& title,
                                                  const std::string& comment,
                                                  const std::string& date, const std::string& time,
                                                  const std::string& uuidText,
                                                  const std::uint8_t* sceneBytes,
                                                  std::uint32_t size) {
    // Exact lengths are required here, while setHeader only caps them. For example, a 5-character
    // time fails here but would pass setHeader.
    if (date.size() != DateSize || time.size() != TimeSize || uuidText.size() != UuidSize)
        return MBDFStatus::Failure;
    // Clearing first drops any old parts, so none survive when a later step fails.
    clear();
    Tavo::Status result = setTag(kTag) | setName(nullptr);
    result |= setHeader(title, comment, date, time, uuidText);
    result |= setPart2(sceneBytes, size);
    // Any failing step is reported as NotStored, whatever its own status was.
    return Tavo::failed(result) ? MBDFStatus::NotStored : MBDFStatus::Ok;
}

Tavo::Status MBDFConsoleDataBlock::setHeader(const std::string& title, const std::string& comment,
                                             const std::string& date, const std::string& time,
                                             const std::string& uuidText) {
    if (date.size() > DateSize || time.size() > TimeFieldSize || uuidText.size() > UuidSize)
        return MBDFStatus::Failure;
    const std::uint64_t size = FixedSize + title.size() + comment.size();
    // Keeps the part1 size within a uint32 with 4 bytes to spare, so the casts below cannot
    // truncate.
    if (size > std::numeric_limits<std::uint32_t>::max() - 4)
        return MBDFStatus::Failure;
    // The buffer starts zeroed, so fixed fields given shorter strings keep zero bytes after their
    // text.
    std::vector<std::uint8_t> part1(size, 0);
    std::uint8_t* field = part1.data();
    Tavo::Status result =
        BinaryAccessor::writeUInt(field, 4, static_cast<std::uint32_t>(title.size()), true);
    // std::copy returns the end of the copied title, so field now points at the comment's length
    // prefix.
    field = std::copy(title.begin(), title.end(), field + 4);
    result |= BinaryAccessor::writeUInt(field, 4, static_cast<std::uint32_t>(comment.size()), true);
    field = std::copy(comment.begin(), comment.end(), field + 4);
    result |= BinaryAccessor::writeString(field, DateSize, date.c_str());
    result |= BinaryAccessor::writeString(field + DateSize, TimeFieldSize, time.c_str());
    result |=
        BinaryAccessor::writeString(field + DateSize + TimeFieldSize, UuidSize, uuidText.c_str());
    return result | setPart1(part1.data(), static_cast<std::uint32_t>(part1.size()));
}

Tavo::Status MBDFConsoleDataBlock::setTitle(const std::string& title) {
    std::string oldTitle, comment, date, time, uuid;
    // The header is rebuilt even when parsing fails, using whatever fields were filled. The
    // returned status then still carries the parse failure.
    const Tavo::Status parsed = parseHeader(oldTitle, comment, date, time, uuid);
    return parsed | setHeader(title, comment, date, time, uuid);
}

Tavo::Status MBDFConsoleDataBlock::setComment(const std::string& comment) {
    std::string title, oldComment, date, time, uuid;
    const Tavo::Status parsed = parseHeader(title, oldComment, date, time, uuid);
    return parsed | setHeader(title, comment, date, time, uuid);
}

Tavo::Status MBDFConsoleDataBlock::parseHeader(std::string& title, std::string& comment,
                                               std::string& date, std::string& time,
                                               std::string& uuid) const {
    const std::uint8_t* data = part1Data();
    const std::uint64_t size = part1Size();
    // At least the title length prefix must be present before it is read.
    if (!data || size < 4)
        return MBDFStatus::Failure;
    const std::uint64_t titleLength = BinaryAccessor::readUInt(data, 4, true);
    // The comment length is read only when its prefix fits inside part1. Otherwise 0 is used and
    // the size check below rejects the header.
    const std::uint64_t commentLength =
        titleLength + 8 <= size ? BinaryAccessor::readUInt(data + titleLength + 4, 4, true) : 0;
    // The stored lengths must account for every byte of part1. For example, title "ab" and comment
    // "xyz" need 2+3+60 = 65 bytes.
    if (size != titleLength + commentLength + FixedSize)
        return MBDFStatus::Failure;
    const auto* text = reinterpret_cast<const char*>(data);
    title.assign(text + 4, titleLength);
    comment.assign(text + titleLength + 8, commentLength);
    // Skips both length prefixes and both texts to reach the fixed date, time and uuid fields.
    const std::uint8_t* fields = data + titleLength + commentLength + 8;
    date = BinaryAccessor::fieldText(fields, DateSize);
    time = BinaryAccessor::fieldText(fields + DateSize, TimeSize);
    uuid = BinaryAccessor::fieldText(fields + DateSize + TimeFieldSize, UuidSize);
    return MBDFStatus::Ok;
}

std::string MBDFConsoleDataBlock::title() const {
    std::string title, comment, date, time, uuid;
    return Tavo::succeeded(parseHeader(title, comment, date, time, uuid)) ? title : std::string();
}

std::string MBDFConsoleDataBlock::comment() const {
    std::string title, comment, date, time, uuid;
    return Tavo::succeeded(parseHeader(title, comment, date, time, uuid)) ? comment : std::string();
}

std::string MBDFConsoleDataBlock::date() const {
    std::string title, comment, date, time, uuid;
    return Tavo::succeeded(parseHeader(title, comment, date, time, uuid)) ? date : std::string();
}

std::string MBDFConsoleDataBlock::time() const {
    std::string title, comment, date, time, uuid;
    return Tavo::succeeded(parseHeader(title, comment, date, time, uuid)) ? time : std::string();
}

std::string MBDFConsoleDataBlock::uuid() const {
    std::string title, comment, date, time, uuid;
    return Tavo::succeeded(parseHeader(title, comment, date, time, uuid)) ? uuid : std::string();
}

bool MBDFConsoleDataBlock::isValid() const {
    return tag() == kTag;
}

void MBDFConsoleDataBlock::registerFactory() {
    // Function-local statics run the registration once, on the first call. The factory outlives
    // every call, so the pointer handed to MBDF stays valid.
    static const MBDFBlockFactory<MBDFConsoleDataBlock> factory;
    static const bool registered = (MBDF::registerBlockFactory(kTag, &factory), true);
    (void)registered;
}

} // namespace FILECACHE
