#pragma once

#include "CallbackDispatcher.h"
#include "UsbBulkStandIn/IDeviceBackend.h"
#include "UsbBulkStandIn/IDeviceHub.h"

#include <cstdint>
#include <memory>
#include <mutex>

namespace UsbBulkStandIn {

// What the hub and every device and port object of it share. The mutex guards the
// hub's lists, every object's sinks and every DeviceState; it is taken before the
// dispatcher's own and never held while a backend or a sink is called.
struct StandInContext {
    std::mutex mutex;
    CallbackDispatcher dispatcher;
};

// One plugged-in device as its device and port objects see it.
struct DeviceState {
    DeviceKey key = 0;
    std::uint32_t portCount = 0;
    bool gone = false;                       // guarded by the context mutex
    std::shared_ptr<IDeviceBackend> backend; // guarded by the context mutex; null once gone
};

} // namespace UsbBulkStandIn
