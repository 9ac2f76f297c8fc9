#pragma once

#include <compare>
#include <cstdint>

namespace Tavo {

// One value of a parameter database: the parameter's index and its channel
// (0 for a parameter without channels).
struct ParameterAddress {
    std::uint16_t index = 0;
    std::uint16_t channel = 0;

    friend constexpr auto operator<=>(const ParameterAddress&, const ParameterAddress&) = default;
};

} // namespace Tavo
