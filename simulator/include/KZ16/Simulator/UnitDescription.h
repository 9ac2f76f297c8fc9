#pragma once

#include "UsbBulkStandIn/DeviceDescription.h"

#include <string>

namespace KZ16::Simulator {

// What a simulated KZ16 tells the driver when it is plugged in: name (the device id the
// program sees), the KZ16's USB ids, "KZ16" as its first text, one port.
UsbBulkStandIn::DeviceDescription unitDescription(std::string name);

} // namespace KZ16::Simulator
