/*
 * Tests the heap manager registry and VBuffer. Slot 0 must return the same global manager on every
 * call, with a free size of 0xFFFFFFFF; the other sampled slots have no manager and report tracing
 * off. VBuffer must not be copyable. It owns its bytes when built with 0 as its first argument and
 * is empty when built with 5.
 */
#include "VLIB/HeapManagerRegistry.h"
#include "VLIB/VBuffer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <type_traits>

namespace {

// Copying must fail to compile, so a buffer's allocation cannot be duplicated by copy.
static_assert(!std::is_copy_constructible_v<VLIB::VBuffer<unsigned char>>);
static_assert(!std::is_copy_assignable_v<VLIB::VBuffer<unsigned char>>);

TEST(HeapManagerRegistry, SlotZeroHoldsTheGlobalManager) {
    VLIB::IHeapManager* manager = VLIB::heapManager(0);
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(VLIB::heapManager(0), manager);
    EXPECT_STREQ(manager->name(), "GlobalHeapManager");
    EXPECT_EQ(manager->freeSize(), 0xFFFFFFFFu);
    EXPECT_FALSE(VLIB::isHeapTraceEnabled(0));

    // The samples reach 255, the largest value a uint8_t index can take.
    for (std::uint8_t index : {1, 31, 32, 255}) {
        EXPECT_EQ(VLIB::heapManager(index), nullptr) << int(index);
        EXPECT_FALSE(VLIB::isHeapTraceEnabled(index)) << int(index);
    }
}

TEST(HeapManagerRegistry, GlobalManagerAllocatesAndFrees) {
    VLIB::IHeapManager* manager = VLIB::heapManager(0);
    void* block = manager->allocate(16, false, nullptr);
    ASSERT_NE(block, nullptr);
    std::memset(block, 0, 16);
    EXPECT_EQ(manager->deallocate(block, false), Tavo::StatusCode::Ok);
    // Freeing null is reported as Failure, not ignored.
    EXPECT_EQ(manager->deallocate(nullptr, false), Tavo::StatusCode::Failure);
}

TEST(VBuffer, OwnsItsBytesOrIsEmpty) {
    VLIB::VBuffer<unsigned char> buffer(0, 32, "test");
    ASSERT_NE(buffer.data(), nullptr);
    EXPECT_EQ(buffer.size(), 32u);
    EXPECT_STREQ(buffer.tag(), "test");
    // Writing all 32 bytes exercises the full size the buffer reports.
    std::memset(buffer.data(), 0xAB, buffer.size());

    const VLIB::VBuffer<unsigned char> empty(5, 32, "test");
    EXPECT_EQ(empty.data(), nullptr);
    EXPECT_EQ(empty.size(), 0u);
}

} // namespace
