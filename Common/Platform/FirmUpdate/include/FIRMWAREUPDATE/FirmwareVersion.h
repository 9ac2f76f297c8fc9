#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace FIRMWAREUPDATE {

// A firmware version text such as "V2.00": an optional leading upper-case 'V', then at least
// two '.'-separated pieces of which the first two must be decimal digits fitting a signed
// 32-bit integer; major and minor are their low 8 bits, further pieces are ignored.
struct FirmwareVersion {
    std::uint8_t major = 0;
    std::uint8_t minor = 0;

    // The version the text holds, or none when it is not a version.
    static std::optional<FirmwareVersion> parse(std::string_view text);
    // True when both texts are versions with equal major and minor; a text that is not a
    // version is never the same as anything.
    static bool isSame(std::string_view a, std::string_view b);

    bool operator==(const FirmwareVersion&) const = default;
};

} // namespace FIRMWAREUPDATE
