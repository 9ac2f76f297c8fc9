/*
 * Adapts a shared KZ16 virtual device to the VQDeviceAbstractImpl interface, holding it for the
 * adapter's whole lifetime; requests that would change the device are refused or ignored.
 */
#pragma once

#include "VQ/VQDevice.h"
#include "VQ/VQDeviceAbstractImpl.h"

#include <memory>

namespace KZ16 {
class KZ16VirtualDevice;
}

// The offline virtual device as a VQDevice: model "KZ16", version "----", always Connected.
// Observes nothing and emits nothing.
class VQDeviceImpl_KZ16Virtual final : public VQDeviceAbstractImpl {
    Q_OBJECT

public:
    // device is not null.
    explicit VQDeviceImpl_KZ16Virtual(std::shared_ptr<KZ16::KZ16VirtualDevice> device);
    ~VQDeviceImpl_KZ16Virtual() override;

    bool available() const override { return m_device != nullptr; }
    QString deviceName() const override { return {}; }
    QString modelID() const override;
    QString version() const override;
    QVariantMap metaData() const override { return {}; }
    int status() const override { return VQDevice::Connected; }
    QVariantMap statusOptions() const override { return {}; }
    void setMetaData(QVariantMap) override {}
    // Each of these returns false, so callers see every connect, disconnect and event request
    // refused; setMetaData likewise discards its map.
    bool requestConnect(QVariantMap) override { return false; }
    bool disconnect() override { return false; }
    bool sendEvent(VQDeviceEventID::ID, QVariantMap) override { return false; }

private:
    // Shared ownership keeps the virtual device alive at least as long as this adapter.
    std::shared_ptr<KZ16::KZ16VirtualDevice> m_device;
};
