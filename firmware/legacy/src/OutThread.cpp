/*
 * Queues outgoing frames and, on a 20 ms interval or when woken, packs queued bytes into
 * task-memory pieces of at most MaxPieceBytes that it writes to a USB bulk port. A piece stays in
 * m_outstanding until the port reports it done through the SendObserverThread, whose completeWrite
 * frees it and wakes the sender. One lock guards the queue, the byte count, the frame numbers and
 * the outstanding set.
 */
#include "OutThread.h"

#include "Com/ComRuntime.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <thread>

using namespace std::chrono_literals;

OutThread::OutThread(USBBULK::IUsbBulkPort* port)
    : IntervalThread("Out", 20ms)
    , m_port(Com::ComPtr<USBBULK::IUsbBulkPort>::share(port))
    , m_sendObserver(std::make_unique<SendObserverThread>(*this)) {}

OutThread::~OutThread() {
    // The observer's destructor joins its thread first, so completeWrite cannot run while this
    // thread stops and the remaining buffers are freed.
    m_sendObserver.reset();
    stop();
    for (const void* buffer : m_outstanding) {
        Com::CoTaskMemFree(const_cast<void*>(buffer));
    }
}

bool OutThread::startThreads() {
    // The observer thread starts first, and if it fails the send thread is not started.
    return m_sendObserver->start() && start();
}

void OutThread::write(std::span<const std::uint8_t> frame) {
    if (frame.empty()) {
        return;
    }
    {
        std::lock_guard lock(m_sendLock);
        m_queue.push_back(Frame{m_nextFrame++, {frame.begin(), frame.end()}});
        m_queuedBytes += frame.size();
    }
    wake();
}

bool OutThread::isPortIdle() {
    std::lock_guard lock(m_sendLock);
    return m_outstanding.empty();
}

std::size_t OutThread::queuedBytes() {
    std::lock_guard lock(m_sendLock);
    return m_queuedBytes;
}

bool OutThread::waitUntilSent() {
    for (int wait = 0;; ++wait) {
        {
            std::lock_guard lock(m_sendLock);
            if (m_queue.empty() && m_outstanding.empty()) {
                return true;
            }
        }
        // Gives up after 250 sleeps of 20 ms, about five seconds.
        if (wait == 250) {
            return false;
        }
        std::this_thread::sleep_for(20ms);
    }
}

void OutThread::intervalWork() {
    for (;;) {
        void* piece = nullptr;
        std::size_t length = 0;
        std::uint64_t queuedBefore = 0; // the frames queued before this write began
        {
            std::lock_guard lock(m_sendLock);
            if (m_queue.empty()) {
                return;
            }
            // A piece takes whole frames and the head of the next one: with a limit of 512, queued
            // frames of 300 and 500 bytes give a piece of 300 plus 212 bytes, and 288 bytes stay
            // queued.
            length = std::min(m_queuedBytes, MaxPieceBytes);
            piece = Com::CoTaskMemAlloc(length);
            if (piece == nullptr) {
                return; // tried again on the next round
            }
            // Frames numbered below this were queued before the piece was built; a failed write
            // drops them, including a partly copied remainder, and keeps frames queued later.
            queuedBefore = m_nextFrame;
            auto* out = static_cast<std::uint8_t*>(piece);
            std::size_t filled = 0;
            while (filled < length) {
                std::vector<std::uint8_t>& frame = m_queue.front().bytes;
                const std::size_t take = std::min(frame.size(), length - filled);
                std::memcpy(out + filled, frame.data(), take);
                filled += take;
                if (take == frame.size()) {
                    m_queue.pop_front();
                } else {
                    frame.erase(frame.begin(), frame.begin() + static_cast<std::ptrdiff_t>(take));
                }
            }
            m_queuedBytes -= length;
            // Out at the driver before the write, which may complete before it returns.
            m_outstanding.insert(piece);
        }
        const Com::HRESULT result =
            m_port->write(WriteMode, static_cast<std::uint32_t>(length), piece, nullptr);
        // E_PENDING counts as accepted, and completion arrives later through completeWrite.
        if (Com::FAILED(result) && result != Com::E_PENDING) {
            std::lock_guard lock(m_sendLock);
            m_outstanding.erase(piece);
            Com::CoTaskMemFree(piece);
            while (!m_queue.empty() && m_queue.front().number < queuedBefore) {
                m_queuedBytes -= m_queue.front().bytes.size();
                m_queue.pop_front();
            }
            return;
        }
    }
}

void OutThread::completeWrite(const void* buffer) {
    {
        std::lock_guard lock(m_sendLock);
        // Null or unknown buffers are ignored, so a piece already freed after a failed write is
        // not freed again.
        if (buffer == nullptr || m_outstanding.erase(buffer) == 0) {
            return;
        }
    }
    Com::CoTaskMemFree(const_cast<void*>(buffer));
    wake();
}
