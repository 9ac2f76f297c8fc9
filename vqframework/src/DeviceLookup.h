#pragma once

#include "Tavo/AbstractDevice.h"
#include "Tavo/DeviceRegistry.h"

#include <QString>

#include <memory>

// How the implementation factories reach the devices: the device environment's registry.
namespace DeviceLookup {

// The registry of the running device environment; null while it is not started.
Tavo::DeviceRegistry* registry();

// The registered device deviceID; null for an empty id, an id the registry does not hold, or
// without registry. Takes the registry's mutex.
std::shared_ptr<Tavo::AbstractDevice> find(const QString& deviceID);

// The registered device deviceID as a T; null as find, or for a device of another type.
template <typename T>
std::shared_ptr<T> find(const QString& deviceID) {
    return Tavo::device_pointer_cast<T>(find(deviceID));
}

} // namespace DeviceLookup
