// The Win32 event, critical section and thread stand-ins.

#include "Win32/CriticalSection.h"
#include "Win32/Event.h"
#include "Win32/Thread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <barrier>
#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Win32::Event;

// Long enough for anything a test waits for; only reached when a test fails.
constexpr auto Patience = 5s;

TEST(Win32EventTest, ManualResetReleasesEveryWaiterUntilReset) {
    // The arguments, as these tests use them, are the name, manual reset and initial state; the
    // empty name makes an unnamed event.
    const auto event = Event::create("", true, false);
    std::vector<std::future<bool>> waiters;
    for (int i = 0; i < 3; ++i) {
        waiters.push_back(std::async(std::launch::async, [&] { return event->wait(Patience); }));
    }
    event->set();
    for (auto& waiter : waiters) {
        EXPECT_TRUE(waiter.get());
    }
    // A manual-reset event stays set after releasing all three waiters, until reset.
    EXPECT_TRUE(event->wait(0ms));
    event->reset();
    EXPECT_FALSE(event->wait(0ms));
}

TEST(Win32EventTest, AutoResetReleasesOneWaitPerSet) {
    // It starts set; the first wait takes that state and leaves the event unset.
    const auto event = Event::create("", false, true);
    EXPECT_TRUE(event->wait(0ms));
    EXPECT_FALSE(event->wait(0ms));
    event->set();
    event->set(); // a second set before any wait is not counted
    EXPECT_TRUE(event->wait(0ms));
    EXPECT_FALSE(event->wait(1ms));

    auto waiter = std::async(std::launch::async, [&] { event->wait(); });
    event->set();
    EXPECT_EQ(waiter.wait_for(Patience), std::future_status::ready);
    // Releasing the waiter took the set state, so nothing remains.
    EXPECT_FALSE(event->wait(0ms));
}

TEST(Win32EventTest, ANameGivesTheSameEventWhileAHandleHoldsIt) {
    bool existed = true;
    auto first = Event::create("Win32EventTest-shared", true, false, &existed);
    EXPECT_FALSE(existed);
    // The existing event is returned as is: the new manual-reset and state arguments are ignored.
    auto second = Event::create("Win32EventTest-shared", false, true, &existed);
    EXPECT_TRUE(existed);
    EXPECT_EQ(second, first);
    EXPECT_TRUE(second->isManualReset());
    EXPECT_FALSE(second->wait(0ms)); // the existing event keeps its state
    EXPECT_EQ(Event::open("Win32EventTest-shared"), first);
    EXPECT_EQ(Event::open("Win32EventTest-other"), nullptr);

    first.reset();
    // The second handle still keeps the name alive.
    EXPECT_NE(Event::open("Win32EventTest-shared"), nullptr);
    const std::weak_ptr<Event> gone = second;
    second.reset();
    // The name table does not keep the event alive: it is gone once its last handle is dropped.
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(Event::open("Win32EventTest-shared"), nullptr);
    // After that, the name makes a new event.
    Event::create("Win32EventTest-shared", false, false, &existed);
    EXPECT_FALSE(existed);
}

TEST(Win32EventTest, UnnamedEventsAreNeverShared) {
    bool existed = true;
    const auto first = Event::create("", false, false, &existed);
    EXPECT_FALSE(existed);
    EXPECT_NE(Event::create("", false, false, &existed), first);
    EXPECT_FALSE(existed);
    // An unnamed event cannot be found again.
    EXPECT_EQ(Event::open(""), nullptr);
}

TEST(Win32EventTest, ThreadsCreatingANameAtOnceShareOneEvent) {
    // Each round the four threads create a name at once, then one of them sets the event and
    // each takes one wait. Two names take turns, so that each thread drops its handle of the
    // last round while the others create this round's.
    constexpr int threadCount = 4;
    constexpr int rounds = 500;
    const char* const names[] = {"Win32EventTest-busy-a", "Win32EventTest-busy-b"};
    struct Seen {
        const Event* event = nullptr;
        bool existed = true;
        bool took = false;
    };
    // Each thread writes only its own slot of each round, and the checks run only after every
    // thread is joined.
    std::vector<std::array<Seen, threadCount>> seen(rounds);
    std::barrier step(threadCount);
    {
        // The jthreads join when this block ends.
        std::vector<std::jthread> threads;
        for (int t = 0; t < threadCount; ++t) {
            threads.emplace_back([&, t] {
                std::shared_ptr<Event> last;
                for (int round = 0; round < rounds; ++round) {
                    Seen& mine = seen[round][t];
                    auto event = Event::create(names[round % 2], false, false, &mine.existed);
                    last.reset();
                    mine.event = event.get();
                    // The first barrier ensures all four have created the event before thread 0
                    // sets it; the second ensures it is set before anyone waits. Being auto-reset,
                    // the event lets exactly one wait(0ms) succeed.
                    step.arrive_and_wait();
                    if (t == 0) {
                        event->set();
                    }
                    step.arrive_and_wait();
                    mine.took = event->wait(0ms);
                    // A thread drops round r's handle in round r+1 before the first barrier. So
                    // when round r+2 reuses the name, no handle to the old event remains and
                    // exactly one thread creates it anew.
                    last = std::move(event);
                }
            });
        }
    }
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        const auto& threads = seen[round];
        int created = 0;
        int took = 0;
        for (const Seen& thread : threads) {
            EXPECT_EQ(thread.event, threads[0].event);
            created += thread.existed ? 0 : 1;
            took += thread.took ? 1 : 0;
        }
        EXPECT_EQ(created, 1);
        EXPECT_EQ(took, 1);
    }
    // Each thread's last handle went away when the thread ended, so neither name remains.
    for (const char* name : names) {
        EXPECT_EQ(Event::open(name), nullptr) << name;
    }
}

TEST(Win32ThreadTest, ListedWithItsPriorityFromStartUntilJoined) {
    // The entry of the thread of that name, if one is listed.
    const auto listed = [](const std::string& name) -> std::optional<Win32::Thread::Entry> {
        const auto threads = Win32::Thread::running();
        const auto found = std::find_if(threads.begin(), threads.end(),
                                        [&](const auto& entry) { return entry.name == name; });
        return found != threads.end() ? std::optional(*found) : std::nullopt;
    };
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> ran = false;
    // The thread blocks until released, so it is still running while the test lists it.
    Win32::Thread thread(
        "Win32ThreadTest",
        [&] {
            released.wait();
            ran = true;
        },
        Win32::ThreadPriority::AboveNormal);
    ASSERT_TRUE(listed("Win32ThreadTest"));
    EXPECT_EQ(listed("Win32ThreadTest")->priority, Win32::ThreadPriority::AboveNormal);
    thread.setPriority(Win32::ThreadPriority::Lowest);
    EXPECT_EQ(thread.priority(), Win32::ThreadPriority::Lowest);
    // This pins the underlying value of Normal.
    EXPECT_EQ(static_cast<int>(Win32::ThreadPriority::Normal), 3);

    release.set_value();
    // Once joined, the thread is no longer listed; the second join after it returns without
    // effect.
    thread.join();
    EXPECT_TRUE(ran);
    EXPECT_FALSE(listed("Win32ThreadTest"));
    thread.join();
}

TEST(Win32CriticalSectionTest, ItsHolderMayEnterAgainAndOthersWait) {
    Win32::CriticalSection section;
    section.enter();
    section.enter();
    // tryEnter runs on another thread: from the holder's own thread it would count as one more
    // entry.
    EXPECT_FALSE(std::async(std::launch::async, [&] { return section.tryEnter(); }).get());
    section.leave();
    // One leave after two enters still holds the section.
    EXPECT_FALSE(std::async(std::launch::async, [&] { return section.tryEnter(); }).get());
    section.leave();
    EXPECT_TRUE(std::async(std::launch::async, [&] {
                    const bool entered = section.tryEnter();
                    if (entered) {
                        // The other thread leaves again, so the section ends unheld.
                        section.leave();
                    }
                    return entered;
                }).get());
}

} // namespace
