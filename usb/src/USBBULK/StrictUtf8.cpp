/*
 * Decodes UTF-8 one sequence at a time. The lead byte gives the sequence length, its payload bits
 * and the smallest code point that length may encode. Each continuation byte's six bits are
 * shifted in, then the code point is range-checked and written as one UTF-16 unit or as a
 * surrogate pair.
 */
#include "StrictUtf8.h"

#include <cstdint>

namespace USBBULK {

std::optional<std::u16string> strictUtf8ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        std::size_t length;
        char32_t point;
        char32_t smallest;
        if (lead == 0) {
            return std::nullopt;
        } else if (lead < 0x80) {
            length = 1, point = lead, smallest = 0;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, point = lead & 0x1F, smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, point = lead & 0x0F, smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, point = lead & 0x07, smallest = 0x10000;
        } else {
            return std::nullopt;
        }
        // A sequence cut short by the end of the text fails.
        if (text.size() - i < length) {
            return std::nullopt;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<std::uint8_t>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return std::nullopt;
            }
            point = (point << 6) | (next & 0x3F);
        }
        // For example, C0 80 decodes to 0, which is below 0x80, so this overlong form is refused.
        if (point < smallest || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
            return std::nullopt;
        }
        // For example, U+1F600 minus 0x10000 is 0xF600, which gives the pair 0xD83D (0xD800 +
        // 0x3D) and 0xDE00 (0xDC00 + 0x200).
        if (point >= 0x10000) {
            point -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (point >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (point & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(point));
        }
        i += length;
    }
    return out;
}

} // namespace USBBULK
