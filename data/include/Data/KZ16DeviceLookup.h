#pragma once

#include <QString>

#include <memory>

namespace KZ16 {
class KZ16AbstractDevice;
}

namespace Data {

// The registered KZ16 device (connected or virtual) of that id, in the device environment's
// registry; empty for an unknown id, a device of another kind or a stopped environment. The
// pointer keeps the device alive while a file operation uses its parameter database.
std::shared_ptr<KZ16::KZ16AbstractDevice> findKZ16Device(const QString& deviceID);

} // namespace Data
