#include "KZ16/Simulator/InProcessKZ16.h"

#include <mutex>
#include <utility>

namespace KZ16::Simulator {

// The device the simulator is plugged in as, replaced on every return to the bus. The
// mutex guards the device pointer only; the endpoint and the device are called without it.
class InProcessKZ16::Plug {
public:
    Plug(UsbBulkStandIn::InProcessEndpoint& endpoint, UsbBulkStandIn::DeviceDescription description)
        : m_endpoint(endpoint)
        , m_description(std::move(description)) {}

    // Plugs a new device whose writes go to kz16, unless one is plugged in.
    void plug(const std::weak_ptr<SimulatedKZ16>& kz16) {
        // The endpoint and device calls run outside the mutex. An existing device is kept, not
        // replaced.
        if (device()) {
            return;
        }
        auto device = m_endpoint.plug(m_description);
        // With no device from the endpoint, the unit stays unplugged until its next return to the
        // bus.
        if (!device) {
            return;
        }
        device->setRecording(false);
        device->setWriteHandler([kz16](std::uint32_t, std::span<const std::uint8_t> bytes) {
            if (const auto unit = kz16.lock()) {
                unit->receive(bytes);
            }
        });
        std::lock_guard lock(m_mutex);
        m_device = std::move(device);
    }

    void unplug() {
        std::shared_ptr<UsbBulkStandIn::InProcessDevice> device;
        {
            std::lock_guard lock(m_mutex);
            // The pointer is taken out under the lock and the device is detached after the lock is
            // released. Once it is taken, output finds no device.
            device = std::move(m_device);
        }
        if (device) {
            device->setWriteHandler(nullptr);
            device->unplug();
        }
    }

    void deliver(std::span<const std::uint8_t> bytes) {
        if (const auto plugged = device()) {
            plugged->deliver(bytes);
        }
    }

    std::shared_ptr<UsbBulkStandIn::InProcessDevice> device() const {
        std::lock_guard lock(m_mutex);
        return m_device;
    }

private:
    UsbBulkStandIn::InProcessEndpoint& m_endpoint;
    const UsbBulkStandIn::DeviceDescription m_description;
    mutable std::mutex m_mutex;
    std::shared_ptr<UsbBulkStandIn::InProcessDevice> m_device; // guarded by m_mutex
};

InProcessKZ16::InProcessKZ16(UsbBulkStandIn::InProcessEndpoint& endpoint,
                             UsbBulkStandIn::DeviceDescription description,
                             SimulatorOptions options)
    : m_kz16(std::make_shared<SimulatedKZ16>(std::move(options)))
    , m_plug(std::make_shared<Plug>(endpoint, std::move(description))) {
    const std::weak_ptr<SimulatedKZ16> kz16 = m_kz16;
    m_kz16->setOutputHandler(
        [plug = m_plug](std::span<const std::uint8_t> bytes) { plug->deliver(bytes); });
    m_kz16->setBusHandler([plug = m_plug, kz16](bool onBus) {
        if (onBus) {
            plug->plug(kz16);
        } else {
            plug->unplug();
        }
    });
    if (m_kz16->onBus()) {
        m_plug->plug(kz16);
    }
}

// The unit is stopped before its device is unplugged.
InProcessKZ16::~InProcessKZ16() {
    m_kz16->stop();
    m_plug->unplug();
}

std::shared_ptr<UsbBulkStandIn::InProcessDevice> InProcessKZ16::device() const {
    return m_plug->device();
}

} // namespace KZ16::Simulator
