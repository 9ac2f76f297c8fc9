#pragma once

namespace USBBULK {

// Told by UsbBulkProxy that the driver's device list changed; on a driver thread with the
// proxy's observer list locked.
class IUsbBulkProxyObserver {
public:
    virtual void onDeviceListChanged() = 0;

protected:
    ~IUsbBulkProxyObserver() = default;
};

} // namespace USBBULK
