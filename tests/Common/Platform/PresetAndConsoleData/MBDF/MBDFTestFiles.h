#pragma once

#include "TempDirectory.h"

#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

inline Bytes bytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// The shared temporary directory, with file contents read as bytes.
class MBDFTestFiles : public TempDirectory {
protected:
    static Bytes contentOf(const std::string& p) { return bytesOf(TempDirectory::contentOf(p)); }
};

// n bytes of a repeating pattern that compresses a little.
inline Bytes patternBytes(std::size_t n, std::uint32_t seed = 1) {
    Bytes bytes(n);
    std::uint32_t state = seed;
    for (std::size_t i = 0; i < n; ++i) {
        state = state * 1103515245u + 12345u;
        bytes[i] = static_cast<std::uint8_t>((i % 7 == 0) ? (state >> 16) : i / 13);
    }
    return bytes;
}
