/*
 * Tests two bounded string-length functions on heap copies with no slack, so a read past the given
 * bytes is caught by AddressSanitizer. stringLength takes a maximum character count and may read
 * the byte after that maximum to find the terminator. stringLengthInBuffer takes a buffer size and
 * never reads beyond it. Both functions fill the length output even when they report TooLong, and
 * both set it to 0 when the text is null.
 */
#include "VLIB/StringFunctions.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A heap copy of exactly the given bytes, so reading one byte further is caught by ASan.
std::unique_ptr<char[]> exactBytes(std::string_view bytes) {
    auto copy = std::make_unique<char[]>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), copy.get());
    return copy;
}

// limit is the maximum character count for stringLength or the buffer size for
// stringLengthInBuffer; length is the value the call must leave in its output.
struct Case {
    std::string_view bytes;
    std::uint32_t limit;
    Tavo::Status result;
    std::uint32_t length;
};

TEST(StringLength, ATextOfMaxCharactersFitsAndOneMoreIsTooLong) {
    // Example: "abcd" with a maximum of 3 reads up to index 3, finds 'd' where a terminator would
    // have to be, and reports TooLong with a length of 3.
    const Case cases[] = {
        {{"abc\0", 4}, 10, 0, 3},
        {{"abc\0", 4}, 4, 0, 3},
        {{"abc\0", 4}, 3, 0, 3}, // exactly the maximum: its NUL is the byte after it
        {{"abcd", 4}, 3, VLIB::UtilityStatus::TooLong, 3},
        {{"abcdef", 6}, 2, VLIB::UtilityStatus::TooLong, 2},
        {{"\0", 1}, 0, 0, 0},
        {{"a", 1}, 0, VLIB::UtilityStatus::TooLong, 0},
        {{"\0", 1}, 0xFFFFFFFFu, 0, 0},
        {{"abc\0", 4}, 0xFFFFFFFFu, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bytes.size() << " bytes, max " << c.limit);
        const auto text = exactBytes(c.bytes);
        // Preset to 99, so a call that leaves the output untouched is caught.
        std::uint32_t length = 99;
        EXPECT_EQ(VLIB::stringLength(text.get(), c.limit, &length), c.result);
        EXPECT_EQ(length, c.length);
    }
}

TEST(StringLength, InABufferLooksNoFurtherThanTheBuffer) {
    // Unlike a maximum, a buffer limit of 3 over "abc" gives no room for a fourth byte, so the
    // result is TooLong; a zero-byte buffer is TooLong with a length of 0.
    const Case cases[] = {
        {{"abc\0", 4}, 10, 0, 3},
        {{"abc\0", 4}, 4, 0, 3},
        {{"abc", 3}, 3, VLIB::UtilityStatus::TooLong, 3},
        {{"abcdef", 6}, 2, VLIB::UtilityStatus::TooLong, 2},
        {{"", 0}, 0, VLIB::UtilityStatus::TooLong, 0},
        {{"\0", 1}, 0xFFFFFFFFu, 0, 0},
        {{"abc\0", 4}, 0xFFFFFFFFu, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bytes.size() << " bytes, buffer " << c.limit);
        const auto text = exactBytes(c.bytes);
        std::uint32_t length = 99;
        EXPECT_EQ(VLIB::stringLengthInBuffer(text.get(), c.limit, &length), c.result);
        EXPECT_EQ(length, c.length);
    }
}

TEST(StringLength, NullArguments) {
    std::uint32_t length = 99;
    // A null text sets the length to 0 before reporting NullArgument.
    EXPECT_EQ(VLIB::stringLength(nullptr, 5, &length), VLIB::UtilityStatus::NullArgument);
    EXPECT_EQ(length, 0u);
    EXPECT_EQ(VLIB::stringLength("abc", 5, nullptr), VLIB::UtilityStatus::NullArgument);
    length = 99;
    EXPECT_EQ(VLIB::stringLengthInBuffer(nullptr, 5, &length), VLIB::UtilityStatus::NullArgument);
    EXPECT_EQ(length, 0u);
    EXPECT_EQ(VLIB::stringLengthInBuffer("abc", 5, nullptr), VLIB::UtilityStatus::NullArgument);
}

} // namespace
