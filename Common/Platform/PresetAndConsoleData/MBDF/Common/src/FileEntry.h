#pragma once

#include "FILECACHE/FileAccessor.h"
#include "FILECACHE/MBDFAbstractBlock.h"

#include <cstdint>
#include <string>
#include <vector>

namespace FILECACHE::FileEntry {

constexpr std::uint32_t ReadOnlyFlag = 0x01;
constexpr std::uint32_t HiddenFlag = 0x02;
constexpr std::uint32_t Attribute40Flag = 0x04;
constexpr std::uint32_t CompressedFlag = 0x08;
constexpr std::uint32_t DirectoryFlag = 0x80;
constexpr std::uint32_t NameOffset = 8;

// Part 1 of a file block parsed; ok false when part 1 is shorter than its name.
struct Header {
    bool ok = false;
    std::uint8_t xorByte = 0;
    std::uint32_t flags = 0;
    std::string name;
};
Header parse(const MBDFAbstractBlock& block);

// Part 1 for a name (below 65535 bytes), XOR byte and flags; empty for a name too long.
std::vector<std::uint8_t> build(const std::string& name, std::uint8_t xorByte, std::uint32_t flags);

// zlib level for a level of 1 to 10 (10 is the strongest).
int zlibLevel(int level);

// Copies sourcePath into output (XORed, deflated when level > 0); produced counts the bytes
// written. IoError, NotStored (null path, level above 10), FormatError for a deflate error.
Tavo::Status streamFileInto(FileAccessor& output, const char* sourcePath, int level,
                            std::uint8_t xorByte, std::uint32_t& produced);

// The deflated, XORed content of sourcePath.
Tavo::Status compressFile(const char* sourcePath, int level, std::uint8_t xorByte,
                          std::vector<std::uint8_t>& out);

} // namespace FILECACHE::FileEntry
