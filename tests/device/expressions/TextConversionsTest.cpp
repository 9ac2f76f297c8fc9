/*
 * Checks each text conversion the KZ16 scales use, writing given variants with toText and reading
 * typed strings with fromText. expectTexts and expectReads take the conversion as a template
 * argument, call its static functions and trace the value or text, so a failure names its case.
 * The aliases fix kz16_default_text_conv's template arguments to the combinations under test. The
 * last test feeds malformed inputs to every parser and asks only that none throws and that each
 * result is a known kind or invalid.
 */
#include "KZ16/TextConversions.h"
#include "KZ16/ParameterScales.h"
#include "Tavo/TextExpressions.h"

#include "VariantTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <string>
#include <vector>

using namespace ExpressionTests;
using namespace KZ16;

namespace {

constexpr float inf = std::numeric_limits<float>::infinity();
// The minus-infinity text that LevelConv and FaderConv write and LevelConv reads back; the scale
// test expects the same spelling for channel levels.
const char* const minusInfinity = "-\xE2\x88\x9E";

// One write case: the variant given and the exact text expected.
struct TextCase {
    VVariant value;
    std::string text;
};

// One read case: the typed text and the variant fromText must give.
struct ReadCase {
    std::string text;
    VVariant value;
};

template <class Conversion>
void expectTexts(const std::vector<TextCase>& cases) {
    for (const TextCase& c : cases) {
        SCOPED_TRACE(describe(c.value));
        EXPECT_EQ(Conversion::toText(c.value), c.text);
    }
}

template <class Conversion>
void expectReads(const std::vector<ReadCase>& cases) {
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(sameVariant(Conversion::fromText(c.text), c.value));
    }
}

using TextTableConv = Tavo::TextExpressions::default_conv<const char*>;
using PanConv = Tavo::TextExpressions::pan_text_conv;
using GainConv = kz16_default_text_conv<1, Units::dB, 0, 0>;
using LevelConv = kz16_default_text_conv<2, Units::dB, 2, 0>;
using FaderConv = kz16_default_text_conv<2, Units::none, 2, 0>;
using TimeConv = kz16_default_text_conv<0, Units::ms, 0, 0>;
using SpeedConv = kz16_default_text_conv<2, Units::Hz, 0, 2>;

TEST(TextTableConversion, PassesTextsThrough) {
    // Only string values pass through; a float or an invalid value writes as empty text.
    expectTexts<TextTableConv>({{S("On"), "On"}, {S(""), ""}, {F(1), ""}, {Invalid(), ""}});
    // Reading keeps texts of up to 1023 characters; one more makes the result invalid, as the last
    // read case shows.
    const std::string longest(1023, 'x');
    expectReads<TextTableConv>({{"On", S("On")},
                                {"unknown", S("unknown")},
                                {"", S("")},
                                {longest, S(longest.c_str())},
                                {longest + "x", Invalid()}});
}

TEST(PanConversion, WritesSideAndDistance) {
    // Negative values write L and their magnitude, positive ones R, zero C. Int and unsigned
    // values are written as positions, while a float 5 or the string R5 writes C; INT_MIN writes
    // 2147483648, and the unsigned 4000000000 keeps its full value.
    expectTexts<PanConv>({{I(-63), "L63"},
                          {I(0), "C"},
                          {I(5), "R5"},
                          {U(7), "R7"},
                          {F(5), "C"},
                          {S("R5"), "C"},
                          {I(INT_MIN), "L2147483648"},
                          {I(INT_MAX), "R2147483647"},
                          {U(4000000000u), "R4000000000"}});
}

TEST(PanConversion, ReadsSideAndDistanceWithinInt) {
    // The text must start with an uppercase L or R, or be the lone C; spaces after the letter and
    // trailing characters are ignored. The number after the letter must fit an int with its own
    // sign, and the side then multiplies it: L-5 gives 5 and R-2147483648 gives INT_MIN, while
    // L2147483648 and L-2147483648 are both invalid.
    expectReads<PanConv>({{"L63", I(-63)},
                          {"C", I(0)},
                          {"R10", I(10)},
                          {"R 5", I(5)},
                          {"R5x", I(5)},
                          {"R+5", I(5)},
                          {"L-5", I(5)},
                          {"R-2147483648", I(INT_MIN)},
                          {"L2147483647", I(-INT_MAX)},
                          {"L2147483648", Invalid()},
                          {"L-2147483648", Invalid()},
                          {"R99999999999999999999", Invalid()},
                          {"c", Invalid()},
                          {"L", Invalid()},
                          {"X5", Invalid()},
                          {"Rx", Invalid()},
                          {"R+-5", Invalid()},
                          {" C", Invalid()},
                          {"", Invalid()}});
}

// GainConv writes one decimal, LevelConv and FaderConv two, and TimeConv none, matching each
// alias's first template argument. Only LevelConv and FaderConv write minus infinity, without a
// unit. A string given to GainConv writes as 0.0dB rather than as empty text.
TEST(DefaultConversion, WritesDecimalsUnitAndMinusInfinity) {
    expectTexts<GainConv>({{F(-18), "-18.0dB"}, {I(3), "3.0dB"}, {S("x"), "0.0dB"}});
    expectTexts<LevelConv>({{F(-inf), minusInfinity}, {F(-96), "-96.00dB"}, {F(6), "6.00dB"}});
    expectTexts<FaderConv>({{F(-inf), minusInfinity}, {F(-46.66f), "-46.66"}});
    expectTexts<TimeConv>({{I(120), "120ms"}});
    expectTexts<SpeedConv>({{F(2.69f), "2.69Hz"}, {F(39.7f), "39.70Hz"}});
}

TEST(DefaultConversion, ReadsNumbersUnitsAndInfinities) {
    // The unit is optional and must follow the number directly in exact case; a leading space is
    // skipped. GainConv does not take minus infinity, unlike LevelConv below.
    expectReads<GainConv>({{"3.5dB", F(3.5f)},
                           {"3.5", F(3.5f)},
                           {" 3.5", F(3.5f)},
                           {"-18.0dB", F(-18)},
                           {"3.5 dB", Invalid()},
                           {"3.5db", Invalid()},
                           {"-inf", Invalid()}});
    // LevelConv takes several whole spellings of minus infinity, in lower or upper case, but no
    // positive spelling.
    expectReads<LevelConv>({{"-inf", F(-inf)},
                            {"-INF", F(-inf)},
                            {"-oo", F(-inf)},
                            {minusInfinity, F(-inf)},
                            {"-infinity", F(-inf)},
                            {"-Inf", F(-16777216.0f)},
                            {"inf", Invalid()},
                            {"\xE2\x88\x9E", Invalid()},
                            {"-96.00dB", F(-96)}});
    // A trailing s multiplies by 1000, and ms or no unit leaves milliseconds; an exponent such as
    // 1e3 is read as part of the number.
    expectReads<TimeConv>({{"2s", F(2000)},
                           {"2ms", F(2)},
                           {"2", F(2)},
                           {"1e3", F(1000)},
                           {"2 s", Invalid()},
                           {"2S", Invalid()}});
    // SpeedConv takes the k prefix, so 0.01k reads as 10; the case of the unit still matters.
    expectReads<SpeedConv>({{"2.5Hz", F(2.5f)}, {"0.01k", F(10)}, {"2.5hz", Invalid()}});
}

TEST(FrequencyConversion, SwitchesUnitAndDecimalsByDecade) {
    // Decimals drop as the value grows: two below 10, one below 100, none below 1000. From 1000 up
    // the value is written in kilohertz and the same rule applies to the scaled value, so 1060
    // becomes 1.06kHz and 10000 becomes 10.0kHz. Non-numeric values write empty text.
    expectTexts<freq_text_conv>({{F(16), "16.0Hz"},
                                 {F(5), "5.00Hz"},
                                 {F(106), "106Hz"},
                                 {F(1060), "1.06kHz"},
                                 {F(9500), "9.50kHz"},
                                 {F(10000), "10.0kHz"},
                                 {F(20000), "20.0kHz"},
                                 {I(250), "250Hz"},
                                 {S("x"), ""},
                                 {Invalid(), ""}});
    expectReads<freq_text_conv>({{"1k", F(1000)},
                                 {"1kHz", F(1000)},
                                 {"500Hz", F(500)},
                                 {"500", F(500)},
                                 {"1.5 kHz", Invalid()},
                                 {"1K", Invalid()},
                                 {"1khz", Invalid()}});
}

TEST(RatioConversion, RoundTripsInfinity) {
    // Ratios append " : 1" and drop decimals by decade like frequencies, 4 giving 4.00 and 150
    // giving 150; infinity writes as INF.
    expectTexts<ratio_text_conv>({{F(inf), "INF : 1"},
                                  {F(4), "4.00 : 1"},
                                  {F(45), "45.0 : 1"},
                                  {F(150), "150 : 1"},
                                  {F(1.05f), "1.05 : 1"}});
    // Infinity is read in several spellings, with or without the suffix; the suffix must be
    // exactly " : 1" with its spaces, and minus infinity is refused.
    expectReads<ratio_text_conv>({{"oo", F(inf)},
                                  {"INF", F(inf)},
                                  {"\xE2\x88\x9E", F(inf)},
                                  {"INF : 1", F(inf)},
                                  {"oo : 1", F(inf)},
                                  {"4 : 1", F(4)},
                                  {"4", F(4)},
                                  {"4.00 : 1", F(4)},
                                  {"4:1", Invalid()},
                                  {" : 1", Invalid()},
                                  {"-inf", Invalid()}});
}

TEST(TimeConversions, WriteTheirOwnPrecisionAndReadTimes) {
    // Each time conversion has its own precision: compressor attack uses three decimals for 0.092
    // and two for 11.08, ducker attack three for 9.5 and two for 80, hold two for 0.02 and one for
    // 10.8, and decay one decimal in ms up to 999 before switching to seconds at 1000.
    expectTexts<comp_attack_text_conv>({{F(0.092f), "0.092ms"}, {F(11.08f), "11.08ms"}});
    expectTexts<ducker_attack_text_conv>({{F(9.5f), "9.500ms"}, {F(80), "80.00ms"}});
    expectTexts<ducker_hold_text_conv>({{F(0.02f), "0.02ms"}, {F(10.8f), "10.8ms"}});
    expectTexts<ducker_decay_text_conv>(
        {{F(999), "999.0ms"}, {F(1000), "1.0s"}, {F(50000), "50.0s"}, {F(1.3f), "1.3ms"}});
    // Reading follows the same rules for every time conversion: bare numbers are milliseconds, s
    // scales by 1000, and a space before the unit is refused.
    expectReads<comp_attack_text_conv>({{"0.5", F(0.5f)}, {"1s", F(1000)}, {"1 ms", Invalid()}});
    expectReads<ducker_attack_text_conv>({{"80ms", F(80)}});
    expectReads<ducker_hold_text_conv>({{"1.96s", F(1960)}});
    expectReads<ducker_decay_text_conv>({{"1.5s", F(1500)}, {"999.0ms", F(999)}});
}

TEST(LowPassConversions, WriteKilohertzAndReadHertz) {
    // The reverb low-pass value is held in kilohertz: it writes as kHz, and a bare number or Hz
    // text is divided by 1000, so 1200 reads as 1.2, unlike freq_text_conv, where 500 stays 500.
    expectTexts<reverb_lpf_freq_text_conv>({{F(1.2f), "1.2kHz"}, {F(0), "0.0kHz"}});
    expectReads<reverb_lpf_freq_text_conv>(
        {{"1.2k", F(1.2f)}, {"1.2kHz", F(1.2f)}, {"1200", F(1.2f)}, {"1200Hz", F(1.2f)}});
    // The cutoff writes its infinite value as Thru and reads Thru spellings in any case, or oo; a
    // trailing space is not accepted.
    expectTexts<vt_lpf_cut_off_text_conv>({{F(inf), "Thru"}, {F(18), "18.0kHz"}});
    expectReads<vt_lpf_cut_off_text_conv>({{"Thru", F(inf)},
                                           {"Through", F(inf)},
                                           {"THRU", F(inf)},
                                           {"oo", F(inf)},
                                           {"1.2k", F(1.2f)},
                                           {"1200", F(1.2f)},
                                           {"Thru ", Invalid()}});
}

TEST(DelayConversions, ScaleTheirUnits) {
    // The delay time counts tenths of a millisecond: 1 writes as 0.1ms, 13000 as 1300.0ms, and
    // 1.5s reads as 15000. Output delay counts steps of 0.02 ms, so 50000 writes as 1000.00ms and
    // 20ms reads as 1000; the frame delay counts hundredths of a frame. Reads give floats even
    // though these tables hold Int values.
    expectTexts<delay_time_text_conv>(
        {{I(1), "0.1ms"}, {I(13000), "1300.0ms"}, {S("1"), ""}, {Invalid(), ""}});
    expectReads<delay_time_text_conv>({{"1.5s", F(15000)}, {"12.3", F(123)}, {"x", Invalid()}});
    expectTexts<output_delay_time_text_conv>(
        {{I(50000), "1000.00ms"}, {I(1), "0.02ms"}, {S(""), ""}});
    expectReads<output_delay_time_text_conv>({{"20ms", F(1000)}, {"1s", F(50000)}});
    expectTexts<output_delay_frame_text_conv>({{I(12000), "120.00frame"}, {Invalid(), ""}});
    expectReads<output_delay_frame_text_conv>(
        {{"1.5frame", F(150)}, {"1.5", F(150)}, {"1.5 frame", Invalid()}});
}

// Every parser is given hostile input; none throws and each answers with its own kind.
TEST(TextConversions, OddInputNeverThrows) {
    using Parse = VVariant (*)(const std::string&);
    // Each conversion's static fromText as a plain function pointer, so one loop covers every
    // parser.
    const std::vector<Parse> parsers = {
        TextTableConv::fromText,
        PanConv::fromText,
        GainConv::fromText,
        LevelConv::fromText,
        TimeConv::fromText,
        SpeedConv::fromText,
        freq_text_conv::fromText,
        ratio_text_conv::fromText,
        comp_attack_text_conv::fromText,
        ducker_attack_text_conv::fromText,
        ducker_hold_text_conv::fromText,
        ducker_decay_text_conv::fromText,
        reverb_lpf_freq_text_conv::fromText,
        vt_lpf_cut_off_text_conv::fromText,
        delay_time_text_conv::fromText,
        output_delay_time_text_conv::fromText,
        output_delay_frame_text_conv::fromText,
    };
    // The inputs include empty text, 100000 digits, an embedded NUL before a unit letter, bracket
    // and backslash characters after a number, bytes outside ASCII, an overlong pan value, a
    // hexadecimal float far beyond the float range, and a lone sign, point or exponent.
    const std::vector<std::string> texts = {
        "",
        std::string(100000, '9'),
        std::string("1\0k", 3),
        "1(",
        "1[",
        "1\\",
        "1k(",
        "\xFF\xFE",
        "L\xFF",
        "R99999999999999999999999",
        "0x1p99999",
        "-",
        ".",
        "e5",
        "1e",
    };
    for (Parse parse : parsers) {
        for (const std::string& text : texts) {
            // The check on the result runs inside the no-throw block, so a parser that throws is
            // reported and its result is never read.
            EXPECT_NO_THROW({
                const VVariant value = parse(text);
                EXPECT_TRUE(value.type() == VVariant::Float || value.type() == VVariant::Int ||
                            value.type() == VVariant::String || !value.isValid());
            });
        }
    }
}

} // namespace
