#pragma once

#include <cstdint>

namespace USBBULK {

// Bytes handed to a port sink: received data (the driver's, valid during the call) or
// the buffer of a completed write (the writer's own).
struct UsbBulkDataRecord {
    std::uint32_t length = 0;
    const std::uint8_t* bytes = nullptr;
};

} // namespace USBBULK
