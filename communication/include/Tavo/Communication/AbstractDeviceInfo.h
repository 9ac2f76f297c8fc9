#pragma once

#include <cstdint>
#include <string>

namespace Tavo::Communication {

// What discovery reports about a device. Transports derive their own info (with the raw
// record they found the device by); receivers that keep one copy it by its concrete type.
class AbstractDeviceInfo {
public:
    virtual ~AbstractDeviceInfo() = default;

    std::int32_t kind = 0; // the discovery kind that found the device
    std::string deviceId;  // registry key, session name, the name the transport opens
    // Copied from the transport's record, never interpreted.
    std::int16_t entryWord = 0;
    std::string entryText2;
    std::string entryText1;

protected:
    AbstractDeviceInfo() = default;
    AbstractDeviceInfo(const AbstractDeviceInfo&) = default;
    AbstractDeviceInfo& operator=(const AbstractDeviceInfo&) = default;
};

} // namespace Tavo::Communication
