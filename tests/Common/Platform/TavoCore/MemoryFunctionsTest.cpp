/*
 * Tests VLIB's byte compare, copy and set functions, which return 0 on success and a UtilityStatus
 * for a null or empty argument. The comparison treats bytes as unsigned, so 0x80 ranks above 0x7F.
 */
#include "VLIB/MemoryFunctions.h"

#include <gtest/gtest.h>

#include <array>

namespace {

TEST(MemoryFunctions, CompareOrdersBytewise) {
    const std::uint8_t a[] = {1, 2, 0x80};
    const std::uint8_t b[] = {1, 2, 0x7F};
    EXPECT_EQ(VLIB::memoryCompare(a, a, 3), 0);
    // The result is 1 when the first range is greater and 2 when the second is, not a signed
    // difference.
    EXPECT_EQ(VLIB::memoryCompare(a, b, 3), 1);
    EXPECT_EQ(VLIB::memoryCompare(b, a, 3), 2);
    // Only the first two bytes are compared here, and they match.
    EXPECT_EQ(VLIB::memoryCompare(a, b, 2), 0);
    EXPECT_EQ(VLIB::memoryCompare(nullptr, b, 1), VLIB::UtilityStatus::NullArgument);
    EXPECT_EQ(VLIB::memoryCompare(a, nullptr, 1), VLIB::UtilityStatus::NullArgument);
}

TEST(MemoryFunctions, CopyAndSet) {
    std::array<std::uint8_t, 4> buffer{};
    const std::uint8_t source[] = {9, 8, 7};
    EXPECT_EQ(VLIB::memoryCopy(buffer.data(), source, 3), 0);
    EXPECT_EQ(buffer, (std::array<std::uint8_t, 4>{9, 8, 7, 0}));
    EXPECT_EQ(VLIB::memoryCopy(nullptr, source, 3), VLIB::UtilityStatus::NullArgument);
    EXPECT_EQ(VLIB::memoryCopy(buffer.data(), nullptr, 3), VLIB::UtilityStatus::NullArgument);

    EXPECT_EQ(VLIB::memorySet(buffer.data(), 0x55, 2), 0);
    EXPECT_EQ(buffer, (std::array<std::uint8_t, 4>{0x55, 0x55, 7, 0}));
    // A zero length counts as a bad argument for memorySet, even with a valid pointer.
    EXPECT_EQ(VLIB::memorySet(buffer.data(), 0, 0), VLIB::UtilityStatus::NullArgument);
    EXPECT_EQ(VLIB::memorySet(nullptr, 0, 1), VLIB::UtilityStatus::NullArgument);
}

} // namespace
