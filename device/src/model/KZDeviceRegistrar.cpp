#include "KZ16/KZDeviceRegistrar.h"

#include "CallContext.h"
#include "KZ16/KZ16UsbIds.h"

#include <QCoreApplication>

#include <algorithm>

namespace KZ16 {

using TavoUsbBulkLib::UsbBulkLibDeviceInfo;

KZDeviceRegistrar::KZDeviceRegistrar(QObject* application, Tavo::AbstractDeviceDiscovery* discovery,
                                     SoundPadIO::SoundDataList* pads,
                                     Tavo::DeviceRegistry* registry,
                                     const KZ16DeviceTimings& timings)
    : m_application(application != nullptr ? application : QCoreApplication::instance())
    , m_pads(pads)
    , m_discovery(discovery)
    , m_registry(registry)
    , m_timings(timings)
    , m_context(std::make_unique<CallContext>()) {
    if (m_application != nullptr) {
        m_context->moveToThread(m_application->thread());
    }
    m_discovery->addObserver(this);
    m_virtualDevice =
        m_registry->registerDevice<KZ16VirtualDevice>(KZ16VirtualDevice::DeviceId, m_pads).device;
}

KZDeviceRegistrar::~KZDeviceRegistrar() {
    m_discovery->removeObserver(this);
    if (m_connectedDevice) {
        m_connectedDevice->observers().remove(this);
    }
    // Devices held elsewhere (by the interface) outlive the discovery.
    for (const std::weak_ptr<KZ16Device>& made : m_madeDevices) {
        if (const auto device = made.lock()) {
            device->leaveDiscovery();
        }
    }
    m_context.reset();
    m_connectedDevice.reset();
    m_virtualDevice.reset();
}

void KZDeviceRegistrar::onDeviceAdded(std::int32_t kind,
                                      const Tavo::Communication::AbstractDeviceInfo& info) {
    const auto* usbInfo = dynamic_cast<const UsbBulkLibDeviceInfo*>(&info);
    if (kind != UsbBulkLibDeviceInfo::DiscoveryKind || usbInfo == nullptr ||
        usbInfo->driverEntry.vendorId != KZ16UsbIds::VendorId ||
        usbInfo->driverEntry.productId != KZ16UsbIds::ProductId) {
        return;
    }
    m_context->post([this, copy = *usbInfo] { arrive(copy); });
}

void KZDeviceRegistrar::arrive(const UsbBulkLibDeviceInfo& info) {
    if (m_connectedDevice) {
        return; // one unit at a time
    }
    const auto registration = m_registry->registerDevice<KZ16Device>(
        info.deviceId, info, m_pads, m_discovery, m_application, m_timings);
    m_connectedDevice = registration.device;
    if (!m_connectedDevice) {
        return; // the id belongs to a device of another kind
    }
    if (!registration.created) {
        // A lost device held elsewhere (by the interface) comes back: it reconnects now,
        // whether or not the discovery told it of the unit before it told the registrar.
        m_connectedDevice->reconnect(info);
    }
    std::erase_if(m_madeDevices, [](const auto& made) { return made.expired(); });
    if (std::none_of(m_madeDevices.begin(), m_madeDevices.end(),
                     [&](const auto& made) { return made.lock() == m_connectedDevice; })) {
        m_madeDevices.push_back(m_connectedDevice);
    }
    m_connectedDevice->observers().add(this);
    if (m_connectedDevice->status() != KZ16Device::Active) {
        // Gone again already: it never replaced the virtual device.
        dropConnectedDevice(false);
        return;
    }
    m_registry->removeDevice(KZ16VirtualDevice::DeviceId);
}

void KZDeviceRegistrar::onDeviceStatusChanged(KZ16Device* device, const int& status) {
    if (device == nullptr || device != m_connectedDevice.get() || status != KZ16Device::Lost) {
        return;
    }
    dropConnectedDevice(true);
}

void KZDeviceRegistrar::dropConnectedDevice(bool handOver) {
    if (handOver) {
        m_connectedDevice->db().copyMemoryTo(m_virtualDevice->db());
    }
    m_registry->registerDevice<KZ16VirtualDevice>(KZ16VirtualDevice::DeviceId, m_pads);
    m_registry->removeDevice(m_connectedDevice->deviceId());
    m_connectedDevice->observers().remove(this);
    // The last release, and with it the destruction, comes after the current notification.
    m_context->post([device = std::move(m_connectedDevice)]() mutable { device.reset(); });
}

} // namespace KZ16
