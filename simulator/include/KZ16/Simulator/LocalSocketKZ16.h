#pragma once

#include "KZ16/Simulator/SimulatedKZ16.h"
#include "UsbBulkStandIn/DeviceDescription.h"

#include <memory>
#include <string>

namespace KZ16::Simulator {

// A simulated KZ16 served to the driver's local-socket endpoint: the device socket
// "<socketName>.sock" in folder carries the host's writes to the simulator (on the socket's
// thread) and the simulator's output back. Leaving the bus removes the socket; joining it
// again makes it anew, which the endpoint sees as a replugged unit.
//
// Any thread. The socket's plugging is serialised by a mutex of its own, never held while
// the simulator is called.
class LocalSocketKZ16 {
public:
    // Plugs in at once when the unit starts on the bus (see isPlugged).
    LocalSocketKZ16(std::string folder, std::string socketName,
                    UsbBulkStandIn::DeviceDescription description, SimulatorOptions options = {});
    // Stops the simulator, then unplugs.
    ~LocalSocketKZ16();

    LocalSocketKZ16(const LocalSocketKZ16&) = delete;
    LocalSocketKZ16& operator=(const LocalSocketKZ16&) = delete;

    SimulatedKZ16& kz16() { return *m_kz16; }
    // False while off the bus, and when the socket could not be made (a missing folder, a
    // path too long, a socket of that name in use, a description that does not fit).
    bool isPlugged() const;
    // Whether the endpoint has connected and been told the description.
    bool waitForHost(std::chrono::milliseconds timeout) const;
    std::string socketPath() const;

private:
    class Socket;

    std::shared_ptr<SimulatedKZ16> m_kz16;
    std::shared_ptr<Socket> m_socket;
};

} // namespace KZ16::Simulator
