/*
 * Tests conversion from UTF-16 to UTF-8. In lenient mode an unpaired surrogate becomes U+FFFD, the
 * bytes EF BF BD. A high surrogate followed by a non-low unit yields one replacement covering both
 * units. In strict mode the same inputs throw std::runtime_error, whose message starts with the
 * error text and the source file. A pointer-and-length overload stops at the first NUL or at the
 * length, and a null pointer gives an empty string.
 */
#include "Tavo/Unicode.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(Utf16ToUtf8, EncodesAndReplacesIllegalUnits) {
    struct Case {
        const char* name;
        std::u16string text;
        std::string utf8;
    } cases[] = {
        {"ASCII", u"KZ16", "KZ16"},
        {"two bytes", u"\u00E9", "\xC3\xA9"},
        {"three bytes", u"\u20AC", "\xE2\x82\xAC"},
        {"surrogate pair", u"\U0001F3B5", "\xF0\x9F\x8E\xB5"},
        {"highest pair", {0xDBFF, 0xDFFF}, "\xF4\x8F\xBF\xBF"},
        {"lone low surrogate", {0xDC00}, "\xEF\xBF\xBD"},
        {"high surrogate and a letter", {0xD800, u'A'}, "\xEF\xBF\xBD"},
        {"two high surrogates",
         {0xD800, 0xD800, u'B'},
         "\xEF\xBF\xBD"
         "B"},
        {"high surrogate at the end", {u'a', 0xD83C}, "a\xEF\xBF\xBD"},
        {"empty", u"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Tavo::Unicode::utf16ToUtf8(c.text, false), c.utf8);
    }
}

TEST(Utf16ToUtf8, ThrowsOnIllegalUnitsWhenAsked) {
    for (const std::u16string& text :
         {std::u16string{0xDC00}, std::u16string{0xD800, u'A'}, std::u16string{u'x', 0xD800}}) {
        try {
            Tavo::Unicode::utf16ToUtf8(text, true);
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& error) {
            const std::string message = error.what();
            // rfind from position 0 can only match at the start, so this checks the message's
            // prefix and leaves open the line number that follows it.
            EXPECT_EQ(message.rfind("class std::runtime_error: Illegal character found.\n"
                                    "[File] Common/Platform/TavoCore/src/Unicode.cpp\n[Line] ",
                                    0),
                      0u)
                << message;
        }
    }
    // A valid surrogate pair still converts in strict mode.
    EXPECT_EQ(Tavo::Unicode::utf16ToUtf8(u"\U0001F3B5", true), "\xF0\x9F\x8E\xB5");
}

TEST(Utf16ToUtf8, FieldStopsAtNulOrItsLength) {
    const char16_t field[6] = {u'M', u'i', u'x', 0, u'?', u'?'};
    EXPECT_EQ(Tavo::Unicode::utf16ToUtf8(field, 6, false), "Mix");
    EXPECT_EQ(Tavo::Unicode::utf16ToUtf8(field, 2, false), "Mi");
    const char16_t full[2] = {u'O', 0xD800};
    // With no NUL inside the length, conversion ends at the length, and a high surrogate in the
    // last slot is replaced.
    EXPECT_EQ(Tavo::Unicode::utf16ToUtf8(full, 2, false), "O\xEF\xBF\xBD");
    EXPECT_EQ(Tavo::Unicode::utf16ToUtf8(nullptr, 4, false), "");
}

} // namespace
