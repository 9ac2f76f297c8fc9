/*
 * Tests TimedJobQueue, which runs posted jobs on its own thread at their deadlines, optionally
 * repeating them at a period, and passes each job the slot it was posted into. Jobs report to a
 * Journal, which records job number, slot and time under a mutex and lets the test thread wait up
 * to Patience for entries. The tests cover run order, slot reuse, fixed-rate repeats, what stop
 * drops, the errors from misplaced stop calls and when the worker thread starts and ends. Each
 * test either declares its Journal before the queue or stops the queue before either is destroyed,
 * since jobs write to the journal by reference.
 */
#include "KZ16/TimedJobQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <numeric>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace KZ16 {
namespace {

using namespace std::chrono_literals;
using Clock = TimedJobQueue::Clock;
using SlotId = TimedJobQueue::SlotId;

// How long any wait in these tests lasts before the test gives up and fails.
constexpr auto Patience = 5s;

// What the jobs of a test did, in the order they did it.
class Journal {
public:
    void record(int job, SlotId slot) {
        {
            std::lock_guard lock(m_mutex);
            // The time is taken inside the job, so it is when the job actually ran.
            m_entries.push_back({job, slot, Clock::now()});
        }
        // Notified after the lock is released, so a woken waiter does not block again on the
        // mutex.
        m_changed.notify_all();
    }
    bool waitFor(std::size_t count) {
        std::unique_lock lock(m_mutex);
        // Returns false if fewer than count entries exist after Patience; the predicate also
        // counts entries recorded before the call.
        return m_changed.wait_for(lock, Patience, [&] { return m_entries.size() >= count; });
    }
    bool waitForJob(int job) {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, Patience, [&] {
            return std::any_of(m_entries.begin(), m_entries.end(),
                               [job](const Entry& entry) { return entry.job == job; });
        });
    }
    struct Entry {
        int job;
        SlotId slot;
        Clock::time_point at;
    };
    // A copy taken under the lock, so callers can read it while jobs keep recording.
    std::vector<Entry> entries() const {
        std::lock_guard lock(m_mutex);
        return m_entries;
    }
    std::vector<int> jobs() const {
        std::vector<int> result;
        for (const Entry& entry : entries()) {
            result.push_back(entry.job);
        }
        return result;
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Entry> m_entries;
};

// The threads of this process, as Linux counts them.
int threadCount() {
    // Reads the Threads: line of /proc/self/status. It gives -1 if the file or the line is
    // missing, which the caller's ASSERT_GT turns into a failure.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("Threads:", 0) == 0) {
            // substr(8) drops the 8 characters of "Threads:", and std::stoi skips the whitespace
            // that follows.
            return std::stoi(line.substr(8));
        }
    }
    return -1;
}

TimedJobQueue::Job recorder(Journal& journal, int job) {
    // journal is captured by reference, so it must outlive every run of the job.
    return [&journal, job](SlotId slot) {
        journal.record(job, slot);
    };
}

TEST(TimedJobQueue, RunsJobsByDeadlineAndEqualDeadlinesInPostingOrder) {
    Journal journal;
    TimedJobQueue queue;
    const Clock::time_point base = Clock::now() + 200ms; // far enough to post all five first
    // Posted out of order; 2, 3 and 4 share a deadline.
    queue.postAt(base + 10ms, recorder(journal, 5));
    queue.postAt(base, recorder(journal, 2));
    queue.postAt(base, recorder(journal, 3));
    // Posted fourth but due first; 2, 3 and 4 must then run in the order they were posted.
    queue.postAt(base - 20ms, recorder(journal, 1));
    queue.postAt(base, recorder(journal, 4));
    ASSERT_TRUE(journal.waitFor(5));
    EXPECT_EQ(journal.jobs(), (std::vector<int>{1, 2, 3, 4, 5}));
    for (const auto& entry : journal.entries()) {
        // No job runs before its own deadline.
        EXPECT_GE(entry.at, entry.job == 5 ? base + 10ms : entry.job == 1 ? base - 20ms : base);
    }
}

TEST(TimedJobQueue, AChainOfJobsBesideAPeriodicOneRunsInTwoSlots) {
    // As the synchroniser's queue: each message posts the next while it runs, beside a
    // periodic job. A slot is taken again once its job has run, so however long the chain it
    // holds two slots (the running job's and the next one's), and the periodic job keeps its
    // own.
    constexpr int chain = 500;
    Journal journal;
    std::set<SlotId> used; // by the chain, on the queue's thread
    std::function<void(int, SlotId)> link;
    TimedJobQueue queue; // stops before what its jobs use goes
    // Repeats every 2 ms from now, and every job-0 entry must carry this slot.
    const SlotId periodic = queue.postAt(
        Clock::now(), [&](SlotId slot) { journal.record(0, slot); }, 2ms);
    link = [&](int job, SlotId slot) {
        // used is touched only from the queue's thread, and it is read only after stop, so it
        // takes no lock.
        used.insert(slot);
        journal.record(job, slot);
        if (job < chain) {
            queue.postNow([&, job](SlotId next) { link(job + 1, next); });
        }
    };
    queue.postNow([&](SlotId slot) { link(1, slot); });

    ASSERT_TRUE(journal.waitForJob(chain));
    // Stopped before the journal and used are read, so no job runs during the checks.
    queue.stop();
    std::vector<int> chained;
    for (const Journal::Entry& entry : journal.entries()) {
        // Job-0 entries, and only they, carry the periodic slot.
        EXPECT_EQ(entry.job == 0, entry.slot == periodic) << "job " << entry.job;
        if (entry.job != 0) {
            chained.push_back(entry.job);
        }
    }
    std::vector<int> expected(chain);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(chained, expected);
    // All 500 links shared two slots between them.
    EXPECT_EQ(used.size(), 2u);
}

TEST(TimedJobQueue, RepeatsAtAFixedRateFromTheFirstDeadline) {
    Journal journal;
    TimedJobQueue queue;
    constexpr auto period = 5ms;
    const Clock::time_point start = Clock::now() + period;
    queue.postAt(
        start,
        [&](SlotId slot) {
            journal.record(0, slot);
            // Only the first run sleeps, going by the journal's count of entries so far.
            if (journal.entries().size() == 1) {
                std::this_thread::sleep_for(4 * period); // late: the next runs catch up
            }
        },
        period);
    ASSERT_TRUE(journal.waitFor(8));
    const auto entries = journal.entries();
    for (std::size_t k = 0; k < entries.size(); ++k) {
        // Run k, counted from 0, never starts before start + k·period, and every run keeps the
        // first run's slot.
        EXPECT_GE(entries[k].at, start + k * period) << "run " << k;
        EXPECT_EQ(entries[k].slot, entries[0].slot);
    }
}

TEST(TimedJobQueue, StopDropsJobsNotYetRun) {
    Journal journal;
    bool destroyed = false;
    struct Witness {
        bool* destroyed;
        ~Witness() { *destroyed = true; }
    };
    {
        TimedJobQueue queue;
        auto witness = std::make_shared<Witness>(Witness{&destroyed});
        queue.postAt(Clock::now() + 1h,
                     [&journal, witness](SlotId slot) { journal.record(1, slot); });
        // After the reset the queued job holds the only reference to the witness, so destroyed
        // turns true only when the queue destroys that job.
        witness.reset();
        // Runs after 1 ms, then not for an hour. Waiting for its first entry makes sure stop comes
        // while both jobs are still pending.
        queue.postAt(Clock::now() + 1ms, recorder(journal, 2), 1h);
        ASSERT_TRUE(journal.waitFor(1));
        queue.stop();
        EXPECT_TRUE(destroyed);
        // A stopped queue takes no new jobs and answers NoSlot.
        EXPECT_EQ(queue.postNow(recorder(journal, 3)), TimedJobQueue::NoSlot);
    }
    // Job 1 never ran, job 2 ran once, and job 3 was refused.
    EXPECT_EQ(journal.jobs(), std::vector<int>{2});
}

TEST(TimedJobQueue, StoppingFromAJobOrTwiceIsAUsageError) {
    TimedJobQueue queue;
    std::mutex mutex;
    std::condition_variable ran;
    bool done = false;
    std::error_code fromJob;
    queue.postNow([&](SlotId) {
        try {
            // Stopping from inside a job throws std::system_error with
            // resource_deadlock_would_occur. It is caught here so the job can still signal the
            // test.
            queue.stop();
        } catch (const std::system_error& error) {
            fromJob = error.code();
        }
        // done is set under the mutex so the waiting test thread sees it.
        std::lock_guard lock(mutex);
        done = true;
        ran.notify_all();
    });
    {
        std::unique_lock lock(mutex);
        ASSERT_TRUE(ran.wait_for(lock, Patience, [&] { return done; }));
    }
    EXPECT_EQ(fromJob, std::errc::resource_deadlock_would_occur);
    // From outside any job, stop succeeds once and a second call throws.
    queue.stop();
    EXPECT_THROW(queue.stop(), std::system_error);
}

TEST(TimedJobQueue, StartsItsThreadWithTheFirstJob) {
    std::thread([] {}).join(); // a sanitizer's own thread, if any, starts with the first one
    const int before = threadCount();
    ASSERT_GT(before, 0);
    TimedJobQueue queue;
    // Constructing the queue starts no thread.
    EXPECT_EQ(threadCount(), before);
    Journal journal;
    queue.postNow(recorder(journal, 1));
    ASSERT_TRUE(journal.waitFor(1));
    // The first post started one worker thread, and stop ends it again.
    EXPECT_EQ(threadCount(), before + 1);
    queue.stop();
    EXPECT_EQ(threadCount(), before);
}

TEST(TimedJobQueue, StopsWithoutEverHavingAJob) {
    TimedJobQueue queue;
    // Stopping a queue that never had a job works and leaves it refusing jobs, as after a normal
    // stop.
    queue.stop();
    Journal journal;
    EXPECT_EQ(queue.postNow(recorder(journal, 1)), TimedJobQueue::NoSlot);
    EXPECT_THROW(queue.stop(), std::system_error);
}

} // namespace
} // namespace KZ16
