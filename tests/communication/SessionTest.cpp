/*
 * Tests AbstractSession's send and receive paths without transport or thread. ManualSession
 * reports every write as complete and counts send requests, and each test calls drainSendQueue,
 * takeSendBytes, appendReceivedBytes and dispatchReceived itself in the order a worker would.
 * Posted messages are encoded by TestTranslator into a send buffer that is taken from its front in
 * pieces. Received bytes collect in a receive buffer that decode turns into TestMessages, which go
 * to the observers. TearDown checks TestMessage::alive after every test, so each test also checks
 * that the session frees every message it was handed.
 */
#include "TestTranslator.h"

#include "Tavo/Communication/AbstractSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace CommunicationTest;
using Tavo::Status;
using Tavo::Communication::AbstractMessage;
using Tavo::Communication::AbstractSession;
using Tavo::Communication::ISessionObserver;
namespace StatusCode = Tavo::StatusCode;
using Bytes = std::vector<std::uint8_t>;

// A session without transport or worker: the test runs the worker's steps itself.
class ManualSession : public AbstractSession {
public:
    // open is passed to setOpen, so a test can build a closed session that refuses posts.
    explicit ManualSession(bool open = true)
        : AbstractSession(TestDeviceInfo("unit-1", 1), std::make_shared<TestTranslator>()) {
        setOpen(open);
    }

    // Every write is reported as fully written. Only requestSend is counted, so tests can see how
    // often a send was asked for.
    Status writeBytes(const std::uint8_t*, std::uint32_t count, std::uint32_t& written) override {
        written = count;
        return StatusCode::Ok;
    }
    Status requestSend() override {
        ++sendRequests;
        return StatusCode::Ok;
    }

    // Everything in the send buffer, in pieces of at most maximum bytes.
    std::vector<Bytes> takeAll(std::uint32_t maximum) {
        std::vector<Bytes> pieces;
        Bytes piece(maximum);
        // The loop ends when takeSendBytes returns 0. For example, a 30000-byte buffer with
        // maximum 10240 yields pieces of 10240, 10240 and 9520.
        while (const std::uint32_t count = takeSendBytes(piece.data(), maximum)) {
            pieces.emplace_back(piece.begin(), piece.begin() + count);
        }
        return pieces;
    }
    void receive(const Bytes& bytes) {
        // An ASSERT inside a helper returns only from receive; the test goes on with a fatal
        // failure recorded.
        ASSERT_EQ(appendReceivedBytes(bytes.data(), static_cast<std::uint32_t>(bytes.size())),
                  StatusCode::Ok);
    }

    int sendRequests = 0;
};

Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

struct RecordingObserver : ISessionObserver {
    RecordingObserver(std::string name, std::vector<std::string>& log)
        : name(std::move(name))
        , log(log) {}
    void onMessageReceived(const AbstractMessage& message) override {
        // The cast holds because TestTranslator only ever decodes into TestMessage. Entries read
        // as name:payload size.
        const auto& test = static_cast<const TestMessage&>(message);
        log.push_back(name + ":" + std::to_string(test.payload.size()));
        if (reaction) {
            reaction();
        }
    }
    std::string name;
    std::vector<std::string>& log;
    std::function<void()> reaction;
};

class SessionTest : public ::testing::Test {
protected:
    // Runs after each test body, so a message kept or lost by the session shows up as a nonzero
    // count here.
    void TearDown() override { EXPECT_EQ(TestMessage::alive, 0) << "a message was leaked"; }
};

TEST_F(SessionTest, TakesNameAndKindFromTheDeviceInfo) {
    const ManualSession session;
    EXPECT_EQ(session.name(), "unit-1");
    EXPECT_EQ(session.kind(), 1);
    EXPECT_TRUE(session.isOpen());
    EXPECT_EQ(session.pendingSendBytes(), 0u);
}

// Each case checks the status, the send requests and the live messages afterwards. Only an open
// session with a real message queues it and asks for one send. A closed session or a null message
// fails, and the message must already be destroyed.
TEST_F(SessionTest, PostingOwnsTheMessageWhateverTheResult) {
    struct Case {
        const char* what;
        bool open;
        bool null;
        Status result;
        int sendRequests;
    };
    for (const Case& test : {
             Case{"open session", true, false, StatusCode::Ok, 1},
             Case{"closed session", false, false, StatusCode::Failure, 0},
             Case{"null message", true, true, StatusCode::Failure, 0},
         }) {
        SCOPED_TRACE(test.what);
        ManualSession session(test.open);
        EXPECT_EQ(session.postMessage(test.null ? nullptr : message(4)), test.result);
        EXPECT_EQ(session.sendRequests, test.sendRequests);
        // On success the message stays alive because it waits in the queue until a drain encodes
        // it.
        EXPECT_EQ(TestMessage::alive, test.result == StatusCode::Ok ? 1 : 0);
    }
}

TEST_F(SessionTest, MessagesLeaveInPostingOrderOneFrameEach) {
    ManualSession session;
    for (std::uint8_t fill : {1, 2, 3}) {
        // Message n carries n bytes of value n, so each frame is easy to tell apart in the output.
        ASSERT_EQ(session.postMessage(message(fill, fill)), StatusCode::Ok);
    }
    EXPECT_EQ(session.drainSendQueue(), StatusCode::Ok);
    EXPECT_EQ(TestMessage::alive, 0);
    // Frames are the payload plus a 2-byte header: 3 + 4 + 5 = 12 bytes.
    EXPECT_EQ(session.pendingSendBytes(), 12u);
    // With a maximum above the buffer size, takeAll returns a single piece holding the three
    // frames back to back in posting order.
    EXPECT_EQ(session.takeAll(10240),
              std::vector<Bytes>{concat({TestTranslator::frame({1}), TestTranslator::frame({2, 2}),
                                         TestTranslator::frame({3, 3, 3})})});
}

// The first message is encoded and the second fails and is destroyed. The third is not reached and
// stays queued, which the alive count of 1 shows.
TEST_F(SessionTest, AnEncodeFailureDropsThatMessageAndEndsTheDrain) {
    ManualSession session;
    session.postMessage(message(5, 0xA1));
    session.postMessage(std::make_unique<TestMessage>(Bytes(6, 0xBB), false));
    session.postMessage(message(7, 0xA3));

    EXPECT_EQ(session.drainSendQueue(), StatusCode::Ok);
    EXPECT_EQ(TestMessage::alive, 1) << "the message after the failure stays queued";
    EXPECT_EQ(session.takeAll(10240), std::vector<Bytes>{TestTranslator::frame(Bytes(5, 0xA1))});

    // The next drain picks up the message left behind, and it leaves ahead of the new one: a
    // 7-byte payload frame, then a 3-byte one.
    session.postMessage(message(3, 0xA4));
    EXPECT_EQ(session.drainSendQueue(), StatusCode::Ok);
    EXPECT_EQ(session.takeAll(10240),
              std::vector<Bytes>{concat(
                  {TestTranslator::frame(Bytes(7, 0xA3)), TestTranslator::frame(Bytes(3, 0xA4))})});
}

TEST_F(SessionTest, TakesTheSendBufferFromItsFrontInPieces) {
    ManualSession session;
    // 29998 payload bytes plus the 2-byte header give a 30000-byte frame. i % 251 makes the bytes
    // vary, so a misplaced piece would not compare equal.
    Bytes payload(29998);
    for (std::size_t i = 0; i < payload.size(); ++i) {
        payload[i] = static_cast<std::uint8_t>(i % 251);
    }
    const Bytes frame = TestTranslator::frame(payload);
    session.postMessage(std::make_unique<TestMessage>(payload));
    session.drainSendQueue();
    Bytes piece(10240);
    EXPECT_EQ(session.takeSendBytes(piece.data(), 10240), 10240u);
    EXPECT_EQ(Bytes(piece.begin(), piece.end()), Bytes(frame.begin(), frame.begin() + 10240));
    EXPECT_EQ(session.takeSendBytes(piece.data(), 10240), 10240u);
    // 30000 - 2 × 10240 = 9520 bytes remain.
    EXPECT_EQ(session.pendingSendBytes(), 9520u);

    // A frame queued while part of the buffer is taken goes behind what is left.
    session.postMessage(message(1, 0x77));
    session.drainSendQueue();
    // The 1-byte payload frame adds 3 bytes: 9520 + 3 = 9523.
    EXPECT_EQ(session.pendingSendBytes(), 9523u);
    EXPECT_EQ(session.takeAll(10240),
              std::vector<Bytes>{concat(
                  {Bytes(frame.begin() + 20480, frame.end()), TestTranslator::frame({0x77})})});
    EXPECT_EQ(session.pendingSendBytes(), 0u);
    // An empty buffer yields 0, and here that holds even with a null destination.
    EXPECT_EQ(session.takeSendBytes(nullptr, 10240), 0u);
}

TEST_F(SessionTest, DispatchesEachMessageToEveryObserverLastAddedFirst) {
    ManualSession session;
    std::vector<std::string> log;
    RecordingObserver a("A", log), b("B", log);
    session.addObserver(&a);
    session.addObserver(&b);
    session.receive(concat({TestTranslator::frame({1}), TestTranslator::frame({2, 2})}));
    EXPECT_EQ(session.dispatchReceived(), StatusCode::Ok);
    // The first message reaches every observer before the second is dispatched, and B, added last,
    // is called first each time.
    EXPECT_EQ(log, (std::vector<std::string>{"B:1", "A:1", "B:2", "A:2"}));
    EXPECT_EQ(TestMessage::alive, 0);
}

TEST_F(SessionTest, DispatchCallsNobodyUntilAFrameIsComplete) {
    struct Case {
        const char* what;
        std::vector<Bytes> arrivals; // dispatched one by one
        Status lastResult;
        std::vector<std::string> log;
    };
    // The frame is 5 bytes: a header announcing 3 payload bytes, then 9, 9, 9.
    const Bytes frame = TestTranslator::frame({9, 9, 9});
    for (const Case& test : {
             // Half a frame is the header plus one payload byte: decode waits and reports Ok.
             // Garbage starts with 0xFF, and the session passes on decode's NotThisDevice.
             Case{"nothing received", {}, StatusCode::Ok, {}},
             Case{"half a frame", {Bytes(frame.begin(), frame.begin() + 3)}, StatusCode::Ok, {}},
             Case{"the rest completes it",
                  {Bytes(frame.begin(), frame.begin() + 3), Bytes(frame.begin() + 3, frame.end())},
                  StatusCode::Ok,
                  {"A:3"}},
             Case{"garbage", {{0xFF, 0x00, 0x01}}, StatusCode::NotThisDevice, {}},
         }) {
        SCOPED_TRACE(test.what);
        ManualSession session;
        std::vector<std::string> log;
        RecordingObserver a("A", log);
        session.addObserver(&a);
        // One dispatch runs before anything arrives, so the case with no arrivals checks the
        // result for an empty receive buffer.
        Status result = session.dispatchReceived();
        for (const Bytes& bytes : test.arrivals) {
            session.receive(bytes);
            result = session.dispatchReceived();
        }
        EXPECT_EQ(result, test.lastResult);
        EXPECT_EQ(log, test.log);
    }
}

TEST_F(SessionTest, ObserversMayCallTheSessionFromInsideADispatch) {
    ManualSession session;
    std::vector<std::string> log;
    RecordingObserver a("A", log), b("B", log), late("L", log);
    session.addObserver(&a);
    session.addObserver(&b);
    // While the first message is dispatched, B removes itself and A, which has not been called
    // yet, adds late and posts a message. The first message therefore reaches only B. The second
    // reaches only L, and the post accounts for the single send request.
    b.reaction = [&] {
        session.removeObserver(&b);
        session.removeObserver(&a);
        session.addObserver(&late);
        session.postMessage(message(1));
    };
    session.receive(concat({TestTranslator::frame({1}), TestTranslator::frame({2, 2})}));
    EXPECT_EQ(session.dispatchReceived(), StatusCode::Ok);
    EXPECT_EQ(log, (std::vector<std::string>{"B:1", "L:2"}));
    EXPECT_EQ(session.sendRequests, 1);
}

// Decodes nothing: keeps what it was handed and empties the receive buffer.
class KeepingTranslator : public TestTranslator {
public:
    // Moves the whole receive buffer into kept. Calling clear afterwards leaves received as a
    // defined empty vector rather than a moved-from one. kept then shows exactly what the session
    // held at dispatch.
    Tavo::Status decode(std::vector<std::uint8_t>& received,
                        std::vector<std::unique_ptr<AbstractMessage>>&) override {
        kept = std::move(received);
        received.clear();
        return StatusCode::Ok;
    }
    Bytes kept;
};

// Feeds many bytes without dispatching, so the session must bound its receive buffer on its own.
// Three rules are checked: the bytes kept never exceed MaxReceiveBytes, at least min(total, three
// quarters of the bound) remain, and they are the newest bytes received, in order.
TEST_F(SessionTest, TheReceiveBufferKeepsTheNewestBytesWithinItsBound) {
    const auto translator = std::make_shared<KeepingTranslator>();
    struct BoundedSession : AbstractSession {
        explicit BoundedSession(std::shared_ptr<TestTranslator> translator)
            : AbstractSession(TestDeviceInfo("unit-1", 1), std::move(translator)) {}
        Status writeBytes(const std::uint8_t*, std::uint32_t, std::uint32_t&) override {
            return StatusCode::Ok;
        }
        Status requestSend() override { return StatusCode::Ok; }
    };
    constexpr std::size_t bound = AbstractSession::MaxReceiveBytes;
    struct Case {
        const char* what;
        std::size_t total;
        std::size_t piece;
    };
    for (const Case& test : {
             Case{"within the bound", bound, 256},
             Case{"three times the bound in small pieces", 3 * bound, 256},
             Case{"one piece beyond the bound", bound + 1000, bound + 1000},
         }) {
        SCOPED_TRACE(test.what);
        // Each case uses a fresh session with the same translator. kept is overwritten by each
        // case's dispatch.
        BoundedSession session(translator);
        Bytes sent(test.total);
        for (std::size_t i = 0; i < sent.size(); ++i) {
            sent[i] = static_cast<std::uint8_t>(i % 251);
        }
        // Sent in pieces of test.piece bytes, with the last piece cut short by the min. The third
        // case hands over more than the bound in a single append.
        for (std::size_t at = 0; at < sent.size(); at += test.piece) {
            const std::size_t count = std::min(test.piece, sent.size() - at);
            ASSERT_EQ(
                session.appendReceivedBytes(sent.data() + at, static_cast<std::uint32_t>(count)),
                StatusCode::Ok);
        }
        ASSERT_EQ(session.dispatchReceived(), StatusCode::Ok);
        const Bytes& kept = translator->kept;
        EXPECT_LE(kept.size(), bound);
        EXPECT_GE(kept.size(), std::min(test.total, bound * 3 / 4));
        EXPECT_TRUE(std::equal(kept.begin(), kept.end(), sent.end() - kept.size()))
            << "the newest bytes, in order";
    }
}

TEST_F(SessionTest, RefusesNullReceivedBytes) {
    ManualSession session;
    // A null source with a nonzero count is refused rather than read.
    EXPECT_EQ(session.appendReceivedBytes(nullptr, 4), StatusCode::Failure);
}

} // namespace
