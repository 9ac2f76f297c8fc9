/*
 * GoogleTest fixture base that gives each test its own directory under the system temp directory,
 * made by mkdtemp in SetUp and deleted with its contents in TearDown. Tests build paths with path,
 * write files through createFile and read them back with contentOf.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

// A fresh directory per test, removed with everything in it afterwards (read-only entries
// included).
class TempDirectory : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X's in place, so the string's buffer is passed as writable and
        // holds the real name afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "kz16XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_Root = pattern;
    }
    void TearDown() override {
        // Owner permissions are added to every entry first so remove_all can delete read-only
        // ones; errors go to ignored so teardown never throws.
        std::error_code ignored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_Root, ignored))
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(m_Root, ignored);
    }

    std::string path(const std::string& name) const { return (m_Root / name).string(); }
    std::string folder() const { return m_Root.string(); }

    std::string createFile(const std::string& name, std::string_view content) const {
        return writeFile(name, content.data(), content.size());
    }
    std::string createFile(const std::string& name,
                           const std::vector<std::uint8_t>& content) const {
        return writeFile(name, reinterpret_cast<const char*>(content.data()), content.size());
    }

    static std::string contentOf(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        // A file that cannot be opened reads as an empty string.
        return {std::istreambuf_iterator<char>(in), {}};
    }

    std::filesystem::path m_Root;

private:
    std::string writeFile(const std::string& name, const char* data, std::size_t size) const {
        const std::string p = path(name);
        std::ofstream(p, std::ios::binary).write(data, static_cast<std::streamsize>(size));
        return p;
    }
};
