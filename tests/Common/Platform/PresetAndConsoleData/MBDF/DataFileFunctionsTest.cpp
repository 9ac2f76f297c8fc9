/*
 * Tests the FILECACHE helpers that convert QDateTime and QUuid values to and from their stored
 * text and byte forms, join a directory and a file name, decide whether a name is a plain file
 * name, and name preset categories by id.
 */
#include "FILECACHE/DataFileFunctions.h"
#include "FILECACHE/PathFunctions.h"
#include "FILECACHE/PresetCategoryNames.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using namespace FILECACHE;

TEST(DataFileFunctionsTest, DateAndTimeTextsRoundTrip) {
    // The date is written as eight digits, year, month and day, and the time as six digits,
    // zero-padded, so 9:05:42 becomes 090542.
    const QDateTime moment(QDate(2026, 3, 7), QTime(9, 5, 42));
    std::string date, time;
    toDateTimeStrings(moment, date, time);
    EXPECT_EQ(date, "20260307");
    EXPECT_EQ(time, "090542");
    EXPECT_EQ(fromDateTimeStrings(date, time), moment);
    // Texts of the wrong length or empty texts give an invalid QDateTime.
    EXPECT_FALSE(fromDateTimeStrings("2026", "0905").isValid());
    EXPECT_FALSE(fromDateTimeStrings("", "").isValid());
}

TEST(DataFileFunctionsTest, UuidBytesAreRfc4122AndTextHasNoBraces) {
    const QUuid uuid("{00112233-4455-6677-8899-aabbccddeeff}");
    std::array<std::uint8_t, 20> bytes;
    bytes.fill(0xEE);
    // Writing into a 20-byte buffer puts the 16 UUID bytes first, in text order, and zeroes the
    // remaining four.
    uuidToBytes(uuid, bytes.data(), 20);
    EXPECT_EQ(bytes[0], 0x00);
    EXPECT_EQ(bytes[15], 0xFF);
    for (int i = 16; i < 20; ++i)
        EXPECT_EQ(bytes[i], 0) << i;

    QUuid back;
    uuidFromBytes(back, bytes.data(), 16);
    EXPECT_EQ(back, uuid);
    // Fewer than 16 bytes give a null UUID.
    uuidFromBytes(back, bytes.data(), 15);
    EXPECT_TRUE(back.isNull());

    std::string text;
    // The text is the 36-character hyphenated form without braces.
    uuidText(uuid, text);
    EXPECT_EQ(text, "00112233-4455-6677-8899-aabbccddeeff");
    EXPECT_EQ(text.size(), 36u);

    std::array<std::uint8_t, 16> first{}, second{};
    // Two freshly generated UUIDs must differ.
    newUuidBytes(first.data(), 16);
    newUuidBytes(second.data(), 16);
    EXPECT_NE(first, second);
}

TEST(DataFileFunctionsTest, JoinPathAndPlainNames) {
    // A null name gives an empty path, a null or empty directory gives the name alone, and
    // otherwise the two are joined with a slash.
    EXPECT_EQ(joinPath("dir", nullptr), "");
    EXPECT_EQ(joinPath(nullptr, "a.kz16"), "a.kz16");
    EXPECT_EQ(joinPath("", "a.kz16"), "a.kz16");
    EXPECT_EQ(joinPath("/x/y", "a.kz16"), "/x/y/a.kz16");
    // Names that are empty or only dots, that contain either kind of slash or a drive colon, or
    // that start at the root are not plain.
    for (const char* name : {"", ".", "..", "a/b", "..\\x", "c:x", "/etc"})
        EXPECT_FALSE(isPlainFileName(name)) << name;
    // The explicit length keeps the part after the NUL in the std::string, and that embedded NUL
    // disqualifies the name.
    EXPECT_FALSE(isPlainFileName(std::string("a.kz16\0.wav", 11)));
    // A leading dot and a double dot inside a name are allowed.
    for (const char* name : {"pad1.wav", ".hidden", "a..b"})
        EXPECT_TRUE(isPlainFileName(name)) << name;
}

TEST(DataFileFunctionsTest, PresetCategoryNamesByCategoryId) {
    EXPECT_EQ(PresetCategoryNames[0], "CH1 Simple Preset");
    EXPECT_EQ(PresetCategoryNames[3], "CH1 MI Preset");
    EXPECT_EQ(PresetCategoryNames[6], "CH2 MI Amp Preset");
    EXPECT_EQ(PresetCategoryNames[9], "PadRev Preset");
}
