#pragma once

#include "FILECACHE/MBDFAbstractBlock.h"

namespace FILECACHE {

// Stands for a missing block: empty, never valid, every operation does nothing and returns 0.
class MBDFNullBlock : public MBDFAbstractBlock {
public:
    // The one shared instance; it lives until the process ends.
    static MBDFNullBlock& instance();

    Tavo::Status readFromMemory(const std::uint8_t* data, std::uint32_t length,
                                std::uint32_t& consumed) override;
    Tavo::Status copyFrom(const MBDFAbstractBlock& block, bool deep) override;
    Tavo::Status setPart1(const void* data, std::uint32_t size) override;
    Tavo::Status setPart2(const void* data, std::uint32_t size) override;
    Tavo::Status clear() override;
    bool isNull() const override { return true; }
    bool isValid() const override { return false; }
    std::uint32_t tagLength() const override { return kIdentifierSize; }
    Tavo::Status releasePart2() override;
    Tavo::Status readFromFile(FileAccessor& accessor, bool loadPart2) override;
    Tavo::Status writeToFile(FileAccessor& accessor) override;
};

} // namespace FILECACHE
