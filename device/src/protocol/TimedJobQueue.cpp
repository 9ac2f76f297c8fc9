/*
 * Runs jobs at deadlines on one worker thread, which the first post starts. postAt stores a job in
 * a reused or new slot and adds the slot to a schedule ordered by deadline. run takes the earliest
 * due entry, calls its job without the mutex, then frees the slot or, for a positive period,
 * schedules it again. stop joins the worker and discards the remaining jobs.
 */
#include "KZ16/TimedJobQueue.h"

#include <system_error>
#include <utility>

namespace KZ16 {

namespace {
// The longest single wait; a later deadline is approached in several.
constexpr std::chrono::hours MaxWait{24 * 10};
} // namespace

TimedJobQueue::TimedJobQueue() = default;

TimedJobQueue::~TimedJobQueue() {
    bool running = false;
    {
        std::lock_guard lock(m_mutex);
        running = m_running;
    }
    // stop throws when the queue is no longer running, so it is called only while running.
    if (running) {
        stop();
    }
}

TimedJobQueue::SlotId TimedJobQueue::postAt(Clock::time_point deadline, Job job,
                                            Clock::duration period) {
    SlotId slot = NoSlot;
    {
        std::lock_guard lock(m_mutex);
        if (!m_running) {
            return NoSlot; // the job goes with the parameter, after the lock
        }
        if (!m_thread.joinable()) {
            m_thread = std::thread([this] { run(); }); // waits for the mutex
        }
        if (!m_freeSlots.empty()) {
            slot = m_freeSlots.back();
            m_freeSlots.pop_back();
        } else {
            slot = m_slots.size();
            m_slots.emplace_back();
        }
        m_slots[slot] = Slot{deadline, period, std::move(job), true};
        m_schedule.emplace(deadline, slot);
    }
    m_wake.notify_one();
    return slot;
}

void TimedJobQueue::stop() {
    std::thread thread;
    {
        std::lock_guard lock(m_mutex);
        if (std::this_thread::get_id() == m_thread.get_id()) {
            // Joining the worker from the worker itself could never finish.
            throw std::system_error(std::make_error_code(std::errc::resource_deadlock_would_occur));
        }
        if (!m_running) {
            throw std::system_error(std::make_error_code(std::errc::invalid_argument));
        }
        m_running = false;
        thread = std::move(m_thread);
    }
    m_wake.notify_one();
    // The join happens without the mutex, which the worker needs in order to see m_running cleared
    // and leave.
    if (thread.joinable()) {
        thread.join();
    }
    std::vector<Slot> slots;
    {
        std::lock_guard lock(m_mutex);
        slots.swap(m_slots);
        m_schedule.clear();
        m_freeSlots.clear();
    }
    // The jobs' captures are destroyed here, without the mutex.
}

void TimedJobQueue::run() {
    std::unique_lock lock(m_mutex);
    while (m_running) {
        if (m_schedule.empty()) {
            m_wake.wait(lock);
            continue;
        }
        const auto earliest = m_schedule.begin();
        const Clock::time_point deadline = earliest->first;
        if (Clock::now() < deadline) {
            // Wakes at the deadline, after MaxWait, or on a post. The loop then looks at the
            // earliest entry again.
            m_wake.wait_until(lock, std::min(deadline, Clock::now() + MaxWait));
            continue;
        }
        const SlotId slot = earliest->second;
        m_schedule.erase(earliest);
        // Nothing else touches a scheduled slot, so its job can leave it while it runs.
        Job job = std::move(m_slots[slot].job);
        const bool periodic = m_slots[slot].period > Clock::duration::zero();
        lock.unlock();
        job(slot);
        if (!periodic) {
            job = nullptr; // captures go before the mutex is taken
        }
        lock.lock();
        Slot& ran = m_slots[slot];
        if (ran.active && periodic) {
            ran.job = std::move(job);
            // The next deadline counts from the previous one, not from now, so late runs do not
            // shift the period. A worker that is behind schedule runs the job again at once.
            ran.deadline = deadline + ran.period;
            m_schedule.emplace(ran.deadline, slot);
        } else {
            ran.active = false;
            ran.job = nullptr;
            m_freeSlots.push_back(slot);
        }
    }
}

} // namespace KZ16
