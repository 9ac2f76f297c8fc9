#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

namespace USBBULK {

// One USB device as the driver lists it: 1564 bytes, little-endian. Texts are UTF-16,
// NUL-terminated within their 256 units; each is valid only when its present flag is set.
struct UsbBulkDeviceEntry {
    static constexpr std::size_t TextUnits = 256;

    std::uint8_t driverData[16]; // the driver's own; never read here
    std::int16_t vendorId;
    std::uint16_t productId;
    std::uint16_t entryWord; // copied, never interpreted
    std::uint16_t text1Present;
    char16_t text1[TextUnits]; // copied, never interpreted
    std::uint16_t text2Present;
    char16_t text2[TextUnits]; // copied, never interpreted
    std::uint16_t deviceNamePresent;
    char16_t deviceName[TextUnits]; // the name devices are matched and opened by
};

static_assert(std::endian::native == std::endian::little);
static_assert(sizeof(UsbBulkDeviceEntry) == 1564);
static_assert(offsetof(UsbBulkDeviceEntry, vendorId) == 16);
static_assert(offsetof(UsbBulkDeviceEntry, text1) == 24);
static_assert(offsetof(UsbBulkDeviceEntry, text2Present) == 536);
static_assert(offsetof(UsbBulkDeviceEntry, deviceNamePresent) == 1050);
static_assert(offsetof(UsbBulkDeviceEntry, deviceName) == 1052);

// What IUsbBulkDriver::getDeviceList fills in. The entries belong to the driver.
struct UsbBulkDeviceList {
    std::uint32_t count = 0;
    const UsbBulkDeviceEntry* entries = nullptr;
};

} // namespace USBBULK
