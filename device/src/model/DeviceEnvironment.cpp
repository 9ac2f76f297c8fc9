#include "KZ16/DeviceEnvironment.h"

#include "KZ16/KZ16UsbIds.h"
#include "KZ16/KZDeviceRegistrar.h"
#include "USBBULK/UsbBulkProxy.h"
#include "UsbBulkStandIn/SystemDriver.h"

namespace KZ16 {

DeviceEnvironment& DeviceEnvironment::instance() {
    static DeviceEnvironment environment;
    return environment;
}

DeviceEnvironment::DeviceEnvironment() {
    USBBULK::UsbBulkProxy::instance(); // made first, so it outlives the environment at exit
}

DeviceEnvironment::~DeviceEnvironment() {
    stop();
}

void DeviceEnvironment::start(QObject* application, SoundPadIO::SoundDataList* pads,
                              const KZ16DeviceTimings& timings) {
    if (m_started) {
        return;
    }
    // The program's driver: unless one is registered already, devices served by the user's
    // processes through local sockets.
    UsbBulkStandIn::installSystemDriver();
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
    m_started = false;
    m_discovery->stop();
    m_registry.reset();
    m_discovery.reset();
    USBBULK::UsbBulkProxy::instance().shutdown();
}

} // namespace KZ16
