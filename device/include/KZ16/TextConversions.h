#pragma once

#include "Tavo/TypeString.h"
#include "Tavo/VVariant.h"

#include <string>
#include <string_view>

// Text conversions of the KZ16 parameters. Each is a stateless policy with static
// toText / fromText. Numbers are written in fixed-point notation with a '.' and the unit
// right after them; fromText gives a Float in the unit of the value (or Invalid for a text
// that cannot be read) and does not snap to any table. Nothing throws; callable from any
// thread.
namespace KZ16 {

namespace detail {
std::string defaultToText(const VVariant& value, int decimals, std::string_view unit,
                          bool negativeInfinity);
VVariant defaultFromText(const std::string& text, std::string_view unit, int prefixMode,
                         bool negativeInfinity);
} // namespace detail

// The general numeric conversion. Decimals 0, 1 or 2; Unit a Tavo::type_string;
// InfinityMode 2 when the table may hold -infinity (written and read as "-∞", and the
// other negative spellings of infinity are read too), else 0; PrefixMode 2 to accept the
// prefix "k" (times 1000) when parsing, else 0. A unit of "ms" reads times ("2s" is 2000).
// A value that is not a number prints as 0.
template <int Decimals, class Unit, int InfinityMode, int PrefixMode>
struct kz16_default_text_conv {
    static_assert(Decimals >= 0 && Decimals <= 2, "0, 1 or 2 decimals");
    static_assert(InfinityMode == 0 || InfinityMode == 2, "infinity mode 0 or 2");
    static_assert(PrefixMode == 0 || PrefixMode == 2, "prefix mode 0 or 2");

    static std::string toText(const VVariant& value) {
        return detail::defaultToText(value, Decimals, Unit::view, InfinityMode == 2);
    }
    static VVariant fromText(const std::string& text) {
        return detail::defaultFromText(text, Unit::view, PrefixMode, InfinityMode == 2);
    }
};

// Frequencies in Hz: "16.0Hz", "106Hz", "1.06kHz", "20.0kHz"; reads "1k", "1kHz", "500Hz".
// A value that is not a number gives the empty text.
struct freq_text_conv {
    static std::string toText(const VVariant& value);
    static VVariant fromText(const std::string& text);
};

// Ratios: "4.00 : 1", "45.0 : 1", "150 : 1", "INF : 1" for +infinity. Reads the number with
// or without " : 1", and the spellings of infinity (also followed by " : 1").
struct ratio_text_conv {
    static std::string toText(const VVariant& value);
    static VVariant fromText(const std::string& text);
};

// Attack times in ms: three decimals below 10 ms, two from 10 ms on.
struct comp_attack_text_conv {
    static std::string toText(const VVariant& value);
    static VVariant fromText(const std::string& text);
};

// Ducker attack times in ms, as comp_attack_text_conv.
struct ducker_attack_text_conv {
    static std::string toText(const VVariant& value);
    static VVariant fromText(const std::string& text);
};

// Hold times in ms: two decimals below 10 ms, one from 10 ms on.
struct ducker_hold_text_conv {
    static std::string toText(const VVariant& value);
    static VVariant fromText(const std::string& text);
};

// Decay times in ms, written in seconds from 1000 ms on: "999.0ms", "1.0s".
struct ducker_decay_text_conv {
    static std::string toText(const VVariant& value);
    static VVariant fromText(const std::string& text);
};

// Low-pass frequencies held in kHz: "1.2kHz"; the typed number is in Hz unless it carries
// the prefix k ("1200" and "1.2k" both give 1.2).
struct reverb_lpf_freq_text_conv {
    static std::string toText(const VVariant& value);
    static VVariant fromText(const std::string& text);
};

// Radio voice cut-off in kHz, as reverb_lpf_freq_text_conv, with +infinity written "Thru"
// and read from every positive spelling of infinity, the "through" family included.
struct vt_lpf_cut_off_text_conv {
    static std::string toText(const VVariant& value);
    static VVariant fromText(const std::string& text);
};

// Delay times held in units of 0.1 ms, written in ms with one decimal.
// A value that is not a number gives the empty text.
struct delay_time_text_conv {
    static std::string toText(const VVariant& value);
    static VVariant fromText(const std::string& text);
};

// Output delay held in units of 1/50 ms, written in ms with two decimals.
// A value that is not a number gives the empty text.
struct output_delay_time_text_conv {
    static std::string toText(const VVariant& value);
    static VVariant fromText(const std::string& text);
};

// Output delay held in units of 1/100 frame, written in frames with two decimals.
// A value that is not a number gives the empty text.
struct output_delay_frame_text_conv {
    static std::string toText(const VVariant& value);
    static VVariant fromText(const std::string& text);
};

} // namespace KZ16
