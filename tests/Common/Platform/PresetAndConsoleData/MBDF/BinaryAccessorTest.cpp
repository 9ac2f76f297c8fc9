/*
 * Tests the BinaryAccessor free functions that handle fixed-width fields: padding sizes to
 * four-byte multiples, integers of width 1, 2 or 4 in either byte order, fixed-length text fields,
 * padded copies, XOR and fill. Successful calls return 0, and null pointers or zero lengths are
 * reported as MBDFStatus::Failure. One check shows that a refused copyPadded leaves its buffer
 * untouched.
 */
#include "FILECACHE/BinaryAccessor.h"
#include "FILECACHE/MBDFStatus.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

using namespace FILECACHE;
namespace BA = FILECACHE::BinaryAccessor;

TEST(BinaryAccessorTest, PadsToMultiplesOfFourWithoutWrapping) {
    struct Row {
        std::uint64_t n, padded;
        std::uint32_t padding;
    };
    // The size is 64 bits wide, so 0xFFFFFFFF pads up to 0x100000000 rather than wrapping to 0;
    // the padding is the padded size minus n, e.g. 5 pads to 8 with 3.
    for (const Row& row : {Row{0, 0, 0}, Row{1, 4, 3}, Row{4, 4, 0}, Row{5, 8, 3}, Row{7, 8, 1},
                           Row{0xFFFFFFFFu, 0x100000000u, 1}}) {
        EXPECT_EQ(BA::paddedSize(row.n), row.padded) << row.n;
        EXPECT_EQ(BA::paddingSize(row.n), row.padding) << row.n;
    }
}

TEST(BinaryAccessorTest, IntegersRoundTripInBothByteOrders) {
    struct Row {
        std::uint32_t width;
        std::uint32_t value;
        std::array<std::uint8_t, 4> bigEndian;
        std::int32_t signedValue;
    };
    // Each row's signed value is its bit pattern sign-extended from its width: 0xAB is 171, and
    // minus 256 gives -85, while 0xFFFE gives -2.
    const Row rows[] = {
        {1, 0xAB, {0xAB}, -85},
        {2, 0x1234, {0x12, 0x34}, 0x1234},
        {2, 0xFFFE, {0xFF, 0xFE}, -2},
        {4, 0x76010000, {0x76, 0x01, 0x00, 0x00}, 0x76010000},
        {4, 0xFFFFFFFF, {0xFF, 0xFF, 0xFF, 0xFF}, -1},
    };
    for (const Row& row : rows) {
        // The field starts zeroed and is compared whole, so a 1- or 2-byte write must leave the
        // bytes past its width alone.
        std::array<std::uint8_t, 4> field{};
        ASSERT_EQ(BA::writeUInt(field.data(), row.width, row.value, true), 0);
        EXPECT_EQ(field, row.bigEndian) << row.value;
        EXPECT_EQ(BA::readUInt(field.data(), row.width, true), row.value);
        EXPECT_EQ(BA::readInt(field.data(), row.width, true), row.signedValue);
        field.fill(0);
        // Writing the signed value little-endian and reading it back unsigned recovers the same
        // bit pattern, so one row covers both byte orders and both signednesses.
        ASSERT_EQ(BA::writeInt(field.data(), row.width, row.signedValue, false), 0);
        EXPECT_EQ(BA::readUInt(field.data(), row.width, false), row.value);
    }
}

TEST(BinaryAccessorTest, OtherWidthsAndNullFieldsStoreAndReadNothing) {
    std::array<std::uint8_t, 4> field{1, 2, 3, 4};
    // Width 3 is not among the handled widths: the call still returns 0 but writes nothing, and
    // reading that width gives 0.
    EXPECT_EQ(BA::writeUInt(field.data(), 3, 0xFFFFFFFF, true), 0);
    EXPECT_EQ(field, (std::array<std::uint8_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(BA::readUInt(field.data(), 3, true), 0u);
    // A null field reads as 0, whereas writing to one reports Failure.
    EXPECT_EQ(BA::readUInt(nullptr, 4, true), 0u);
    EXPECT_EQ(BA::writeUInt(nullptr, 4, 1, true), MBDFStatus::Failure);
}

TEST(BinaryAccessorTest, WriteStringCutsOrZeroFillsItsField) {
    struct Row {
        const char* text;
        std::array<char, 4> field;
    };
    // Shorter text is zero-filled to the field's end, longer text is cut at four characters with
    // no terminator, and a null text zero-fills the whole field.
    for (const Row& row : {Row{"ab", {'a', 'b', 0, 0}}, Row{"abcd", {'a', 'b', 'c', 'd'}},
                           Row{"abcdef", {'a', 'b', 'c', 'd'}}, Row{nullptr, {0, 0, 0, 0}}}) {
        std::array<char, 4> field{'x', 'x', 'x', 'x'};
        ASSERT_EQ(BA::writeString(field.data(), 4, row.text), 0);
        EXPECT_EQ(field, row.field);
    }
    char field[1];
    EXPECT_EQ(BA::writeString(nullptr, 4, "a"), MBDFStatus::Failure);
    EXPECT_EQ(BA::writeString(field, 0, "a"), MBDFStatus::Failure);
}

TEST(BinaryAccessorTest, ReadStringStopsAtItsBuffer) {
    char buffer[4] = {'x', 'x', 'x', 'x'};
    // readString copies at most the buffer size minus one and adds a NUL, so "abcdef" into 4 bytes
    // gives "abc"; a source length of 2 limits the copy further.
    ASSERT_EQ(BA::readString(buffer, 4, "abcdef", 6), 0);
    EXPECT_STREQ(buffer, "abc");
    ASSERT_EQ(BA::readString(buffer, 4, "abcdef", 2), 0);
    EXPECT_STREQ(buffer, "ab");
    EXPECT_EQ(BA::readString(buffer, 0, "abc", 3), MBDFStatus::Failure);
    // fieldText ends at the first NUL, or at the given length when there is none.
    EXPECT_EQ(BA::fieldText("ab\0cd", 5), "ab");
    EXPECT_EQ(BA::fieldText("abcd", 3), "abc");
}

TEST(BinaryAccessorTest, CopyPaddedChecksBeforeCopying) {
    std::array<std::uint8_t, 6> buffer;
    buffer.fill(0xEE);
    const std::uint8_t data[] = {1, 2, 3, 4, 5, 6, 7};
    ASSERT_EQ(BA::copyPadded(buffer.data(), 6, data, 3), 0);
    EXPECT_EQ(buffer, (std::array<std::uint8_t, 6>{1, 2, 3, 0, 0, 0}));
    buffer.fill(0xEE);
    // Seven bytes do not fit in six, and the untouched first byte shows nothing was copied before
    // the refusal.
    EXPECT_EQ(BA::copyPadded(buffer.data(), 6, data, 7), MBDFStatus::Failure);
    EXPECT_EQ(buffer[0], 0xEE);
    // Zero length and null data are both refused.
    EXPECT_EQ(BA::copyPadded(buffer.data(), 6, data, 0), MBDFStatus::Failure);
    EXPECT_EQ(BA::copyPadded(buffer.data(), 6, nullptr, 1), MBDFStatus::Failure);
}

TEST(BinaryAccessorTest, XorAndFill) {
    std::array<std::uint8_t, 3> bytes{0x00, 0x0F, 0xF0};
    ASSERT_EQ(BA::xorBytes(bytes.data(), 3, 0), 0);
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 3>{0x00, 0x0F, 0xF0}));
    // XOR with 0xFF inverts each byte, and XOR with 0 above left them as they were.
    ASSERT_EQ(BA::xorBytes(bytes.data(), 3, 0xFF), 0);
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 3>{0xFF, 0xF0, 0x0F}));
    EXPECT_EQ(BA::xorBytes(bytes.data(), 0, 1), MBDFStatus::Failure);
    ASSERT_EQ(BA::fill(bytes.data(), 3, 7), 0);
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 3>{7, 7, 7}));
    EXPECT_EQ(BA::fill(nullptr, 3, 7), MBDFStatus::Failure);
}
