/*
 * Adapts a live KZ16 device to the VQ device interface: it observes the device, maps its status to
 * VQDevice values and caches the MAIN entry of the device's versions as the displayed version.
 */
#include "VQ/VQDeviceImpl_KZ16.h"

#include "VQ/VQDevice.h"

#include "ReleaseLater.h"

#include "KZ16/KZ16Device.h"

namespace {
const QString unknownVersion = QStringLiteral("----");
}

VQDeviceImpl_KZ16::VQDeviceImpl_KZ16(std::shared_ptr<KZ16::KZ16Device> device)
    : VQDeviceAbstractImpl(QString::fromStdString(device->deviceId()))
    , m_device(std::move(device))
    , m_version(unknownVersion) {
    refreshVersion();
    m_device->observers().add(this);
}

VQDeviceImpl_KZ16::~VQDeviceImpl_KZ16() {
    // Observation ends first so the device cannot call back into an object being destroyed; only
    // then is the device pointer handed to releaseLater.
    m_device->observers().remove(this);
    releaseLater(std::move(m_device));
}

QString VQDeviceImpl_KZ16::modelID() const {
    return QStringLiteral("KZ16");
}

int VQDeviceImpl_KZ16::status() const {
    switch (m_device->status()) {
    case KZ16::KZ16Device::Active:
        return VQDevice::Connected;
    case KZ16::KZ16Device::Lost:
        return VQDevice::Lost;
    // Any other device status shows as InvalidDeviceStatus.
    default:
        return VQDevice::InvalidDeviceStatus;
    }
}

void VQDeviceImpl_KZ16::onDeviceStatusChanged(KZ16::KZ16Device* device, const int&) {
    // Status changes of any other device are ignored.
    if (device == m_device.get()) {
        // From the event loop, outside the device's notification.
        QMetaObject::invokeMethod(this, &VQDeviceImpl_KZ16::statusChanged, Qt::QueuedConnection);
    }
}

void VQDeviceImpl_KZ16::onDeviceVersionChanged(KZ16::KZ16Device* device) {
    if (device == m_device.get()) {
        refreshVersion();
    }
}

void VQDeviceImpl_KZ16::refreshVersion() {
    const std::unordered_map<std::string, std::string> versions = m_device->versions();
    const auto main = versions.find("MAIN");
    const QString version =
        main != versions.end() ? QString::fromStdString(main->second) : unknownVersion;
    // versionChanged fires only when the text changes; a device without a MAIN entry shows "----".
    if (version != m_version) {
        m_version = version;
        emit versionChanged();
    }
}
