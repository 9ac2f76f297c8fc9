#pragma once

#include <memory>

namespace Tavo {

class AbstractDevice;
class DeviceRegistry;

// Told of each device the registry takes in or gives out, on the thread that registered
// or removed it, with the registry's observer mutex held (not its registry mutex). An
// observer may add or remove registry observers and call the registry from inside a call.
class IDeviceRegistryObserver {
public:
    virtual ~IDeviceRegistryObserver() = default;

    virtual void onDeviceRegistered(std::shared_ptr<AbstractDevice> device) = 0;
    virtual void onDeviceUnregistered(std::shared_ptr<AbstractDevice> device) = 0;
    // The registry is being destroyed; its devices are still alive.
    virtual void onRegistryDestroyed(DeviceRegistry* registry) = 0;
};

} // namespace Tavo
