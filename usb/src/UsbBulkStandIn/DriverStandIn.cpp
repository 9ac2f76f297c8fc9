#include "UsbBulkStandIn/DriverStandIn.h"

#include "Com/ComPtr.h"
#include "Com/ComRuntime.h"
#include "StandInDriver.h"
#include "StandInHub.h"
#include "USBBULK/UsbBulkDriverIds.h"

namespace UsbBulkStandIn {

DriverStandIn::DriverStandIn()
    : m_hub(std::make_shared<StandInHub>()) {
    const auto factory = Com::ComPtr<StandInClassFactory>::adopt(new StandInClassFactory(m_hub));
    m_registered = Com::SUCCEEDED(
        Com::CoRegisterClassObject(USBBULK::UsbBulkDriverClassId, factory.get(), &m_cookie));
}

DriverStandIn::~DriverStandIn() {
    // Only a successful registration is revoked, using the cookie that registration returned.
    if (m_registered) {
        Com::CoRevokeClassObject(m_cookie);
    }
}

std::shared_ptr<IDeviceHub> DriverStandIn::hub() const {
    return m_hub;
}

} // namespace UsbBulkStandIn
