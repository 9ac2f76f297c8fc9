/*
 * Tests the shared helpers beneath the text conversions: scanNumber reads a leading number,
 * matchUnitSuffix checks what follows it, parseNumberWithUnit and parseTimeText combine the two,
 * parseInfinityText matches chosen infinity spellings, and formatFixed writes fixed-point text.
 * Each test is a table of cases traced by its input.
 */
#include "Tavo/ValueText.h"

#include "VariantTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace Tavo::TextExpressions;
using namespace ExpressionTests;

namespace {

constexpr float inf = std::numeric_limits<float>::infinity();

// One scan case: the input, whether scanning succeeds, the value read and the unread remainder.
struct ScanCase {
    std::string text;
    bool ok;
    float value;
    std::string rest;
};

TEST(ValueTextScan, ReadsTheLeadingNumberAndClampsIt) {
    // Leading spaces are skipped, and signs, exponents and hexadecimal forms are read; magnitudes
    // beyond 16777216 are clamped to it, and the remainder is returned untouched, spaces included.
    // Values outside the float range in either direction, and spelled infinities, fail with value
    // 0 and an empty rest.
    const std::vector<ScanCase> cases = {
        {"99999999", true, 16777216.0f, ""},
        {"-99999999", true, -16777216.0f, ""},
        {"16777216", true, 16777216.0f, ""},
        {"  7x", true, 7.0f, "x"},
        {"3.5dB", true, 3.5f, "dB"},
        {"-18", true, -18.0f, ""},
        {"+2.5e1ms", true, 25.0f, "ms"},
        {"0x10", true, 16.0f, ""},
        {"1.5 kHz", true, 1.5f, " kHz"},
        {"-Inf", true, -16777216.0f, ""}, // a spelling strtod reads that the guard misses
        {"1e400", false, 0.0f, ""},
        {"1e-400", false, 0.0f, ""},
        {"abc", false, 0.0f, ""},
        {"", false, 0.0f, ""},
        {"dB3", false, 0.0f, ""},
        {"inf", false, 0.0f, ""},
        {"1inf", false, 0.0f, ""},
        {"-INF", false, 0.0f, ""},
        {"xINFx", false, 0.0f, ""},
    };
    for (const ScanCase& c : cases) {
        SCOPED_TRACE(c.text);
        const ScanResult scan = scanNumber(c.text);
        EXPECT_EQ(scan.ok, c.ok);
        // Compared exactly; every expected value here is a whole number or a short binary
        // fraction.
        EXPECT_EQ(scan.value, c.value);
        EXPECT_EQ(scan.rest, c.rest);
    }
}

TEST(ValueTextScan, PassesNaNThrough) {
    // Unlike the infinity spellings, nan is reported as a successful scan carrying a NaN value.
    const ScanResult scan = scanNumber("nan");
    EXPECT_TRUE(scan.ok);
    EXPECT_TRUE(std::isnan(scan.value));
}

struct SuffixCase {
    std::string rest, unit, prefix;
    bool matches;
};

TEST(ValueTextUnitSuffix, AcceptsNothingThePrefixTheUnitOrBoth) {
    // The rest must be empty, the prefix alone, the unit alone, or the prefix followed by the
    // unit, matched exactly in case and spacing; a unit may itself contain spaces, as " : 1" does.
    const std::vector<SuffixCase> cases = {
        {"", "Hz", "k", true},     {"k", "Hz", "k", true},       {"kHz", "Hz", "k", true},
        {"Hz", "Hz", "k", true},   {"khz", "Hz", "k", false},    {"K", "Hz", "k", false},
        {" Hz", "Hz", "k", false}, {"Hzk", "Hz", "k", false},    {"", "dB", "", true},
        {"dB", "dB", "", true},    {"db", "dB", "", false},      {"dB\n", "dB", "", false},
        {"", "", "", true},        {"x", "", "", false},         {" : 1", " : 1", "", true},
        {":1", " : 1", "", false}, {"frame", "frame", "", true}, {"(", "(", "", false},
    };
    for (const SuffixCase& c : cases) {
        SCOPED_TRACE("'" + c.rest + "' unit '" + c.unit + "' prefix '" + c.prefix + "'");
        EXPECT_EQ(matchUnitSuffix(c.rest, c.unit, c.prefix), c.matches);
    }
}

struct ParseCase {
    std::string text;
    VVariant expected;
};

void expectParses(const std::vector<ParseCase>& cases, VVariant (*parse)(const std::string&)) {
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(sameVariant(parse(c.text), c.expected));
    }
}

TEST(ValueTextNumberWithUnit, TakesTheKiloPrefixOnlyInPrefixMode2) {
    // Mode 2 lets k multiply by 1000 with or without the unit; mode 0 refuses a k before the unit.
    expectParses({{"1k", F(1000)},
                  {"1kHz", F(1000)},
                  {"1.5k", F(1500)},
                  {"500Hz", F(500)},
                  {"500", F(500)},
                  {"1.5 kHz", Invalid()},
                  {"1K", Invalid()},
                  {"1khz", Invalid()},
                  {"Hz", Invalid()}},
                 [](const std::string& text) { return parseNumberWithUnit(text, "Hz", 2); });
    expectParses({{"3.5dB", F(3.5f)},
                  {"3.5", F(3.5f)},
                  {" 3.5", F(3.5f)},
                  {"3.5 dB", Invalid()},
                  {"3.5db", Invalid()},
                  {"3kdB", Invalid()},
                  {"-inf", Invalid()}},
                 [](const std::string& text) { return parseNumberWithUnit(text, "dB", 0); });
}

TEST(ValueTextTime, ReadsMillisecondsAndSeconds) {
    // Only s and ms are units; s multiplies by 1000, and a unit with no number before it is
    // refused.
    expectParses({{"2s", F(2000)},
                  {"2ms", F(2)},
                  {"2", F(2)},
                  {"1e3", F(1000)},
                  {"0.5s", F(500)},
                  {"2 s", Invalid()},
                  {"2S", Invalid()},
                  {"2 ms", Invalid()},
                  {"2sec", Invalid()},
                  {"s", Invalid()}},
                 parseTimeText);
}

struct InfinityCase {
    std::string text;
    int positive, negative;
    VVariant expected;
};

TEST(ValueTextInfinity, MatchesWholeSpellingsOfTheSelectedSets) {
    // all combines two spelling sets as bit flags; positive selects the spellings accepted as they
    // stand, and negative those accepted after a leading minus.
    const int all = InfinitySpelling::Common | InfinitySpelling::Through;
    const std::vector<InfinityCase> cases = {
        {"oo", all, 0, F(inf)},
        {"OO", InfinitySpelling::Oo, 0, F(inf)},
        {"infinity", all, 0, F(inf)},
        {"INF", all, 0, F(inf)},
        {"\xE2\x88\x9E", all, 0, F(inf)},
        {"Thru", all, 0, F(inf)},
        {"through", all, 0, F(inf)},
        {"THROUGH", all, 0, F(inf)},
        {"Thru", InfinitySpelling::Common, 0, Invalid()},
        {"inf", InfinitySpelling::Oo, 0, Invalid()},
        {"Inf", all, all, Invalid()},
        {" inf", all, 0, Invalid()},
        {"-inf", 0, InfinitySpelling::Common, F(-inf)},
        {"-\xE2\x88\x9E", 0, InfinitySpelling::Symbol, F(-inf)},
        {"-INFINITY", 0, InfinitySpelling::Common, F(-inf)},
        {"-oo", 0, InfinitySpelling::Inf, Invalid()},
        {"inf", 0, InfinitySpelling::Common, Invalid()},
        {"-Thru", all, all, Invalid()},
        {"", all, all, Invalid()},
    };
    // A case passes only on an exact whole match: leading spaces, mixed case such as Inf, and a
    // minus before Thru all give invalid.
    for (const InfinityCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(sameVariant(parseInfinityText(c.text, c.positive, c.negative), c.expected));
    }
}

struct FormatCase {
    double value;
    int decimals;
    std::string unit;
    std::string text;
};

TEST(ValueTextFormat, WritesFixedPointWithTheUnitAttached) {
    // Values round to the given decimals, zero decimals write no point, and the unit follows with
    // no space; float inputs such as 0.092f still print as written.
    const std::vector<FormatCase> cases = {
        {3.14159, 2, "dB", "3.14dB"},    {-18.0, 1, "dB", "-18.0dB"}, {106.0, 0, "Hz", "106Hz"},
        {0.092f, 3, "ms", "0.092ms"},    {1.06, 2, "kHz", "1.06kHz"}, {1.05f, 2, "", "1.05"},
        {16777216.0, 0, "", "16777216"}, {0.0, 2, "", "0.00"},        {-46.66f, 2, "", "-46.66"},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(formatFixed(c.value, c.decimals, c.unit), c.text);
    }
}

} // namespace
