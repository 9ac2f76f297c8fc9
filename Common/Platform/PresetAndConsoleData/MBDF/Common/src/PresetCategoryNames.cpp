/*
 * The ten preset category names in a fixed order. Each is shorter than the 64-byte category field
 * of a preset-info block.
 */
#include "FILECACHE/PresetCategoryNames.h"

namespace FILECACHE {

const std::array<std::string, 10> PresetCategoryNames = {
    "CH1 Simple Preset", "CH1 Voice Preset", "CH1 Voice VT Preset", "CH1 MI Preset",
    "CH2 Voice Preset",  "CH2 MI Preset",    "CH2 MI Amp Preset",   "FX1 Preset",
    "FX2 Preset",        "PadRev Preset",
};

} // namespace FILECACHE
