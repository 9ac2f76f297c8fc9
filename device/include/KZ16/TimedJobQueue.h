#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace KZ16 {

// A thread of its own that runs jobs at steady-clock deadlines, once or at a fixed rate. The
// thread starts with the first job, so a queue that is never given one costs no thread.
// Jobs with equal deadlines run in posting order; a periodic job is rescheduled from its
// previous deadline, so a late run is followed by catch-up runs. No job is cancelled on
// its own: a periodic job runs until stop, and jobs not yet run when stop is called never
// run.
//
// The mutex guards the running flag, the thread object, the slots, the schedule and the free
// list; jobs run without it, so a job may post further jobs. stop joins the thread: never call it
// while holding a lock that a job takes. Any thread may post.
class TimedJobQueue {
public:
    using Clock = std::chrono::steady_clock;
    using SlotId = std::uint64_t;
    // Called with the id of the slot it was posted in.
    using Job = std::function<void(SlotId slot)>;

    // What postAt returns once the queue has stopped (the job is dropped).
    static constexpr SlotId NoSlot = std::numeric_limits<SlotId>::max();

    // Running, without a thread yet.
    TimedJobQueue();
    // Stops the queue unless stop was called already.
    ~TimedJobQueue();

    TimedJobQueue(const TimedJobQueue&) = delete;
    TimedJobQueue& operator=(const TimedJobQueue&) = delete;

    // Runs job at deadline and, with a period above zero, every period after it. Takes the
    // most recently freed slot, or a new one. The first job starts the thread; a thread that
    // cannot be created throws std::system_error, and the job is dropped.
    SlotId postAt(Clock::time_point deadline, Job job, Clock::duration period = {});
    SlotId postNow(Job job) { return postAt(Clock::now(), std::move(job)); }

    // Ends and joins the thread, then drops every job. Called from a job, or a second
    // time, it throws std::system_error (resource_deadlock_would_occur, invalid_argument).
    void stop();

private:
    struct Slot {
        Clock::time_point deadline;
        Clock::duration period{};
        Job job;
        bool active = false;
    };

    void run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_running = true;                               // guarded by m_mutex
    std::vector<Slot> m_slots;                           // guarded by m_mutex; indexed by SlotId
    std::vector<SlotId> m_freeSlots;                     // guarded by m_mutex; last freed at back
    std::multimap<Clock::time_point, SlotId> m_schedule; // guarded by m_mutex
    std::thread m_thread;                                // guarded by m_mutex
};

} // namespace KZ16
