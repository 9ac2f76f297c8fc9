#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

namespace FIRMWAREUPDATE {

// A fixed-width text field: its bytes up to the first NUL, or all of them.
inline std::string fixedText(std::span<const std::uint8_t> field) {
    const auto end = std::find(field.begin(), field.end(), std::uint8_t{0});
    return std::string(field.begin(), end);
}

} // namespace FIRMWAREUPDATE
