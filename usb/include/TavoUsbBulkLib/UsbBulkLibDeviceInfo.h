#pragma once

#include "Tavo/Communication/AbstractDeviceInfo.h"
#include "USBBULK/UsbBulkDeviceEntry.h"

namespace TavoUsbBulkLib {

// What the USB bulk discovery reports about a device: the entry's texts as UTF-8 (an
// illegal unit becomes U+FFFD) and a full copy of the entry, from which receivers read
// the USB ids.
class UsbBulkLibDeviceInfo final : public Tavo::Communication::AbstractDeviceInfo {
public:
    static constexpr std::int32_t DiscoveryKind = 1;

    explicit UsbBulkLibDeviceInfo(const USBBULK::UsbBulkDeviceEntry& entry);
    UsbBulkLibDeviceInfo(const UsbBulkLibDeviceInfo&) = default;
    UsbBulkLibDeviceInfo& operator=(const UsbBulkLibDeviceInfo&) = default;

    USBBULK::UsbBulkDeviceEntry driverEntry;
};

} // namespace TavoUsbBulkLib
