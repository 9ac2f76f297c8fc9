/*
 * Converts parameter values to and from text. Strings pass through a VVariant string of bounded
 * length, and pan positions map between signed integers and the forms C, L<n> and R<n>. Numbers
 * are read in the C locale, so the result does not depend on the process locale.
 */
#include "Tavo/TextExpressions.h"

#include "CLocale.h"
#include "Tavo/ParameterTable.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>

namespace Tavo::TextExpressions {

namespace {

// The integer at the start of `text` as std::stoi reads it in base 10, or none when there
// is no number or it does not fit an int.
std::optional<std::int64_t> leadingInt(const char* text) {
    const locale_t locale = cLocale();
    if (!locale) {
        return std::nullopt;
    }
    char* end = nullptr;
    // errno is cleared first because strtoll_l sets it only on failure; a stale ERANGE would
    // otherwise reject a good number.
    errno = 0;
    const long long value = strtoll_l(text, &end, 10, locale);
    if (end == text || errno == ERANGE || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::string default_conv<const char*>::toText(const VVariant& value) {
    // Any variant that is not a string gives an empty text.
    const char* text = value.type() == VVariant::String ? value.toCString() : nullptr;
    return text ? std::string(text) : std::string();
}

VVariant default_conv<const char*>::fromText(const std::string& text) {
    VVariant value;
    // Longer text is cut to MaxStringBytes, and a failed set gives an empty variant.
    const auto limit =
        static_cast<std::uint32_t>(std::min<std::size_t>(text.size(), VVariant::MaxStringBytes));
    if (Tavo::failed(value.setString(text.c_str(), limit))) {
        return {};
    }
    return value;
}

std::string pan_text_conv::toText(const VVariant& value) {
    // Non-integer values read as 0 and so as centre. For example, -10 gives L10 and 7 gives R7.
    const std::int64_t position = integerKeyOf(value).value_or(0);
    if (position == 0) {
        return "C";
    }
    return position < 0 ? "L" + std::to_string(-position) : "R" + std::to_string(position);
}

VVariant pan_text_conv::fromText(const std::string& text) {
    if (text == "C") {
        return VVariant(std::int32_t{0});
    }
    if (text.size() < 2 || (text[0] != 'L' && text[0] != 'R')) {
        return {};
    }
    // Digits are read after the letter and anything after them is ignored, so R12x gives 12. A
    // bare L or R is refused above.
    const std::optional<std::int64_t> amount = leadingInt(text.c_str() + 1);
    if (!amount) {
        return {};
    }
    const std::int64_t position = text[0] == 'L' ? -*amount : *amount;
    // Negating the amount can leave the int32 range, hence this check.
    if (position < std::numeric_limits<std::int32_t>::min() ||
        position > std::numeric_limits<std::int32_t>::max()) {
        return {};
    }
    return VVariant(static_cast<std::int32_t>(position));
}

} // namespace Tavo::TextExpressions
