/*
 * Exercises fsw_make_directories on a fresh temporary root per test. It must create every missing
 * level, report FSW_ALREADY_EXISTED when nothing is new, refuse files, bad UTF-8 and empty paths,
 * and limit the whole path to 260 UTF-16 units. Paths are passed as UTF-8 strings, and the results
 * are checked through std::filesystem.
 */
#include "fsw/fsw.h"

#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using MakeDirectories = TempDirectory;
namespace fs = std::filesystem;

// A path below the temporary root padded with 'p' to exactly units UTF-16 units.
std::string pathOfUnits(const fs::path& root, std::size_t units, const std::string& tail) {
    std::string p = root.string() + "/";
    // Each four-byte UTF-8 character counts as two UTF-16 units. With a 14-character root, 260
    // units and one such character in tail give 260 - 15 - 2 = 243 padding characters.
    const std::size_t tailUnits = tail.size() / 4 * 2; // tail holds four-byte characters only
    p += std::string(units - p.size() - tailUnits, 'p');
    return p + tail;
}

TEST_F(MakeDirectories, CreatesEveryLevelOfAnAbsolutePath) {
    const std::string p = path("a/b/c");
    EXPECT_EQ(fsw_make_directories(p.c_str()), FSW_OK);
    EXPECT_TRUE(fs::is_directory(path("a/b/c")));
    EXPECT_EQ(fsw_make_directories(p.c_str()), FSW_ALREADY_EXISTED);
    // Only the last level is new here, and that is enough for FSW_OK.
    EXPECT_EQ(fsw_make_directories(path("a/b/d").c_str()), FSW_OK);

    struct Case {
        std::string path;
        Tavo::Status status;
    } cases[] = {
        {path("e/f/"), FSW_OK},
        {path("e/f/"), FSW_ALREADY_EXISTED},
        {path("g//h"), FSW_OK},
        {"/", FSW_ALREADY_EXISTED},
        {m_Root.string(), FSW_ALREADY_EXISTED},
        {path("\xE3\x83\x97\xE3\x83\xAA\xE3\x82\xBB\xE3\x83\x83\xE3\x83\x88"), FSW_OK},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fsw_make_directories(c.path.c_str()), c.status) << c.path;
    EXPECT_TRUE(fs::is_directory(path("g/h")));
}

TEST_F(MakeDirectories, Refusals) {
    createFile("file", "x");
    struct Case {
        std::string path;
        Tavo::Status status;
    } cases[] = {
        {path("file"), FSW_E_INVALID_NAME},
        {path("file/below"), FSW_E_INVALID_NAME},
        {path("bad\xFF/x"), FSW_E_INVALID_NAME},
        {"", FSW_E_INVALID_NAME},
    };
    // A regular file where the last level or a parent should be counts as an invalid name, and so
    // does an empty path.
    for (const Case& c : cases)
        EXPECT_EQ(fsw_make_directories(c.path.c_str()), c.status) << c.path;
    EXPECT_EQ(fsw_make_directories(nullptr), FSW_E_BAD_ARGUMENT);
}

TEST_F(MakeDirectories, LimitsThePathTo260Units) {
    const std::string emoji = "\xF0\x9F\x8E\xB5"; // two UTF-16 units
    struct Case {
        std::string path;
        Tavo::Status status;
    } cases[] = {
        {pathOfUnits(m_Root, 260, ""), FSW_OK},
        {pathOfUnits(m_Root, 261, "") + "x", FSW_E_INVALID_NAME},
        {pathOfUnits(m_Root, 261, ""), FSW_E_INVALID_NAME},
        {pathOfUnits(m_Root, 261, emoji), FSW_E_INVALID_NAME},
        {pathOfUnits(m_Root, 260, emoji + emoji), FSW_OK},
    };
    // The two-character case is 264 bytes but 260 units and still passes, so the limit counts
    // UTF-16 units rather than bytes.
    for (const Case& c : cases)
        EXPECT_EQ(fsw_make_directories(c.path.c_str()), c.status) << c.path.size();

    // Levels made before the limit was reached stay.
    const std::string deep = pathOfUnits(m_Root, 250, "") + "/q/" + std::string(20, 'r');
    // This path is 250 + 3 + 20 = 273 units, while its q level ends at 252 units and so lies
    // within the limit.
    EXPECT_EQ(fsw_make_directories(deep.c_str()), FSW_E_INVALID_NAME);
    EXPECT_TRUE(fs::is_directory(pathOfUnits(m_Root, 250, "") + "/q"));
}

} // namespace
