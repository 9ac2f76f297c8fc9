#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace FILECACHE {

// A counted text: u32 length n = text length + 1, the text, one zero byte.
std::vector<std::uint8_t> countedText(const std::string& text);

// The text of a counted text of size bytes: empty when it is shorter than 4 bytes, n is 0
// or n exceeds size - 4; else the text up to its first zero within the first n - 1 bytes.
std::string readCountedText(const std::uint8_t* data, std::uint64_t size);

} // namespace FILECACHE
