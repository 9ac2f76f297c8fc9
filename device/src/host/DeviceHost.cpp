#include "KZ16/DeviceHost.h"

#include "UsbBulkStandIn/DriverStandIn.h"
#include "UsbBulkStandIn/InProcessEndpoint.h"
#include "UsbBulkStandIn/LocalSocketEndpoint.h"

namespace KZ16 {

// For program use: sockets in the default folder and no in-process endpoint. inProcessEndpoints is
// the reverse.
DeviceHost::Endpoints DeviceHost::programEndpoints() {
    return {UsbBulkStandIn::LocalSocketEndpoint::defaultFolder(), false};
}

DeviceHost::Endpoints DeviceHost::inProcessEndpoints() {
    return {{}, true};
}

// The driver object always exists, so servesTheDriver can be called even when no endpoint was
// made.
DeviceHost::DeviceHost(const Endpoints& endpoints)
    : m_driver(std::make_unique<UsbBulkStandIn::DriverStandIn>()) {
    if (!m_driver->isRegistered()) {
        return;
    }
    if (!endpoints.socketFolder.empty()) {
        m_localSockets = std::make_unique<UsbBulkStandIn::LocalSocketEndpoint>(
            m_driver->hub(), endpoints.socketFolder);
    }
    if (endpoints.inProcess) {
        m_inProcess = std::make_unique<UsbBulkStandIn::InProcessEndpoint>(m_driver->hub());
    }
}

DeviceHost::~DeviceHost() = default;

bool DeviceHost::servesTheDriver() const {
    return m_driver->isRegistered();
}

} // namespace KZ16
