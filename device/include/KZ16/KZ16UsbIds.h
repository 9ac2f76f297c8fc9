#pragma once

#include <cstdint>

namespace KZ16 {

// Settings: the USB ids a KZ16 reports, by which discovery finds it.
struct KZ16UsbIds {
    static constexpr std::int16_t VendorId = 0x1A7C;
    static constexpr std::uint16_t ProductId = 0x0116;
};

} // namespace KZ16
