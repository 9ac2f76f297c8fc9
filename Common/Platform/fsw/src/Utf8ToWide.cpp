/*
 * Converts a NUL-terminated UTF-8 path into a newly allocated, NUL-terminated UTF-16 string in two
 * passes over fsw::utf8::decode: the first counts code units and rejects a bad path before any
 * allocation, the second writes them.
 */
#include "fsw/fsw.h"

#include "Utf8.h"

#include <cstdlib>

Tavo::Status fsw_utf8_to_wide(char16_t** wide, const char* path) {
    if (!wide || !path)
        return FSW_E_BAD_ARGUMENT;
    std::size_t units = 0;
    if (!fsw::utf8::decode(path,
                           [&](std::uint32_t cp, std::size_t) { units += cp > 0xFFFF ? 2 : 1; }))
        return FSW_E_INVALID_NAME;
    auto* out = static_cast<char16_t*>(std::malloc((units + 1) * sizeof(char16_t)));
    if (!out)
        return FSW_E_OUT_OF_MEMORY;
    std::size_t n = 0;
    fsw::utf8::decode(path, [&](std::uint32_t cp, std::size_t) {
        if (cp > 0xFFFF) {
            cp -= 0x10000;
            // A code point above U+FFFF takes a surrogate pair: U+1F600 minus 0x10000 is 0xF600,
            // which gives 0xD83D and then 0xDE00.
            out[n++] = static_cast<char16_t>(0xD800 + (cp >> 10));
            out[n++] = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out[n++] = static_cast<char16_t>(cp);
        }
    });
    out[n] = u'\0';
    *wide = out;
    return FSW_OK;
}
