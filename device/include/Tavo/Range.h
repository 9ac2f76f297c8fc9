#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace Tavo {

// An evenly spaced, ascending integer sequence: first.value + k * first.step for
// k = 0 ... count() - 1, where count() = (end.value - first.value) / first.step.
// A step that is not positive, or an end not above the first value, makes an empty range.
// Arithmetic runs in 64 bits, so no bound or step overflows.
template <class T>
struct Range {
    static_assert(std::is_integral_v<T> && sizeof(T) <= 4, "Range holds 32-bit integers");

    // A stepping position: a value and the distance to the next one.
    struct Position {
        T value;
        T step;
    };

    Position first;
    Position end; // one past the last entry, same step

    constexpr int count() const {
        if (first.step <= 0) {
            return 0;
        }
        const std::int64_t n =
            (std::int64_t{end.value} - std::int64_t{first.value}) / std::int64_t{first.step};
        return static_cast<int>(std::clamp<std::int64_t>(n, 0, std::numeric_limits<int>::max()));
    }

    // Entry `index`, which the caller keeps within 0 ... count() - 1.
    constexpr T at(int index) const {
        return static_cast<T>(std::int64_t{first.value} +
                              std::int64_t{index} * std::int64_t{first.step});
    }
};

} // namespace Tavo
