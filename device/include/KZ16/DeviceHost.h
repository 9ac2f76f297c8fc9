#pragma once

#include "KZ16/DeviceEnvironment.h"

#include <memory>
#include <string>

namespace UsbBulkStandIn {
class DriverStandIn;
class InProcessEndpoint;
class LocalSocketEndpoint;
} // namespace UsbBulkStandIn

namespace KZ16 {

// The owner of the process's device handling, built and torn down by the application (and by
// tests): the USB driver stand-in with the endpoints that devices plug into, then the device
// environment over it, which holds the driver proxy's use, the discovery, the registry, the
// registrar and the devices. While it lives, DeviceEnvironment::instance() answers its
// environment. Its destructor stops the environment (joining the discovery and every device's
// threads) before the endpoints and the driver go (joining theirs), so no thread of the
// device layer outlives it.
//
// One at a time: while one lives, another one's environment is not the instance. Made and
// destroyed on the application (GUI) thread.
class DeviceHost {
public:
    // Where devices come from.
    struct Endpoints {
        // Device processes of the user, through local sockets in this folder; empty for none.
        std::string socketFolder;
        // Devices that this process plugs in itself (tests, benchmarks).
        bool inProcess = false;
    };
    // The program's: device processes in LocalSocketEndpoint::defaultFolder(), where
    // kz16-simulator serves its unit.
    static Endpoints programEndpoints();
    // Only devices that this process plugs in.
    static Endpoints inProcessEndpoints();

    // Registers the driver stand-in and makes the endpoints, unless another stand-in serves
    // the driver already: then that one's devices are the ones found, and no endpoint is made.
    // The environment is not started.
    explicit DeviceHost(const Endpoints& endpoints = programEndpoints());
    ~DeviceHost();

    DeviceHost(const DeviceHost&) = delete;
    DeviceHost& operator=(const DeviceHost&) = delete;

    DeviceEnvironment& environment() { return m_environment; }
    // Whether its own stand-in serves the driver.
    bool servesTheDriver() const;
    // The in-process endpoint, when asked for and serving; else null.
    UsbBulkStandIn::InProcessEndpoint* inProcessEndpoint() const { return m_inProcess.get(); }

private:
    std::unique_ptr<UsbBulkStandIn::DriverStandIn> m_driver;
    std::unique_ptr<UsbBulkStandIn::LocalSocketEndpoint> m_localSockets;
    std::unique_ptr<UsbBulkStandIn::InProcessEndpoint> m_inProcess;
    DeviceEnvironment m_environment; // last: stopped before the endpoints and the driver go
};

} // namespace KZ16
