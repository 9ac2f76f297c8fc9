#pragma once

#include "UsbBulkStandIn/IDeviceHub.h"

#include <cstdint>
#include <memory>

namespace UsbBulkStandIn {

class StandInHub;

// The USB bulk driver of this program: registers USBBULK::UsbBulkDriverClassId in the
// COM class table, so that CoCreateInstance makes driver objects over one device hub.
// Devices come from endpoints plugged into hub(); with none the device list is empty.
// Create and destroy it on one thread; hub() may be used from any.
class DriverStandIn {
public:
    DriverStandIn();
    // Revokes the class. Driver objects made earlier keep working over the same hub.
    ~DriverStandIn();

    DriverStandIn(const DriverStandIn&) = delete;
    DriverStandIn& operator=(const DriverStandIn&) = delete;

    // false when the class was registered already (by another stand-in).
    bool isRegistered() const { return m_registered; }
    std::shared_ptr<IDeviceHub> hub() const;

private:
    std::shared_ptr<StandInHub> m_hub;
    std::uint32_t m_cookie = 0;
    bool m_registered = false;
};

} // namespace UsbBulkStandIn
