/*
 * Reads numbers with optional unit suffixes, time values and spelled-out infinities from text, and
 * writes fixed-point numbers followed by a unit. scanNumber is the shared first step: it reads a
 * leading number in the C locale and hands back the unread rest. matchUnitSuffix then checks that
 * rest against a regex cached per thread. Results are VVariant floats, or an empty VVariant when
 * the text is refused.
 */
#include "Tavo/ValueText.h"

#include "CLocale.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <regex>
#include <string>
#include <system_error>
#include <unordered_map>
#include <utility>

namespace Tavo::TextExpressions {

namespace {

// One accepted spelling and the InfinitySpelling bit that enables it.
struct Spelling {
    int bit;
    std::string_view text;
};

constexpr std::array<Spelling, 13> positiveSpellings{{
    {InfinitySpelling::Oo, "oo"},
    {InfinitySpelling::Oo, "OO"},
    {InfinitySpelling::Infinity, "infinity"},
    {InfinitySpelling::Infinity, "INFINITY"},
    {InfinitySpelling::Inf, "inf"},
    {InfinitySpelling::Inf, "INF"},
    {InfinitySpelling::Symbol, "\xE2\x88\x9E"},
    {InfinitySpelling::Through, "Thru"},
    {InfinitySpelling::Through, "thru"},
    {InfinitySpelling::Through, "THRU"},
    {InfinitySpelling::Through, "Through"},
    {InfinitySpelling::Through, "through"},
    {InfinitySpelling::Through, "THROUGH"},
}};

constexpr std::array<Spelling, 7> negativeSpellings{{
    {InfinitySpelling::Oo, "-oo"},
    {InfinitySpelling::Oo, "-OO"},
    {InfinitySpelling::Infinity, "-infinity"},
    {InfinitySpelling::Infinity, "-INFINITY"},
    {InfinitySpelling::Inf, "-inf"},
    {InfinitySpelling::Inf, "-INF"},
    {InfinitySpelling::Symbol, "-\xE2\x88\x9E"},
}};

// True when text equals a spelling whose bit is set in the caller's mask. Matching is exact, so a
// case variant counts only when it is listed.
template <std::size_t N>
bool isSpelledIn(const std::array<Spelling, N>& spellings, int set, std::string_view text) {
    for (const Spelling& spelling : spellings) {
        if ((set & spelling.bit) != 0 && spelling.text == text) {
            return true;
        }
    }
    return false;
}

} // namespace

ScanResult scanNumber(const std::string& text) {
    // strtod would read these as infinity; they are never numbers here.
    if ((text.size() >= 3 && text.find("inf") != std::string::npos) ||
        text.find("INF") != std::string::npos) {
        return {};
    }
    const locale_t locale = cLocale();
    if (!locale) {
        return {};
    }
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    // errno is cleared just before the call so that ERANGE comes from this call only. An
    // overflowing or underflowing number is refused, not clamped.
    const double parsed = strtod_l(begin, &end, locale);
    if (end == begin || errno == ERANGE) {
        return {};
    }
    // Finite values beyond scanLimit are clamped to it, while a NaN is kept as it is.
    const double clamped = std::isnan(parsed) ? parsed : std::clamp(parsed, -scanLimit, scanLimit);
    // rest is whatever strtod_l left unread; for 2.5kHz the value is 2.5 and rest is kHz.
    return {static_cast<float>(clamped), text.substr(static_cast<std::size_t>(end - begin)), true};
}

bool matchUnitSuffix(const std::string& rest, const std::string& unit, const std::string& prefix) {
    // Compiled once per thread and pattern: the units are the program's own few texts. A
    // pattern that does not compile is kept as none.
    thread_local std::unordered_map<std::string, std::optional<std::regex>> compiled;
    // prefix and unit enter the pattern unescaped. With unit Hz and prefix k, the rest may be
    // empty, k, kHz or Hz; with an empty prefix, only an empty rest or Hz matches.
    const std::string text = "^(" + prefix + "|" + prefix + unit + "|" + unit + ")?$";
    auto found = compiled.find(text);
    if (found == compiled.end()) {
        std::optional<std::regex> pattern;
        try {
            pattern.emplace(text, std::regex::ECMAScript);
        } catch (const std::exception&) {
        }
        found = compiled.emplace(text, std::move(pattern)).first;
    }
    try {
        // A pattern that failed to compile, or a match that throws, gives false.
        return found->second && std::regex_match(rest, *found->second);
    } catch (const std::exception&) {
        return false;
    }
}

VVariant parseNumberWithUnit(const std::string& text, const std::string& unit, int prefixMode) {
    const ScanResult scan = scanNumber(text);
    if (!scan.ok) {
        return {};
    }
    // Mode 2 allows a k prefix worth a factor of 1000; every other mode allows only the bare unit
    // or nothing. For example, 2.5kHz with unit Hz gives 2500.
    if (prefixMode == 2) {
        if (!matchUnitSuffix(scan.rest, unit, "k")) {
            return {};
        }
        // Any k in the accepted rest means the prefix was used.
        const bool kilo = scan.rest.find('k') != std::string::npos;
        return VVariant(kilo ? scan.value * 1000.0f : scan.value);
    }
    if (!matchUnitSuffix(scan.rest, unit, "")) {
        return {};
    }
    return VVariant(scan.value);
}

VVariant parseTimeText(const std::string& text) {
    const ScanResult scan = scanNumber(text);
    if (!scan.ok) {
        return {};
    }
    // Time comes out in milliseconds: 1.5s gives 1500, while 1.5ms or a bare 1.5 gives 1.5.
    if (scan.rest == "s") {
        return VVariant(scan.value * 1000.0f);
    }
    if (matchUnitSuffix(scan.rest, "ms", "")) {
        return VVariant(scan.value);
    }
    return {};
}

// positiveSet and negativeSet are masks of InfinitySpelling bits that choose which spellings
// count. A text not chosen gives an empty variant.
VVariant parseInfinityText(const std::string& text, int positiveSet, int negativeSet) {
    if (isSpelledIn(positiveSpellings, positiveSet, text)) {
        return VVariant(std::numeric_limits<float>::infinity());
    }
    if (isSpelledIn(negativeSpellings, negativeSet, text)) {
        return VVariant(-std::numeric_limits<float>::infinity());
    }
    return {};
}

std::string formatFixed(double value, int decimals, std::string_view unit) {
    // Room for the fixed-point form of any double with a few decimals.
    std::array<char, 400> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed, decimals);
    // A conversion error yields 0 followed by the unit. For example, value 2.5 with 1 decimal and
    // unit dB gives 2.5dB.
    std::string text = error == std::errc{} ? std::string(buffer.data(), end) : std::string("0");
    text += unit;
    return text;
}

} // namespace Tavo::TextExpressions
