#pragma once

#include "Tavo/ParameterFinders.h"

#include <array>
#include <cstddef>
#include <limits>
#include <optional>

namespace KZ16 {

// The nearest entry of a float table whose ends may be infinite: below the first finite
// entry a leading -infinity is chosen, above the last finite entry a trailing +infinity;
// otherwise as Tavo::find_by_binary_search_nearest.
struct find_by_binary_search_nearest_or_infinity {
    template <std::size_t N>
    static int find(const std::array<float, N>& table, const VVariant& value) {
        const std::optional<float> key = Tavo::floatKeyOf(value);
        if (!key) {
            return Tavo::wrongKind;
        }
        constexpr float infinity = std::numeric_limits<float>::infinity();
        if constexpr (N >= 2) {
            if (table[0] == -infinity && *key < table[1]) {
                return 0;
            }
            if (table[N - 1] == infinity && *key > table[N - 2]) {
                return static_cast<int>(N) - 1;
            }
        }
        return Tavo::detail::nearestPosition(table, *key);
    }
};

} // namespace KZ16
