/*
 * Runs posted tasks on its own thread. The constructor starts that thread, and since m_thread is
 * declared last, the mutex, schedule and flag exist before it runs. run sleeps until the earliest
 * deadline or a new post. stop clears the flag, wakes the thread, joins it, then drops the tasks
 * left.
 */
#include "TaskTimer.h"

#include <utility>

namespace KZ16::Simulator {

TaskTimer::TaskTimer()
    : m_thread([this] { run(); }) {}

TaskTimer::~TaskTimer() {
    stop();
}

void TaskTimer::post(Clock::time_point deadline, Task task) {
    {
        std::lock_guard lock(m_mutex);
        if (!m_running) {
            return;
        }
        m_schedule.emplace(deadline, std::move(task));
    }
    m_wake.notify_one();
}

void TaskTimer::stop() {
    {
        std::lock_guard lock(m_mutex);
        m_running = false;
    }
    m_wake.notify_one();
    if (m_thread.joinable()) {
        m_thread.join();
    }
    std::lock_guard lock(m_mutex);
    m_schedule.clear();
}

void TaskTimer::run() {
    std::unique_lock lock(m_mutex);
    while (m_running) {
        if (m_schedule.empty()) {
            m_wake.wait(lock);
            continue;
        }
        const auto first = m_schedule.begin();
        if (Clock::now() < first->first) {
            // A post with an earlier deadline wakes the wait early; the loop then checks the
            // schedule again.
            m_wake.wait_until(lock, first->first);
            continue;
        }
        Task task = std::move(first->second);
        m_schedule.erase(first);
        lock.unlock();
        task();
        // Destroying the task's captures may post, which takes m_mutex, so it must happen
        // unlocked.
        task = nullptr; // released before the lock is taken again
        lock.lock();
    }
}

} // namespace KZ16::Simulator
