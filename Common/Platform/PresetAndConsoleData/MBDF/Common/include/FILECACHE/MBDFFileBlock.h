#pragma once

#include "FILECACHE/MBDFAbstractBlock.h"

#include <cstdint>
#include <string>

namespace FILECACHE {

// "#FILE", named by the block name: one file or directory entry. Part 1 (L + 8 bytes): u16
// name length L, 0, XOR byte, u32 flags, then the name XORed. Flags: bit 0 read-only, bit 1
// hidden, bit 2 (directories; attribute 0x40 of files), bit 3 compressed, bit 7 directory.
// Part 2: the file content XORed, as one zlib stream when compressed. A directory has no
// part 2.
//
// A file stored without inMemory keeps only its source folder: the payload is streamed from
// the source file (which must still exist) when the block is written.
class MBDFFileBlock : public MBDFAbstractBlock {
public:
    static constexpr const char* kTag = "#FILE";
    static constexpr int kDefaultLevel = 6;
    static constexpr int kMaxLevel = 10;

    Tavo::Status readFromMemory(const std::uint8_t* data, std::uint32_t length,
                                std::uint32_t& consumed) override;
    Tavo::Status copyFrom(const MBDFAbstractBlock& block, bool deep) override;
    // Refused (Failure): part 2 is only set by the block itself.
    Tavo::Status setPart2(const void* data, std::uint32_t size) override;
    Tavo::Status clear() override;
    bool isValid() const override;
    std::uint32_t tagLength() const override { return 12; }
    // A file whose payload is not held is streamed from its source file at the block's level.
    Tavo::Status writeToFile(FileAccessor& accessor) override;

    using MBDFAbstractBlock::assign;
    // Also copies source folder and level.
    Tavo::Status assign(const MBDFFileBlock& block);

    // Fills the block from folder/fileName. NotStored for a null name or a level outside 0 to
    // 10 or a field that cannot be stored; IoError when the entry cannot be asked or is not of
    // the kind isDirectory says.
    Tavo::Status storeFile(const char* blockName, bool isDirectory, const char* folder,
                           const char* fileName, bool inMemory, int level, std::uint8_t xorByte);

    // Writes the entry back as folder/storedName (files atomically, replacing any), refusing
    // a file of more than maxSize bytes. Failure for a stored name that is not a plain file
    // name, NotWritable when not valid, Part2NotLoaded, IoError, FormatError for a broken zlib
    // stream or part 1 or content beyond maxSize (nothing is left behind), OutOfMemory.
    Tavo::Status extractFile(const char* folder, std::uint64_t maxSize) const;
    // The same for any block of this layout, such as a generic block read from a file.
    static Tavo::Status extractFile(const MBDFAbstractBlock& block, const char* folder,
                                    std::uint64_t maxSize);

    // The name with the XOR undone; empty when not valid.
    std::string storedName() const;
    const std::string& sourceFolder() const { return m_SourceFolder; }
    int compressionLevel() const { return m_Level; }

private:
    Tavo::Status compressInto(const char* folder, const char* fileName, int level,
                              std::uint8_t xorByte);

    std::string m_SourceFolder;
    int m_Level = kDefaultLevel;
};

} // namespace FILECACHE
