/*
 * Tests SysExFrameCutter, which hands out each frame running from a 0xF0 start to a 0xF7 end. It
 * leaves in the buffer the bytes that must wait for more input. The table test fixes how stray
 * bytes, repeated starts and ends without a start are handled; the second test fixes the
 * MaxKeptBytes bound on what is kept.
 */
#include "KZ16/SysExFrameCutter.h"

#include "ProtocolTestSupport.h"

#include <gtest/gtest.h>

namespace {

using KZ16::SysEx::SysExFrameCutter;
using KZ16::Testing::Bytes;
using KZ16::Testing::hex;

// The frames one cutter finds, and what stays in the buffer after it.
std::vector<Bytes> cut(Bytes& buffer) {
    std::vector<Bytes> frames;
    // One cutter per call, with next() called until it returns an empty frame and each frame
    // copied out as it comes. By the time cut returns, buffer holds only the kept bytes.
    SysExFrameCutter cutter(buffer);
    for (auto frame = cutter.next(); !frame.empty(); frame = cutter.next()) {
        frames.emplace_back(frame.begin(), frame.end());
    }
    return frames;
}

struct CutCase {
    const char* name;
    const char* buffer;
    std::vector<const char*> frames;
    const char* kept;
};

TEST(SysExFrameCutter, CutsFromTheLastStartBeforeTheFirstEnd) {
    // The rule behind the cases: a frame runs from the last start before the first end, and bytes
    // before that start stay in front until an end with no start of its own drops everything up to
    // it. For F0 01 02 F0 03 F7 04 F7, F0 03 F7 is cut first, then the kept F0 01 02 joined with
    // 04 F7 forms a second frame.
    const CutCase cases[] = {
        {"empty", "", {}, ""},
        {"one frame", "F0 01 F7", {"F0 01 F7"}, ""},
        {"no end yet", "F0 01 02", {}, "F0 01 02"},
        {"one and a half frames", "F0 01 F7 F0 02", {"F0 01 F7"}, "F0 02"},
        {"stray bytes and an end before any start",
         "05 06 F7 F0 01 F7 F0 02 F7",
         {"F0 01 F7", "F0 02 F7"},
         ""},
        {"two starts before one end", "F0 01 02 F0 03 F7", {"F0 03 F7"}, "F0 01 02"},
        {"bytes between frames stay in front",
         "F0 01 F7 11 22 F0 02 F7",
         {"F0 01 F7", "F0 02 F7"},
         "11 22"},
        {"a later stray end closes the broken frame",
         "F0 01 02 F0 03 F7 04 F7",
         {"F0 03 F7", "F0 01 02 04 F7"},
         ""},
        {"an end without a start drops the bytes in front",
         "11 22 F0 01 F7 33 F7 F0 02",
         {"F0 01 F7"},
         "F0 02"},
        {"end right after start", "F0 F7", {"F0 F7"}, ""},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes buffer = hex(c.buffer);
        std::vector<Bytes> expected;
        for (const char* frame : c.frames) {
            expected.push_back(hex(frame));
        }
        EXPECT_EQ(cut(buffer), expected);
        EXPECT_EQ(buffer, hex(c.kept));
    }
}

TEST(SysExFrameCutter, KeptBytesAreBounded) {
    constexpr std::size_t Max = SysExFrameCutter::MaxKeptBytes;

    // One byte over the bound with no start, so all of it is dropped.
    Bytes garbage(Max + 1, 0x01);
    EXPECT_TRUE(cut(garbage).empty());
    EXPECT_TRUE(garbage.empty()) << "garbage without a start is dropped";

    Bytes partial = hex("F0 7D 10");
    // Max garbage bytes before a 3-byte partial frame are over the bound together, and only the
    // garbage goes.
    partial.insert(partial.begin(), Max, 0x01);
    EXPECT_TRUE(cut(partial).empty());
    EXPECT_EQ(partial, hex("F0 7D 10")) << "a partial frame outlives the garbage before it";

    // A start followed by Max more bytes without an end is Max + 1 bytes in all.
    Bytes overlong{0xF0};
    overlong.resize(Max + 1, 0x01);
    EXPECT_TRUE(cut(overlong).empty());
    EXPECT_TRUE(overlong.empty()) << "no frame is this long";

    // Exactly Max bytes is still within the bound.
    Bytes small(Max, 0x01);
    EXPECT_TRUE(cut(small).empty());
    EXPECT_EQ(small.size(), Max) << "within the bound everything waits";
}

} // namespace
