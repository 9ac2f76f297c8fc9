/*
 * Picks the firmware-update implementation for a device ID: only a device that DeviceLookup finds
 * as a KZ16 gets one, and any other ID gets null.
 */
#include "VQ/VQFirmwareUpdaterAbstractImpl.h"

#include "VQ/VQFirmwareUpdaterImpl_KZ16.h"

#include "DeviceLookup.h"

#include "KZ16/KZ16Device.h"

VQFirmwareUpdaterAbstractImpl* createVQFirmwareUpdaterImpl(const QString& deviceID) {
    if (!DeviceLookup::find<KZ16::KZ16Device>(deviceID)) {
        return nullptr;
    }
    return new VQFirmwareUpdaterImpl_KZ16(deviceID);
}
