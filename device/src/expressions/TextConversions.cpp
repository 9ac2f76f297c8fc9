/*
 * Implements the KZ16 text conversion policies on top of the ValueText toolkit. Each toText reads
 * the value as a number, picks decimals from its magnitude and calls formatFixed. Non-numeric
 * kinds print as 0, or as empty text for the frequency and delay policies. Each fromText checks
 * infinity spellings first where the scale has an infinite end, then parses a number with a unit.
 * Some policies store scaled units: echo delay in tenths of a ms, output delay in steps of 0.02
 * ms, frames in hundredths, and LPF cutoffs in kHz; in each case fromText applies the inverse
 * factor.
 */
#include "KZ16/TextConversions.h"

#include "Tavo/ValueText.h"

#include <limits>
#include <optional>

namespace KZ16 {

using namespace Tavo::TextExpressions;

namespace {

constexpr float infinity = std::numeric_limits<float>::infinity();
constexpr std::string_view ratioUnit = " : 1";

// The value as a number, or none when it is not Int, UInt or Float.
std::optional<double> numberOf(const VVariant& value) {
    bool ok = false;
    const float number = value.toFloat(&ok);
    return ok ? std::optional<double>(number) : std::nullopt;
}

// The number a non-numeric value prints as.
double numberOrZero(const VVariant& value) {
    return numberOf(value).value_or(0.0);
}

// A Float result scaled by `factor`; Invalid stays Invalid.
VVariant scaled(const VVariant& parsed, float factor) {
    // Turns typed units into stored ones; for example, "2.5ms" times 10 gives 25 for the echo
    // delay.
    return parsed.type() == VVariant::Float ? VVariant(parsed.toFloat() * factor) : parsed;
}

std::string attackText(const VVariant& value) {
    const double x = numberOrZero(value);
    // Below 10 ms three decimals, otherwise two: 5 gives "5.000ms", and 12.5 gives "12.50ms".
    return formatFixed(x, x < 10 ? 3 : 2, "ms");
}

std::string kiloHertzText(const VVariant& value) {
    return formatFixed(numberOrZero(value), 1, "kHz");
}

// A typed frequency in Hz (or kHz with the prefix k), returned in kHz.
VVariant kiloHertzFromText(const std::string& text) {
    const VVariant hertz = parseNumberWithUnit(text, "Hz", 2);
    // "8kHz" gives 8000 Hz, which is returned as 8.
    return hertz.type() == VVariant::Float ? VVariant(hertz.toFloat() / 1000.0f) : hertz;
}

} // namespace

namespace detail {

std::string defaultToText(const VVariant& value, int decimals, std::string_view unit,
                          bool negativeInfinity) {
    const double x = numberOrZero(value);
    // With negativeInfinity set, -infinity gets its own fixed text instead of going through
    // formatFixed.
    if (negativeInfinity && x == -infinity) {
        return "-\xE2\x88\x9E";
    }
    return formatFixed(x, decimals, unit);
}

VVariant defaultFromText(const std::string& text, std::string_view unit, int prefixMode,
                         bool negativeInfinity) {
    if (negativeInfinity) {
        // The positive set is empty, so only negative spellings give a result; anything else falls
        // through to number parsing.
        VVariant infinite = parseInfinityText(text, 0, InfinitySpelling::Common);
        if (infinite.isValid()) {
            return infinite;
        }
    }
    // Only "ms" goes through parseTimeText, so "1s" reads as 1000 here, while other units accept
    // just the unit or nothing.
    if (unit == "ms") {
        return parseTimeText(text);
    }
    return parseNumberWithUnit(text, std::string(unit), prefixMode);
}

} // namespace detail

std::string freq_text_conv::toText(const VVariant& value) {
    const std::optional<double> number = numberOf(value);
    if (!number) {
        return {};
    }
    const double x = *number;
    // 12000 gives "12.0kHz", 1500 gives "1.50kHz", and below 1000 the value stays in Hz with 0, 1
    // or 2 decimals; for example, 31.5 gets one decimal.
    if (x >= 10000) {
        return formatFixed(x / 1000.0, 1, "kHz");
    }
    if (x >= 1000) {
        return formatFixed(x / 1000.0, 2, "kHz");
    }
    return formatFixed(x, x >= 100 ? 0 : x >= 10 ? 1 : 2, "Hz");
}

VVariant freq_text_conv::fromText(const std::string& text) {
    return parseNumberWithUnit(text, "Hz", 2);
}

std::string ratio_text_conv::toText(const VVariant& value) {
    const double x = numberOrZero(value);
    if (x == infinity) {
        return "INF : 1";
    }
    // 4 gets two decimals ("4.00 : 1"), 20 gets one, and 100 or more gets none.
    return formatFixed(x, x < 10 ? 2 : x < 100 ? 1 : 0, ratioUnit);
}

VVariant ratio_text_conv::fromText(const std::string& text) {
    VVariant infinite = parseInfinityText(text, InfinitySpelling::Common, 0);
    if (infinite.isValid()) {
        return infinite;
    }
    // An infinity written as toText writes it, "INF : 1".
    if (text.size() > ratioUnit.size() && text.ends_with(ratioUnit)) {
        infinite = parseInfinityText(text.substr(0, text.size() - ratioUnit.size()),
                                     InfinitySpelling::Common, 0);
        if (infinite.isValid()) {
            return infinite;
        }
    }
    // Prefix mode 0 accepts no "k", so "4" and "4 : 1" both give 4.
    return parseNumberWithUnit(text, std::string(ratioUnit), 0);
}

std::string comp_attack_text_conv::toText(const VVariant& value) {
    return attackText(value);
}

VVariant comp_attack_text_conv::fromText(const std::string& text) {
    return parseTimeText(text);
}

std::string ducker_attack_text_conv::toText(const VVariant& value) {
    return attackText(value);
}

VVariant ducker_attack_text_conv::fromText(const std::string& text) {
    return parseTimeText(text);
}

std::string ducker_hold_text_conv::toText(const VVariant& value) {
    const double x = numberOrZero(value);
    // Below 10 ms two decimals, otherwise one.
    return formatFixed(x, x < 10 ? 2 : 1, "ms");
}

VVariant ducker_hold_text_conv::fromText(const std::string& text) {
    return parseTimeText(text);
}

std::string ducker_decay_text_conv::toText(const VVariant& value) {
    const double x = numberOrZero(value);
    // 1500 gives "1.5s", and 250 gives "250.0ms".
    return x >= 1000 ? formatFixed(x / 1000.0, 1, "s") : formatFixed(x, 1, "ms");
}

VVariant ducker_decay_text_conv::fromText(const std::string& text) {
    return parseTimeText(text);
}

std::string reverb_lpf_freq_text_conv::toText(const VVariant& value) {
    return kiloHertzText(value);
}

VVariant reverb_lpf_freq_text_conv::fromText(const std::string& text) {
    return kiloHertzFromText(text);
}

std::string vt_lpf_cut_off_text_conv::toText(const VVariant& value) {
    if (numberOrZero(value) == infinity) {
        return "Thru";
    }
    return kiloHertzText(value);
}

VVariant vt_lpf_cut_off_text_conv::fromText(const std::string& text) {
    VVariant infinite =
        parseInfinityText(text, InfinitySpelling::Common | InfinitySpelling::Through, 0);
    if (infinite.isValid()) {
        return infinite;
    }
    return kiloHertzFromText(text);
}

std::string delay_time_text_conv::toText(const VVariant& value) {
    const std::optional<double> number = numberOf(value);
    // A stored 125 shows as "12.5ms".
    return number ? formatFixed(*number / 10.0, 1, "ms") : std::string();
}

VVariant delay_time_text_conv::fromText(const std::string& text) {
    // "12.5ms" gives 125, and "1s" gives 10000.
    return scaled(parseTimeText(text), 10.0f);
}

std::string output_delay_time_text_conv::toText(const VVariant& value) {
    bool ok = false;
    const float x = value.toFloat(&ok);
    // A stored 50 gives 50 * 2 / 100, shown as "1.00ms".
    return ok ? formatFixed((x * 2.0f) / 100.0f, 2, "ms") : std::string();
}

VVariant output_delay_time_text_conv::fromText(const std::string& text) {
    // The inverse of the 0.02 ms step: "1ms" gives 50.
    return scaled(parseTimeText(text), 50.0f);
}

std::string output_delay_frame_text_conv::toText(const VVariant& value) {
    bool ok = false;
    const float x = value.toFloat(&ok);
    // A stored 150 shows as "1.50frame".
    return ok ? formatFixed(x / 100.0f, 2, "frame") : std::string();
}

VVariant output_delay_frame_text_conv::fromText(const std::string& text) {
    // "1.5frame" gives 150; prefix mode 0, so no "k" prefix.
    return scaled(parseNumberWithUnit(text, "frame", 0), 100.0f);
}

} // namespace KZ16
