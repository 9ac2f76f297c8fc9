/*
 * Checks strictUtf8ToUtf16: well-formed text, from the empty string up to four-byte sequences,
 * converts to the matching UTF-16, and each malformed or disallowed input gives a result that
 * tests false.
 */
#include "USBBULK/StrictUtf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(StrictUtf8Test, ConvertsWellFormedText) {
    struct Case {
        std::string utf8;
        std::u16string utf16;
    };
    // The last two cases lie above U+FFFF, so their expected UTF-16 is a surrogate pair.
    const Case cases[] = {
        {"", u""},
        {"KZ16 #1", u"KZ16 #1"},
        {"\xC3\x9C", u"\u00DC"},
        {"\xE2\x82\xAC", u"\u20AC"},
        {"\xEF\xBF\xBF", u"\uFFFF"},
        {"\xF0\x9F\x8E\x9B", u"\U0001F39B"},
        {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(USBBULK::strictUtf8ToUtf16(c.utf8), c.utf16) << c.utf8;
    }
}

TEST(StrictUtf8Test, RefusesEverythingElse) {
    const std::string refused[] = {
        std::string("a\0b", 3), // NUL
        "\x80",                 // continuation without a lead
        "\xC3",                 // lead without its continuation
        "\xE2\x82",             // cut short
        "\xC3\x28",             // continuation expected
        "\xC0\xAF",             // overlong '/'
        "\xE0\x80\xAF",         // overlong '/'
        "\xF0\x80\x80\xAF",     // overlong '/'
        "\xED\xA0\x80",         // high surrogate
        "\xED\xBF\xBF",         // low surrogate
        "\xF4\x90\x80\x80",     // above U+10FFFF
        "\xF8\x88\x80\x80\x80", // five bytes
        "\xFF",
    };
    for (const std::string& text : refused) {
        // PrintToString shows the raw bytes on failure, since they may not print as text.
        EXPECT_FALSE(USBBULK::strictUtf8ToUtf16(text)) << testing::PrintToString(text);
    }
}

} // namespace
