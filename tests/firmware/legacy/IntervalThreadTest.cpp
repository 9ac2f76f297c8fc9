// The legacy path's events and interval threads over the Win32 stand-ins.

#include "IntervalThread.h"
#include "CPJEvent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <mutex>

namespace {

using namespace std::chrono_literals;

// Bounds every wait in waitForRounds, so a thread that never reaches the wanted count fails its
// test after five seconds instead of hanging it.
constexpr auto Patience = 5s;

// Counts calls to intervalWork under its own mutex and signals each one, so a test thread can
// block until the worker has done a given number of rounds.
class CountingThread : public IntervalThread {
public:
    explicit CountingThread(std::optional<std::chrono::milliseconds> interval)
        : IntervalThread("Counting", interval) {}
    // Stopping here runs before m_mutex and m_changed are destroyed; the base destructor runs only
    // after they are gone, so a worker still calling intervalWork would touch dead members.
    ~CountingThread() override { stop(); }

    bool waitForRounds(int rounds) {
        std::unique_lock lock(m_mutex);
        // The predicate covers rounds finished before the wait began and spurious wakeups; the
        // result is false only if Patience runs out first.
        return m_changed.wait_for(lock, Patience, [&] { return m_rounds >= rounds; });
    }
    int rounds() {
        std::lock_guard lock(m_mutex);
        return m_rounds;
    }

private:
    void intervalWork() override {
        {
            std::lock_guard lock(m_mutex);
            ++m_rounds;
        }
        m_changed.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_rounds = 0;
};

// Lets the tests check that a started thread is registered under its name and is gone once stop()
// returns.
bool listed(const std::string& name) {
    const auto threads = Win32::Thread::running();
    return std::any_of(threads.begin(), threads.end(),
                       [&](const auto& entry) { return entry.name == name; });
}

TEST(CPJEventTest, OpensTheEventOfAName) {
    CPJEvent first;
    ASSERT_TRUE(first.create("CPJEventTest", true));
    CPJEvent second;
    ASSERT_TRUE(second.open("CPJEventTest"));
    EXPECT_FALSE(second.wait(0ms));
    EXPECT_TRUE(first.set());
    EXPECT_TRUE(second.wait(0ms));
    EXPECT_TRUE(second.wait()); // manual reset: still set
    EXPECT_TRUE(second.reset());
    EXPECT_FALSE(first.wait(0ms));

    // After close() this object holds no event, so both set() and wait() report failure.
    second.close();
    EXPECT_FALSE(second.set());
    EXPECT_FALSE(second.wait(0ms));
    CPJEvent unknown;
    EXPECT_FALSE(unknown.open("CPJEventTest-unknown"));
}

TEST(IntervalThreadTest, WorksEachIntervalUntilStopped) {
    CountingThread thread(1ms);
    ASSERT_TRUE(thread.start(Win32::ThreadPriority::BelowNormal));
    // A second start() on a running thread is refused.
    EXPECT_FALSE(thread.start());
    EXPECT_TRUE(thread.waitForRounds(3));
    EXPECT_TRUE(listed("Counting"));
    thread.stop();
    EXPECT_FALSE(listed("Counting"));
    // A repeated stop() is harmless, and the count staying the same shows that no round runs after
    // stop() returns.
    const int rounds = thread.rounds();
    thread.stop();
    EXPECT_EQ(thread.rounds(), rounds);
}

TEST(IntervalThreadTest, WithoutIntervalWorksOncePerWake) {
    // With no interval the thread does one round at start and then one round per wake.
    CountingThread thread(std::nullopt);
    ASSERT_TRUE(thread.start());
    ASSERT_TRUE(thread.waitForRounds(1)); // the first round runs at once
    thread.wake();
    EXPECT_TRUE(thread.waitForRounds(2));
}

TEST(IntervalThreadTest, ItsEventIsNamedByTheThreadAndItsAddress) {
    CountingThread thread(std::nullopt);
    // Room for two hex digits per pointer byte, a possible "0x" prefix and the terminator; the
    // pointer is cast to IntervalThread* so it is printed exactly as the base object's address.
    char address[2 * sizeof(void*) + 3];
    std::snprintf(address, sizeof address, "%p",
                  static_cast<void*>(static_cast<IntervalThread*>(&thread)));
    EXPECT_EQ(thread.eventName(), std::string("Counting-") + address);
    ASSERT_TRUE(thread.start());
    ASSERT_TRUE(thread.waitForRounds(1));
    CPJEvent event;
    // Opening the name from outside gives a second handle to the thread's own wake event.
    ASSERT_TRUE(event.open(thread.eventName()));
    event.set(); // wakes the thread like wake()
    EXPECT_TRUE(thread.waitForRounds(2));
}

} // namespace
