/*
 * Gives the virtual device a process-wide type id, drawn once on first use, and keeps the pad list
 * it was built with.
 */
#include "KZ16/KZ16VirtualDevice.h"

namespace KZ16 {

const std::int32_t* KZ16VirtualDevice::staticTypeId() {
    static const std::int32_t typeId = Tavo::nextDeviceTypeId();
    return &typeId;
}

KZ16VirtualDevice::KZ16VirtualDevice(const std::string& deviceId, SoundPadIO::SoundDataList* pads)
    : KZ16AbstractDevice(deviceId, staticTypeId())
    , m_pads(pads) {}

} // namespace KZ16
