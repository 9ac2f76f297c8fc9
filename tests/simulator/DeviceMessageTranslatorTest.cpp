/*
 * Pins the simulator's device-side translator against fixed frames. Each device message from the
 * shared tables must encode to its exact bytes, and each host frame must decode to its expected
 * request. Further cases list messages the encoder must refuse and host frames the decoder must
 * reject. They check that the status tells Refused, Unsupported, Malformed and BadChecksum apart,
 * and that nothing is written or returned on failure. The last test feeds all host frames through
 * the streaming decode in five-byte pieces.
 */
#include "KZ16/Simulator/DeviceMessageTranslator.h"
#include "KZ16/CodecStatus.h"

#include "FrameTables.h"

#include <gtest/gtest.h>

namespace {

using namespace KZ16;
using namespace KZ16::Testing;
using KZ16::Simulator::DeviceMessageTranslator;

TEST(DeviceMessageTranslator, EveryDeviceMessageGivesItsFrame) {
    for (const FrameCase& c : deviceFrames()) {
        SCOPED_TRACE(c.name);
        // A fresh translator per case keeps state from carrying over. The output is compared as
        // hex text so a mismatch prints readable bytes.
        DeviceMessageTranslator translator;
        Bytes out;
        ASSERT_EQ(translator.encode(*c.message, out), CodecStatus::Ok);
        EXPECT_EQ(toHex(out), toHex(c.frame));
    }
}

TEST(DeviceMessageTranslator, EveryHostFrameGivesItsRequest) {
    for (const FrameCase& c : hostFrames()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<Tavo::Communication::AbstractMessage> message;
        // decodeFrame is static, so decoding one whole frame needs no translator instance.
        ASSERT_EQ(DeviceMessageTranslator::decodeFrame(c.frame, message), CodecStatus::Ok);
        ASSERT_TRUE(message);
        EXPECT_TRUE(sameMessage(*message, c.expectedDecoded())) << "kind " << message->kind();
    }
}

// Refused marks a message the device never sends or whose fields disagree, as with three values
// for two meters. Unsupported marks values the frame cannot carry. A meter message with count 0
// and no values is Unsupported, not Refused.
TEST(DeviceMessageTranslator, RefusesWhatTheDeviceDoesNotSendOrCannotCarry) {
    struct Case {
        const char* name;
        MessagePtr message;
        Tavo::Status expected;
    };
    const Case cases[] = {
        {"a host request", make<KZ16SyncRequestMessage>(), CodecStatus::Refused},
        {"meter values not two per meter", make<KZ16MeterDataIndicationMessage>([](auto& m) {
             m.count = 2;
             m.values = {1, 2, 3};
         }),
         CodecStatus::Refused},
        {"no meter", make<KZ16MeterDataIndicationMessage>(), CodecStatus::Unsupported},
        {"meter value above 14 bits", make<KZ16MeterDataIndicationMessage>([](auto& m) {
             // Both ends of the 14-bit signed range -8192..8191 are crossed, once in the first and
             // once in the second value of a pair.
             m.count = 1;
             m.values = {8192, 0};
         }),
         CodecStatus::Unsupported},
        {"meter value below 14 bits", make<KZ16MeterDataIndicationMessage>([](auto& m) {
             m.count = 1;
             m.values = {0, -8193};
         }),
         CodecStatus::Unsupported},
        {"no version record", make<KZ16FirmwareVersionResponseMessage>(), CodecStatus::Unsupported},
        {"version name of nine characters", make<KZ16FirmwareVersionResponseMessage>([](auto& m) {
             m.versions = {{"ABCDEFGHI", "1"}};
         }),
         CodecStatus::Unsupported},
        {"version text not 7-bit", make<KZ16FirmwareVersionResponseMessage>([](auto& m) {
             m.versions = {{"MAIN", "\xC3\xA9"}};
         }),
         CodecStatus::Unsupported},
        {"model name of seventeen characters",
         make<KZ16ModelNameResponseMessage>([](auto& m) { m.modelName = "ABCDEFGHIJKLMNOPQ"; }),
         CodecStatus::Unsupported},
        {"model name with a NUL", make<KZ16ModelNameResponseMessage>([](auto& m) {
             // The split literal stops \0 and the following 16 from being read as the single octal
             // escape \016. The explicit length 5 is needed because the char pointer constructor
             // would stop at the NUL.
             m.modelName = std::string("KZ\0"
                                       "16",
                                       5);
         }),
         CodecStatus::Unsupported},
        {"dump without data", make<KZ16SyncResponseMessage>([](auto& m) { m.areaNumber = 1; }),
         CodecStatus::Unsupported},
        {"dump past the length limit", make<KZ16SyncResponseMessage>([](auto& m) {
             m.areaNumber = 1;
             m.data.assign(14330, 0);
         }),
         CodecStatus::Unsupported},
        {"sample chunk too large",
         make<KZ16SampleDataMessage>([](auto& m) { m.data.assign(7169, 0); }),
         CodecStatus::Unsupported},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceMessageTranslator translator;
        // out starts with one byte and must end unchanged, so a refused encode neither clears nor
        // appends to the caller's buffer.
        Bytes out{0x01};
        EXPECT_EQ(translator.encode(*c.message, out), c.expected);
        EXPECT_EQ(out, hex("01"));
    }
}

TEST(DeviceMessageTranslator, StatusBytesAreMaskedToSevenBits) {
    DeviceMessageTranslator translator;
    Bytes out;
    KZ16VerifyChecksumResponseMessage reply;
    // Unlike the out-of-range values above, a status above seven bits is not refused: 0x85 masked
    // with 0x7F is sent as 0x05.
    reply.status = 0x85;
    ASSERT_EQ(translator.encode(reply, out), CodecStatus::Ok);
    EXPECT_EQ(out, hex("F0 7D 10 3E 14 00 70 09 05 F7"));
}

TEST(DeviceMessageTranslator, RejectsMalformedHostFrames) {
    struct Case {
        const char* name;
        Bytes frame;
        Tavo::Status expected;
    };
    // Malformed covers a frame from another maker, or a known code with the wrong length or
    // content. Unsupported covers a well-formed frame whose group or code is unknown. BadChecksum
    // covers long frames whose checksum does not match.
    const Case cases[] = {
        {"other manufacturer", hex("F0 7E 30 3E 14 00 70 02 F7"), CodecStatus::Malformed},
        {"unknown group", hex("F0 7D 50 3E 14 00 70 02 F7"), CodecStatus::Unsupported},
        {"sync request of the wrong length", hex("F0 7D 20 3E 14 01 01 00 00 00 00 01 00 F7"),
         CodecStatus::Malformed},
        {"sync request with other bytes", hex("F0 7D 20 3E 14 01 01 00 00 00 00 02 F7"),
         CodecStatus::Malformed},
        {"unknown sync group code", hex("F0 7D 20 3E 14 01 02 00 00 00 00 01 F7"),
         CodecStatus::Unsupported},
        {"parameter write of 20 bytes",
         hex("F0 7D 10 3E 14 01 01 00 24 34 00 00 01 00 00 00 00 00 04 00 F7"),
         CodecStatus::Malformed},
        {"keep-alive without value", hex("F0 7D 10 3E 14 00 04 F7"), CodecStatus::Malformed},
        {"checksum notice of 11 bytes", hex("F0 7D 10 3E 14 00 70 08 00 01 F7"),
         CodecStatus::Malformed},
        {"unknown system code", hex("F0 7D 10 3E 14 02 03 00 F7"), CodecStatus::Unsupported},
        {"meter control of 11 bytes", hex("F0 7D 30 3E 14 02 03 32 7F 00 F7"),
         CodecStatus::Malformed},
        {"version request with payload", hex("F0 7D 30 3E 14 00 70 02 00 F7"),
         CodecStatus::Malformed},
        {"set target sector of 18 bytes",
         hex("F0 7D 30 3E 14 00 70 03 00 02 02 00 00 04 46 45 01 F7"), CodecStatus::Malformed},
        {"sector request of 11 bytes", hex("F0 7D 30 3E 14 00 70 05 00 01 F7"),
         CodecStatus::Malformed},
        {"update mode of another code", hex("F0 7D 30 3E 14 00 70 0A 03 F7"),
         CodecStatus::Unsupported},
        {"unknown firmware request", hex("F0 7D 30 3E 14 00 70 09 F7"), CodecStatus::Unsupported},
        {"area frame with a bad checksum",
         hex("F0 7D 00 3E 00 0F 14 01 01 00 00 00 00 05 01 02 03 00 00 00 00 00 74 F7"),
         CodecStatus::BadChecksum},
        {"update data with a bad checksum",
         hex("F0 7D 00 3E 00 0E 14 00 70 05 00 00 03 10 11 12 13 14 15 16 00 04 F7"),
         CodecStatus::BadChecksum},
        {"update data length mismatch",
         hex("F0 7D 00 3E 00 0F 14 00 70 05 00 00 03 10 11 12 13 14 15 16 00 03 F7"),
         CodecStatus::Malformed},
        {"update data too short for its block", hex("F0 7D 00 3E 00 05 14 00 70 05 00 00 F7"),
         CodecStatus::Malformed},
        {"metadata packed data not a multiple of 8",
         hex("F0 7D 00 3E 00 0A 14 00 70 01 01 02 00 00 00 00 00 0C F7"), CodecStatus::Malformed},
        {"unknown long code", hex("F0 7D 00 3E 00 04 14 00 70 02 02 0C F7"),
         CodecStatus::Unsupported},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<Tavo::Communication::AbstractMessage> message;
        EXPECT_EQ(DeviceMessageTranslator::decodeFrame(c.frame, message), c.expected);
        // Every failing decode must leave the output pointer empty.
        EXPECT_FALSE(message);
    }
}

TEST(DeviceMessageTranslator, CutsHostFramesFromAStream) {
    DeviceMessageTranslator translator;
    // The stream begins with a stray two bytes ahead of the first frame. Bytes then arrive five at
    // a time, so frames split at arbitrary points.
    Bytes stream = hex("00 F7");
    for (const FrameCase& c : hostFrames()) {
        stream.insert(stream.end(), c.frame.begin(), c.frame.end());
    }
    std::vector<std::unique_ptr<Tavo::Communication::AbstractMessage>> messages;
    Bytes buffer;
    // The last piece is shorter when the stream length is not a multiple of 5; std::min keeps the
    // end iterator inside the stream.
    for (std::size_t at = 0; at < stream.size(); at += 5) {
        buffer.insert(buffer.end(), stream.begin() + static_cast<std::ptrdiff_t>(at),
                      stream.begin() +
                          static_cast<std::ptrdiff_t>(std::min(at + 5, stream.size())));
        // decode returns 0 on each call and removes the bytes it consumed from buffer.
        EXPECT_EQ(translator.decode(buffer, messages), 0);
    }
    // An empty buffer and exactly one message per host frame show the stray prefix was dropped
    // without yielding a message.
    EXPECT_TRUE(buffer.empty());
    EXPECT_EQ(messages.size(), hostFrames().size());
}

} // namespace
