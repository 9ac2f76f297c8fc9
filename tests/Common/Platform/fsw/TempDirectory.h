/*
 * Gives each test its own directory, made by mkdtemp under the system temporary folder. Helpers
 * build paths below it and write or read whole files in binary mode, and TearDown removes the
 * directory with everything in it.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// A fresh directory per test, removed with everything in it afterwards.
class TempDirectory : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "fswXXXXXX").string();
        // mkdtemp fills in the XXXXXX in place, so pattern holds the created path afterwards; a
        // failure ends the test before m_Root is set.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_Root = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        // Owner permissions are added back first so that remove_all can enter and empty
        // directories a test made unreadable or unwritable; all errors are ignored.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_Root, ignored))
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(m_Root, ignored);
    }

    std::string path(const std::string& name) const { return (m_Root / name).string(); }

    std::string createFile(const std::string& name, const std::string& content) const {
        const std::string p = path(name);
        std::ofstream(p, std::ios::binary) << content;
        return p;
    }

    static std::string contentOf(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    std::filesystem::path m_Root;
};
