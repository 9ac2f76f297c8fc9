/*
 * Tests UsbBulkLibSession against an in-process device named "KZ16" that SetUp plugs in before the
 * driver proxy is initialised. Each test opens a session from a NamedDeviceInfo and the fixture's
 * RecordingTranslator. It then drives the device from its side by delivering bytes, refusing
 * writes, unplugging or failing a request, and checks the writes the device recorded and the bytes
 * the translator decoded. Posted messages are written by the session's worker and reads arrive
 * asynchronously, so tests wait with waitForWrites, waitForBytes or eventually instead of checking
 * right after a call.
 */
#include "TavoUsbBulkLib/UsbBulkLibSession.h"
#include "UsbTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using namespace UsbTest;
using Tavo::StatusCode::Failure;
using Tavo::StatusCode::Ok;
using TavoUsbBulkLib::UsbBulkLibSession;
using UsbBulkStandIn::DeviceRequest;

// The device is plugged before initialize, so it is already in the device list when the proxy
// starts.
class UsbBulkLibSessionTest : public StandInTest {
protected:
    void SetUp() override {
        StandInTest::SetUp();
        mixer = plug("KZ16");
        ASSERT_EQ(proxy().initialize(), Ok);
    }

    // The default name matches the device SetUp plugged. Every session of a test shares one
    // translator, so its decodes and received bytes add up across sessions.
    std::unique_ptr<UsbBulkLibSession> open(const std::string& name = "KZ16") {
        return std::make_unique<UsbBulkLibSession>(NamedDeviceInfo(name), translator);
    }
    // The payload is a counting pattern from first. Since RecordingTranslator::encode copies it
    // unchanged, the device sees exactly bytes(size, first).
    static std::unique_ptr<BytesMessage> message(std::size_t size, std::uint8_t first = 0) {
        return std::make_unique<BytesMessage>(bytes(size, first));
    }

    std::shared_ptr<UsbBulkStandIn::InProcessDevice> mixer;
    std::shared_ptr<RecordingTranslator> translator = std::make_shared<RecordingTranslator>();
};

TEST_F(UsbBulkLibSessionTest, StaysClosedWhenTheDeviceDoesNotOpen) {
    // Neither name matches a plugged device: one is unknown, the other has a trailing byte after
    // the real name.
    for (const auto& name : {std::string("KZ17"), std::string("KZ16\xFF")}) {
        const auto session = open(name);
        EXPECT_FALSE(session->isOpen());
        EXPECT_EQ(session->postMessage(message(3)), Failure);
        EXPECT_EQ(session->requestSend(), Failure);
    }
    // The name matches, but the armed failure makes the open request itself fail.
    mixer->failNext(DeviceRequest::OpenDevice);
    EXPECT_FALSE(open()->isOpen());
}

TEST_F(UsbBulkLibSessionTest, AnswersTheInfosNameAndKind) {
    const auto session = open();
    EXPECT_TRUE(session->isOpen());
    EXPECT_EQ(session->name(), "KZ16");
    // Kind 1 is the value NamedDeviceInfo's constructor sets.
    EXPECT_EQ(session->kind(), 1);
}

// The test expects pieces of 10240 bytes: 30000 = 10240 + 10240 + 9520.
TEST_F(UsbBulkLibSessionTest, WritesInPiecesOfTheTransferSize) {
    const auto session = open();
    ASSERT_EQ(session->postMessage(message(30000)), Ok);
    ASSERT_TRUE(mixer->waitForWrites(3, Patience));
    const auto writes = mixer->writes();
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_EQ(writes[0].bytes.size(), 10240u);
    EXPECT_EQ(writes[1].bytes.size(), 10240u);
    EXPECT_EQ(writes[2].bytes.size(), 9520u);
    std::vector<std::uint8_t> all;
    for (const auto& write : writes) {
        all.insert(all.end(), write.bytes.begin(), write.bytes.end());
    }
    // Joining the pieces must give the message back, so the pieces keep their order and none is
    // lost or doubled.
    EXPECT_EQ(all, bytes(30000));
}

TEST_F(UsbBulkLibSessionTest, ReadsOneDeliveryInChunksAndDispatchesOnce) {
    const auto session = open();
    ASSERT_TRUE(mixer->deliver(bytes(600)));
    ASSERT_TRUE(translator->waitForBytes(600));
    // The chunks of 256, 256 and 88 bytes all reached the buffer before the one dispatch.
    EXPECT_EQ(translator->decodes(), std::vector<std::size_t>{600});
    EXPECT_EQ(translator->received(), bytes(600));
}

TEST_F(UsbBulkLibSessionTest, KeepsTheOrderOfManyDeliveries) {
    const auto session = open();
    const auto data = bytes(5000, 3);
    // However the deliveries are cut, the decoded stream must equal the data byte for byte.
    ASSERT_TRUE(mixer->deliverInPieces(data, 7));
    ASSERT_TRUE(translator->waitForBytes(data.size()));
    EXPECT_EQ(translator->received(), data);
}

// Each refused attempt is retried with the same piece. After 21 refusals the round ends, but the
// piece stays queued ahead of later messages.
TEST_F(UsbBulkLibSessionTest, GivesUpOnThe21stBusyAnswer) {
    const auto session = open();
    mixer->refuseWrites(21);
    ASSERT_EQ(session->postMessage(message(10)), Ok);
    ASSERT_TRUE(mixer->waitForWrites(21, Patience));
    // Posted once the piece has had all its answers: the next round sends the refused piece
    // first, then this one.
    ASSERT_EQ(session->postMessage(message(4, 9)), Ok);
    ASSERT_TRUE(mixer->waitForWrites(22, Patience));

    const auto writes = mixer->writes();
    ASSERT_EQ(writes.size(), 22u);
    for (std::size_t i = 0; i < 21; ++i) {
        EXPECT_FALSE(writes[i].accepted);
        EXPECT_EQ(writes[i].bytes, bytes(10));
    }
    EXPECT_TRUE(writes[21].accepted);
    std::vector<std::uint8_t> both = bytes(10);
    const auto second = bytes(4, 9);
    both.insert(both.end(), second.begin(), second.end());
    EXPECT_EQ(writes[21].bytes, both); // the refused piece is not lost
    // There are 21 gaps between the first and the 22nd write, so the bound asks for an average of
    // at least 10ms between attempts.
    EXPECT_GE(writes[21].at - writes[0].at, 210ms);
}

// With one refusal fewer, the 21st attempt is taken and carries the original 10 bytes; 20 gaps
// give at least 200ms.
TEST_F(UsbBulkLibSessionTest, SucceedsWhenTheWriteIsTakenAfter20BusyAnswers) {
    const auto session = open();
    mixer->refuseWrites(20);
    ASSERT_EQ(session->postMessage(message(10)), Ok);
    ASSERT_TRUE(mixer->waitForWrites(21, Patience));
    const auto writes = mixer->writes();
    EXPECT_TRUE(writes[20].accepted);
    EXPECT_EQ(writes[20].bytes, bytes(10));
    EXPECT_GE(writes[20].at - writes[0].at, 200ms);
}

// A failed port open still leaves the session open and posting still returns Ok. The device cannot
// deliver, and queued bytes are dropped without a write, so the pending count falls to zero.
TEST_F(UsbBulkLibSessionTest, OpensWithoutAPortButWritesNothing) {
    mixer->failNext(DeviceRequest::OpenPort);
    const auto session = open();
    ASSERT_TRUE(session->isOpen());
    ASSERT_EQ(session->postMessage(message(10)), Ok);
    ASSERT_EQ(session->postMessage(message(10)), Ok);
    EXPECT_FALSE(mixer->deliver(bytes(1)));
    ASSERT_TRUE(eventually([&] { return session->pendingSendBytes() == 0; }));
    EXPECT_TRUE(mixer->writes().empty());
}

TEST_F(UsbBulkLibSessionTest, LosesADeviceUnpluggedMidWriteCleanly) {
    auto session = open();
    mixer->setWriteHandler(
        [this](std::uint32_t, std::span<const std::uint8_t>) { mixer->unplug(); });
    ASSERT_EQ(session->postMessage(message(20000)), Ok);
    ASSERT_TRUE(mixer->waitForWrites(1, Patience));
    ASSERT_TRUE(eventually([&] { return session->pendingSendBytes() == 0; }));
    EXPECT_FALSE(mixer->deliver(bytes(1)));
    EXPECT_EQ(session->postMessage(message(10)), Ok);
    session.reset(); // waits for the worker's busy retries of the rest
    const auto writes = mixer->writes();
    ASSERT_EQ(writes.size(), 1u); // the rest never reached the device
    EXPECT_EQ(writes[0].bytes.size(), 10240u);
}

// A sender thread keeps delivering 64-byte blocks while 20 sessions in turn open, post one
// 100-byte message, take some input and are destroyed. Deliveries made while no session is open
// are ignored.
TEST_F(UsbBulkLibSessionTest, GoesWhileTheDeviceKeepsSending) {
    std::atomic<bool> stop{false};
    std::thread sender([&] {
        while (!stop) {
            mixer->deliver(bytes(64));
        }
    });
    std::size_t received = 0;
    for (int i = 0; i < 20; ++i) {
        auto session = open();
        ASSERT_TRUE(session->isOpen());
        EXPECT_EQ(session->postMessage(message(100)), Ok);
        // Each session takes some of the stream before it goes, at any point of it.
        EXPECT_TRUE(translator->waitForBytes(received + 64));
        session.reset();
        // The total is taken after the session is gone; the check after the loop shows nothing was
        // added later.
        received = translator->received().size();
    }
    stop = true;
    sender.join();

    // What the sessions delivered is whole deliveries, each in its order: no byte lost inside
    // one, none doubled, none from a session that had gone.
    const auto delivered = translator->received();
    EXPECT_EQ(delivered.size(), received);
    // Each delivery is bytes(64), values 0 to 63, so whole deliveries in order give byte i the
    // value i % 64.
    EXPECT_EQ(delivered.size() % 64, 0u);
    for (std::size_t i = 0; i < delivered.size(); ++i) {
        ASSERT_EQ(delivered[i], i % 64) << "at byte " << i;
    }
    // Every message that went out went whole.
    const auto writes = mixer->writes();
    // Each session posts one message, but it may be destroyed before the message goes out, so
    // there are at most 20 writes.
    EXPECT_LE(writes.size(), 20u);
    for (const auto& write : writes) {
        EXPECT_TRUE(write.accepted);
        EXPECT_EQ(write.bytes, bytes(100));
    }
}

} // namespace
