/*
 * Writes and reads a counted text: a 4-byte count n (text length plus one), the text, then one
 * zero byte.
 */
#include "CountedText.h"

#include "FILECACHE/BinaryAccessor.h"

#include <algorithm>

namespace FILECACHE {

std::vector<std::uint8_t> countedText(const std::string& text) {
    // Five extra bytes hold the count and the final zero left by zero-initialisation; "ab" gives 7
    // bytes with n = 3.
    std::vector<std::uint8_t> bytes(text.size() + 5, 0);
    BinaryAccessor::writeUInt(bytes.data(), 4, static_cast<std::uint32_t>(text.size() + 1), true);
    std::copy(text.begin(), text.end(), bytes.begin() + 4);
    return bytes;
}

std::string readCountedText(const std::uint8_t* data, std::uint64_t size) {
    if (!data || size < 4)
        return {};
    const std::uint32_t n = BinaryAccessor::readUInt(data, 4, true);
    if (n == 0 || n > size - 4)
        return {};
    return BinaryAccessor::fieldText(data + 4, n - 1);
}

} // namespace FILECACHE
