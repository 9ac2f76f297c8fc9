/*
 * Finds a device by id in the device environment's registry and returns it as a KZ16 device, or
 * returns empty when there is no registry.
 */
#include "Data/KZ16DeviceLookup.h"

#include "KZ16/DeviceEnvironment.h"
#include "KZ16/KZ16AbstractDevice.h"

namespace Data {

std::shared_ptr<KZ16::KZ16AbstractDevice> findKZ16Device(const QString& deviceID) {
    const Tavo::DeviceRegistry* registry = KZ16::DeviceEnvironment::instance().registry();
    if (!registry)
        return {};
    return KZ16::asKZ16Device(registry->findDevice(deviceID.toStdString()));
}

} // namespace Data
