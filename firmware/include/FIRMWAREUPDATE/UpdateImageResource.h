#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace FIRMWAREUPDATE {

// The resource of the update image that the program carries.
inline constexpr char kBuiltInUpdateImage[] =
    ":/KZController/FirmwareUpdateData/kz16_0177_9c4037ae_main_v200.udf";

// The whole file at path (a resource or a file), or no bytes when it does not open or its size
// is not a multiple of 4 (no update image can have such a size). Any thread.
std::vector<std::uint8_t>
readUpdateImage(const QString& path = QString::fromLatin1(kBuiltInUpdateImage));

} // namespace FIRMWAREUPDATE
