#pragma once

#include "Tavo/Range.h"
#include "Tavo/VVariant.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Tavo {

// Reading a value as the key a table is searched with; none when the kind does not fit.
// Float tables read Int, UInt and Float; int tables and ranges Int and UInt (widened to
// 64 bits, a UInt from its unsigned value); text tables only String.
inline std::optional<float> floatKeyOf(const VVariant& value) {
    bool ok = false;
    const float key = value.toFloat(&ok);
    return ok ? std::optional<float>(key) : std::nullopt;
}

inline std::optional<std::int64_t> integerKeyOf(const VVariant& value) {
    switch (value.type()) {
    case VVariant::Int:
        return value.toInt();
    case VVariant::UInt:
        return static_cast<std::uint32_t>(value.toInt());
    default:
        return std::nullopt;
    }
}

inline std::optional<std::string_view> textKeyOf(const VVariant& value) {
    if (value.type() != VVariant::String) {
        return std::nullopt;
    }
    const char* text = value.toCString();
    return text ? std::string_view(text) : std::string_view();
}

// Access to the four kinds of constant tables an expression is built on: the entry count,
// an entry as a VVariant (index within 0 ... count - 1), and the kind of the entries.
template <class Table>
struct ParameterTable;

template <std::size_t N>
struct ParameterTable<std::array<float, N>> {
    static constexpr VVariant::Type valueType = VVariant::Float;
    static constexpr int count(const std::array<float, N>&) { return static_cast<int>(N); }
    static VVariant valueAt(const std::array<float, N>& table, int index) {
        return VVariant(table[static_cast<std::size_t>(index)]);
    }
};

template <std::size_t N>
struct ParameterTable<std::array<int, N>> {
    static constexpr VVariant::Type valueType = VVariant::Int;
    static constexpr int count(const std::array<int, N>&) { return static_cast<int>(N); }
    static VVariant valueAt(const std::array<int, N>& table, int index) {
        return VVariant(std::int32_t{table[static_cast<std::size_t>(index)]});
    }
};

// Entries may be null: an entry without text, given as the empty String.
template <std::size_t N>
struct ParameterTable<std::array<const char*, N>> {
    static constexpr VVariant::Type valueType = VVariant::String;
    static constexpr int count(const std::array<const char*, N>&) { return static_cast<int>(N); }
    static VVariant valueAt(const std::array<const char*, N>& table, int index) {
        return VVariant(table[static_cast<std::size_t>(index)], VVariant::MaxStringBytes - 1);
    }
};

template <>
struct ParameterTable<Range<int>> {
    static constexpr VVariant::Type valueType = VVariant::Int;
    static constexpr int count(const Range<int>& range) { return range.count(); }
    static VVariant valueAt(const Range<int>& range, int index) {
        return VVariant(std::int32_t{range.at(index)});
    }
};

} // namespace Tavo
