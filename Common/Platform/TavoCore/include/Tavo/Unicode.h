#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Tavo::Unicode {

// UTF-16 to UTF-8 (RFC 3629). A high surrogate takes the next unit with it; a pair that is
// not high + low, a lone low surrogate and a high surrogate at the very end are illegal and
// become U+FFFD, or throw Tavo::runtimeErrorWithLocation("Illegal character found.") when
// throwOnIllegal is set.
std::string utf16ToUtf8(std::u16string_view text, bool throwOnIllegal);

// The same for a fixed-size text field: converts up to the first NUL, at most fieldUnits units.
std::string utf16ToUtf8(const char16_t* field, std::size_t fieldUnits, bool throwOnIllegal);

} // namespace Tavo::Unicode
