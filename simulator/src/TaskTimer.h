#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace KZ16::Simulator {

// A thread that runs tasks at steady-clock deadlines, earliest first (equal deadlines in
// posting order). Tasks run on the timer's thread with no lock of the timer held, so a task
// may post further tasks. The mutex guards the schedule and the running flag only.
class TaskTimer {
public:
    using Clock = std::chrono::steady_clock;
    using Task = std::function<void()>;

    TaskTimer();
    // Stops.
    ~TaskTimer();

    TaskTimer(const TaskTimer&) = delete;
    TaskTimer& operator=(const TaskTimer&) = delete;

    // Runs task at deadline (at once when it has passed). Ignored once stopped.
    void post(Clock::time_point deadline, Task task);
    // Ends the thread after the running task; tasks not run yet never run. Idempotent; must
    // not be called from a task.
    void stop();

private:
    void run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::multimap<Clock::time_point, Task> m_schedule; // guarded by m_mutex
    bool m_running = true;                             // guarded by m_mutex
    std::thread m_thread;
};

} // namespace KZ16::Simulator
