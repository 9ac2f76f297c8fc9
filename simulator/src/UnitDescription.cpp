#include "KZ16/Simulator/UnitDescription.h"

#include "KZ16/KZ16UsbIds.h"

#include <utility>

namespace KZ16::Simulator {

UsbBulkStandIn::DeviceDescription unitDescription(std::string name) {
    UsbBulkStandIn::DeviceDescription description;
    description.name = std::move(name);
    description.vendorId = KZ16UsbIds::VendorId;
    description.productId = KZ16UsbIds::ProductId;
    description.text1 = "KZ16";
    description.portCount = 1;
    return description;
}

} // namespace KZ16::Simulator
