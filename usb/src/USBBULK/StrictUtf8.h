#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace USBBULK {

// UTF-8 to UTF-16 by RFC 3629 only: an overlong form, a surrogate, a code point above
// U+10FFFF, a stray or missing continuation byte and a NUL give no result.
std::optional<std::u16string> strictUtf8ToUtf16(std::string_view text);

} // namespace USBBULK
