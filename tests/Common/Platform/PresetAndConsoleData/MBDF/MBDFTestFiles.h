#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// A fresh directory per test, removed with everything in it afterwards.
class MBDFTestFiles : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "mbdfXXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_Root = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_Root, ignored))
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(m_Root, ignored);
    }

    std::string path(const std::string& name) const { return (m_Root / name).string(); }
    std::string folder() const { return m_Root.string(); }

    std::string createFile(const std::string& name, const Bytes& content) const {
        const std::string p = path(name);
        std::ofstream(p, std::ios::binary)
            .write(reinterpret_cast<const char*>(content.data()),
                   static_cast<std::streamsize>(content.size()));
        return p;
    }

    static Bytes contentOf(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    std::filesystem::path m_Root;
};

inline Bytes bytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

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
