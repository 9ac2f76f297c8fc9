#pragma once

#include <QMap>
#include <QObject>
#include <QString>

#include <memory>

// The implementation registries behind the facades. A registry holds weak references only: the
// facades own their implementation, which dies with the last facade holding it. Entries are
// never erased; one whose implementation has died is refilled by the next lookup of its key.
// GUI thread only; the registries are not locked.
namespace VQSharedImpl {

template <typename Impl>
using ByKey = QMap<QString, std::weak_ptr<Impl>>;

template <typename Impl>
using ByDeviceAndNumber = QMap<QString, QMap<int, std::weak_ptr<Impl>>>;

// The live implementation of entry, or else the object create() returns (new, owned by the
// result, or null), remembered weakly. A null result is never shared: the next lookup calls
// create() again.
template <typename Impl, typename Create>
std::shared_ptr<Impl> lockOrCreate(std::weak_ptr<Impl>& entry, Create&& create) {
    if (std::shared_ptr<Impl> impl = entry.lock()) {
        return impl;
    }
    std::shared_ptr<Impl> impl(create());
    entry = impl;
    return impl;
}

// Cuts every connection between facade and impl, both ways, and releases impl (null stays null).
template <typename Impl>
void release(QObject* facade, std::shared_ptr<Impl>& impl) {
    if (impl) {
        QObject::disconnect(impl.get(), nullptr, facade, nullptr);
        QObject::disconnect(facade, nullptr, impl.get(), nullptr);
        impl.reset();
    }
}

} // namespace VQSharedImpl
