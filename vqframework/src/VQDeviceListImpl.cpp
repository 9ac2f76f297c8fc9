#include "VQ/VQDeviceListImpl.h"

#include "DeviceLookup.h"

#include <vector>

VQDeviceListAbstractImpl* createVQDeviceListImpl() {
    return new VQDeviceListImpl(DeviceLookup::registry());
}

VQDeviceListImpl::VQDeviceListImpl(Tavo::DeviceRegistry* registry)
    : m_registry(registry) {
    if (m_registry) {
        m_registry->addObserver(this);
    }
}

VQDeviceListImpl::~VQDeviceListImpl() {
    if (m_registry) {
        m_registry->removeObserver(this);
    }
}

QStringList VQDeviceListImpl::deviceIDs() const {
    if (!m_registry) {
        return {};
    }
    // devices() copies the map under the registry mutex; the texts are converted after.
    const std::vector<std::shared_ptr<Tavo::AbstractDevice>> devices = m_registry->devices();
    QStringList result;
    result.reserve(static_cast<qsizetype>(devices.size()));
    for (const std::shared_ptr<Tavo::AbstractDevice>& device : devices) {
        result.append(QString::fromStdString(device->deviceId()));
    }
    return result;
}

// The registry notifies with its observer mutex held; QML reacting to the change (creating
// device facades that observe the device) runs from the event loop instead, outside that lock.
void VQDeviceListImpl::onDeviceRegistered(std::shared_ptr<Tavo::AbstractDevice>) {
    QMetaObject::invokeMethod(this, &VQDeviceListImpl::deviceIDsChanged, Qt::QueuedConnection);
}

void VQDeviceListImpl::onDeviceUnregistered(std::shared_ptr<Tavo::AbstractDevice>) {
    QMetaObject::invokeMethod(this, &VQDeviceListImpl::deviceIDsChanged, Qt::QueuedConnection);
}

void VQDeviceListImpl::onRegistryDestroyed(Tavo::DeviceRegistry* registry) {
    if (registry == m_registry) {
        m_registry = nullptr;
    }
}
