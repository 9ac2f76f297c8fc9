/*
 * Builds a meter implementation for a device ID and meter ID. It returns null for a meter ID
 * outside the VQMeterID range or for an ID that DeviceLookup does not find as a KZ16. Otherwise it
 * returns an implementation that reads that device's meter table.
 */
#include "VQ/VQMeterDataAccessorAbstractImpl.h"

#include "VQ/VQMeterDataAccessorImpl_KZ16.h"
#include "VQ/VQMeterID.h"

#include "DeviceLookup.h"

#include "KZ16/KZ16Device.h"

VQMeterDataAccessorAbstractImpl* createVQMeterDataAccessorImpl(const QString& deviceID,
                                                               int meterID) {
    // A meter ID outside 0 to NumberOfIDs − 1 gets no implementation.
    if (meterID < 0 || meterID >= VQMeterID::NumberOfIDs) {
        return nullptr;
    }
    std::shared_ptr<KZ16::KZ16Device> device = DeviceLookup::find<KZ16::KZ16Device>(deviceID);
    if (!device) {
        return nullptr;
    }
    // The table pointer shares the ownership of its device.
    std::shared_ptr<const KZ16::MeterTable> meters(device, &device->meterTable());
    return new VQMeterDataAccessorImpl_KZ16(deviceID, meterID, std::move(meters));
}
