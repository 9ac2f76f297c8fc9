/*
 * Checks the byte-order helpers in three ways: compile-time reads through static_assert, a table
 * of widths 1 to 4 in both orders run through the width-taking readUnsigned and writeUnsigned, and
 * the typed templates, whose width comes from their type. Each write goes into a buffer one byte
 * longer than the width and prefilled with a marker, so a write past the width shows up as a
 * changed last byte.
 */
#include "Tavo/ByteOrder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {

using Tavo::ByteOrder;

// These only compile if the typed readers work in a constant expression; the bytes 1, 2, 3, 4 read
// big-endian give 0x01020304.
static_assert(Tavo::readBigEndian<std::uint32_t>(std::array<std::uint8_t, 4>{1, 2, 3, 4}.data()) ==
              0x01020304u);
static_assert(Tavo::readLittleEndian<std::uint16_t>(std::array<std::uint8_t, 2>{1, 2}.data()) ==
              0x0201u);

TEST(ByteOrderTest, ReadsAndWritesEveryWidthInBothOrders) {
    struct Case {
        std::size_t width;
        ByteOrder order;
        std::uint32_t value;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        {1, ByteOrder::LittleEndian, 0xAB, {0xAB}},
        {1, ByteOrder::BigEndian, 0xAB, {0xAB}},
        {2, ByteOrder::LittleEndian, 0x1234, {0x34, 0x12}},
        {2, ByteOrder::BigEndian, 0x1234, {0x12, 0x34}},
        {3, ByteOrder::LittleEndian, 0x123456, {0x56, 0x34, 0x12}},
        {3, ByteOrder::BigEndian, 0x123456, {0x12, 0x34, 0x56}},
        {4, ByteOrder::LittleEndian, 0xFEDCBA98, {0x98, 0xBA, 0xDC, 0xFE}},
        {4, ByteOrder::BigEndian, 0xFEDCBA98, {0xFE, 0xDC, 0xBA, 0x98}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.width << (c.order == ByteOrder::BigEndian ? " BE" : " LE"));
        EXPECT_EQ(Tavo::readUnsigned(c.bytes.data(), c.width, c.order), c.value);
        // The buffer is width + 1 bytes of 0xEE, so the first width bytes are compared with the
        // expected sequence and the extra byte must keep its marker.
        std::vector<std::uint8_t> written(c.width + 1, 0xEE);
        Tavo::writeUnsigned(written.data(), c.width, c.value, c.order);
        EXPECT_EQ(std::vector(written.begin(), written.end() - 1), c.bytes);
        EXPECT_EQ(written.back(), 0xEE); // nothing beyond the width
    }
}

TEST(ByteOrderTest, WritesOnlyTheLowBytesOfAWiderValue) {
    std::array<std::uint8_t, 2> bytes{};
    // A width of 2 keeps only the two low bytes, 0xCC then 0xDD in big-endian order, and the high
    // 0xAABB is dropped.
    Tavo::writeUnsigned(bytes.data(), 2, 0xAABBCCDD, ByteOrder::BigEndian);
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 2>{0xCC, 0xDD}));
}

TEST(ByteOrderTest, TypedHelpersUseTheWidthOfTheirType) {
    std::array<std::uint8_t, 4> bytes{};
    Tavo::writeLittleEndian<std::uint32_t>(bytes.data(), 0x01020304);
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 4>{4, 3, 2, 1}));
    // The bytes 4, 3, 2, 1 read in the opposite order give 0x04030201, the reverse of the value
    // written.
    EXPECT_EQ(Tavo::readBigEndian<std::uint32_t>(bytes.data()), 0x04030201u);
    Tavo::writeBigEndian<std::uint16_t>(bytes.data(), 0xA1B2);
    EXPECT_EQ(Tavo::readLittleEndian<std::uint16_t>(bytes.data()), 0xB2A1u);
    // After the 16-bit big-endian write the buffer starts A1 B2, so a one-byte read at offset 1
    // gives 0xB2 whatever the order.
    EXPECT_EQ(Tavo::readBigEndian<std::uint8_t>(bytes.data() + 1), 0xB2u);
}

} // namespace
