/*
 * Makes parentless PackedRealArray objects, either copied from a script array or filled with
 * zeros.
 */
#include "QuickToolkit/PackedRealArrayProvider.h"

#include "QuickToolkit/PackedRealArray.h"

#include <algorithm>

namespace QuickToolkit {

PackedRealArrayProvider::PackedRealArrayProvider(QObject* parent)
    : QObject(parent) {}

QObject* PackedRealArrayProvider::fromArray(const QList<qreal>& origin) const {
    return new PackedRealArray(origin);
}

// A negative size is clamped to 0, so it gives an empty array.
QObject* PackedRealArrayProvider::fromSize(int size) const {
    return new PackedRealArray(QList<qreal>(std::max(size, 0), 0.0));
}

} // namespace QuickToolkit
