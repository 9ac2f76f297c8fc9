#pragma once

#include "UsbBulkStandIn/DeviceDescription.h"
#include "UsbBulkStandIn/IDeviceHub.h"
#include "UsbBulkStandIn/InProcessDevice.h"

#include <memory>
#include <mutex>
#include <vector>

namespace UsbBulkStandIn {

// Plugs devices that live in this process into a driver's hub: tests and the simulated
// KZ16 drive them through InProcessDevice. Any thread.
class InProcessEndpoint {
public:
    explicit InProcessEndpoint(std::shared_ptr<IDeviceHub> hub);
    // Unplugs every device it plugged that is still plugged in.
    ~InProcessEndpoint();

    InProcessEndpoint(const InProcessEndpoint&) = delete;
    InProcessEndpoint& operator=(const InProcessEndpoint&) = delete;

    // A new device at the end of the driver's list; null when the hub refuses the
    // description (see IDeviceHub::plug).
    std::shared_ptr<InProcessDevice> plug(const DeviceDescription& description);

private:
    const std::shared_ptr<IDeviceHub> m_hub;
    std::mutex m_mutex;
    std::vector<std::weak_ptr<InProcessDevice>> m_devices; // guarded by m_mutex
};

} // namespace UsbBulkStandIn
