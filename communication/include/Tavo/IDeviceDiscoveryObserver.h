#pragma once

#include "Tavo/Communication/AbstractDeviceInfo.h"

#include <cstdint>

namespace Tavo {

// Told which devices a discovery found and which vanished. Calls come on the discovery
// thread (or, for the devices present when the observer is added, on the adding thread)
// with the discovery's observer mutex held; the info is valid only during the call.
// An observer may add or remove discovery observers from inside a call; real work goes
// to another thread (a queued call on the GUI thread).
class IDeviceDiscoveryObserver {
public:
    virtual ~IDeviceDiscoveryObserver() = default;

    virtual void onDeviceAdded(std::int32_t kind,
                               const Communication::AbstractDeviceInfo& info) = 0;
    virtual void onDeviceRemoved(std::int32_t kind,
                                 const Communication::AbstractDeviceInfo& info) = 0;
};

} // namespace Tavo
