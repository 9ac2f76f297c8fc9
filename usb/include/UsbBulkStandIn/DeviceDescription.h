#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace UsbBulkStandIn {

// What a device tells the driver about itself when it is plugged in; it becomes the
// device's entry in the driver's list.
struct DeviceDescription {
    static constexpr std::uint32_t MaxPorts = 8;
    static constexpr std::size_t MaxTextUnits = 255; // UTF-16 units, the NUL not counted

    std::string name; // UTF-8, 1 to MaxTextUnits units, no NUL: the device id
    std::int16_t vendorId = 0;
    std::uint16_t productId = 0;
    std::uint16_t entryWord = 0;
    std::string text1;           // UTF-8, at most MaxTextUnits units; empty: not present
    std::string text2;           // as text1
    std::uint32_t portCount = 1; // 1 to MaxPorts
};

} // namespace UsbBulkStandIn
