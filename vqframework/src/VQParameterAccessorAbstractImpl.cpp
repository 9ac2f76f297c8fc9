/*
 * Builds the parameter accessor implementation for a device ID and parameter ID, returned as a raw
 * pointer. It returns null for an ID outside the table or for a device that does not resolve as a
 * KZ16 device.
 */
#include "VQ/VQParameterAccessorAbstractImpl.h"

#include "VQ/VQParamID.h"
#include "VQ/VQParameterAccessorImpl_KZ16.h"

#include "DeviceLookup.h"

#include "KZ16/KZ16AbstractDevice.h"

VQParameterAccessorAbstractImpl* createVQParameterAccessorImpl(const QString& deviceID,
                                                               int paramID) {
    // For example, -1 or NumberOfIDs itself yields null before any device lookup.
    if (paramID < 0 || paramID >= VQParamID::NumberOfIDs) {
        return nullptr;
    }
    std::shared_ptr<KZ16::KZ16AbstractDevice> device =
        KZ16::asKZ16Device(DeviceLookup::find(deviceID));
    if (!device) {
        return nullptr;
    }
    // The database pointer shares the ownership of its device.
    std::shared_ptr<Tavo::IParameterDB> db(device, &device->db());
    return new VQParameterAccessorImpl_KZ16(deviceID, paramID, std::move(db));
}
