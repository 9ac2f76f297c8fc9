#pragma once

#include "VQ/VQDeviceListAbstractImpl.h"

#include "Tavo/DeviceRegistry.h"
#include "Tavo/IDeviceRegistryObserver.h"

#include <memory>

// The device list over a device registry: the ids of its devices, in the registry's own order,
// and deviceIDsChanged at every registration and removal. Observes the registry from
// construction until it is destroyed or the registry goes first. Devices are registered and
// removed on the GUI thread, so the signal is emitted there; the facade connections are
// automatic all the same.
class VQDeviceListImpl final : public VQDeviceListAbstractImpl,
                               public Tavo::IDeviceRegistryObserver {
    Q_OBJECT

public:
    // registry is not owned; null gives an empty list.
    explicit VQDeviceListImpl(Tavo::DeviceRegistry* registry);
    ~VQDeviceListImpl() override;

    // Empty once the registry has gone.
    QStringList deviceIDs() const override;
    bool scanning() const override { return false; }
    bool startScan(QVariantMap) override { return false; }
    void stopScan() override {}

    void onDeviceRegistered(std::shared_ptr<Tavo::AbstractDevice> device) override;
    void onDeviceUnregistered(std::shared_ptr<Tavo::AbstractDevice> device) override;
    void onRegistryDestroyed(Tavo::DeviceRegistry* registry) override;

private:
    Tavo::DeviceRegistry* m_registry; // null once the registry has gone
};
