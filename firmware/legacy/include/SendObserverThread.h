#pragma once

#include "IntervalThread.h"
#include "Win32/CriticalSection.h"

#include <deque>

class OutThread;

// Watches the port's write completions for the OutThread (thread "SendOb", no interval): the
// port observer hands over each returned buffer, and the thread frees it, marks the port
// idle and wakes the OutThread. onSendCompleted from the driver's thread; the queue of
// returned buffers is guarded by its critical section.
class SendObserverThread : public IntervalThread {
public:
    explicit SendObserverThread(OutThread& out);
    ~SendObserverThread() override;

    // A write completed; buffer is the piece the driver returns (null when it returned none).
    void onSendCompleted(const void* buffer);

private:
    void intervalWork() override;

    OutThread& m_out;
    Win32::CriticalSection m_lock;
    std::deque<const void*> m_returned; // guarded by m_lock
};
