#pragma once

#include "FILECACHE/MBDFAbstractBlock.h"

#include <string>

namespace FILECACHE {

// "#PRESET INFO". Part 1 (76 bytes): category name (64), the word 0x76010000, origin (1
// factory, 2 user), rating, 6 zero bytes. Part 2: the preset name as a counted text.
class MBDFPresetInfoBlock : public MBDFAbstractBlock {
public:
    static constexpr const char* kTag = "#PRESET INFO";
    static constexpr std::uint8_t kFactoryOrigin = 1;
    static constexpr std::uint8_t kUserOrigin = 2;

    // Failure for a tag or name failure or a category name of 64 or more characters; else
    // the OR of both parts' results.
    Tavo::Status setInfo(const std::string& categoryName, const std::string& presetName,
                         std::uint8_t origin, std::uint8_t rating);
    Tavo::Status setPresetName(const std::string& name);

    // Need a part 1 of exactly 76 bytes.
    std::string categoryName() const;
    // 1 or 2, else 0.
    std::uint8_t origin() const;
    std::uint8_t rating() const;
    std::string presetName() const;

    bool isValid() const override;
    std::uint32_t tagLength() const override { return 12; }
};

} // namespace FILECACHE
