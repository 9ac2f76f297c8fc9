#include "UsbBulkStandIn/SystemDriver.h"

#include "UsbBulkStandIn/DriverStandIn.h"
#include "UsbBulkStandIn/LocalSocketEndpoint.h"

namespace UsbBulkStandIn {

namespace {

struct SystemDriver {
    DriverStandIn standIn;
    // Declared after standIn, so the hub exists when the endpoint takes it.
    LocalSocketEndpoint endpoint{standIn.hub(), LocalSocketEndpoint::defaultFolder()};
};

} // namespace

void installSystemDriver() {
    static SystemDriver driver;
}

} // namespace UsbBulkStandIn
