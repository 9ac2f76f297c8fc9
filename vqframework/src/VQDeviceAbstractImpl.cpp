/*
 * Builds the implementation for a device ID by looking the device up and choosing by its runtime
 * type: a live KZ16 first, then a virtual one; any other or unfound device gives nullptr.
 */
#include "VQ/VQDeviceAbstractImpl.h"

#include "VQ/VQDeviceImpl_KZ16.h"
#include "VQ/VQDeviceImpl_KZ16Virtual.h"

#include "DeviceLookup.h"

#include "KZ16/KZ16Device.h"
#include "KZ16/KZ16VirtualDevice.h"

VQDeviceAbstractImpl* createVQDeviceImpl(const QString& deviceID) {
    const std::shared_ptr<Tavo::AbstractDevice> device = DeviceLookup::find(deviceID);
    if (auto live = Tavo::device_pointer_cast<KZ16::KZ16Device>(device)) {
        return new VQDeviceImpl_KZ16(std::move(live));
    }
    if (auto offline = Tavo::device_pointer_cast<KZ16::KZ16VirtualDevice>(device)) {
        return new VQDeviceImpl_KZ16Virtual(std::move(offline));
    }
    return nullptr;
}
