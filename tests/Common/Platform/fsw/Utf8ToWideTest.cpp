/*
 * Checks that fsw_utf8_to_wide decodes only well-formed UTF-8 into a newly allocated,
 * null-terminated UTF-16 string that is released with std::free. Any malformed input must return
 * FSW_E_INVALID_NAME and leave the output pointer null.
 */
#include "fsw/fsw.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

TEST(Utf8ToWide, DecodesStrictly) {
    struct Case {
        const char* name;
        const char* utf8;
        Tavo::Status status;
        std::u16string wide;
    } cases[] = {
        {"ASCII", "/home/kz16/a.kz16", FSW_OK, u"/home/kz16/a.kz16"},
        {"empty", "", FSW_OK, u""},
        {"two and three bytes", "\xC3\xA9\xE2\x82\xAC", FSW_OK, u"\u00E9\u20AC"},
        {"four bytes", "\xF0\x9F\x8E\xB5", FSW_OK, u"\U0001F3B5"},
        {"highest code point", "\xF4\x8F\xBF\xBF", FSW_OK, u"\U0010FFFF"},
        {"byte 0xFF", "a\xFF", FSW_E_INVALID_NAME, u""},
        {"lone continuation", "\x80", FSW_E_INVALID_NAME, u""},
        {"overlong slash", "\xC0\xAF", FSW_E_INVALID_NAME, u""},
        {"overlong three bytes", "\xE0\x80\xAF", FSW_E_INVALID_NAME, u""},
        {"encoded surrogate", "\xED\xA0\x80", FSW_E_INVALID_NAME, u""},
        {"above U+10FFFF", "\xF4\x90\x80\x80", FSW_E_INVALID_NAME, u""},
        {"cut off at the end", "ab\xE2\x82", FSW_E_INVALID_NAME, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        char16_t* wide = nullptr;
        EXPECT_EQ(fsw_utf8_to_wide(&wide, c.utf8), c.status);
        if (c.status == FSW_OK) {
            // Even the empty input must yield a buffer, one holding just the terminator.
            ASSERT_NE(wide, nullptr);
            EXPECT_EQ(std::u16string(wide), c.wide);
        } else {
            EXPECT_EQ(wide, nullptr);
        }
        // std::free on the null left by a failure does nothing.
        std::free(wide);
    }
}

TEST(Utf8ToWide, NullArguments) {
    char16_t* wide = nullptr;
    // Either null pointer is refused before any decoding.
    EXPECT_EQ(fsw_utf8_to_wide(nullptr, "a"), FSW_E_BAD_ARGUMENT);
    EXPECT_EQ(fsw_utf8_to_wide(&wide, nullptr), FSW_E_BAD_ARGUMENT);
}

} // namespace
