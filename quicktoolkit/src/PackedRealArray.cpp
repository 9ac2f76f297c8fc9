/*
 * Holds a list of reals that QML reads back whole or as a slice, and replaces whole with pack().
 */
#include "QuickToolkit/PackedRealArray.h"

#include <algorithm>
#include <utility>

namespace QuickToolkit {

PackedRealArray::PackedRealArray(QObject* parent)
    : QObject(parent) {}

PackedRealArray::PackedRealArray(QList<qreal> values, QObject* parent)
    : QObject(parent)
    , values(std::move(values)) {}

int PackedRealArray::length() const {
    return int(values.size());
}

QList<qreal> PackedRealArray::unpack() const {
    return values;
}

// Both ends are clamped to the list. Example with 5 values: (-2, 3) gives items 0 to 2, (2, 10)
// gives items 2 to 4, and (4, 4) or (6, 9) gives an empty list.
QList<qreal> PackedRealArray::unpack(int start, int end) const {
    const qsizetype first = std::max(start, 0);
    const qsizetype count = values.size();
    if (first >= count || first >= end)
        return {};
    return values.mid(first, std::min<qsizetype>(end, count) - first);
}

void PackedRealArray::pack(const QList<qreal>& array) {
    values = array;
}

} // namespace QuickToolkit
