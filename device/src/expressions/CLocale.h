#pragma once

#include <locale.h>

namespace Tavo::TextExpressions {

// The "C" locale for the *_l conversions, created once and kept until exit; null only
// if the C library could not create it.
locale_t cLocale();

} // namespace Tavo::TextExpressions
