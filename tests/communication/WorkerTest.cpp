/*
 * Tests CommunicationWorker running a real session on its own thread. WorkerSession starts a
 * worker, attaches itself and observes its own dispatches. It logs each service round, write and
 * dispatch under m_mutex and wakes waiters through m_changed, so test threads wait on the log or
 * on the bytes written rather than on time. hold parks the worker inside serviceTransport and
 * release lets it go. Events raised in between are then handled in the following round, which lets
 * tests check the order of steps within a round and how the send buffer is split into writes.
 */
#include "Eventually.h"
#include "TestTranslator.h"

#include "Tavo/Communication/AbstractSession.h"
#include "Tavo/Communication/CommunicationWorker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <numeric>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace {

using namespace CommunicationTest;
using Tavo::Status;
using Tavo::Communication::AbstractMessage;
using Tavo::Communication::AbstractSession;
using Tavo::Communication::CommunicationWorker;
using Tavo::Communication::ISessionObserver;
using Tavo::Communication::WorkerEvent;
namespace StatusCode = Tavo::StatusCode;
using Bytes = std::vector<std::uint8_t>;

// A session driven by a real worker over a recording transport. The transport can hold
// the worker inside serviceTransport, so that events raised meanwhile meet in one round.
class WorkerSession : public AbstractSession, private ISessionObserver {
public:
    // The session is marked open only when both start and attach succeed; tests assert isOpen
    // before relying on the worker.
    WorkerSession()
        : AbstractSession(TestDeviceInfo("unit-1", 1), std::make_shared<TestTranslator>()) {
        addObserver(this);
        if (worker.start() == StatusCode::Ok && worker.attachSession(this) == StatusCode::Ok) {
            setOpen(true);
        }
    }
    // The session is closed before the worker stops.
    ~WorkerSession() override {
        setOpen(false);
        worker.stop();
    }

    // onService runs while m_mutex is held. While m_hold is set, the worker marks itself held and
    // waits. The wait releases m_mutex, so the test thread can post and notify meanwhile.
    Status serviceTransport() override {
        std::unique_lock lock(m_mutex);
        log.push_back("service");
        m_changed.notify_all();
        if (onService) {
            onService();
        }
        if (m_hold) {
            m_held = true;
            m_changed.notify_all();
            m_changed.wait(lock, [this] { return !m_hold; });
        }
        return StatusCode::Ok;
    }
    // onWrite runs before m_mutex is taken, so it may block without stalling waitFor or
    // waitForWritten. Refusals are used up before failures. Only writes that succeed are added to
    // pieces.
    Status writeBytes(const std::uint8_t*, std::uint32_t count, std::uint32_t& written) override {
        if (onWrite) {
            onWrite();
        }
        std::lock_guard lock(m_mutex);
        m_changed.notify_all();
        if (refuseWrites > 0) {
            --refuseWrites;
            log.push_back("refused " + std::to_string(count));
            return StatusCode::Busy;
        }
        if (failWrites > 0) {
            --failWrites;
            log.push_back("failed " + std::to_string(count));
            return StatusCode::Failure;
        }
        log.push_back("write " + std::to_string(count));
        pieces.push_back(count);
        written = count;
        return StatusCode::Ok;
    }
    Status requestSend() override { return worker.notify(WorkerEvent::Send); }

    void receive(const Bytes& bytes) {
        appendReceivedBytes(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
        worker.notify(WorkerEvent::Dispatch);
    }
    // Holds the worker in its next service round until release.
    void hold() {
        std::unique_lock lock(m_mutex);
        m_hold = true;
        m_held = false;
        lock.unlock();
        worker.notify(WorkerEvent::ServiceTransport);
        lock.lock();
        m_changed.wait(lock, [this] { return m_held; });
    }
    void release() {
        std::lock_guard lock(m_mutex);
        m_hold = false;
        m_changed.notify_all();
    }
    // Waits until the log holds an entry equal to entry.
    void waitFor(const std::string& entry) {
        std::unique_lock lock(m_mutex);
        // Any matching entry counts, however old, so an entry that appears more than once gives no
        // extra wait.
        m_changed.wait(lock, [&] { return std::find(log.begin(), log.end(), entry) != log.end(); });
    }
    // Sums only successful writes, so a failed or refused piece does not count toward total.
    void waitForWritten(std::uint32_t total) {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock,
                       [&] { return std::reduce(pieces.begin(), pieces.end(), 0u) >= total; });
    }

    CommunicationWorker worker;
    // Guarded by m_mutex until the worker is stopped.
    std::vector<std::string> log;
    std::vector<std::uint32_t> pieces;
    // Each refused write uses up one of these and is logged as refused with its size.
    int refuseWrites = 0; // answered busy
    int failWrites = 0;   // answered with a failure
    std::function<void()> onService;
    std::function<void()> onWrite; // worker thread, before the write is logged

private:
    void onMessageReceived(const AbstractMessage& message) override {
        std::lock_guard lock(m_mutex);
        log.push_back("dispatch " +
                      std::to_string(static_cast<const TestMessage&>(message).payload.size()));
        m_changed.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_hold = false;
    bool m_held = false;
};

// Traced: the hold makes the first "service" entry. While the worker is parked, a Dispatch, a Send
// and a ServiceTransport event are raised. The next round runs them as service, the 10-byte write
// (8 payload bytes plus header), then dispatch 3.
TEST(CommunicationWorkerTest, RunsServiceThenSendThenDispatchInOneRound) {
    WorkerSession session;
    ASSERT_TRUE(session.isOpen());
    session.hold();
    session.receive(TestTranslator::frame({1, 2, 3}));
    session.postMessage(message(8));
    session.worker.notify(WorkerEvent::ServiceTransport);
    session.release();
    session.waitFor("dispatch 3");
    session.worker.stop();
    EXPECT_EQ(session.log,
              (std::vector<std::string>{"service", "service", "write 10", "dispatch 3"}));
}

TEST(CommunicationWorkerTest, WritesTheSendBufferInPiecesOfAtMost10240Bytes) {
    struct Case {
        const char* what;
        std::vector<std::size_t> payloads;
    };
    for (const Case& test : {
             // Both cases total 30000 bytes, and the writes are 10240, 10240, 9520 in both: pieces
             // are cut from the buffer without regard to frame boundaries.
             Case{"three frames of 10000 bytes", {9998, 9998, 9998}},
             Case{"one frame of 30000 bytes", {29998}},
         }) {
        SCOPED_TRACE(test.what);
        WorkerSession session;
        session.hold();
        for (std::size_t size : test.payloads) {
            session.postMessage(message(size));
        }
        session.release();
        session.waitForWritten(30000);
        session.worker.stop();
        EXPECT_EQ(session.pieces, (std::vector<std::uint32_t>{10240, 10240, 9520}));
        EXPECT_EQ(session.pendingSendBytes(), 0u);
    }
    EXPECT_EQ(TestMessage::alive, 0);
}

// The failed first piece is dropped and ends the round, leaving 30000 - 10240 = 19760. The next
// post adds a 100-byte frame: 19760 + 100 = 19860 = 10240 + 9620.
TEST(CommunicationWorkerTest, AFailedWriteLosesItsPieceAndEndsTheRound) {
    WorkerSession session;
    session.hold();
    session.failWrites = 1;
    session.postMessage(message(29998));
    session.release();
    session.waitFor("failed 10240");
    EXPECT_EQ(session.pendingSendBytes(), 19760u);

    session.postMessage(message(98));
    session.waitForWritten(19860);
    session.worker.stop();
    EXPECT_EQ(session.log,
              (std::vector<std::string>{"service", "failed 10240", "write 10240", "write 9620"}));
}

// A transport busy beyond its retries cuts no frame short: the piece goes first next round.
TEST(CommunicationWorkerTest, ABusyWriteEndsTheRoundAndKeepsItsPieceForTheNext) {
    WorkerSession session;
    session.hold();
    session.refuseWrites = 1;
    session.postMessage(message(29998));
    session.release();
    session.waitFor("refused 10240");
    // The worker puts the piece back just after the write has answered busy.
    EXPECT_TRUE(KZ16Testing::eventually([&] { return session.pendingSendBytes() == 30000u; }));

    session.postMessage(message(98));
    session.waitForWritten(30100);
    session.worker.stop();
    EXPECT_EQ(session.log, (std::vector<std::string>{"service", "refused 10240", "write 10240",
                                                     "write 10240", "write 9620"}));
}

// The 102398-byte payload makes a frame of exactly ten 10240-byte pieces. The first write blocks
// until a stop is requested, for at most five seconds. The stop then finishes that one piece and
// writes no more: one piece is written and 9 × 10240 remain. stopRequested reads false again once
// stop has returned.
TEST(CommunicationWorkerTest, AStopDuringALongTransferWaitsForOnePieceAtMost) {
    WorkerSession session;
    std::mutex mutex;
    std::condition_variable changed;
    bool writing = false;
    bool stopSeen = false;
    int writes = 0;
    // Only the first write blocks; later calls return at once.
    session.onWrite = [&] {
        std::unique_lock lock(mutex);
        if (++writes > 1) {
            return;
        }
        writing = true;
        changed.notify_all();
        lock.unlock();
        // The first piece takes until the stop, as a transport's busy retries may.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!session.worker.stopRequested() && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        lock.lock();
        stopSeen = session.worker.stopRequested();
    };
    session.postMessage(message(10 * 10240 - 2));
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return writing; });
    }
    EXPECT_FALSE(session.worker.stopRequested());
    session.worker.stop();
    EXPECT_TRUE(stopSeen);
    EXPECT_EQ(session.pieces, std::vector<std::uint32_t>{10240});
    EXPECT_EQ(session.pendingSendBytes(), 9u * 10240);
    EXPECT_FALSE(session.worker.stopRequested());
}

// 4 threads × 50 messages × 100-byte frames = 20000 bytes must arrive, and every message must be
// freed.
TEST(CommunicationWorkerTest, PostsFromManyThreadsAllArrive) {
    WorkerSession session;
    std::vector<std::thread> posters;
    for (int t = 0; t < 4; ++t) {
        posters.emplace_back([&session] {
            for (int i = 0; i < 50; ++i) {
                session.postMessage(message(98));
            }
        });
    }
    for (std::thread& poster : posters) {
        poster.join();
    }
    session.waitForWritten(200 * 100);
    session.worker.stop();
    EXPECT_EQ(std::reduce(session.pieces.begin(), session.pieces.end(), 0u), 20000u);
    EXPECT_EQ(TestMessage::alive, 0);
}

// A worker separate from the session's own. Stop on a worker never started, a second start, a
// second stop and a notify with no session attached all return Ok. Attach before start or with
// null fails.
TEST(CommunicationWorkerTest, StartStopAndAttachFollowTheirContract) {
    CommunicationWorker worker;
    WorkerSession session;
    EXPECT_EQ(worker.stop(), StatusCode::Ok) << "stopping a worker never started";
    EXPECT_EQ(worker.attachSession(&session), StatusCode::Failure) << "not started";
    EXPECT_EQ(worker.start(), StatusCode::Ok);
    EXPECT_EQ(worker.start(), StatusCode::Ok) << "started already";
    EXPECT_EQ(worker.attachSession(nullptr), StatusCode::Failure);
    EXPECT_EQ(worker.attachSession(&session), StatusCode::Ok);
    EXPECT_EQ(worker.detachSession(), StatusCode::Ok);
    EXPECT_EQ(worker.notify(WorkerEvent::Send), StatusCode::Ok) << "no session: nothing runs";
    EXPECT_EQ(worker.stop(), StatusCode::Ok);
    EXPECT_EQ(worker.stop(), StatusCode::Ok);
    EXPECT_FALSE(worker.isStarted());
}

// onService tries stop on the worker thread inside its first service round. The std::exchange
// makes later rounds skip it. The error it raises is kept, and the test thread's stop then ends
// the worker normally.
TEST(CommunicationWorkerTest, StoppingFromTheWorkerThreadRaisesTheDeadlockError) {
    WorkerSession session;
    std::error_code error;
    bool tried = false;
    session.onService = [&] {
        if (std::exchange(tried, true)) {
            return;
        }
        try {
            session.worker.stop();
        } catch (const std::system_error& e) {
            error = e.code();
        }
    };
    session.worker.notify(WorkerEvent::ServiceTransport);
    session.waitFor("service");
    session.worker.stop();
    EXPECT_EQ(error, std::errc::resource_deadlock_would_occur);
}

} // namespace
