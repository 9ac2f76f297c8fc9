#pragma once

namespace USBBULK {

// Told by UsbBulkDeviceProxy of its device's events (the device was removed); on a driver
// thread with the proxy's observer list locked.
class IUsbBulkDeviceProxyObserver {
public:
    virtual void onDeviceEvent() = 0;

protected:
    ~IUsbBulkDeviceProxyObserver() = default;
};

} // namespace USBBULK
