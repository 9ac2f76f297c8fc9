/*
 * Converts a generic device pointer to the KZ16 interface, trying the live device type before the
 * virtual one.
 */
#include "KZ16/KZ16AbstractDevice.h"

#include "KZ16/KZ16Device.h"
#include "KZ16/KZ16VirtualDevice.h"

namespace KZ16 {

std::shared_ptr<KZ16AbstractDevice>
asKZ16Device(const std::shared_ptr<Tavo::AbstractDevice>& device) {
    if (auto live = Tavo::device_pointer_cast<KZ16Device>(device)) {
        return live;
    }
    return Tavo::device_pointer_cast<KZ16VirtualDevice>(device);
}

} // namespace KZ16
