#pragma once

#include "Tavo/Communication/AbstractDeviceInfo.h"

#include <memory>
#include <string>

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

} // namespace Tavo
