#pragma once

#include "Tavo/AbstractDevice.h"
#include "Tavo/IDeviceRegistryObserver.h"
#include "Tavo/ObserverList.h"

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Tavo {

// What registerDevice gives back: the device as a T (empty when the id belongs to a device
// of another class) and whether it was constructed by this call.
template <typename T>
struct DeviceRegistration {
    std::shared_ptr<T> device;
    bool created = false;
};

// The live devices of the system by device id. A device taken out is remembered weakly:
// registering its id again while it is still held elsewhere brings back the same object.
//
// The registry mutex guards the device map and the removed map and is never held while
// observers run; observers are called through their own list's mutex, on the thread that
// made the change. Any thread.
class DeviceRegistry {
public:
    DeviceRegistry() = default;
    // Tells every observer onRegistryDestroyed, then releases the owners, then the devices.
    ~DeviceRegistry();

    DeviceRegistry(const DeviceRegistry&) = delete;
    DeviceRegistry& operator=(const DeviceRegistry&) = delete;

    std::shared_ptr<AbstractDevice> findDevice(const std::string& deviceId) const;
    // The registered devices, in the map's own order.
    std::vector<std::shared_ptr<AbstractDevice>> devices() const;

    // The device registered under deviceId: the present one (created false, nobody told),
    // else a removed one still alive and of class T (created false), else a new
    // T(deviceId, arguments...) (created true). T's constructor runs without the registry
    // mutex, so it may take its time (open a session, start and join threads) and call the
    // registry; when another thread registers the id meanwhile, that device is returned
    // (created false) and the new one released. Observers are told of every registration.
    template <typename T, typename... Arguments>
    DeviceRegistration<T> registerDevice(const std::string& deviceId, Arguments&&... arguments);
    // Takes the device out, tells the observers and returns it; empty for an unknown id.
    std::shared_ptr<AbstractDevice> removeDevice(const std::string& deviceId);

    void addObserver(IDeviceRegistryObserver* observer) { m_observers.add(observer); }
    void removeObserver(IDeviceRegistryObserver* observer) { m_observers.remove(observer); }

    // Keeps owner alive exactly as long as the registry (released before the devices).
    void addOwner(std::shared_ptr<void> owner);

private:
    void tellRegistered(const std::shared_ptr<AbstractDevice>& device);

    std::unordered_map<std::string, std::shared_ptr<AbstractDevice>> m_devices;
    mutable std::mutex m_mutex;
    std::unordered_map<std::string, std::weak_ptr<AbstractDevice>> m_removed;
    ObserverList<IDeviceRegistryObserver> m_observers;
    std::vector<std::shared_ptr<void>> m_owners; // guarded by m_mutex
};

template <typename T, typename... Arguments>
DeviceRegistration<T> DeviceRegistry::registerDevice(const std::string& deviceId,
                                                     Arguments&&... arguments) {
    DeviceRegistration<T> registration;
    std::shared_ptr<AbstractDevice> device;
    {
        std::lock_guard lock(m_mutex);
        if (const auto present = m_devices.find(deviceId); present != m_devices.end()) {
            registration.device = device_pointer_cast<T>(present->second);
            return registration;
        }
        if (const auto removed = m_removed.find(deviceId); removed != m_removed.end()) {
            device = removed->second.lock();
            if (device) {
                registration.device = device_pointer_cast<T>(device);
                if (!registration.device) {
                    return registration;
                }
                m_removed.erase(removed);
                m_devices.emplace(deviceId, device);
            }
        }
    }
    if (!device) {
        // Released after the mutex when another thread registered the id meanwhile.
        auto made = std::make_shared<T>(deviceId, std::forward<Arguments>(arguments)...);
        std::lock_guard lock(m_mutex);
        if (const auto present = m_devices.find(deviceId); present != m_devices.end()) {
            registration.device = device_pointer_cast<T>(present->second);
            return registration;
        }
        m_removed.erase(deviceId);
        m_devices.emplace(deviceId, made);
        registration.device = std::move(made);
        registration.created = true;
        device = registration.device;
    }
    tellRegistered(device);
    return registration;
}

} // namespace Tavo
