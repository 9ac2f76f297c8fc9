/*
 * Tests VVariant, a tagged value of kind Invalid, Int, UInt, Float, String or Binary. A text
 * payload is preceded by an 8-byte header that starts with its big-endian size; a binary payload
 * also carries a 4-byte big-endian length just before the data. Setters return SetOk, BadArgument
 * or NoMemory. Copies and assignments give each value its own block, and setters must work even
 * when their source lies inside the variant's own payload. Readers report through an optional ok
 * flag whether the value fits the requested kind.
 */
#include "Tavo/VVariant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Passed as the maximum character count to mean no cut, though stored text is still capped at 1023
// characters.
constexpr std::uint32_t Unlimited = 0xFFFFFFFFu;

// Steps back over the eight header bytes before a text payload; for binary, callers first step
// back over the 4-byte length prefix.
const std::uint8_t* blockHeader(const void* payload) {
    return static_cast<const std::uint8_t*>(payload) - 8;
}

// Feeds a vector's bytes through setBinary, so tables can build binary values inline.
VVariant binary(std::vector<std::uint8_t> bytes) {
    VVariant v;
    v.setBinary(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    return v;
}

TEST(VVariantSetters, ResultsAndStoredValues) {
    // 1023 characters is the longest text accepted uncut; 1024 is refused unless a maximum cuts
    // it.
    const std::string longest(1023, 'a');
    const std::string tooLong(1024, 'b');
    const std::string tooLongCut(1023, 'b');
    struct Case {
        const char* name;
        const char* text;
        std::uint32_t maxChars;
        Tavo::Status result;
        const char* stored;
    } cases[] = {
        {"plain", "hello", Unlimited, VVariant::SetOk, "hello"},
        {"cut to the maximum", "abcdefgh", 5, VVariant::SetOk, "abcde"},
        {"maximum equal to the length", "abcde", 5, VVariant::SetOk, "abcde"},
        {"null text", nullptr, 10, VVariant::SetOk, ""},
        {"empty text", "", 10, VVariant::SetOk, ""},
        {"1023 characters", longest.c_str(), Unlimited, VVariant::SetOk, longest.c_str()},
        {"1024 characters", tooLong.c_str(), Unlimited, VVariant::BadArgument, "ERROR:"},
        {"1024 characters cut to 1023", tooLong.c_str(), 1023, VVariant::SetOk, tooLongCut.c_str()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from an Int shows that the variant becomes a String even when the text is
        // refused, and it then holds "ERROR:".
        VVariant v(std::int32_t{7});
        EXPECT_EQ(v.setString(c.text, c.maxChars), c.result);
        ASSERT_EQ(v.type(), VVariant::String);
        EXPECT_STREQ(v.toCString(), c.stored);
        // dataSize counts the terminator, so "hello" gives 6.
        EXPECT_EQ(v.dataSize(), std::strlen(c.stored) + 1);
    }
}

TEST(VVariantSetters, NumbersAndBinary) {
    VVariant v;
    EXPECT_EQ(v.setInt(-5), VVariant::SetOk);
    EXPECT_EQ(v.type(), VVariant::Int);
    EXPECT_EQ(v.setUInt(5), VVariant::SetOk);
    EXPECT_EQ(v.type(), VVariant::UInt);
    EXPECT_EQ(v.setFloat(0.5f), VVariant::SetOk);
    EXPECT_EQ(v.type(), VVariant::Float);

    const std::uint8_t bytes[] = {1, 2, 3};
    // The length limits come from the block layout: 0xFFFFFFFC plus the 4-byte prefix wraps past
    // 32 bits and gives BadArgument, while 0xFFFFFC plus 4 reaches 0x1000000, past 24 bits, and
    // gives NoMemory. A zero length or null data also gives BadArgument.
    struct Case {
        const char* name;
        const void* data;
        std::uint32_t length;
        Tavo::Status result;
    } cases[] = {
        {"three bytes", bytes, 3, VVariant::SetOk},
        {"length 0", bytes, 0, VVariant::BadArgument},
        {"null data", nullptr, 3, VVariant::BadArgument},
        {"length beyond 32 bits less 4", bytes, 0xFFFFFFFCu, VVariant::BadArgument},
        {"payload beyond 24 bits", bytes, 0xFFFFFC, VVariant::NoMemory},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from a string shows that a failed setBinary leaves the variant invalid rather
        // than keeping the old text.
        VVariant value("old", 3);
        EXPECT_EQ(value.setBinary(c.data, c.length), c.result);
        EXPECT_EQ(value.isValid(), c.result == VVariant::SetOk);
    }
}

TEST(VVariantSetters, TypedAssignmentsExtendBySignedness) {
    VVariant v;
    // Unsigned 8- and 16-bit values zero-extend into UInt, so 0xFF stays 255; signed ones
    // sign-extend into Int, so an int8_t of -1 stays -1.
    v = std::uint8_t{0xFF};
    EXPECT_EQ(v.type(), VVariant::UInt);
    EXPECT_EQ(v.toInt(), 0xFF);
    v = std::uint16_t{0xFFFF};
    EXPECT_EQ(v.toInt(), 0xFFFF);
    v = std::int8_t{-1};
    EXPECT_EQ(v.type(), VVariant::Int);
    EXPECT_EQ(v.toInt(), -1);
    v = std::int16_t{-2};
    EXPECT_EQ(v.toInt(), -2);
    v = 0xFFFFFFFFu;
    EXPECT_EQ(v.type(), VVariant::UInt);
    v = 1.5f;
    EXPECT_EQ(v.type(), VVariant::Float);
    EXPECT_EQ(v.toFloat(), 1.5f);
}

TEST(VVariantPayload, HeaderBytes) {
    VVariant text("abc", Unlimited);
    // For "abc" the header holds the big-endian size 4 (three characters plus NUL), then four zero
    // bytes, then the text.
    const std::uint8_t* header = blockHeader(text.toCString());
    EXPECT_EQ(std::vector<std::uint8_t>(header, header + 12),
              (std::vector<std::uint8_t>{0, 0, 0, 4, 0, 0, 0, 0, 'a', 'b', 'c', 0}));

    std::vector<std::uint8_t> bytes(0x1234, 0xAA);
    VVariant data = binary(bytes);
    // The block size is 0x1234 + 4 = 0x1238, which includes the length prefix, while binarySize
    // and dataSize both report only the 0x1234 payload bytes.
    const std::uint8_t* dataHeader = blockHeader(data.toBinary() - 4);
    EXPECT_EQ(std::vector<std::uint8_t>(dataHeader, dataHeader + 13),
              (std::vector<std::uint8_t>{0, 0, 0x12, 0x38, 0, 0, 0, 0, 0, 0, 0x12, 0x34, 0xAA}));
    EXPECT_EQ(data.binarySize(), 0x1234u);
    EXPECT_EQ(data.dataSize(), 0x1234u);
}

TEST(VVariantPayload, CopiesOwnTheirBlock) {
    const VVariant original = binary({1, 2, 3});
    const VVariant copy(original);
    EXPECT_EQ(copy.binarySize(), 3u);
    // The pointers differ, so the copy has its own block, yet equal contents make the two compare
    // equal.
    EXPECT_NE(copy.toBinary(), original.toBinary());
    EXPECT_EQ(copy, original);

    VVariant assigned;
    assigned = original;
    EXPECT_NE(assigned.toBinary(), original.toBinary());
    EXPECT_EQ(assigned, original);

    const VVariant text("tavo", Unlimited);
    VVariant textCopy(std::int32_t{1});
    textCopy = text;
    EXPECT_NE(textCopy.toCString(), text.toCString());
    EXPECT_STREQ(textCopy.toCString(), "tavo");

    VVariant invalid(std::int32_t{1});
    // Assigning an invalid variant must drop the old Int rather than keep it.
    invalid = VVariant();
    EXPECT_FALSE(invalid.isValid());
}

TEST(VVariantPayload, SelfAliasing) {
    VVariant text("abcdef", Unlimited);
    const VVariant& sameText = text;
    // Self-assignment must not free the block before copying out of it.
    text = sameText;
    EXPECT_STREQ(text.toCString(), "abcdef");
    // The source points into the variant's own block, so setString must read it before replacing
    // that block; the next call cuts that same text to two characters.
    EXPECT_EQ(text.setString(text.toCString() + 2, Unlimited), VVariant::SetOk);
    EXPECT_STREQ(text.toCString(), "cdef");
    EXPECT_EQ(text.setString(text.toCString(), 2), VVariant::SetOk);
    EXPECT_STREQ(text.toCString(), "cd");

    VVariant data = binary({1, 2, 3, 4});
    const VVariant& sameData = data;
    data = sameData;
    EXPECT_EQ(data, binary({1, 2, 3, 4}));
    // The same holds for binary: the bytes 2, 3, 4 are taken from inside the old payload.
    EXPECT_EQ(data.setBinary(data.toBinary() + 1, 3), VVariant::SetOk);
    EXPECT_EQ(data, binary({2, 3, 4}));
}

TEST(VVariantEquality, Table) {
    const float nan = std::nanf("");
    struct Case {
        const char* name;
        VVariant left;
        VVariant right;
        bool equal;
    } cases[] = {
        {"Int -1 and UInt 0xFFFFFFFF", VVariant(std::int32_t{-1}), VVariant(0xFFFFFFFFu), true},
        {"UInt 0xFFFFFFFF and Int -1", VVariant(0xFFFFFFFFu), VVariant(std::int32_t{-1}), true},
        {"Int 1 and Int 2", VVariant(std::int32_t{1}), VVariant(std::int32_t{2}), false},
        {"Float 1 and Int 1", VVariant(1.0f), VVariant(std::int32_t{1}), true},
        {"Int 1 and Float 1", VVariant(std::int32_t{1}), VVariant(1.0f), false},
        {"Float -1 and UInt 0xFFFFFFFF", VVariant(-1.0f), VVariant(0xFFFFFFFFu), false},
        {"Float 4294967296 and UInt 0xFFFFFFFF", VVariant(4294967296.0f), VVariant(0xFFFFFFFFu),
         true},
        {"Float NaN and itself", VVariant(nan), VVariant(nan), false},
        {"Float 0 and String", VVariant(0.0f), VVariant("", 0), false},
        {"same texts", VVariant("abc", Unlimited), VVariant("abc", Unlimited), true},
        {"different texts", VVariant("abc", Unlimited), VVariant("abd", Unlimited), false},
        {"text and its prefix", VVariant("abc", Unlimited), VVariant("ab", Unlimited), false},
        {"String and Int", VVariant("1", Unlimited), VVariant(std::int32_t{1}), false},
        {"same bytes", binary({1, 2}), binary({1, 2}), true},
        {"different bytes", binary({1, 2}), binary({1, 3}), false},
        {"bytes and their prefix", binary({1, 2}), binary({1}), false},
        {"Binary and String", binary({'a', 0}), VVariant("a", Unlimited), false},
        {"Invalid and Invalid", VVariant(), VVariant(), false},
        {"Invalid and Int", VVariant(), VVariant(std::int32_t{0}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.left == c.right, c.equal);
        // != is checked as well, since it must be the exact negation of ==.
        EXPECT_EQ(c.left != c.right, !c.equal);
    }
}

TEST(VVariantReaders, KindsAndOkFlag) {
    bool ok = true;
    // 0xFFFFFFFF as a float rounds to 4294967296.0f.
    EXPECT_EQ(VVariant(0xFFFFFFFFu).toFloat(&ok), 4294967296.0f);
    EXPECT_TRUE(ok);
    EXPECT_EQ(VVariant(std::int32_t{-3}).toFloat(&ok), -3.0f);
    // UInt 0x80000000 reads as an Int by its bits, giving INT32_MIN with ok set; a Float does not
    // convert, giving 0 with ok cleared.
    EXPECT_EQ(VVariant(0x80000000u).toInt(&ok), INT32_MIN);
    EXPECT_TRUE(ok);
    EXPECT_EQ(VVariant(2.5f).toInt(&ok), 0);
    EXPECT_FALSE(ok);
    EXPECT_EQ(VVariant(std::int32_t{1}).toCString(&ok), nullptr);
    EXPECT_FALSE(ok);
    // stringSize counts the NUL, giving 4 for "abc"; the binary readers on a String give null or 0
    // and clear ok.
    EXPECT_EQ(VVariant("abc", Unlimited).stringSize(&ok), 4u);
    EXPECT_TRUE(ok);
    EXPECT_EQ(VVariant("abc", Unlimited).toBinary(&ok), nullptr);
    EXPECT_FALSE(ok);
    EXPECT_EQ(VVariant("abc", Unlimited).binarySize(&ok), 0u);
    EXPECT_FALSE(ok);
    EXPECT_EQ(VVariant().toFloat(&ok), 0.0f);
    EXPECT_FALSE(ok);
    EXPECT_EQ(VVariant().dataSize(), 0u);
    EXPECT_EQ(VVariant(1.0f).dataSize(), 4u);

    VVariant cleared("abc", Unlimited);
    cleared.clear();
    EXPECT_FALSE(cleared.isValid());
    EXPECT_EQ(cleared.type(), VVariant::Invalid);
}

} // namespace
