#pragma once

#include <QObject>
#include <QThread>

namespace AudioKit::internal {

// Moves a parentless object just made on this thread to owner's thread, so that QML, which
// uses it there, also finds its events and its deferred deletion handled there.
template <typename T>
T* handOver(T* object, const QObject& owner) {
    if (object && object->thread() != owner.thread()) {
        object->moveToThread(owner.thread());
    }
    return object;
}

} // namespace AudioKit::internal
