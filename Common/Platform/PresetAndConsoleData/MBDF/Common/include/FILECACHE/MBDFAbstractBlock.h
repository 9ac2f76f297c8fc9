#pragma once

#include "Tavo/Status.h"
#include "VLIB/VBuffer.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>

namespace FILECACHE {

class FileAccessor;

// One MBDF block in memory: the 36 header bytes exactly as on disk (identifier area, then the
// big-endian unpadded part sizes and a reserved word) and two owned payloads of their padded
// sizes with zero padding. A part of size 0 has no buffer; part 2 may also lack one with a
// non-zero size (skipped at read time or released): the block is then not loaded and cannot
// be written. A block read without a registered type is generic: its tag spans the whole
// identifier area. Results are MBDFStatus codes. Not thread-safe.
class MBDFAbstractBlock {
public:
    static constexpr std::uint32_t kHeaderSize = 36;
    static constexpr std::uint32_t kIdentifierSize = 24;

    MBDFAbstractBlock() = default;
    MBDFAbstractBlock(const MBDFAbstractBlock&) = delete;
    MBDFAbstractBlock& operator=(const MBDFAbstractBlock&) = delete;
    virtual ~MBDFAbstractBlock() = default;

    // Parses one block from the start of data; consumed receives its padded length. NotStored
    // for null or empty input, FormatError (block cleared) when the bytes end inside it,
    // OutOfMemory. Neither size limit nor validity applies.
    virtual Tavo::Status readFromMemory(const std::uint8_t* data, std::uint32_t length,
                                        std::uint32_t& consumed);
    // Clears, then with deep true copies as assign; shallow copies are not offered.
    virtual Tavo::Status copyFrom(const MBDFAbstractBlock& block, bool deep);
    // Replaces a part with a padded copy of data; null data or size 0 leaves it empty.
    // NotWritable without a tag, OutOfMemory.
    virtual Tavo::Status setPart1(const void* data, std::uint32_t size);
    virtual Tavo::Status setPart2(const void* data, std::uint32_t size);
    // Zeroes the header and frees both parts.
    virtual Tavo::Status clear();
    virtual bool isNull() const { return false; }
    // The base rule: the identifier area does not start with a zero.
    virtual bool isValid() const;
    virtual std::uint32_t tagLength() const { return kIdentifierSize; }
    // Frees part 2 and keeps its size: the block is then not loaded.
    virtual Tavo::Status releasePart2();
    // Reads one block at the current position; without loadPart2 part 2 is skipped. IoError
    // when not open or on a failed read or seek; FormatError for a short header or part, a
    // payload beyond the limit, or a block of this class that is not valid; OutOfMemory.
    virtual Tavo::Status readFromFile(FileAccessor& accessor, bool loadPart2);
    // Writes header and padded parts at the current position. NotWritable when not valid,
    // IoError when not open, not loaded, or on a failed write.
    virtual Tavo::Status writeToFile(FileAccessor& accessor);

    // The tag: the first tagLength identifier bytes up to the first zero.
    std::string tag() const;
    // The whole identifier area up to its first zero, by which the reader picks a class.
    std::string identifierText() const;
    // The block name: the identifier bytes after the tag, up to the first zero.
    std::string name() const;
    Tavo::Status setTag(const char* text);
    // Null writes zeros.
    Tavo::Status setName(const char* text);

    const std::array<std::uint8_t, kHeaderSize>& header() const { return m_Header; }
    std::uint8_t* part1Data() { return m_Part1 ? m_Part1->data() : nullptr; }
    const std::uint8_t* part1Data() const { return m_Part1 ? m_Part1->data() : nullptr; }
    std::uint8_t* part2Data() { return m_Part2 ? m_Part2->data() : nullptr; }
    const std::uint8_t* part2Data() const { return m_Part2 ? m_Part2->data() : nullptr; }
    // The header sizes, rounded up to a multiple of 4 when padded.
    std::uint64_t part1Size(bool padded = false) const;
    std::uint64_t part2Size(bool padded = false) const;
    // Valid, and part 2 empty or held.
    bool isPart2Loaded() const;

    // Deep copy of header and held parts; on OutOfMemory the block ends up cleared.
    Tavo::Status assign(const MBDFAbstractBlock& block);
    // Takes over header and parts without a copy; block is left cleared.
    Tavo::Status assign(MBDFAbstractBlock&& block);

protected:
    using Buffer = VLIB::VBuffer<std::uint8_t>;
    using Piece = std::span<const std::uint8_t>;

    // Part 2 as the pieces one after the other, each copied once; as setPart2 otherwise.
    Tavo::Status setPart2Pieces(std::initializer_list<Piece> pieces);

    // A buffer of the padded size whose padding is zero and whose first size bytes are left
    // for the caller to fill, or null when memory runs out.
    static std::unique_ptr<Buffer> allocatePadded(std::uint64_t size);
    void setPart1Size(std::uint32_t size);
    void setPart2Size(std::uint32_t size);
    // Writes the header and part 1 (padded); IoError on failure.
    Tavo::Status writeHeaderAndPart1(FileAccessor& accessor) const;

private:
    Tavo::Status setPart(std::unique_ptr<Buffer>& part, std::uint32_t sizeOffset,
                         std::initializer_list<Piece> pieces);
    Tavo::Status readPart(FileAccessor& accessor, std::unique_ptr<Buffer>& part,
                          std::uint64_t size);

    std::array<std::uint8_t, kHeaderSize> m_Header{};
    std::unique_ptr<Buffer> m_Part1;
    std::unique_ptr<Buffer> m_Part2;
};

} // namespace FILECACHE
