#include "KZ16/Simulator/LocalSocketKZ16.h"

#include "UsbBulkStandIn/LocalSocketDevice.h"

#include <mutex>
#include <utility>

namespace KZ16::Simulator {

// The device socket; plug and unplug run one at a time under the mutex.
class LocalSocketKZ16::Socket {
public:
    Socket(std::string folder, std::string socketName,
           UsbBulkStandIn::DeviceDescription description)
        : device(std::move(folder), std::move(socketName), std::move(description)) {}

    bool plug() {
        std::lock_guard lock(m_mutex);
        // An already plugged device reports true without a second plug call.
        return device.isPlugged() || device.plug();
    }
    void unplug() {
        std::lock_guard lock(m_mutex);
        device.unplug();
    }
    bool isPlugged() const {
        std::lock_guard lock(m_mutex);
        return device.isPlugged();
    }

    UsbBulkStandIn::LocalSocketDevice device;

private:
    mutable std::mutex m_mutex;
};

LocalSocketKZ16::LocalSocketKZ16(std::string folder, std::string socketName,
                                 UsbBulkStandIn::DeviceDescription description,
                                 SimulatorOptions options)
    : m_kz16(std::make_shared<SimulatedKZ16>(std::move(options)))
    , m_socket(std::make_shared<Socket>(std::move(folder), std::move(socketName),
                                        std::move(description))) {
    m_socket->device.setReceiveHandler(
        [kz16 = std::weak_ptr(m_kz16)](std::uint32_t, std::span<const std::uint8_t> bytes) {
            if (const auto unit = kz16.lock()) {
                unit->receive(bytes);
            }
        });
    m_kz16->setOutputHandler(
        [socket = m_socket](std::span<const std::uint8_t> bytes) { socket->device.send(bytes); });
    m_kz16->setBusHandler([socket = m_socket](bool onBus) {
        if (onBus) {
            socket->plug();
        } else {
            socket->unplug();
        }
    });
    if (m_kz16->onBus()) {
        m_socket->plug();
    }
}

// The unit is stopped, the device unplugged, and then the receive handler that points at the unit
// is dropped.
LocalSocketKZ16::~LocalSocketKZ16() {
    m_kz16->stop();
    m_socket->unplug();
    m_socket->device.setReceiveHandler(nullptr);
}

bool LocalSocketKZ16::isPlugged() const {
    return m_socket->isPlugged();
}

bool LocalSocketKZ16::waitForHost(std::chrono::milliseconds timeout) const {
    return m_socket->device.waitForHost(timeout);
}

std::string LocalSocketKZ16::socketPath() const {
    return m_socket->device.socketPath();
}

} // namespace KZ16::Simulator
