/*
 * Moves write completions off the port's callback thread: onSendCompleted queues the buffer and
 * wakes this thread, which has no interval and so sleeps until woken. It passes each buffer, in
 * arrival order, to OutThread::completeWrite outside its own lock.
 */
#include "SendObserverThread.h"

#include "OutThread.h"

#include <mutex>
#include <optional>

SendObserverThread::SendObserverThread(OutThread& out)
    : IntervalThread("SendOb", std::nullopt)
    , m_out(out) {}

SendObserverThread::~SendObserverThread() {
    stop();
}

void SendObserverThread::onSendCompleted(const void* buffer) {
    {
        std::lock_guard lock(m_lock);
        m_returned.push_back(buffer);
    }
    wake();
}

void SendObserverThread::intervalWork() {
    for (;;) {
        const void* buffer = nullptr;
        {
            std::lock_guard lock(m_lock);
            if (m_returned.empty()) {
                return;
            }
            buffer = m_returned.front();
            m_returned.pop_front();
        }
        m_out.completeWrite(buffer);
    }
}
