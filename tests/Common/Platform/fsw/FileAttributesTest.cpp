/*
 * Tests fsw_get_attributes and fsw_set_attributes on real files in a TempDirectory fixture.
 * Reading reports READONLY for a file whose write permission is removed, HIDDEN for a name
 * starting with a dot and DIRECTORY for a directory, and NORMAL when none of these apply. Setting
 * acts on READONLY alone and drops every other bit. On a directory it leaves write permission in
 * place.
 */
#include "fsw/fsw.h"

#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using FileAttributes = TempDirectory;
namespace fs = std::filesystem;

// Preset to a marker so that a call returning OK without writing the output is caught; the path is
// printed on failure.
std::uint32_t attributesOf(const std::string& p) {
    std::uint32_t attributes = 0xDEAD;
    EXPECT_EQ(fsw_get_attributes(&attributes, p.c_str()), FSW_OK) << p;
    return attributes;
}

TEST_F(FileAttributes, Reported) {
    const std::string readOnly = createFile("locked", "x");
    // Only read permission remains, which must come back as READONLY.
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read);
    fs::create_directory(path("dir"));
    fs::create_directory(path(".hiddenDir"));
    // A trailing slash or "/." still names the directory, and a hidden directory reports both
    // HIDDEN and DIRECTORY.
    struct Case {
        std::string path;
        std::uint32_t attributes;
    } cases[] = {
        {createFile("plain", "x"), FSW_ATTRIBUTE_NORMAL},
        {readOnly, FSW_ATTRIBUTE_READONLY},
        {createFile(".hidden", "x"), FSW_ATTRIBUTE_HIDDEN},
        {path("dir"), FSW_ATTRIBUTE_DIRECTORY},
        {path("dir") + "/", FSW_ATTRIBUTE_DIRECTORY},
        {path("dir") + "/.", FSW_ATTRIBUTE_DIRECTORY},
        {path(".hiddenDir"), FSW_ATTRIBUTE_HIDDEN | FSW_ATTRIBUTE_DIRECTORY},
    };
    for (const Case& c : cases)
        EXPECT_EQ(attributesOf(c.path), c.attributes) << c.path;

    std::uint32_t attributes = 0;
    EXPECT_EQ(fsw_get_attributes(&attributes, path("missing").c_str()), FSW_E_NOT_FOUND);
    // A name containing the byte 0xFF is rejected as INVALID_NAME rather than reported missing.
    EXPECT_EQ(fsw_get_attributes(&attributes, path("a\xFF").c_str()), FSW_E_INVALID_NAME);
    EXPECT_EQ(fsw_get_attributes(nullptr, readOnly.c_str()), FSW_E_BAD_ARGUMENT);
    EXPECT_EQ(fsw_get_attributes(&attributes, nullptr), FSW_E_BAD_ARGUMENT);
}

TEST_F(FileAttributes, SetMapsReadOnlyAndDropsTheRest) {
    struct Case {
        std::uint32_t set;
        std::uint32_t reported;
    } cases[] = {
        {FSW_ATTRIBUTE_READONLY, FSW_ATTRIBUTE_READONLY},
        {FSW_ATTRIBUTE_NORMAL, FSW_ATTRIBUTE_NORMAL},
        {FSW_ATTRIBUTE_READONLY | FSW_ATTRIBUTE_HIDDEN | FSW_ATTRIBUTE_ARCHIVE,
         FSW_ATTRIBUTE_READONLY},
        {0x40, FSW_ATTRIBUTE_NORMAL},
        {FSW_ATTRIBUTE_READONLY | FSW_ATTRIBUTE_NORMAL, FSW_ATTRIBUTE_READONLY},
        {FSW_ATTRIBUTE_SYSTEM | FSW_ATTRIBUTE_TEMPORARY | FSW_ATTRIBUTE_DIRECTORY,
         FSW_ATTRIBUTE_NORMAL},
    };
    const std::string p = createFile("file", "x");
    // The rows apply in turn to one file, so a later NORMAL, or a set without READONLY, must clear
    // the read-only state left by an earlier row; READONLY together with NORMAL still gives
    // READONLY.
    for (const Case& c : cases) {
        EXPECT_EQ(fsw_set_attributes(c.set, p.c_str()), FSW_OK);
        EXPECT_EQ(attributesOf(p), c.reported) << "set " << c.set;
    }

    // Directories keep their write permission, so the files inside stay writable.
    fs::create_directory(path("dir"));
    EXPECT_EQ(fsw_set_attributes(FSW_ATTRIBUTE_READONLY, path("dir").c_str()), FSW_OK);
    // Setting READONLY on a directory succeeds, but the directory still reports only DIRECTORY.
    EXPECT_EQ(attributesOf(path("dir")), FSW_ATTRIBUTE_DIRECTORY);

    EXPECT_EQ(fsw_set_attributes(FSW_ATTRIBUTE_NORMAL, path("missing").c_str()), FSW_E_NOT_FOUND);
    EXPECT_EQ(fsw_set_attributes(FSW_ATTRIBUTE_NORMAL, nullptr), FSW_E_BAD_ARGUMENT);
}

} // namespace
