#pragma once

#include <cstdint>
#include <string_view>

namespace KZ16::Simulator {

// The memory area the unit knows by an area number (1 its live state "Comm", 2 "Scene",
// 4 to 14 the libraries); empty for any other number.
std::string_view unitAreaName(std::uint32_t number);

} // namespace KZ16::Simulator
