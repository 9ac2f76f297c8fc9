/*
 * Checks KZ16MessageTranslator::decodeFrame on raw SysEx frames in three ways. Every deviceFrames
 * entry must decode to its message, and frames that carry more than a fixed layout must still
 * decode. Every other frame must give a failure status, or Ok with no message. Failure frames are
 * written in hex, made from copies of the SyncResponse dump and of SampleFrame with one byte
 * changed, or joined with concat and resealed with withChecksum where a case needs a valid
 * checksum over edited bytes. The out unique_ptr starts empty each time, and the tests require it
 * to stay empty on every failure.
 */
#include "KZ16/CodecStatus.h"
#include "KZ16/KZ16MessageTranslator.h"
#include "KZ16/SysExFrame.h"

#include "FrameTables.h"

#include <gtest/gtest.h>

namespace {

using namespace KZ16;
using namespace KZ16::Testing;

// The frame with its checksum byte (N - 2) set over bytes from..N - 3.
Bytes withChecksum(Bytes frame, std::size_t from) {
    // subspan(from, size - 2 - from) covers indices from through size - 3. For the 35-byte
    // SampleFrame with from = 9, that is the 24 bytes at 9..32, and the result lands at index 33,
    // just before F7. Sample frames pass 9 and dump frames pass 7.
    frame[frame.size() - 2] = SysEx::checksum(
        std::span<const std::uint8_t>(frame).subspan(from, frame.size() - 2 - from));
    return frame;
}

// Joins the parts in order. Used to splice a replaced byte or header into a copy of the dump
// frame.
Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// The same 35 bytes as the SampleData entry of deviceFrames, with a valid checksum, so an
// unchanged copy decodes.
const Bytes SampleFrame =
    hex("F0 7D 40 3E 00 00 00 00 17 14 01 01 00 00 00 00 03 05 00 00 08 00 00 00 07"
        " 7F 7E 7D 7C 7B 7A 79 7F 70 F7");

// The checksum is not recomputed, so any change at index 9 or later also breaks it. Cases that
// still expect Malformed, Unsupported, WrongArea or Ok show that those checks run before the
// checksum is compared. Only the case that edits the checksum byte itself expects BadChecksum.
Bytes sampleWith(std::size_t at, std::uint8_t value) {
    Bytes frame = SampleFrame;
    frame[at] = value;
    return frame;
}

// ASSERT ends the whole test at the first failed step, so a missing message is never dereferenced.
// SCOPED_TRACE names the frame in any failure.
TEST(KZ16MessageTranslatorDecode, EveryDeviceFrameGivesItsMessage) {
    for (const FrameCase& c : deviceFrames()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<Tavo::Communication::AbstractMessage> message;
        ASSERT_EQ(KZ16MessageTranslator::decodeFrame(c.frame, message), CodecStatus::Ok);
        ASSERT_TRUE(message);
        // On a mismatch the decoded kind is printed, which shows whether the wrong message class
        // came back.
        EXPECT_TRUE(sameMessage(*message, c.expectedDecoded())) << "kind " << message->kind();
    }
}

// These frames carry trailing bytes, all-7F fields or an empty chunk, and must still decode. No
// case has a fourth message, so each result is compared with the message the case was built from.
TEST(KZ16MessageTranslatorDecode, ReadsWhatTheDeviceMaySendBeyondItsOwnLayout) {
    const FrameCase cases[] = {
        {"meter bytes beyond whole meters are ignored",
         make<KZ16MeterDataIndicationMessage>([](auto& m) {
             m.count = 1;
             // One whole meter of two values, then a lone byte that cannot form another meter, so
             // count comes back as 1.
             m.values = {-1, 5};
         }),
         hex("F0 7D 10 3E 14 02 03 7F 7F 00 05 01 F7"),
         {}},
        {"version bytes beyond whole records are ignored",
         make<KZ16FirmwareVersionResponseMessage>([](auto& m) {
             // One full 16-byte record, followed by three bytes too few for a second record.
             m.versions = {{"MAIN", "1"}};
         }),
         hex("F0 7D 10 3E 14 00 70 02 00 4D 41 49 4E 00 00 00 00 31 00 00 00 00 00 00 00 01 02 03 "
             "F7"),
         {}},
        {"model name of sixteen characters",
         make<KZ16ModelNameResponseMessage>([](auto& m) {
             m.status = 3;
             // Sixteen characters fill the name field with no terminating zero. The reject table
             // shows that sixteen payload bytes in total, status included, are too few.
             m.modelName = "ABCDEFGHIJKLMNOP";
         }),
         hex("F0 7D 10 3E 14 00 70 01 03 41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F 50 F7"),
         {}},
        {"sector record with trailing bytes",
         make<KZ16GetTargetSectorResponseMessage>([](auto& m) {
             m.sector = 1;
             m.size = 2;
             m.checksum = 3;
         }),
         hex("F0 7D 10 3E 14 00 70 04 00 00 00 01 00 00 00 00 02 00 03 09 F7"),
         {}},
        {"erase-and-program reply with trailing bytes",
         make<KZ16EraseAndProgramSectorResponseMessage>([](auto& m) { m.sector = 0x7F; }),
         hex("F0 7D 10 3E 14 00 70 07 00 00 00 7F 01 F7"),
         {}},
        {"top bits of a field's first byte fall off",
         make<KZ16WriteParamMessage>([](auto& m) {
             m.index = 0xFFFF;
             m.channel = 0xFFFF;
             // Every data byte is 7F, yet the fields come back as 0xFFFF and 0xFFFFFFFF. Bits
             // beyond each field's width in its first byte are dropped rather than rejected.
             m.value = 0xFFFFFFFF;
         }),
         hex("F0 7D 10 3E 14 01 01 7F 7F 7F 7F 7F 7F 7F 7F 7F 7F 7F F7"),
         {}},
        {"checksum request with trailing bytes",
         make<KZ16ChecksumRequestMessage>(),
         hex("F0 7D 30 3E 14 00 70 08 00 F7"),
         {}},
        {"update data reply of sixteen bytes, checksum not read",
         make<KZ16UpdateDataResponseMessage>([](auto& m) { m.block = 2; }),
         hex("F0 7D 00 3E 00 07 14 00 70 06 00 00 00 02 55 F7"),
         {}},
        {"empty sample chunk",
         make<KZ16SampleDataMessage>([](auto& m) { m.totalSize = 1; }),
         withChecksum(hex("F0 7D 40 3E 00 00 00 00 0F 14 01 01 00 00 00 00 03 00 00 00 00 00 00 00 "
                          "01 00 F7"),
                      9),
         {}},
    };
    // Same check as for deviceFrames, but against the case's own message.
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<Tavo::Communication::AbstractMessage> message;
        ASSERT_EQ(KZ16MessageTranslator::decodeFrame(c.frame, message), CodecStatus::Ok);
        ASSERT_TRUE(message);
        EXPECT_TRUE(sameMessage(*message, *c.message)) << "kind " << message->kind();
    }
}

// A frame and the status decodeFrame must return for it. No case may produce a message.
struct RejectCase {
    const char* name;
    Bytes frame;
    Tavo::Status expected;
};

// Every failure status, and the frames accepted without a message (status Ok).
TEST(KZ16MessageTranslatorDecode, RejectsOrIgnoresEveryOtherFrame) {
    using S = Tavo::Status;
    constexpr S Ok = CodecStatus::Ok;
    constexpr S Malformed = CodecStatus::Malformed;
    constexpr S Unsupported = CodecStatus::Unsupported;
    // Same bytes as the SyncResponse entry of deviceFrames, with area 1. The dump cases below are
    // built from it.
    const Bytes dump =
        hex("F0 7D 00 3E 00 0F 14 01 01 00 00 00 00 01 00 01 02 03 04 05 06 00 68 F7");
    // Cases are grouped by the high nibble of byte 2, as the group comments mark. Ok here means
    // the frame is taken but gives no message. WrongArea and BadChecksum come from dump and sample
    // frames whose other fields are valid.
    const RejectCase cases[] = {
        // Head and model byte.
        {"shorter than eight bytes", hex("F0 7D 10 3E 14 00 F7"), Malformed},
        {"other manufacturer", hex("F0 7E 10 3E 14 00 70 09 00 F7"), Malformed},
        {"byte 3 not 3E", hex("F0 7D 10 3F 14 00 70 09 00 F7"), Malformed},
        {"group byte with a low nibble", hex("F0 7D 11 3E 14 00 70 09 00 F7"), Unsupported},
        {"group 5", hex("F0 7D 50 3E 14 00 70 09 00 F7"), Unsupported},
        {"other model, short frame", hex("F0 7D 10 3E 15 00 70 09 00 F7"), Malformed},
        {"other model, long frame", hex("F0 7D 00 3E 00 04 15 00 70 02 02 0C F7"), Malformed},
        {"other model, sample frame", sampleWith(9, 0x15), Malformed},
        {"long frame too short for its fields", hex("F0 7D 00 3E 00 01 14 00 70 F7"), Malformed},
        {"sample frame ending before its model byte", hex("F0 7D 40 3E 00 00 00 00 F7"), Malformed},
        // Group 0.
        {"long frame of length 0", hex("F0 7D 00 3E 00 00 14 00 70 02 02 0C F7"), Malformed},
        {"dump of 16 bytes", hex("F0 7D 00 3E 00 07 14 01 01 00 00 00 00 01 00 F7"), Malformed},
        {"dump of area 2",
         withChecksum(concat({Bytes(dump.begin(), dump.begin() + 13), hex("02"),
                              Bytes(dump.begin() + 14, dump.end())}),
                      7),
         CodecStatus::WrongArea},
        {"dump length mismatch",
         concat({hex("F0 7D 00 3E 00 10"), Bytes(dump.begin() + 6, dump.end())}), Malformed},
        {"dump packed data not a multiple of 8",
         withChecksum(hex("F0 7D 00 3E 00 0E 14 01 01 00 00 00 00 01 00 01 02 03 04 05 06 00 F7"),
                      7),
         Malformed},
        {"dump checksum off by one",
         hex("F0 7D 00 3E 00 0F 14 01 01 00 00 00 00 01 00 01 02 03 04 05 06 00 69 F7"),
         CodecStatus::BadChecksum},
        {"dump with byte 8 other than 01", hex("F0 7D 00 3E 00 04 14 01 02 00 00 00 F7"), Ok},
        {"long frame code 02", hex("F0 7D 00 3E 00 04 14 02 70 02 02 0C F7"), Unsupported},
        {"long frame code 03", hex("F0 7D 00 3E 00 04 14 03 70 02 02 0C F7"), Unsupported},
        {"long frame code 05", hex("F0 7D 00 3E 00 04 14 05 70 02 02 0C F7"), Ok},
        {"long reply without 70", hex("F0 7D 00 3E 00 04 14 00 71 02 02 0C F7"), Unsupported},
        {"metadata reply of 14 bytes", hex("F0 7D 00 3E 00 05 14 00 70 02 02 00 0C F7"), Malformed},
        {"update data reply of 15 bytes", hex("F0 7D 00 3E 00 06 14 00 70 06 00 00 00 02 F7"),
         Malformed},
        {"unknown long reply", hex("F0 7D 00 3E 00 04 14 00 70 07 02 0C F7"), Unsupported},
        // Group 1.
        {"parameter change without payload", hex("F0 7D 10 3E 14 01 01 F7"), Malformed},
        {"parameter change of another code", hex("F0 7D 10 3E 14 01 02 00 F7"), Unsupported},
        {"parameter change of 12 bytes",
         hex("F0 7D 10 3E 14 01 01 00 00 01 00 00 02 00 00 00 00 03 00 F7"), Malformed},
        {"meter frame without payload", hex("F0 7D 10 3E 14 02 03 F7"), Ok},
        {"meter frame of another code", hex("F0 7D 10 3E 14 02 04 00 F7"), Unsupported},
        {"meter frame without a whole meter", hex("F0 7D 10 3E 14 02 03 00 00 00 F7"), Malformed},
        {"reply without a reply code", hex("F0 7D 10 3E 14 00 70 F7"), Malformed},
        {"reply without payload", hex("F0 7D 10 3E 14 00 70 09 F7"), Malformed},
        {"model name of 16 payload bytes",
         hex("F0 7D 10 3E 14 00 70 01 00 41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F F7"),
         Malformed},
        {"version reply without a record", hex("F0 7D 10 3E 14 00 70 02 00 F7"), Malformed},
        {"version record that would run into the end byte",
         hex("F0 7D 10 3E 14 00 70 02 00 4D 41 49 4E 00 00 00 00 31 00 00 00 00 00 00 F7"),
         Malformed},
        {"set-target-sector reply of 5 payload bytes",
         hex("F0 7D 10 3E 14 00 70 03 00 00 00 01 00 F7"), Malformed},
        {"get-target-sector reply one byte short",
         hex("F0 7D 10 3E 14 00 70 04 00 00 00 01 00 00 00 00 02 00 F7"), Malformed},
        {"erase reply of 9 payload bytes",
         hex("F0 7D 10 3E 14 00 70 05 00 00 00 03 00 00 00 00 00 F7"), Malformed},
        {"program reply of 9 payload bytes",
         hex("F0 7D 10 3E 14 00 70 06 00 00 00 03 00 00 00 00 00 F7"), Malformed},
        {"erase-and-program reply of 3 payload bytes", hex("F0 7D 10 3E 14 00 70 07 00 00 00 F7"),
         Malformed},
        {"reply code 08", hex("F0 7D 10 3E 14 00 70 08 00 F7"), Unsupported},
        {"update mode reply without 01", hex("F0 7D 10 3E 14 00 70 0A 02 00 F7"), Malformed},
        {"update mode reply of 1 payload byte", hex("F0 7D 10 3E 14 00 70 0A 01 F7"), Malformed},
        {"unknown reply code", hex("F0 7D 10 3E 14 00 70 0B 00 F7"), Unsupported},
        {"code 71 without payload", hex("F0 7D 10 3E 14 00 71 F7"), Ok},
        {"code 71 with payload", hex("F0 7D 10 3E 14 00 71 00 F7"), Unsupported},
        {"code 72", hex("F0 7D 10 3E 14 00 72 00 F7"), Unsupported},
        {"sub-code 03", hex("F0 7D 10 3E 14 03 01 00 F7"), Unsupported},
        // Group 2.
        {"group 2 with byte 5 other than 00", hex("F0 7D 20 3E 14 01 01 00 00 00 00 01 F7"),
         Unsupported},
        {"group 2 with byte 6 other than 01", hex("F0 7D 20 3E 14 00 02 00 F7"), Malformed},
        {"group 2 code 02", hex("F0 7D 20 3E 14 00 01 02 F7"), Unsupported},
        {"group 2 code 04", hex("F0 7D 20 3E 14 00 01 04 F7"), Unsupported},
        {"group 2 code 06", hex("F0 7D 20 3E 14 00 01 06 F7"), Unsupported},
        {"group 2 code 03", hex("F0 7D 20 3E 14 00 01 03 F7"), Malformed},
        // Group 3.
        {"group 3 other than the checksum request", hex("F0 7D 30 3E 14 00 70 09 F7"), Unsupported},
        // Group 4.
        {"sample frame of 13 bytes", hex("F0 7D 40 3E 00 00 00 00 17 14 01 01 F7"), Malformed},
        {"sample frame of length 0", sampleWith(8, 0x00), Malformed},
        {"sample frame code 00", sampleWith(10, 0x00), Unsupported},
        {"sample frame code 02", sampleWith(10, 0x02), Unsupported},
        {"sample frame code 03", sampleWith(10, 0x03), Unsupported},
        {"sample frame code 04", sampleWith(10, 0x04), Ok},
        {"sample frame with byte 11 other than 01", sampleWith(11, 0x02), Ok},
        {"sample frame of 19 bytes",
         hex("F0 7D 40 3E 00 00 00 00 07 14 01 01 00 00 00 00 03 05 F7"), Malformed},
        {"sample frame without the number 3", sampleWith(16, 0x04), CodecStatus::WrongArea},
        {"sample length mismatch", sampleWith(8, 0x18), Malformed},
        {"sample frame ending inside its fields",
         hex("F0 7D 40 3E 00 00 00 00 0C 14 01 01 00 00 00 00 03 05 00 00 00 00 00 F7"), Malformed},
        {"sample packed data not a multiple of 8",
         withChecksum(
             hex("F0 7D 40 3E 00 00 00 00 16 14 01 01 00 00 00 00 03 05 00 00 08 00 00 00 07"
                 " 7F 7E 7D 7C 7B 7A 79 00 F7"),
             9),
         Malformed},
        {"sample checksum off by one", sampleWith(SampleFrame.size() - 2, 0x71),
         CodecStatus::BadChecksum},
    };
    // EXPECT keeps the loop going, so one run reports every case that differs.
    for (const RejectCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<Tavo::Communication::AbstractMessage> message;
        EXPECT_EQ(KZ16MessageTranslator::decodeFrame(c.frame, message), c.expected);
        // Required for Ok as well: a frame that is accepted without a message leaves the pointer
        // empty.
        EXPECT_FALSE(message);
    }
}

} // namespace
