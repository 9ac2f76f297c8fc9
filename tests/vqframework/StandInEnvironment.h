#pragma once

#include "KZ16/DeviceEnvironment.h"
#include "KZ16/DeviceHost.h"
#include "KZ16/KZ16DeviceTimings.h"
#include "KZ16/KZ16UsbIds.h"
#include "Tavo/AbstractDevice.h"
#include "Tavo/DeviceRegistry.h"
#include "UsbBulkStandIn/InProcessEndpoint.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

// The device environment over the stand-in USB driver with an in-process endpoint: the
// registry holds the virtual device until a test plugs a KZ16 in. Make one per test case, on the
// GUI thread; let posted events run before it goes (implementations release their device from the
// event loop), and let simulated units plugged into its endpoint go first.
class StandInEnvironment {
public:
    explicit StandInEnvironment(const KZ16::KZ16DeviceTimings& timings = {}) {
        KZ16::DeviceEnvironment::instance().start(nullptr, nullptr, timings);
    }

    StandInEnvironment(const StandInEnvironment&) = delete;
    StandInEnvironment& operator=(const StandInEnvironment&) = delete;

    static Tavo::DeviceRegistry& registry() {
        return *KZ16::DeviceEnvironment::instance().registry();
    }

    // Plugs devices into the stand-in driver.
    UsbBulkStandIn::InProcessEndpoint& endpoint() { return *m_host.inProcessEndpoint(); }

    // A unit with the KZ16's USB ids, named id: once plugged in, discovery reports it and the
    // registrar makes its KZ16Device on the GUI thread.
    static UsbBulkStandIn::DeviceDescription kz16(const std::string& id) {
        UsbBulkStandIn::DeviceDescription description;
        description.name = id;
        description.vendorId = KZ16::KZ16UsbIds::VendorId;
        description.productId = KZ16::KZ16UsbIds::ProductId;
        return description;
    }

private:
    KZ16::DeviceHost m_host{KZ16::DeviceHost::inProcessEndpoints()};
};

// A registry device of a class the framework does not know.
class ForeignDevice final : public Tavo::AbstractDevice {
public:
    static const std::int32_t* staticTypeId() {
        static const std::int32_t id = Tavo::nextDeviceTypeId();
        return &id;
    }

    explicit ForeignDevice(std::string id)
        : Tavo::AbstractDevice(std::move(id), staticTypeId()) {}
};
