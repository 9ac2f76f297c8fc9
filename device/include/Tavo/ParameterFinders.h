#pragma once

#include "Tavo/ParameterTable.h"
#include "Tavo/Range.h"
#include "Tavo/VVariant.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

// Finder policies: how a value is located in a table. Each offers a static
// find(table, value) that gives a position 0 ... count - 1, or count when no entry stands
// for the value (an unknown text, or an empty table), or wrongKind when the value's kind
// does not fit the table.
namespace Tavo {

inline constexpr int wrongKind = -1;

namespace detail {

// Distances are taken in double for float tables and in 64 bits for int tables.
template <class Entry>
using Distance = std::conditional_t<std::is_floating_point_v<Entry>, double, std::int64_t>;

// The entry of an ascending table nearest to `key`; equal distances give the entry above.
// A key equal to a leading run of equal entries, and a NaN key, give position 0.
template <class Entry, std::size_t N, class Key>
int nearestPosition(const std::array<Entry, N>& table, Key key) {
    const auto above = std::lower_bound(table.begin(), table.end(), key,
                                        [](Entry entry, Key k) { return entry < k; });
    if (above == table.begin()) {
        return 0;
    }
    if (above == table.end()) {
        return static_cast<int>(N) - 1;
    }
    using D = Distance<Entry>;
    const auto below = above - 1;
    const bool belowCloser = D(key) - D(*below) < D(*above) - D(key);
    return static_cast<int>((belowCloser ? below : above) - table.begin());
}

} // namespace detail

// The nearest entry of a numeric table or range; equal distances give the entry above.
struct find_by_binary_search_nearest {
    template <std::size_t N>
    static int find(const std::array<float, N>& table, const VVariant& value) {
        const std::optional<float> key = floatKeyOf(value);
        return key ? detail::nearestPosition(table, *key) : wrongKind;
    }

    template <std::size_t N>
    static int find(const std::array<int, N>& table, const VVariant& value) {
        const std::optional<std::int64_t> key = integerKeyOf(value);
        return key ? detail::nearestPosition(table, *key) : wrongKind;
    }

    // Searched arithmetically, without materialising the range.
    static int find(const Range<int>& range, const VVariant& value) {
        const std::optional<std::int64_t> key = integerKeyOf(value);
        if (!key) {
            return wrongKind;
        }
        const int count = range.count();
        const std::int64_t first = range.first.value;
        const std::int64_t step = range.first.step;
        if (count == 0 || *key <= first) {
            return 0;
        }
        const std::int64_t offset = *key - first;
        const std::int64_t above = (offset + step - 1) / step; // first entry not below the key
        if (above >= count) {
            return count - 1;
        }
        const bool belowCloser = offset - (above - 1) * step < above * step - offset;
        return static_cast<int>(belowCloser ? above - 1 : above);
    }
};

// The first entry of a text table whose text equals the value's, byte for byte; an entry
// without text matches only the empty text.
struct find_char_str {
    template <std::size_t N>
    static int find(const std::array<const char*, N>& table, const VVariant& value) {
        const std::optional<std::string_view> key = textKeyOf(value);
        if (!key) {
            return wrongKind;
        }
        for (std::size_t i = 0; i < N; ++i) {
            const std::string_view entry =
                table[i] ? std::string_view(table[i]) : std::string_view();
            if (entry == *key) {
                return static_cast<int>(i);
            }
        }
        return static_cast<int>(N);
    }
};

} // namespace Tavo
