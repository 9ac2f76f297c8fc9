/*
 * Plugs in-process devices into the hub and keeps weak references to them, so its destructor can
 * unplug the ones still alive.
 */
#include "UsbBulkStandIn/InProcessEndpoint.h"

#include <utility>

namespace UsbBulkStandIn {

InProcessEndpoint::InProcessEndpoint(std::shared_ptr<IDeviceHub> hub)
    : m_hub(std::move(hub)) {}

InProcessEndpoint::~InProcessEndpoint() {
    std::vector<std::weak_ptr<InProcessDevice>> devices;
    {
        std::lock_guard lock(m_mutex);
        // Devices are unplugged outside the mutex, since unplug calls into the hub.
        devices.swap(m_devices);
    }
    for (const auto& weak : devices) {
        if (const auto device = weak.lock()) {
            device->unplug();
        }
    }
}

std::shared_ptr<InProcessDevice> InProcessEndpoint::plug(const DeviceDescription& description) {
    auto device = std::make_shared<InProcessDevice>(m_hub);
    const DeviceKey key = m_hub->plug(description, device);
    // A key of 0 means the hub refused the device, which is then dropped.
    if (key == 0) {
        return nullptr;
    }
    device->attach(key);
    std::lock_guard lock(m_mutex);
    // Expired entries are pruned on each plug, so the list does not grow with devices that were
    // already destroyed.
    std::erase_if(m_devices, [](const auto& weak) { return weak.expired(); });
    m_devices.push_back(device);
    return device;
}

} // namespace UsbBulkStandIn
