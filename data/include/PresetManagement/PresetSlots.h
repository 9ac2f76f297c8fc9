#pragma once

#include <string>

namespace PresetManagement {

// The slot name of a category (PresetCategoryID): the chunk name of its presets' SMD chunk
// block, "Ch1SimplePreset" ... "PadRevPreset". Empty outside 0 ... 9.
std::string presetSlotName(int categoryID);

// The library area of the parameter memory that a slot's chunk holds, "CH1SimpleLib" ...
// "SPFXLib". Empty for a name that is no slot name.
std::string libraryAreaName(const std::string& slotName);

} // namespace PresetManagement
