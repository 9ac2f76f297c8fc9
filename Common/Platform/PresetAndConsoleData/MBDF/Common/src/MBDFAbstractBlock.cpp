/*
 * Implements a block made of a fixed kHeaderSize-byte header and two payload parts. The header
 * opens with a kIdentifierSize-byte identifier field, split by tagLength into tag and name, and
 * keeps the unpadded sizes of part 1 and part 2 at offsets 24 and 28; each part lives in a buffer
 * of its padded size and is written at that size. A non-zero first header byte marks the block
 * valid, so clear leaves it invalid. Blocks are filled from a file or memory, by setPart, or by
 * copy or move, and written as header, part 1, part 2.
 */
#include "FILECACHE/MBDFAbstractBlock.h"

#include "FILECACHE/BinaryAccessor.h"
#include "FILECACHE/FileAccessor.h"
#include "FILECACHE/MBDFStatus.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace FILECACHE {

namespace {

constexpr std::uint32_t Part1SizeOffset = 24;
constexpr std::uint32_t Part2SizeOffset = 28;
constexpr std::uint8_t HeapSlot = 0;
constexpr const char* BufferTag = "MBDF block part";

// The bytes of a part given as a pointer and a size; none for null.
std::span<const std::uint8_t> bytesOf(const void* data, std::uint32_t size) {
    // A null pointer gives an empty span whatever the size.
    return data ? std::span(static_cast<const std::uint8_t*>(data), size)
                : std::span<const std::uint8_t>();
}

// Relative seek over a distance that may exceed one 32-bit signed step.
Tavo::Status skip(FileAccessor& accessor, std::uint64_t distance) {
    // Skipping 3,000,000,000 bytes takes steps of 2,147,483,647 and then 852,516,353.
    while (distance > 0) {
        const auto step = static_cast<std::int32_t>(
            std::min<std::uint64_t>(distance, std::numeric_limits<std::int32_t>::max()));
        if (Tavo::failed(accessor.seek(1, step)))
            return MBDFStatus::IoError;
        distance -= static_cast<std::uint64_t>(step);
    }
    return MBDFStatus::Ok;
}

// Whether the file holds at least count more bytes after the position; the position stays.
// A file whose end cannot be found is given the benefit of the doubt: its read tells.
bool holdsMore(FileAccessor& accessor, std::uint64_t count) {
    // A position beyond the signed 32-bit range cannot be restored by an absolute seek, so it
    // counts as unknown. At 100 in a 150-byte file, 60 more bytes are not held.
    std::uint32_t position = 0;
    std::uint32_t end = 0;
    if (Tavo::failed(accessor.tell(position)) ||
        position > std::uint32_t(std::numeric_limits<std::int32_t>::max()) ||
        Tavo::failed(accessor.seek(2, 0)) || Tavo::failed(accessor.tell(end)) ||
        Tavo::failed(accessor.seek(0, static_cast<std::int32_t>(position))))
        return true;
    return end >= position && end - position >= count;
}

} // namespace

std::unique_ptr<MBDFAbstractBlock::Buffer> MBDFAbstractBlock::allocatePadded(std::uint64_t size) {
    // The buffer has the padded size and the bytes from size onward are zeroed; a padded size of 0
    // or beyond 32 bits gives null.
    const std::uint64_t padded = BinaryAccessor::paddedSize(size);
    if (padded == 0 || padded > std::numeric_limits<std::uint32_t>::max())
        return nullptr;
    auto buffer = std::unique_ptr<Buffer>(
        new (std::nothrow) Buffer(HeapSlot, static_cast<std::uint32_t>(padded), BufferTag));
    if (!buffer || !buffer->data())
        return nullptr;
    std::memset(buffer->data() + size, 0, buffer->size() - size);
    return buffer;
}

Tavo::Status MBDFAbstractBlock::readFromMemory(const std::uint8_t* data, std::uint32_t length,
                                               std::uint32_t& consumed) {
    clear();
    consumed = 0;
    if (!data || length == 0)
        return MBDFStatus::NotStored;
    if (length < kHeaderSize)
        return MBDFStatus::FormatError;
    std::memcpy(m_Header.data(), data, kHeaderSize);
    const std::uint64_t padded1 = part1Size(true);
    const std::uint64_t padded2 = part2Size(true);
    std::uint64_t offset = kHeaderSize;
    // The checks subtract rather than add, so huge declared sizes cannot overflow; both parts need
    // their padded sizes after the header.
    if (length - offset < padded1 || length - offset - padded1 < padded2) {
        clear();
        return MBDFStatus::FormatError;
    }
    for (auto [part, size] : {std::pair{&m_Part1, part1Size()}, std::pair{&m_Part2, part2Size()}}) {
        if (size == 0)
            continue;
        *part = allocatePadded(size);
        if (!*part) {
            clear();
            return MBDFStatus::OutOfMemory;
        }
        // The full padded size is copied, so the source's padding bytes are kept, and consumed
        // counts the header plus both padded parts.
        std::memcpy((*part)->data(), data + offset, (*part)->size());
        offset += (*part)->size();
    }
    consumed = static_cast<std::uint32_t>(offset);
    return MBDFStatus::Ok;
}

Tavo::Status MBDFAbstractBlock::copyFrom(const MBDFAbstractBlock& block, bool deep) {
    clear();
    // With deep false the block is only cleared.
    return deep ? assign(block) : MBDFStatus::Ok;
}

Tavo::Status MBDFAbstractBlock::setPart(std::unique_ptr<Buffer>& part, std::uint32_t sizeOffset,
                                        std::initializer_list<Piece> pieces) {
    // Parts can be set only on a block whose tag is not empty.
    if (tag().empty())
        return MBDFStatus::NotWritable;
    // The part and its header size are reset before allocating, so an empty or failed set leaves
    // no part and a size of 0.
    part.reset();
    BinaryAccessor::writeUInt(m_Header.data() + sizeOffset, 4, 0, true);
    std::uint64_t size = 0;
    for (const Piece& piece : pieces)
        size += piece.size();
    if (size == 0)
        return MBDFStatus::Ok;
    auto buffer = allocatePadded(size);
    if (!buffer)
        return MBDFStatus::OutOfMemory;
    std::uint8_t* at = buffer->data();
    for (const Piece& piece : pieces)
        at = std::copy(piece.begin(), piece.end(), at);
    part = std::move(buffer);
    // The header records the unpadded total; a total beyond 32 bits has already failed in
    // allocatePadded.
    BinaryAccessor::writeUInt(m_Header.data() + sizeOffset, 4, static_cast<std::uint32_t>(size),
                              true);
    return MBDFStatus::Ok;
}

Tavo::Status MBDFAbstractBlock::setPart1(const void* data, std::uint32_t size) {
    return setPart(m_Part1, Part1SizeOffset, {bytesOf(data, size)});
}

Tavo::Status MBDFAbstractBlock::setPart2(const void* data, std::uint32_t size) {
    return setPart(m_Part2, Part2SizeOffset, {bytesOf(data, size)});
}

Tavo::Status MBDFAbstractBlock::setPart2Pieces(std::initializer_list<Piece> pieces) {
    return setPart(m_Part2, Part2SizeOffset, pieces);
}

Tavo::Status MBDFAbstractBlock::clear() {
    m_Header.fill(0);
    m_Part1.reset();
    m_Part2.reset();
    return MBDFStatus::Ok;
}

bool MBDFAbstractBlock::isValid() const {
    return m_Header[0] != 0;
}

Tavo::Status MBDFAbstractBlock::releasePart2() {
    // Part 2's header size is kept, so isPart2Loaded turns false and writeToFile fails with
    // IoError until part 2 is set again.
    m_Part2.reset();
    return MBDFStatus::Ok;
}

Tavo::Status MBDFAbstractBlock::readPart(FileAccessor& accessor, std::unique_ptr<Buffer>& part,
                                         std::uint64_t size) {
    if (size == 0)
        return MBDFStatus::Ok;
    // A size the file cannot hold is known short before anything is allocated for it.
    if (!holdsMore(accessor, size))
        return MBDFStatus::FormatError;
    part = allocatePadded(size);
    if (!part)
        return MBDFStatus::OutOfMemory;
    std::uint32_t done = 0;
    // Only the unpadded size is read; the buffer's tail is already zero from allocatePadded and
    // the file's padding is skipped afterwards.
    const Tavo::Status result = accessor.read(part->data(), static_cast<std::uint32_t>(size), done);
    if (Tavo::failed(result) || done < size)
        std::memset(part->data() + done, 0, size - done);
    if (Tavo::failed(result))
        return MBDFStatus::IoError;
    if (done < size)
        return MBDFStatus::FormatError;
    return skip(accessor, BinaryAccessor::paddingSize(size));
}

Tavo::Status MBDFAbstractBlock::readFromFile(FileAccessor& accessor, bool loadPart2) {
    if (!accessor.isOpen())
        return MBDFStatus::IoError;
    clear();
    std::uint32_t done = 0;
    if (Tavo::failed(accessor.read(m_Header.data(), kHeaderSize, done)))
        return MBDFStatus::IoError;
    if (done < kHeaderSize)
        return MBDFStatus::FormatError;
    // Part 2 counts toward kMaxBlockPayload only when it is to be loaded.
    if (part1Size() + (loadPart2 ? part2Size() : 0) > kMaxBlockPayload)
        return MBDFStatus::FormatError;
    if (const Tavo::Status result = readPart(accessor, m_Part1, part1Size()); result != 0)
        return result;
    if (loadPart2) {
        if (const Tavo::Status result = readPart(accessor, m_Part2, part2Size()); result != 0)
            return result;
    } else {
        std::uint32_t position = 0;
        if (Tavo::failed(accessor.tell(position)))
            return MBDFStatus::IoError;
        // A skipped part 2 still moves the position by its padded size; the header keeps its size,
        // so isPart2Loaded reports false.
        if (position + part2Size(true) > std::numeric_limits<std::uint32_t>::max())
            return MBDFStatus::FormatError;
        if (const Tavo::Status result = skip(accessor, part2Size(true)); result != 0)
            return result;
    }
    return isValid() ? MBDFStatus::Ok : MBDFStatus::FormatError;
}

Tavo::Status MBDFAbstractBlock::writeHeaderAndPart1(FileAccessor& accessor) const {
    std::uint32_t done = 0;
    if (Tavo::failed(accessor.write(m_Header.data(), kHeaderSize, done)) || done < kHeaderSize)
        return MBDFStatus::IoError;
    if (part1Size() == 0)
        return MBDFStatus::Ok;
    // The buffer is written at its padded size, so its padding reaches the file; a missing buffer
    // with a non-zero size is an IoError.
    if (!m_Part1 || Tavo::failed(accessor.write(m_Part1->data(), m_Part1->size(), done)) ||
        done < m_Part1->size())
        return MBDFStatus::IoError;
    return MBDFStatus::Ok;
}

Tavo::Status MBDFAbstractBlock::writeToFile(FileAccessor& accessor) {
    if (!isValid())
        return MBDFStatus::NotWritable;
    if (!accessor.isOpen())
        return MBDFStatus::IoError;
    if (const Tavo::Status result = writeHeaderAndPart1(accessor); result != 0)
        return result;
    if (part2Size() == 0)
        return MBDFStatus::Ok;
    std::uint32_t done = 0;
    if (!m_Part2 || Tavo::failed(accessor.write(m_Part2->data(), m_Part2->size(), done)) ||
        done < m_Part2->size())
        return MBDFStatus::IoError;
    return MBDFStatus::Ok;
}

std::string MBDFAbstractBlock::tag() const {
    // The tag is the first tagLength bytes of the identifier field, capped at kIdentifierSize;
    // name takes the rest.
    return BinaryAccessor::fieldText(m_Header.data(), std::min(tagLength(), kIdentifierSize));
}

std::string MBDFAbstractBlock::identifierText() const {
    return BinaryAccessor::fieldText(m_Header.data(), kIdentifierSize);
}

std::string MBDFAbstractBlock::name() const {
    const std::uint32_t length = std::min(tagLength(), kIdentifierSize);
    return BinaryAccessor::fieldText(m_Header.data() + length, kIdentifierSize - length);
}

Tavo::Status MBDFAbstractBlock::setTag(const char* text) {
    const std::uint32_t length = std::min(tagLength(), kIdentifierSize);
    return Tavo::failed(BinaryAccessor::writeString(m_Header.data(), length, text))
               ? MBDFStatus::NotStored
               : MBDFStatus::Ok;
}

Tavo::Status MBDFAbstractBlock::setName(const char* text) {
    const std::uint32_t length = std::min(tagLength(), kIdentifierSize);
    // When the tag takes the whole field, only a null or empty name is accepted.
    if (length == kIdentifierSize)
        return text && *text ? MBDFStatus::NotStored : MBDFStatus::Ok;
    return Tavo::failed(BinaryAccessor::writeString(m_Header.data() + length,
                                                    kIdentifierSize - length, text))
               ? MBDFStatus::NotStored
               : MBDFStatus::Ok;
}

std::uint64_t MBDFAbstractBlock::part1Size(bool padded) const {
    const std::uint64_t size = BinaryAccessor::readUInt(m_Header.data() + Part1SizeOffset, 4, true);
    // padded chooses the size as stored over the size declared in the header.
    return padded ? BinaryAccessor::paddedSize(size) : size;
}

std::uint64_t MBDFAbstractBlock::part2Size(bool padded) const {
    const std::uint64_t size = BinaryAccessor::readUInt(m_Header.data() + Part2SizeOffset, 4, true);
    return padded ? BinaryAccessor::paddedSize(size) : size;
}

void MBDFAbstractBlock::setPart1Size(std::uint32_t size) {
    // Only the header changes; the part buffers are left as they are.
    BinaryAccessor::writeUInt(m_Header.data() + Part1SizeOffset, 4, size, true);
}

void MBDFAbstractBlock::setPart2Size(std::uint32_t size) {
    BinaryAccessor::writeUInt(m_Header.data() + Part2SizeOffset, 4, size, true);
}

bool MBDFAbstractBlock::isPart2Loaded() const {
    // A valid block whose part 2 is empty counts as loaded.
    return isValid() && (part2Size() == 0 || m_Part2);
}

Tavo::Status MBDFAbstractBlock::assign(const MBDFAbstractBlock& block) {
    if (&block == this)
        return MBDFStatus::Ok;
    clear();
    m_Header = block.m_Header;
    const std::pair<std::unique_ptr<Buffer>*, const std::unique_ptr<Buffer>*> parts[] = {
        {&m_Part1, &block.m_Part1}, {&m_Part2, &block.m_Part2}};
    const std::uint64_t sizes[] = {part1Size(), part2Size()};
    for (int i = 0; i < 2; ++i) {
        const auto& [target, source] = parts[i];
        // A missing source part leaves the target without a buffer but with the header's size.
        if (!*source || sizes[i] == 0)
            continue;
        *target = allocatePadded(sizes[i]);
        // A source buffer shorter than the header's padded size is refused after clearing,
        // reported as OutOfMemory.
        if (!*target || (*target)->size() > (*source)->size()) {
            clear();
            return MBDFStatus::OutOfMemory;
        }
        std::memcpy((*target)->data(), (*source)->data(), (*target)->size());
    }
    return MBDFStatus::Ok;
}

Tavo::Status MBDFAbstractBlock::assign(MBDFAbstractBlock&& block) {
    if (&block == this)
        return MBDFStatus::Ok;
    clear();
    m_Header = block.m_Header;
    m_Part1 = std::move(block.m_Part1);
    m_Part2 = std::move(block.m_Part2);
    // The source is cleared and so becomes invalid.
    block.clear();
    return MBDFStatus::Ok;
}

} // namespace FILECACHE
