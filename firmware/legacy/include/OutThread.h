#pragma once

#include "Com/ComPtr.h"
#include "IntervalThread.h"
#include "SendObserverThread.h"
#include "USBBULK/IUsbBulkPort.h"
#include "Win32/CriticalSection.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <set>
#include <span>
#include <vector>

// The send side of the legacy update path (thread "Out", interval 20 ms) over one open port.
// write queues a copy of a frame and wakes the thread, which writes everything queued to the
// port in write mode 3: in pieces of at most 65,536 bytes, each in a buffer of its own from
// the COM task allocator that the driver hands back with the write's completion (then the
// SendObserverThread frees it). A frame that does not fit a piece fills it, and its tail
// stays queued. A write that fails drops it and every frame queued before it began.
//
// The send critical section guards the queue, its byte total and the buffers out at the
// driver (the port is idle when there are none); write, the thread's rounds and the
// SendObserverThread take it.
class OutThread : public IntervalThread {
public:
    static constexpr std::size_t MaxPieceBytes = 65536;
    static constexpr std::uint32_t WriteMode = 3;

    // Holds a reference to port; starts no thread (start does, with the SendObserverThread).
    explicit OutThread(USBBULK::IUsbBulkPort* port);
    // Stops both threads and frees the buffers the driver has not handed back. Call it once
    // the port no longer reports completions to this object.
    ~OutThread() override;

    bool startThreads();
    // Queues a copy of frame; any thread.
    void write(std::span<const std::uint8_t> frame);

    SendObserverThread& sendObserver() { return *m_sendObserver; }

    // Waits, up to 250 times 20 ms, until the queue is empty and the port idle; false when
    // it was not by then.
    bool waitUntilSent();

    bool isPortIdle();
    std::size_t queuedBytes();

private:
    friend class SendObserverThread;

    void intervalWork() override;
    // The driver handed buffer back: frees it and wakes the thread.
    void completeWrite(const void* buffer);

    Com::ComPtr<USBBULK::IUsbBulkPort> m_port;

    struct Frame {
        std::uint64_t number; // in queueing order
        std::vector<std::uint8_t> bytes;
    };

    Win32::CriticalSection m_sendLock;
    std::deque<Frame> m_queue;           // guarded by m_sendLock
    std::uint64_t m_nextFrame = 0;       // guarded by m_sendLock
    std::size_t m_queuedBytes = 0;       // guarded by m_sendLock
    std::set<const void*> m_outstanding; // guarded by m_sendLock

    std::unique_ptr<SendObserverThread> m_sendObserver;
};
