#pragma once

namespace UsbBulkStandIn {

// Installs the program's USB bulk driver: the stand-in, with a local-socket endpoint on
// LocalSocketEndpoint::defaultFolder(), so that a device process of the user's appears
// as a plugged-in device; with none the device list is empty. Call once at start, before
// the driver proxy is initialised; later calls do nothing. It stays until exit.
void installSystemDriver();

} // namespace UsbBulkStandIn
