/*
 * Checks FirmwareVersion::parse on texts that are versions and texts that are not, and isSame in
 * both argument orders. The accepted texts show an optional upper-case V, then a major and a minor
 * number joined by one dot, with leading zeros allowed and text after a second dot ignored.
 */
#include "FIRMWAREUPDATE/FirmwareVersion.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using FIRMWAREUPDATE::FirmwareVersion;

// Numbers are cut to their low byte rather than refused: 258 keeps 258 − 256 = 2, 300 keeps 300 −
// 256 = 44, and 2147483647 (0x7FFFFFFF) keeps 0xFF = 255.
TEST(FirmwareVersionTest, ReadsMajorAndMinor) {
    const struct {
        std::string text;
        std::uint8_t major, minor;
    } cases[] = {
        {"V2.00", 2, 0},
        {"2.00", 2, 0},
        {"V2.1", 2, 1},
        {"V2.01", 2, 1},
        {"V2.00.1", 2, 0},
        {"V2.00.x", 2, 0},
        {"V10.20", 10, 20},
        {"V258.0", 2, 0},
        {"V0.300", 0, 44},
        {"V2147483647.0", 255, 0},
        {"V0002.0000000000001", 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto version = FirmwareVersion::parse(c.text);
        ASSERT_TRUE(version);
        EXPECT_EQ(version->major, c.major);
        EXPECT_EQ(version->minor, c.minor);
    }
}

TEST(FirmwareVersionTest, RejectsTextsThatAreNotVersions) {
    // Lower-case or doubled V, signs, spaces, commas, a missing or empty part, two dots in a row
    // and numbers past 2147483647 are all refused.
    for (const std::string text :
         {"", "V", "V2", "2", "V.5", "V2.", ".", "V2.x", "v2.00", "VV2.00", " V2.00", "V2.00 ",
          "V-2.00", "V+2.00", "V2.-1", "V2147483648.0", "V2.99999999999", "V2,00", "V2..0"}) {
        EXPECT_FALSE(FirmwareVersion::parse(text)) << '"' << text << '"';
    }
}

TEST(FirmwareVersionTest, ComparesForSamenessOnly) {
    const struct {
        std::string a, b;
        bool same;
    } cases[] = {
        {"V2.00", "2.00", true},    {"V2.1", "V2.01", true},   {"V258.0", "V2.0", true},
        {"V2.00", "V2.00.7", true}, {"V2.00", "V2.01", false}, {"V1.00", "V2.00", false},
        {"V3.00", "V2.00", false},  {"v2.00", "v2.00", false}, {"", "", false},
        {"V2", "V2", false},        {"V2.00", "V2.x", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a + " / " + c.b);
        // Texts that do not parse are never the same, not even when they are identical strings;
        // swapping the arguments must give the same answer.
        EXPECT_EQ(FirmwareVersion::isSame(c.a, c.b), c.same);
        EXPECT_EQ(FirmwareVersion::isSame(c.b, c.a), c.same);
    }
}

} // namespace
