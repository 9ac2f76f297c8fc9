#pragma once

#include "FILECACHE/MBDFAbstractBlock.h"

namespace FILECACHE {

// "#QUORIN MBDF", named by the file type. Part 1 (36 bytes): model name (16, zero-padded),
// version (u32), uuid (16, RFC 4122 order).
class MBDFTopBlock : public MBDFAbstractBlock {
public:
    static constexpr const char* kTag = "#QUORIN MBDF";

    // NotStored when a step failed (uuidLength must be 1 to 16).
    Tavo::Status setup(const char* fileType, const char* modelName, std::uint32_t version,
                       const std::uint8_t* uuidBytes, std::uint32_t uuidLength);

    // Empty or null when the block is not valid.
    std::string modelName() const;
    std::uint32_t version() const;
    const std::uint8_t* uuid() const;
    static constexpr std::uint32_t uuidLength() { return 16; }

    bool isValid() const override;
    std::uint32_t tagLength() const override { return 12; }
};

} // namespace FILECACHE
