#include "Data/KZ16DeviceLookup.h"

#include "KZ16/DeviceEnvironment.h"
#include "KZ16/KZ16AbstractDevice.h"

namespace Data {

std::shared_ptr<KZ16::KZ16AbstractDevice> findKZ16Device(const QString& deviceID) {
    const Tavo::DeviceRegistry* registry = KZ16::DeviceEnvironment::instance().registry();
    if (!registry)
        return {};
    return std::dynamic_pointer_cast<KZ16::KZ16AbstractDevice>(
        registry->findDevice(deviceID.toStdString()));
}

} // namespace Data
