#pragma once

#include "Tavo/VVariant.h"

#include <string>

namespace Tavo {

// One parameter's fixed set of settings, converting between a setting's position in the
// set (the index), the setting itself (the value) and its display text.
// Implementations are immutable constant objects with static lifetime: every operation is
// const, has no side effects and may run on any thread without locking. Users hold
// `const IParameterExpression*` and never copy or delete the objects.
class IParameterExpression {
public:
    constexpr virtual ~IParameterExpression() = default;

    // The number of entries of the fine table.
    virtual int count() const = 0;
    // Entry `index` of the fine table (Float, Int or String); Invalid outside 0 ... count() - 1.
    virtual VVariant valueAt(int index) const = 0;
    // The fine-table position that stands for `value`; -1 for a value of the wrong kind or
    // a text that is not in a text table. Never -1 for a non-empty numeric table.
    virtual int indexOf(const VVariant& value) const = 0;
    // The kind of valueAt(0); Invalid for an empty table.
    virtual VVariant::Type valueType() const = 0;
    // The display text of `value`.
    virtual std::string toText(const VVariant& value) const = 0;
    // The value a typed text stands for, not snapped to the table (a Float for numeric
    // tables, a String for text tables); Invalid when the text cannot be read.
    virtual VVariant fromText(const std::string& text) const = 0;
    // `value` located in the fine (`table` 0) or coarse (`table` 1) table, moved by `steps`
    // entries and held within the table; step(value, 0, table) snaps a value to the
    // nearest setting. Invalid for another `table`, a value of the wrong kind, or an
    // empty table.
    virtual VVariant step(const VVariant& value, int steps, int table) const = 0;

protected:
    constexpr IParameterExpression() = default;
    IParameterExpression(const IParameterExpression&) = delete;
    IParameterExpression& operator=(const IParameterExpression&) = delete;
};

} // namespace Tavo
