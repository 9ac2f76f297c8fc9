#pragma once

#include "UsbBulkStandIn/DeviceDescription.h"
#include "UsbBulkStandIn/IDeviceBackend.h"

#include <cstdint>
#include <memory>
#include <span>

namespace UsbBulkStandIn {

// Names one plugged-in device; never reused within a hub. 0 names none.
using DeviceKey = std::uint64_t;

// The driver's side facing the endpoints: devices are plugged in and out here and their
// bytes come in here. Every call may come from any thread; none waits for a callback, and
// every sink is told later on the driver's own thread.
class IDeviceHub {
public:
    virtual ~IDeviceHub() = default;

    // Appends the device to the driver's list (the driver's sinks are told) and keeps the
    // backend while it stays plugged in. 0 for a description that breaks its rules
    // (invalid UTF-8, a text too long, an empty name, 0 or too many ports) or no backend.
    virtual DeviceKey plug(const DeviceDescription& description,
                           std::shared_ptr<IDeviceBackend> backend) = 0;
    // Takes the device out of the list and releases its backend; its device sinks, port
    // sinks and the driver's sinks are told. From now on its objects fail every call with
    // DriverResult::DeviceGone. An unknown key is ignored.
    virtual void unplug(DeviceKey key) = 0;
    // Hands bytes from the device's port to each data sink of that port, as one event.
    // false (nothing delivered) when the device is not plugged in, no sink of the port
    // takes data, or bytes is empty.
    virtual bool deliver(DeviceKey key, std::uint32_t port,
                         std::span<const std::uint8_t> bytes) = 0;
};

} // namespace UsbBulkStandIn
