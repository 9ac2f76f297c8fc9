/*
 * Resolves a device id to a registered device through the device environment's registry, returning
 * null without a query for an empty id or a missing registry.
 */
#include "DeviceLookup.h"

#include "KZ16/DeviceEnvironment.h"

namespace DeviceLookup {

Tavo::DeviceRegistry* registry() {
    return KZ16::DeviceEnvironment::instance().registry();
}

std::shared_ptr<Tavo::AbstractDevice> find(const QString& deviceID) {
    Tavo::DeviceRegistry* devices = registry();
    if (deviceID.isEmpty() || !devices) {
        return {};
    }
    return devices->findDevice(deviceID.toStdString());
}

} // namespace DeviceLookup
