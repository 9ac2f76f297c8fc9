#pragma once

#include "KZ16/Simulator/SimulatedKZ16.h"
#include "UsbBulkStandIn/DeviceDescription.h"
#include "UsbBulkStandIn/InProcessDevice.h"
#include "UsbBulkStandIn/InProcessEndpoint.h"

#include <memory>

namespace KZ16::Simulator {

// A simulated KZ16 plugged into the driver stand-in through an in-process endpoint: what the
// host writes to the device reaches the simulator on the writer's thread, the simulator's
// output comes back as driver callbacks, and leaving the bus unplugs the device. Joining the
// bus again plugs a new device with the same description, as a replugged unit.
//
// The device records no writes (the simulator keeps its own log); device()->setRecording
// turns recording on. Any thread; the endpoint must outlive this object.
class InProcessKZ16 {
public:
    // Plugs the device at once when the unit starts on the bus; when the hub refuses the
    // description there is none.
    InProcessKZ16(UsbBulkStandIn::InProcessEndpoint& endpoint,
                  UsbBulkStandIn::DeviceDescription description, SimulatorOptions options = {});
    // Stops the simulator, then unplugs.
    ~InProcessKZ16();

    InProcessKZ16(const InProcessKZ16&) = delete;
    InProcessKZ16& operator=(const InProcessKZ16&) = delete;

    SimulatedKZ16& kz16() { return *m_kz16; }
    // The plugged-in device, or null while off the bus.
    std::shared_ptr<UsbBulkStandIn::InProcessDevice> device() const;

private:
    class Plug;

    std::shared_ptr<SimulatedKZ16> m_kz16;
    std::shared_ptr<Plug> m_plug;
};

} // namespace KZ16::Simulator
