#pragma once

#include "CPJEvent.h"
#include "Win32/CriticalSection.h"
#include "Win32/Thread.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

// A named platform thread that runs its interval work, then waits on its event for its
// interval (or until woken), until stopped. Its auto-reset event is named "<name>-<address>",
// so a wake that comes while the work runs is kept for the next wait.
//
// start, stop and the destructor on the owner's thread; wake from any thread. A derived class
// calls stop() in its destructor, before the members its work uses go.
class IntervalThread {
public:
    // No interval: the thread waits until woken.
    IntervalThread(std::string name, std::optional<std::chrono::milliseconds> interval);
    // Stops the thread.
    virtual ~IntervalThread();

    IntervalThread(const IntervalThread&) = delete;
    IntervalThread& operator=(const IntervalThread&) = delete;

    const std::string& name() const { return m_name; }
    const std::string& eventName() const { return m_eventName; }

    // Starts the thread; false when it runs already or its event could not be made.
    // A stopped thread may be started again.
    bool start(Win32::ThreadPriority priority = Win32::ThreadPriority::Normal);
    // Sets the stop flag, signals the event and waits for the thread to end. Idempotent.
    void stop();
    // Ends the current wait at once.
    void wake();

protected:
    // One round of work, on the thread.
    virtual void intervalWork() = 0;

private:
    void run();
    bool stopRequested();

    const std::string m_name;
    const std::optional<std::chrono::milliseconds> m_interval;
    std::string m_eventName;
    CPJEvent m_event;
    bool m_eventCreated = false;
    Win32::CriticalSection m_stopLock;
    bool m_stop = false; // guarded by m_stopLock
    std::unique_ptr<Win32::Thread> m_thread;
};
