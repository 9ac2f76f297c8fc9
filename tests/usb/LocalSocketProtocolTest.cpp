/*
 * Tests the framing used over the local socket. appendHello and appendData write frames made of a
 * HeaderSize header followed by a payload. FrameReader collects bytes as they arrive and hands out
 * whole frames one at a time. parseHello turns a Hello payload back into a DeviceDescription. The
 * tests check a round trip, refused Hello payloads and headers, and data too large for one frame
 * being split and rejoined.
 */
#include "UsbBulkStandIn/LocalSocketProtocol.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace UsbBulkStandIn;
using namespace UsbBulkStandIn::LocalSocketProtocol;
using Bytes = std::vector<std::uint8_t>;

// Uses a negative vendor id, a non-ASCII name and text1 without text2, so the round trip shows
// that the sign, non-ASCII text and an empty text2 all survive.
DeviceDescription mixer() {
    DeviceDescription device;
    device.name = "KZ16 Ü";
    device.vendorId = -2;
    device.productId = 0x1016;
    device.entryWord = 0xBEEF;
    device.text1 = "one";
    device.portCount = 2;
    return device;
}

// Encodes a Hello and strips the header, leaving the payload that parseHello takes.
Bytes helloPayload(const DeviceDescription& description) {
    Bytes frame;
    EXPECT_TRUE(appendHello(frame, description));
    return {frame.begin() + HeaderSize, frame.end()};
}

TEST(LocalSocketProtocolTest, CarriesADescriptionInAHello) {
    Bytes stream;
    ASSERT_TRUE(appendHello(stream, mixer()));
    // Byte 0 is the frame type, 1 for Hello. Bytes 2 and 3 hold the payload length, low byte
    // first.
    EXPECT_EQ(stream[0], 1);
    EXPECT_EQ(stream.size() - HeaderSize, static_cast<std::size_t>(stream[2] | (stream[3] << 8)));

    FrameReader reader;
    reader.append(stream);
    Frame frame;
    ASSERT_EQ(reader.next(frame), FrameReader::Result::Frame);
    ASSERT_EQ(frame.type, FrameType::Hello);
    const auto description = parseHello(frame.payload);
    ASSERT_TRUE(description);
    EXPECT_EQ(description->name, "KZ16 Ü");
    EXPECT_EQ(description->vendorId, -2);
    EXPECT_EQ(description->productId, 0x1016);
    EXPECT_EQ(description->entryWord, 0xBEEF);
    EXPECT_EQ(description->text1, "one");
    EXPECT_EQ(description->text2, "");
    EXPECT_EQ(description->portCount, 2u);
    // Nothing is left in the reader once the single frame has been taken.
    EXPECT_EQ(reader.next(frame), FrameReader::Result::NeedMore);
}

TEST(LocalSocketProtocolTest, RefusesMalformedHellos) {
    const Bytes good = helloPayload(mixer());
    // Returns a copy of the good payload with one byte replaced.
    auto changed = [&](std::size_t at, std::uint8_t value) {
        Bytes bytes = good;
        bytes[at] = value;
        return bytes;
    };
    Bytes trailing = good;
    trailing.push_back(0);
    Bytes truncated(good.begin(), good.end() - 1);
    auto unnamed = mixer();
    unnamed.name.clear();

    const Bytes refused[] = {
        changed(0, 2),    // version
        changed(8, 0),    // no port
        changed(8, 9),    // too many ports
        changed(9, 1),    // reserved byte
        changed(10, 200), // name longer than the payload
        trailing,         // bytes after text2
        truncated,        // text2's length without text2
        helloPayload(unnamed),
        {},
    };
    for (const Bytes& payload : refused) {
        EXPECT_FALSE(parseHello(payload));
    }

    // appendHello refuses what it cannot encode. Nine ports are too many. A 70000-byte name cannot
    // fit, since a payload length is two bytes and so at most 65535. A refusal leaves out
    // untouched.
    auto crowded = mixer();
    crowded.portCount = 9;
    Bytes out;
    EXPECT_FALSE(appendHello(out, crowded));
    crowded.portCount = 1;
    crowded.name.assign(70000, 'a');
    EXPECT_FALSE(appendHello(out, crowded));
    EXPECT_TRUE(out.empty());
}

TEST(LocalSocketProtocolTest, SplitsDataIntoFrames) {
    const Bytes data(70000, 0x5A);
    Bytes stream;
    appendData(stream, 1, data);
    // 70000 bytes exceed the 65535 that one frame's length can state, so appendData writes two
    // frames and the stream carries two headers.
    ASSERT_EQ(stream.size(), data.size() + 2 * HeaderSize);

    FrameReader reader;
    Frame frame;
    Bytes joined;
    // Fed in odd pieces, as a socket may deliver them.
    for (std::size_t at = 0; at < stream.size(); at += 997) {
        reader.append(
            std::span(stream).subspan(at, std::min<std::size_t>(997, stream.size() - at)));
        // Drains every whole frame after each piece, since one piece may complete no frame or
        // several.
        while (reader.next(frame) == FrameReader::Result::Frame) {
            EXPECT_EQ(frame.type, FrameType::Data);
            EXPECT_EQ(frame.port, 1);
            joined.insert(joined.end(), frame.payload.begin(), frame.payload.end());
        }
    }
    EXPECT_EQ(joined, data);
}

TEST(LocalSocketProtocolTest, RefusesHeadersNoFrameHas) {
    const Bytes invalid[] = {
        {3, 0, 1, 0, 7}, // unknown type
        {0, 0, 1, 0, 7}, // type 0
        {2, 0, 0, 0},    // empty data
        {1, 1, 1, 0, 0}, // a Hello for a port
    };
    for (const Bytes& stream : invalid) {
        FrameReader reader;
        reader.append(stream);
        Frame frame;
        EXPECT_EQ(reader.next(frame), FrameReader::Result::Invalid);
    }
    FrameReader reader;
    // {2, 0, 5} does not yet hold a full header. Adding {0, 1, 2} completes a header announcing 5
    // payload bytes, but only 2 follow, so both calls need more.
    reader.append(Bytes{2, 0, 5});
    Frame frame;
    EXPECT_EQ(reader.next(frame), FrameReader::Result::NeedMore);
    reader.append(Bytes{0, 1, 2});
    EXPECT_EQ(reader.next(frame), FrameReader::Result::NeedMore);
}

} // namespace
