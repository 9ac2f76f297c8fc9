#pragma once

#include "FILECACHE/MBDFAbstractBlock.h"

#include <initializer_list>
#include <span>
#include <vector>

namespace FILECACHE {

// "#PADWAV". Part 1: the pad index (i32). Part 2: a complete WAV file image.
class MBDFPadWavBlock : public MBDFAbstractBlock {
public:
    static constexpr const char* kTag = "#PADWAV";

    // Failure (nothing changed) for a negative index; Failure with part 2 left empty for
    // empty bytes.
    Tavo::Status setPadWave(std::int32_t padIndex, std::span<const std::uint8_t> bytes);
    // The same with the image given in pieces (its header, its samples), copied once.
    Tavo::Status setPadWave(std::int32_t padIndex,
                            std::initializer_list<std::span<const std::uint8_t>> pieces);

    // -1 without part 1.
    std::int32_t padIndex() const;
    // Failure (out untouched) when part 2 is empty or not loaded.
    Tavo::Status waveData(std::vector<std::uint8_t>& out) const;
    // The image where the block holds it, as long as it does; empty when waveData fails.
    std::span<const std::uint8_t> wave() const;

    bool isValid() const override;
    std::uint32_t tagLength() const override { return 12; }
};

} // namespace FILECACHE
