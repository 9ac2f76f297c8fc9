/*
 * Adapts an offline virtual KZ16 device: it reports the same model ID as the live one and a
 * version that is always "----".
 */
#include "VQ/VQDeviceImpl_KZ16Virtual.h"

#include "KZ16/KZ16VirtualDevice.h"

VQDeviceImpl_KZ16Virtual::VQDeviceImpl_KZ16Virtual(std::shared_ptr<KZ16::KZ16VirtualDevice> device)
    : VQDeviceAbstractImpl(QString::fromStdString(device->deviceId()))
    , m_device(std::move(device)) {}

VQDeviceImpl_KZ16Virtual::~VQDeviceImpl_KZ16Virtual() = default;

QString VQDeviceImpl_KZ16Virtual::modelID() const {
    return QStringLiteral("KZ16");
}

QString VQDeviceImpl_KZ16Virtual::version() const {
    return QStringLiteral("----");
}
