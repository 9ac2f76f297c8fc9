#pragma once

#include "Tavo/VVariant.h"

#include <string>

// Text conversions of the general parameter kinds. Each is a stateless policy with
// static toText / fromText; neither throws, and a text that cannot be read gives an
// Invalid VVariant. Callable from any thread.
namespace Tavo::TextExpressions {

template <class Entry>
struct default_conv;

// Text tables: the entry's own text.
template <>
struct default_conv<const char*> {
    // A String gives its text; any other kind the empty text.
    static std::string toText(const VVariant& value);
    // A String holding the text as typed (not checked against any table); Invalid when
    // VVariant cannot hold it (longer than 1023 characters).
    static VVariant fromText(const std::string& text);
};

// Pan positions: "C" for 0, "L<n>" left of centre, "R<n>" right of it.
struct pan_text_conv {
    // Int and UInt values (any of their 32-bit range); any other kind counts as 0.
    static std::string toText(const VVariant& value);
    // "C" gives Int 0; "L" or "R" followed by a decimal integer (leading blanks and a sign
    // allowed, trailing characters ignored) gives Int minus or plus it; a result outside
    // the int range, and any other text, gives Invalid.
    static VVariant fromText(const std::string& text);
};

} // namespace Tavo::TextExpressions
