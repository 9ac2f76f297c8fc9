/*
 * Runs a named worker thread that calls intervalWork repeatedly and, between rounds, waits on an
 * event that either times out after the optional interval or is set by wake or stop. start creates
 * the thread once, and only if the event exists. stop sets the flag under a lock, signals the
 * event and joins, so the loop exits after its current round.
 */
#include "IntervalThread.h"

#include <cstdio>
#include <mutex>

IntervalThread::IntervalThread(std::string name, std::optional<std::chrono::milliseconds> interval)
    : m_name(std::move(name))
    , m_interval(interval) {
    char address[2 * sizeof(void*) + 3];
    std::snprintf(address, sizeof address, "%p", static_cast<void*>(this));
    // The object's address keeps event names distinct between instances that share a name.
    m_eventName = m_name + '-' + address;
    m_eventCreated = m_event.create(m_eventName, false);
}

IntervalThread::~IntervalThread() {
    stop();
}

bool IntervalThread::start(Win32::ThreadPriority priority) {
    if (m_thread || !m_eventCreated) {
        return false;
    }
    {
        std::lock_guard lock(m_stopLock);
        m_stop = false;
    }
    m_thread = std::make_unique<Win32::Thread>(
        m_name, [this] { run(); }, priority);
    return true;
}

void IntervalThread::stop() {
    if (!m_thread) {
        return;
    }
    {
        std::lock_guard lock(m_stopLock);
        m_stop = true;
    }
    m_event.set();
    m_thread->join();
    m_thread.reset();
}

void IntervalThread::wake() {
    m_event.set();
}

bool IntervalThread::stopRequested() {
    std::lock_guard lock(m_stopLock);
    return m_stop;
}

void IntervalThread::run() {
    while (!stopRequested()) {
        intervalWork();
        if (m_interval) {
            m_event.wait(*m_interval);
        } else {
            m_event.wait();
        }
    }
}
