#pragma once

#include "FILECACHE/MBDFAbstractBlock.h"

#include <string>

namespace FILECACHE {

// "#SMD CHUNK". No part 1. Part 2: chunk name (20, zero-padded), u32 chunk size, then the
// chunk bytes (a parameter chunk image).
class MBDFSmdChunkDataBlock : public MBDFAbstractBlock {
public:
    static constexpr const char* kTag = "#SMD CHUNK";
    static constexpr std::uint32_t kChunkHeaderSize = 24;

    // Failure for a tag or name failure, a chunk name of 20 or more characters, null data or
    // size 0.
    Tavo::Status setChunk(const std::string& chunkName, const std::uint8_t* data,
                          std::uint32_t size);

    std::string chunkName() const;
    std::uint32_t chunkSize() const;
    // Copies size chunk bytes into buffer. Failure for a null buffer or size 0; FormatError
    // (buffer untouched) when part 2 does not hold size bytes after the chunk header.
    Tavo::Status chunkData(std::uint8_t* buffer, std::uint32_t size) const;

    bool isValid() const override;
    std::uint32_t tagLength() const override { return 12; }
};

} // namespace FILECACHE
