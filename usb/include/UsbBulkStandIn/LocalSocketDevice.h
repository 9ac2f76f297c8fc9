#pragma once

#include "UsbBulkStandIn/DeviceDescription.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace UsbBulkStandIn {

// The device side of the local-socket endpoint, for a process that stands in for a
// plugged-in device: plug() creates the socket "<socketName>.sock" in the folder, the
// driver's endpoint connects and the device appears; unplug() removes it again. One
// thread of its own accepts the host and reads what it writes. Any thread.
class LocalSocketDevice {
public:
    // Bytes the host wrote to port, on the device's thread.
    using ReceiveHandler = std::function<void(std::uint32_t port, std::span<const std::uint8_t>)>;

    LocalSocketDevice(std::string folder, std::string socketName, DeviceDescription description);
    // Unplugs.
    ~LocalSocketDevice();

    LocalSocketDevice(const LocalSocketDevice&) = delete;
    LocalSocketDevice& operator=(const LocalSocketDevice&) = delete;

    // false when it is plugged in already, the description does not fit a Hello, or the
    // socket cannot be made (the folder is missing, the path is too long or taken).
    bool plug();
    // Ends the host's connection and removes the socket. Idempotent.
    void unplug();
    bool isPlugged() const;

    // Whether a host is connected and has been told the description.
    bool isConnected() const;
    bool waitForHost(std::chrono::milliseconds timeout) const;
    // Sends bytes from port to the host; false when no host is connected or the
    // connection fails.
    bool send(std::span<const std::uint8_t> bytes, std::uint32_t port = 0);
    void setReceiveHandler(ReceiveHandler handler);

    std::string socketPath() const;

private:
    class Server;
    std::unique_ptr<Server> m_server;
};

} // namespace UsbBulkStandIn
