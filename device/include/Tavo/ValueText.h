#pragma once

#include "Tavo/VVariant.h"

#include <string>
#include <string_view>

// The toolkit shared by the value text conversions: a number scanner with a clamp, a
// unit-suffix matcher, time and infinity parsers, and fixed-point formatting. Texts are
// UTF-8. Numbers are read and written with a '.' decimal point whatever the process
// locale. Nothing here throws; every parser gives a Float or an Invalid VVariant.
// Stateless, callable from any thread.
namespace Tavo::TextExpressions {

// What scanNumber found: the number and the text after it. Not ok: value 0, rest empty.
struct ScanResult {
    float value = 0.0f;
    std::string rest;
    bool ok = false;
};

// The largest magnitude a scanned number keeps (2^24); larger ones are clamped to it.
inline constexpr double scanLimit = 16777216.0;

// Spellings of infinity, selected by bit masks; the negative set carries a leading '-'.
namespace InfinitySpelling {
inline constexpr int Oo = 0x1;         // "oo" "OO"
inline constexpr int Infinity = 0x2;   // "infinity" "INFINITY"
inline constexpr int Inf = 0x4;        // "inf" "INF"
inline constexpr int Symbol = 0x8;     // "∞"
inline constexpr int Through = 0x1000; // "Thru" "thru" "THRU" "Through" "through" "THROUGH"
inline constexpr int Common = Oo | Infinity | Inf | Symbol;
} // namespace InfinitySpelling

// The longest leading number as strtod reads it in the "C" locale (leading white space,
// sign, exponent, hexadecimal forms, NaN), clamped to +-scanLimit. Not ok for a text that
// contains "inf" or "INF", for no number at the start, and for a range error.
ScanResult scanNumber(const std::string& text);

// Whether `rest` is empty, prefix, prefix + unit or unit (case-sensitive). The pattern is
// a std::regex built from the plain texts, so neither may hold regex syntax; each thread
// compiles each pattern once.
bool matchUnitSuffix(const std::string& rest, const std::string& unit, const std::string& prefix);

// A number followed by nothing or `unit`. Prefix mode 2 also accepts the prefix "k", alone
// or before the unit, and multiplies by 1000; any other mode accepts no prefix.
VVariant parseNumberWithUnit(const std::string& text, const std::string& unit, int prefixMode);

// A time in milliseconds: a number followed by nothing, "ms", or "s" (times 1000).
VVariant parseTimeText(const std::string& text);

// +infinity when the whole text is a spelling of the positive set, -infinity when it is one
// of the negative set, otherwise Invalid. Blanks are not removed.
VVariant parseInfinityText(const std::string& text, int positiveSet, int negativeSet);

// `value` in fixed-point notation with `decimals` digits after the '.', then `unit`.
std::string formatFixed(double value, int decimals, std::string_view unit = {});

} // namespace Tavo::TextExpressions
