#pragma once

#include <array>
#include <string>

namespace FILECACHE {

// The category field of a preset info block, indexed by PresetManagement::PresetCategoryID
// (0 CH1Simple to 9 SNDPD_FX).
extern const std::array<std::string, 10> PresetCategoryNames;

} // namespace FILECACHE
