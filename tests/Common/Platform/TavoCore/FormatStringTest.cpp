/*
 * Tests VLIB::formatString, a printf-like formatter that writes into a fixed buffer, reports how
 * many characters it wrote and returns a status. The format helper runs each call into a 64-byte
 * buffer and checks that the reported count equals the string's length, so every table row checks
 * both the text and the count. Further tests cover truncation at the buffer size and the refusal
 * of null or zero-sized arguments.
 */
#include "VLIB/StringFunctions.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

// It fails through EXPECT rather than aborting, so a bad row still yields a string to compare.
template <typename... Args>
std::string format(const char* fmt, Args... args) {
    char out[64];
    int written = -1;
    EXPECT_EQ(VLIB::formatString(out, sizeof out, &written, fmt, args...), Tavo::StatusCode::Ok);
    EXPECT_EQ(written, static_cast<int>(std::string(out).size()));
    return out;
}

// The rows show these rules: zero padding goes after the sign, and + adds no sign to zero; a width
// never cuts a longer number; the 0 flag pads %s with spaces; a null %s prints nothing; %c ignores
// its width; an unknown conversion prints its letter; and a trailing incomplete spec is dropped.
TEST(FormatString, FlagsAndWidths) {
    struct Case {
        std::string produced;
        const char* expected;
    } cases[] = {
        {format("%05d", -12), "-0012"},
        {format("%5d", -12), "  -12"},
        {format("%-5d|", -12), "-12  |"},
        {format("%+d %+d %+d", 0, 7, -7), "0 +7 -7"},
        {format("%+05d", 7), "+0007"},
        {format("%d", INT_MIN), "-2147483648"},
        {format("%d", INT_MAX), "2147483647"},
        {format("%u", 4294967295u), "4294967295"},
        {format("%X %x", 255u, 255u), "FF ff"},
        {format("%08X", 0xBEEFu), "0000BEEF"},
        {format("%3u|%-3u|", 5u, 5u), "  5|5  |"},
        {format("%2d", 12345), "12345"},
        {format("%s|%5s|%-5s|%05s", "ab", "ab", "ab", "ab"), "ab|   ab|ab   |   ab"},
        {format("[%s]", static_cast<const char*>(nullptr)), "[]"},
        {format("%c%5c", 'x', 'y'), "xy"},
        {format("100%%"), "100%"},
        {format("%q%d", 3), "q3"},
        {format("end%"), "end"},
        {format("end%-05"), "end"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.produced, c.expected);
}

// Only three characters fit in 4 bytes before the terminator, and the count reports the 3 kept,
// not the full length of 6.
TEST(FormatString, StopsAtTheBufferSize) {
    char out[4] = {'x', 'x', 'x', 'x'};
    int written = -1;
    EXPECT_EQ(VLIB::formatString(out, sizeof out, &written, "abcdef"), Tavo::StatusCode::Ok);
    EXPECT_STREQ(out, "abc");
    EXPECT_EQ(written, 3);

    // "%05d" of 42 would be "00042", and truncation keeps its first three characters.
    EXPECT_EQ(VLIB::formatString(out, sizeof out, &written, "%05d", 42), Tavo::StatusCode::Ok);
    EXPECT_STREQ(out, "000");

    // A size of 1 leaves room for the terminator alone, which gives an empty string and a count of
    // 0.
    EXPECT_EQ(VLIB::formatString(out, 1, &written, "abc"), Tavo::StatusCode::Ok);
    EXPECT_STREQ(out, "");
    EXPECT_EQ(written, 0);

    // A huge width is still accepted, its padding is cut at the buffer, and a null count pointer
    // is allowed.
    EXPECT_EQ(VLIB::formatString(out, sizeof out, nullptr, "%99999999999d", 1),
              Tavo::StatusCode::Ok);
    EXPECT_STREQ(out, "   ");
}

// A null output, a null format or a zero size each give Failure.
TEST(FormatString, RefusesMissingArguments) {
    char out[8];
    EXPECT_EQ(VLIB::formatString(nullptr, 8, nullptr, "a"), Tavo::StatusCode::Failure);
    EXPECT_EQ(VLIB::formatString(out, 8, nullptr, nullptr), Tavo::StatusCode::Failure);
    EXPECT_EQ(VLIB::formatString(out, 0, nullptr, "a"), Tavo::StatusCode::Failure);
}

} // namespace
