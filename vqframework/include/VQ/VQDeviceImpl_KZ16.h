#pragma once

#include "VQ/VQDeviceAbstractImpl.h"

#include "KZ16/IKZ16DeviceObserver.h"

#include <memory>

namespace KZ16 {
class KZ16Device;
}

// A connected KZ16 as a VQDevice: model "KZ16", the main firmware's version ("----" until the
// unit has told it) and the device's status (Active gives Connected, Lost gives Lost, anything
// else InvalidDeviceStatus). Observes the device from construction to destruction; the device
// reports on the GUI thread, where versionChanged is emitted and statusChanged is queued, so
// that no handler runs inside the device's notification.
class VQDeviceImpl_KZ16 final : public VQDeviceAbstractImpl, public KZ16::IKZ16DeviceObserver {
    Q_OBJECT

public:
    // device is not null.
    explicit VQDeviceImpl_KZ16(std::shared_ptr<KZ16::KZ16Device> device);
    ~VQDeviceImpl_KZ16() override;

    bool available() const override { return m_device != nullptr; }
    QString deviceName() const override { return {}; }
    QString modelID() const override;
    QString version() const override { return m_version; }
    QVariantMap metaData() const override { return {}; }
    int status() const override;
    QVariantMap statusOptions() const override { return {}; }
    void setMetaData(QVariantMap) override {}
    bool requestConnect(QVariantMap) override { return false; }
    bool disconnect() override { return false; }
    bool sendEvent(VQDeviceEventID::ID, QVariantMap) override { return false; }

    // Queues statusChanged for the held device.
    void onDeviceStatusChanged(KZ16::KZ16Device* device, const int& status) override;
    // Re-reads the version of the held device.
    void onDeviceVersionChanged(KZ16::KZ16Device* device) override;

private:
    // Takes the "MAIN" version ("----" without one); emits versionChanged when it changed.
    void refreshVersion();

    std::shared_ptr<KZ16::KZ16Device> m_device;
    QString m_version;
};
