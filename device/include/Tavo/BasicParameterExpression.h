#pragma once

#include "Tavo/IParameterExpression.h"
#include "Tavo/ParameterTable.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <type_traits>

namespace Tavo {

// A parameter expression assembled from policies: a constant fine table and a coarse table
// of the same type (std::array of float, int or const char*, or Range<int>), a Finder that
// locates values in a table, and a TextConversion with static toText / fromText.
// count, valueAt, indexOf and valueType use the fine table; step may use either.
// The object points at its tables and owns neither; both must be non-null and outlive it
// (constant data with static lifetime). Built by constant initialisation, never copied.
template <class FineTable, class CoarseTable, class Finder, class TextConversion>
class BasicParameterExpression final : public IParameterExpression {
    static_assert(std::is_same_v<FineTable, CoarseTable>, "the coarse table has the fine type");
    using Table = ParameterTable<FineTable>;

public:
    constexpr BasicParameterExpression(const FineTable* fine, const CoarseTable* coarse) noexcept
        : m_fine(fine)
        , m_coarse(coarse) {}
    // Both tables the same.
    constexpr explicit BasicParameterExpression(const FineTable* table) noexcept
        : BasicParameterExpression(table, table) {}
    constexpr ~BasicParameterExpression() override = default;

    int count() const override { return Table::count(*m_fine); }

    VVariant valueAt(int index) const override {
        if (index < 0 || index >= count()) {
            return {};
        }
        return Table::valueAt(*m_fine, index);
    }

    int indexOf(const VVariant& value) const override {
        const int position = Finder::find(*m_fine, value);
        return position >= 0 && position < count() ? position : -1;
    }

    VVariant::Type valueType() const override {
        return count() > 0 ? Table::valueType : VVariant::Invalid;
    }

    std::string toText(const VVariant& value) const override {
        return TextConversion::toText(value);
    }

    VVariant fromText(const std::string& text) const override {
        return TextConversion::fromText(text);
    }

    VVariant step(const VVariant& value, int steps, int table) const override {
        const FineTable* selected = table == 0 ? m_fine : table == 1 ? m_coarse : nullptr;
        if (!selected) {
            return {};
        }
        const int entries = Table::count(*selected);
        const int position = Finder::find(*selected, value);
        if (entries == 0 || position < 0) {
            return {};
        }
        // An unknown text sits one past the last entry, so stepping it by 0 gives the last.
        const std::int64_t target =
            std::clamp<std::int64_t>(std::int64_t{position} + steps, 0, entries - 1);
        return Table::valueAt(*selected, static_cast<int>(target));
    }

private:
    const FineTable* m_fine;
    const CoarseTable* m_coarse;
};

} // namespace Tavo
