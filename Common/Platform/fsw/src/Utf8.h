#pragma once

#include <cstddef>
#include <cstdint>

namespace fsw::utf8 {

// Strict UTF-8 (RFC 3629): no overlong forms, surrogates or code points above U+10FFFF.
// Calls sink(codePoint, byteOffset) for each code point; false at the first invalid sequence.
template <typename Sink>
bool decode(const char* text, Sink&& sink) {
    const auto* s = reinterpret_cast<const std::uint8_t*>(text);
    std::size_t i = 0;
    while (s[i] != 0) {
        const std::uint8_t lead = s[i];
        std::uint32_t cp = lead;
        int continuation = 0;
        std::uint8_t low = 0x80;
        std::uint8_t high = 0xBF;
        if (lead < 0x80) {
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            continuation = 1;
            cp = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            continuation = 2;
            cp = lead & 0x0F;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            continuation = 3;
            cp = lead & 0x07;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        for (int k = 1; k <= continuation; ++k) {
            const std::uint8_t byte = s[i + k]; // a NUL ends the loop as an invalid byte
            if (byte < low || byte > high)
                return false;
            low = 0x80;
            high = 0xBF;
            cp = (cp << 6) | (byte & 0x3F);
        }
        sink(cp, i);
        i += 1 + continuation;
    }
    return true;
}

// True for a strictly valid UTF-8 text.
inline bool isValid(const char* text) {
    return decode(text, [](std::uint32_t, std::size_t) {});
}

} // namespace fsw::utf8
