/*
 * Checks the fault switches of the simulated unit: silence, corrupted checksums, stray bytes
 * before frames, output cut into pieces of given sizes, raw sends, leaving and rejoining the bus,
 * and stopping. Most tests send the same three requests through ask() and compare what the host
 * end collects. They compare it either by message kind through kinds(), or byte for byte against
 * plainAnswer(), which replays the requests on a separate unit with no switches set. Each test
 * gets a fresh unit and host end from the fixture, so switches do not carry over between tests.
 */
#include "SimulatorTestSupport.h"

#include "KZ16/CodecStatus.h"
#include "KZ16/ParameterIndex.h"
#include "KZ16/SysExFrameCutter.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using namespace KZ16;
using namespace KZ16::SimulatorTesting;
namespace Index = KZ16::ParameterIndex;

class SimulatedKZ16SwitchTest : public ::testing::Test {
protected:
    // A dump, a version reply and an echo.
    void ask() {
        sendTo(kz16, KZ16SyncRequestMessage{});
        sendTo(kz16, KZ16FirmwareVersionRequestMessage{});
        sendTo(kz16, paramWrite(Index::MicLevel, 0, 7));
    }
    // Turns decoded messages into their kind numbers, keeping their order, so sequences can be
    // compared as plain vectors.
    static std::vector<std::int32_t> kinds(const std::vector<Message>& messages) {
        std::vector<std::int32_t> kinds;
        for (const auto& message : messages) {
            kinds.push_back(message->kind());
        }
        return kinds;
    }
    // What the same requests give from a unit without switches.
    static Bytes plainAnswer() {
        // Uses a local unit and host end that are gone after the call, so the fixture's unit is
        // left untouched.
        SimulatedKZ16 plain(quickOptions());
        HostEnd end(plain);
        sendTo(plain, KZ16SyncRequestMessage{});
        sendTo(plain, KZ16FirmwareVersionRequestMessage{});
        sendTo(plain, paramWrite(Index::MicLevel, 0, 7));
        return end.bytes();
    }

    // The kinds expected in answer to ask(), in the order the requests are sent.
    const std::vector<std::int32_t> answerKinds{KZ16SyncResponseMessage::Kind,
                                                KZ16FirmwareVersionResponseMessage::Kind,
                                                KZ16WriteParamMessage::Kind};
    SimulatedKZ16 kz16{quickOptions()};
    HostEnd host{kz16};
};

TEST_F(SimulatedKZ16SwitchTest, StaysSilentButStillTakesEverythingIn) {
    kz16.setSilent(true);
    ask();
    sendTo(kz16, meterControl(true, 1));
    // A local change made while silent is not announced either.
    kz16.changeParameter(Index::MicLevel, 1, 3);

    EXPECT_TRUE(host.bytes().empty());
    // The write from ask() still took effect while the unit was silent.
    EXPECT_EQ(kz16.value(Index::MicLevel, 0), 7);
    // One received kind per request, in the order sent by ask() and then the meter control. The
    // local changeParameter is not among them.
    EXPECT_EQ(kz16.receivedKinds(), (std::vector<std::int32_t>{0, 7, 1, 2}));

    // The 1 ms meter stream starts at once; the first other frame is the new reply.
    kz16.setSilent(false);
    sendTo(kz16, KZ16FirmwareVersionRequestMessage{});
    std::vector<std::int32_t> answered = kinds(host.messages());
    std::erase(answered, KZ16MeterDataIndicationMessage::Kind);
    ASSERT_FALSE(answered.empty());
    EXPECT_EQ(answered.front(), KZ16FirmwareVersionResponseMessage::Kind);
}

TEST_F(SimulatedKZ16SwitchTest, CorruptsTheChecksumOfTheNextFramesThatCarryOne) {
    // Spoils only the next frame that carries a checksum. ask() asks for the dump first, so the
    // dump is the frame hit.
    kz16.corruptChecksums(1);
    ask();
    ask();

    // The first dump is dropped by the host; the short frames have no checksum.
    EXPECT_EQ(kinds(host.messages()),
              (std::vector<std::int32_t>{KZ16FirmwareVersionResponseMessage::Kind,
                                         KZ16WriteParamMessage::Kind, KZ16SyncResponseMessage::Kind,
                                         KZ16FirmwareVersionResponseMessage::Kind,
                                         KZ16WriteParamMessage::Kind}));
    // Cutting the raw bytes from the start yields that first dump frame, which the decoder reports
    // as having a bad checksum.
    Bytes bytes = host.bytes();
    SysEx::SysExFrameCutter cutter(bytes);
    Message message;
    EXPECT_EQ(KZ16MessageTranslator::decodeFrame(cutter.next(), message), CodecStatus::BadChecksum);
}

TEST_F(SimulatedKZ16SwitchTest, PutsStrayBytesBeforeEveryFrame) {
    const Bytes stray{0x42, 0xF7, 0x01, 0x7F};
    kz16.setStrayBytes(stray);
    ask();

    EXPECT_EQ(kinds(host.messages()), answerKinds);
    const Bytes plain = plainAnswer();
    // ask() yields three frames, so the output grows by three copies of the four stray bytes, and
    // the output starts with the stray bytes.
    EXPECT_EQ(host.bytes().size(), plain.size() + 3 * stray.size());
    EXPECT_TRUE(std::equal(stray.begin(), stray.end(), host.bytes().begin()));

    // An empty list turns the switch off. Output then starts directly with 0xF0, the SysEx start
    // byte, and is as long as the plain answer.
    kz16.setStrayBytes({});
    host.clear();
    ask();
    EXPECT_EQ(host.bytes().size(), plain.size());
    EXPECT_EQ(host.bytes().front(), 0xF0);
    EXPECT_EQ(kinds(host.messages()), answerKinds);
}

TEST_F(SimulatedKZ16SwitchTest, HandsOutputOnInPiecesOfTheGivenSizesInTurn) {
    const std::vector<std::size_t> sizes{1, 3, 7, 250};
    // The sizes are used in turn and repeat: 1, 3, 7, 250, 1, 3 and so on.
    kz16.setPieceSizes(sizes);
    ask();

    const auto pieces = host.pieces();
    // Having more pieces than sizes shows that the cycle wrapped at least once.
    ASSERT_GT(pieces.size(), sizes.size());
    std::size_t next = 0;
    for (const Bytes& piece : pieces) {
        // Only the last piece of a burst may come short.
        EXPECT_LE(piece.size(), sizes[next]);
        next = (next + 1) % sizes.size();
    }
    EXPECT_EQ(pieces[0].size(), 1u);
    EXPECT_EQ(pieces[1].size(), 3u);
    // Cutting the output into pieces changes neither its bytes nor the decoded messages.
    EXPECT_EQ(host.bytes(), plainAnswer());
    EXPECT_EQ(kinds(host.messages()), answerKinds);
}

TEST_F(SimulatedKZ16SwitchTest, SendsRawBytesAsTheyStand) {
    const Bytes garbage{0xF0, 0x7D, 0x99, 0xF7, 0x12};
    // Raw bytes ignore the piece sizes and arrive as one piece holding all five bytes.
    kz16.setPieceSizes({2});
    kz16.sendRaw(garbage);
    EXPECT_EQ(host.pieces(), std::vector<Bytes>{garbage});
}

TEST_F(SimulatedKZ16SwitchTest, DropsOffTheBusAndComesBackAsANewUnit) {
    sendTo(kz16, paramWrite(Index::MicLevel, 0, 55));
    // Only the first 6 bytes of a sync request frame reach the unit before it leaves the bus, so
    // that frame is left half read.
    const Bytes half = frameOf(KZ16SyncRequestMessage{});
    kz16.receive(std::span(half).first(6));
    host.clear();

    kz16.dropOffBus();
    EXPECT_FALSE(kz16.onBus());
    // While the unit is off the bus, requests, local changes and raw sends produce nothing, and a
    // second drop reports no second bus change.
    ask();
    kz16.changeParameter(Index::MicLevel, 1, 3);
    kz16.sendRaw(half);
    kz16.dropOffBus();
    EXPECT_EQ(host.busChanges(), std::vector<bool>{false});
    EXPECT_TRUE(host.bytes().empty());
    // Only the earlier write is recorded; nothing sent while off the bus was taken.
    EXPECT_EQ(kz16.received().size(), 1u);

    kz16.returnToBus();
    // A second return is likewise not reported twice.
    kz16.returnToBus();
    EXPECT_EQ(host.busChanges(), (std::vector<bool>{false, true}));
    // The half frame from before went with the old connection; the memory stayed.
    kz16.receive(std::span(half).subspan(6));
    sendTo(kz16, KZ16FirmwareVersionRequestMessage{});
    EXPECT_EQ(kinds(host.messages()),
              std::vector<std::int32_t>{KZ16FirmwareVersionResponseMessage::Kind});
    // No sync request is taken: kind 1 is the write from before the drop and kind 7 is the version
    // request.
    EXPECT_EQ(kz16.receivedKinds(), (std::vector<std::int32_t>{1, 7}));
    EXPECT_EQ(kz16.value(Index::MicLevel, 0), 55);
    // The local change made while off the bus was kept as well.
    EXPECT_EQ(kz16.value(Index::MicLevel, 1), 3);
}

TEST_F(SimulatedKZ16SwitchTest, DropsOffTheBusInTheMiddleOfAFrame) {
    kz16.setPieceSizes({100});
    // The unit leaves the bus once it has handed on 250 bytes in all.
    kz16.dropOffBusAfter(250);
    sendTo(kz16, KZ16FirmwareVersionRequestMessage{}); // a reply of 26 bytes
    sendTo(kz16, KZ16SyncRequestMessage{});

    std::vector<std::size_t> sizes;
    for (const Bytes& piece : host.pieces()) {
        sizes.push_back(piece.size());
    }
    // The 26-byte reply fits in one piece. The dump is then cut into 100-byte pieces until 26 +
    // 100 + 100 + 24 = 250 bytes, so its frame never ends and only the version reply decodes.
    EXPECT_EQ(sizes, (std::vector<std::size_t>{26, 100, 100, 24}));
    EXPECT_EQ(host.busChanges(), std::vector<bool>{false});
    EXPECT_EQ(kinds(host.messages()),
              std::vector<std::int32_t>{KZ16FirmwareVersionResponseMessage::Kind});
    EXPECT_FALSE(kz16.onBus());

    kz16.returnToBus();
    host.clear();
    sendTo(kz16, KZ16SyncRequestMessage{});
    EXPECT_EQ(kinds(host.messages()), std::vector<std::int32_t>{KZ16SyncResponseMessage::Kind});
    // A count of 0 makes the unit leave the bus at once.
    kz16.dropOffBusAfter(0);
    EXPECT_FALSE(kz16.onBus());
}

TEST_F(SimulatedKZ16SwitchTest, StopsHandingAnythingOnOnceStopped) {
    // After stop, requests are still applied, so MicLevel becomes 7. No bytes or bus changes reach
    // the host, and calling stop a second time is accepted.
    kz16.stop();
    ask();
    kz16.dropOffBus();
    EXPECT_TRUE(host.bytes().empty());
    EXPECT_TRUE(host.busChanges().empty());
    EXPECT_EQ(kz16.value(Index::MicLevel, 0), 7);
    kz16.stop();
}

} // namespace
