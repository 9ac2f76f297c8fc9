#pragma once

#include <string_view>

namespace Tavo {

// A text carried as a template argument, one character code per argument:
// type_string<100, 66> is "dB"; the empty pack is the empty text.
template <char... Chars>
struct type_string {
    static constexpr char c_str[] = {Chars..., '\0'};
    static constexpr std::string_view view{c_str, sizeof...(Chars)};
};

} // namespace Tavo
