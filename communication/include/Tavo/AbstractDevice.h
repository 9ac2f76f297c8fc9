#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Tavo {

// Hands out one type id per device class, in the order the classes first ask.
inline std::atomic<std::int32_t> deviceTypeCounter{0};

inline std::int32_t nextDeviceTypeId() {
    return deviceTypeCounter.fetch_add(1);
}

// A device the registry holds. Each concrete class keeps its type id in a static of its
// own, drawn once from nextDeviceTypeId, and returns its address from a static member
// `staticTypeId()`; its constructor passes that address here.
class AbstractDevice {
public:
    virtual ~AbstractDevice() = default;

    AbstractDevice(const AbstractDevice&) = delete;
    AbstractDevice& operator=(const AbstractDevice&) = delete;

    const std::string& deviceId() const { return m_deviceId; }
    const std::int32_t* typeId() const { return m_typeId; }

protected:
    AbstractDevice(std::string deviceId, const std::int32_t* typeId)
        : m_deviceId(std::move(deviceId))
        , m_typeId(typeId) {}

private:
    const std::string m_deviceId;
    const std::int32_t* const m_typeId;
};

// The checked downcast of registry devices: the device as a T when its type id is T's
// (T::staticTypeId()), else empty. Sharing ownership with device.
template <typename T>
std::shared_ptr<T> device_pointer_cast(const std::shared_ptr<AbstractDevice>& device) {
    if (!device || device->typeId() == nullptr || *device->typeId() != *T::staticTypeId()) {
        return {};
    }
    return std::static_pointer_cast<T>(device);
}

} // namespace Tavo
