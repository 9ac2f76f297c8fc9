#pragma once

namespace KZ16 {

class KZ16Device;

// Told of a connected device's status and version changes, on the application (GUI)
// thread, with the device's observer list locked: an observer may add or remove device
// observers from inside a call, and hands anything else on instead of calling back into
// the device.
class IKZ16DeviceObserver {
public:
    virtual ~IKZ16DeviceObserver() = default;

    // status: the new KZ16Device::Status (Active or Lost; Closing is never reported).
    virtual void onDeviceStatusChanged(KZ16Device* device, const int& status) = 0;
    // The device's version map changed (KZ16Device::versions).
    virtual void onDeviceVersionChanged(KZ16Device* device) = 0;
};

} // namespace KZ16
