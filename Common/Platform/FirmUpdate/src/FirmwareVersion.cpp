/*
 * Reads major and minor from version texts such as "V2.00" and compares two texts by them; isSame
 * is false when either text fails parse.
 */
#include "FIRMWAREUPDATE/FirmwareVersion.h"

#include <algorithm>
#include <charconv>

namespace FIRMWAREUPDATE {

namespace {

// A non-empty run of decimal digits whose value fits a signed 32-bit integer.
std::optional<std::int32_t> number(std::string_view piece) {
    // The digit check rejects a leading '-', which from_chars would read for a signed type, and
    // empty pieces, such as the major of ".5" or the minor of "2.".
    if (piece.empty() ||
        !std::all_of(piece.begin(), piece.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // A value above 2147483647 fails as out of range, so "9999999999.0" is no version.
    if (error != std::errc{} || end != piece.data() + piece.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<FirmwareVersion> FirmwareVersion::parse(std::string_view text) {
    if (text.starts_with('V')) {
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view rest = text.substr(point + 1);
    const auto major = number(text.substr(0, point));
    // With no second '.', find gives npos and the whole rest is the minor: "V2.00" gives 2 and 0,
    // "V1.2.3" gives 1 and 2.
    const auto minor = number(rest.substr(0, rest.find('.')));
    if (!major || !minor) {
        return std::nullopt;
    }
    // Only the low 8 bits are kept, so "300.1" gives major 44.
    return FirmwareVersion{static_cast<std::uint8_t>(*major), static_cast<std::uint8_t>(*minor)};
}

bool FirmwareVersion::isSame(std::string_view a, std::string_view b) {
    const auto first = parse(a);
    const auto second = parse(b);
    return first && second && *first == *second;
}

} // namespace FIRMWAREUPDATE
