#pragma once

#include <QCoreApplication>
#include <QMetaObject>

#include <memory>
#include <utility>

// Drops owner from the GUI thread's event loop instead of now. An implementation that goes from
// inside one of its device's notifications (a QML handler destroying the last facade) may hold
// the last reference to that device; the device then outlives the notification. Without an
// application object owner is dropped now.
template <typename T>
void releaseLater(std::shared_ptr<T> owner) {
    if (QCoreApplication* application = QCoreApplication::instance()) {
        QMetaObject::invokeMethod(
            application, [owner = std::move(owner)] {}, Qt::QueuedConnection);
    }
}
