#include "VQ/VQParameterAccessorAbstractImpl.h"

#include "VQ/VQParamID.h"
#include "VQ/VQParameterAccessorImpl_KZ16.h"

#include "DeviceLookup.h"

#include "KZ16/KZ16Device.h"
#include "KZ16/KZ16VirtualDevice.h"

namespace {

std::shared_ptr<KZ16::KZ16AbstractDevice> findKZ16(const QString& deviceID) {
    const std::shared_ptr<Tavo::AbstractDevice> device = DeviceLookup::find(deviceID);
    if (auto live = Tavo::device_pointer_cast<KZ16::KZ16Device>(device)) {
        return live;
    }
    return Tavo::device_pointer_cast<KZ16::KZ16VirtualDevice>(device);
}

} // namespace

VQParameterAccessorAbstractImpl* createVQParameterAccessorImpl(const QString& deviceID,
                                                               int paramID) {
    if (paramID < 0 || paramID >= VQParamID::NumberOfIDs) {
        return nullptr;
    }
    std::shared_ptr<KZ16::KZ16AbstractDevice> device = findKZ16(deviceID);
    if (!device) {
        return nullptr;
    }
    // The database pointer shares the ownership of its device.
    std::shared_ptr<Tavo::IParameterDB> db(device, &device->db());
    return new VQParameterAccessorImpl_KZ16(deviceID, paramID, std::move(db));
}
