#pragma once

#include "Tavo/Communication/AbstractDeviceInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace Tavo {

// One device of a discovery source's list. Two entries are the same device when both
// their names (compared byte for byte) and their identities are equal.
struct DiscoveredDevice {
    std::string name;               // the source's own text naming the device
    const void* identity = nullptr; // the transport's object for it (compared, never used)
    std::shared_ptr<const Communication::AbstractDeviceInfo> info; // what observers get

    bool isSameDevice(const DiscoveredDevice& other) const {
        return name == other.name && identity == other.identity;
    }
};

// What changed from one device list to the next.
struct DeviceListChanges {
    std::vector<DiscoveredDevice> departures; // entries of the old list, in its order
    std::vector<DiscoveredDevice> arrivals;   // entries of the new list, in its order
};

// Each entry of fresh that matches an entry of current takes that entry away; entries
// without a match arrive, and what is left of current departs.
DeviceListChanges compareDeviceLists(const std::vector<DiscoveredDevice>& current,
                                     const std::vector<DiscoveredDevice>& fresh);

} // namespace Tavo
