/*
 * Owns the USB bulk discovery and the device registry that turns found units into devices. The
 * first full environment constructed becomes current; instance returns it, or an idle environment
 * whose start does nothing. start sets everything up once, and stop, also run by the destructor,
 * takes it down in reverse order.
 */
#include "KZ16/DeviceEnvironment.h"

#include "KZ16/KZ16UsbIds.h"
#include "KZ16/KZDeviceRegistrar.h"
#include "USBBULK/UsbBulkProxy.h"

#include <atomic>

namespace KZ16 {

namespace {
// The environment of the host alive now; null when there is none.
std::atomic<DeviceEnvironment*> current{nullptr};
} // namespace

DeviceEnvironment& DeviceEnvironment::instance() {
    if (DeviceEnvironment* const hosted = current.load()) {
        return *hosted;
    }
    static DeviceEnvironment idle{Idle{}};
    return idle;
}

DeviceEnvironment::DeviceEnvironment()
    : m_idle(false) {
    DeviceEnvironment* none = nullptr;
    // This succeeds only when no environment is current, so a second one leaves the first in
    // place.
    current.compare_exchange_strong(none, this);
}

DeviceEnvironment::DeviceEnvironment(Idle)
    : m_idle(true) {}

DeviceEnvironment::~DeviceEnvironment() {
    stop();
    DeviceEnvironment* self = this;
    // This clears the slot only if this object holds it.
    current.compare_exchange_strong(self, nullptr);
}

void DeviceEnvironment::start(QObject* application, SoundPadIO::SoundDataList* pads,
                              const KZ16DeviceTimings& timings) {
    if (m_started || m_idle) {
        return;
    }
    // A failed start leaves the discovery without devices.
    USBBULK::UsbBulkProxy::instance().initialize();
    m_discovery = std::make_unique<TavoUsbBulkLib::BulkLibDeviceDiscovery>(
        TavoUsbBulkLib::UsbBulkLibDeviceInfo::DiscoveryKind);
    m_registry = std::make_unique<Tavo::DeviceRegistry>();
    m_registry->addOwner(std::make_shared<KZDeviceRegistrar>(application, m_discovery.get(), pads,
                                                             m_registry.get(), timings));
    m_discovery->addTarget(KZ16UsbIds::VendorId, KZ16UsbIds::ProductId);
    m_discovery->start();
    m_started = true;
}

void DeviceEnvironment::stop() {
    if (!m_started) {
        return;
    }
    // Cleared first, so the destructor's second stop returns at once.
    m_started = false;
    m_discovery->stop();
    // The registry, which holds a registrar given the discovery pointer, is destroyed before the
    // discovery.
    m_registry.reset();
    m_discovery.reset();
    USBBULK::UsbBulkProxy::instance().shutdown();
}

} // namespace KZ16
