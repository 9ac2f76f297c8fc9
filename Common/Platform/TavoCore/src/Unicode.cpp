/*
 * Converts UTF-16 to UTF-8 one unit at a time, pairing a high surrogate with the unit after it and
 * encoding each code point through appendUtf8. A lone low surrogate, or a high one not followed by
 * a low one, either throws a runtime_error carrying its source location or becomes U+FFFD. The
 * pointer overload first trims a fixed-size field at its first NUL, or takes the whole field when
 * it has none.
 */
#include "Tavo/Unicode.h"

#include "Tavo/RuntimeError.h"

#include <algorithm>

namespace Tavo::Unicode {

namespace {

constexpr char32_t Replacement = 0xFFFD;

bool isHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Chooses 1 to 4 bytes by range; U+00E9 gives 0xC3 (0xC0 | 3) and then 0xA9 (0x80 | 0x29).
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

std::string utf16ToUtf8(std::u16string_view text, bool throwOnIllegal) {
    std::string out;
    // One unit gives at most 3 bytes and a surrogate pair gives 4 from 2 units, so this bounds the
    // output.
    out.reserve(text.size() * 3);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        char32_t cp = unit;
        bool legal = !isLowSurrogate(unit);
        if (isHighSurrogate(unit)) {
            // The next unit is taken with the high surrogate, whatever it is.
            const bool hasNext = i + 1 < text.size();
            const char32_t low = hasNext ? text[++i] : 0;
            legal = hasNext && isLowSurrogate(low);
            // For D83D followed by DE00 this gives 0x10000 + 0xF400 + 0x200 = 0x1F600; an illegal
            // pair's value is replaced below.
            cp = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        }
        if (!legal) {
            if (throwOnIllegal)
                throw runtimeErrorWithLocation("Illegal character found.");
            cp = Replacement;
        }
        appendUtf8(out, cp);
    }
    return out;
}

std::string utf16ToUtf8(const char16_t* field, std::size_t fieldUnits, bool throwOnIllegal) {
    if (!field)
        return {};
    const char16_t* end = std::find(field, field + fieldUnits, u'\0');
    return utf16ToUtf8(std::u16string_view(field, static_cast<std::size_t>(end - field)),
                       throwOnIllegal);
}

} // namespace Tavo::Unicode
