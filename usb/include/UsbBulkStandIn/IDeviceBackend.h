#pragma once

#include <cstdint>
#include <span>

namespace UsbBulkStandIn {

// The host's requests that a device may refuse.
enum class DeviceRequest {
    OpenDevice,   // IUsbBulkDriver::openDevice
    OpenPort,     // IUsbBulkDevice::openPort
    AdviseDevice, // IUsbBulkDevice::advise registering a sink
    AdvisePort,   // IUsbBulkPort::advise registering a sink
};

enum class WriteResult {
    Accepted, // the device took the bytes
    Busy,     // the device takes no bytes now; the host may try again
    Gone,     // the device is no longer there
};

// The device side of one plugged-in device, implemented by an endpoint. The driver calls
// it on the host's calling thread with none of its locks held, so an implementation may
// deliver bytes or unplug from inside a call.
class IDeviceBackend {
public:
    virtual ~IDeviceBackend() = default;

    // Whether the host's request may succeed.
    virtual bool accepts(DeviceRequest request) = 0;
    // Bytes the host writes to port; valid during the call only.
    virtual WriteResult write(std::uint32_t port, std::span<const std::uint8_t> bytes) = 0;
};

} // namespace UsbBulkStandIn
