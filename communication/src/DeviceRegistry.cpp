/*
 * Keeps devices by id and tells observers of registrations and removals. Lookups copy shared
 * pointers under m_mutex, while observer calls run outside it, under the observer list's lock.
 */
#include "Tavo/DeviceRegistry.h"

namespace Tavo {

DeviceRegistry::~DeviceRegistry() {
    m_observers.notify(
        [this](IDeviceRegistryObserver& observer) { observer.onRegistryDestroyed(this); });
    // Observers hear of the destruction first, while the devices still live. The owners are then
    // moved out and released without m_mutex held.
    std::vector<std::shared_ptr<void>> owners;
    {
        std::lock_guard lock(m_mutex);
        owners.swap(m_owners);
    }
    owners.clear();
}

std::shared_ptr<AbstractDevice> DeviceRegistry::findDevice(const std::string& deviceId) const {
    std::lock_guard lock(m_mutex);
    const auto found = m_devices.find(deviceId);
    return found != m_devices.end() ? found->second : nullptr;
}

std::vector<std::shared_ptr<AbstractDevice>> DeviceRegistry::devices() const {
    std::lock_guard lock(m_mutex);
    std::vector<std::shared_ptr<AbstractDevice>> devices;
    devices.reserve(m_devices.size());
    for (const auto& entry : m_devices) {
        devices.push_back(entry.second);
    }
    return devices;
}

std::shared_ptr<AbstractDevice> DeviceRegistry::removeDevice(const std::string& deviceId) {
    std::shared_ptr<AbstractDevice> device;
    {
        std::lock_guard lock(m_mutex);
        const auto found = m_devices.find(deviceId);
        if (found == m_devices.end()) {
            return nullptr;
        }
        device = std::move(found->second);
        m_devices.erase(found);
        // The removed device stays held in m_removed under its id, replacing any device removed
        // earlier under the same id.
        m_removed[deviceId] = device;
    }
    // Observers are told after m_mutex is released, so they may call back into the registry.
    m_observers.notify(
        [&device](IDeviceRegistryObserver& observer) { observer.onDeviceUnregistered(device); });
    return device;
}

void DeviceRegistry::addOwner(std::shared_ptr<void> owner) {
    std::lock_guard lock(m_mutex);
    m_owners.push_back(std::move(owner));
}

void DeviceRegistry::tellRegistered(const std::shared_ptr<AbstractDevice>& device) {
    m_observers.notify(
        [&device](IDeviceRegistryObserver& observer) { observer.onDeviceRegistered(device); });
}

} // namespace Tavo
