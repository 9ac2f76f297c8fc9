/*
 * Runs one thread that serves whichever session is attached. Callers raise event bits with notify,
 * and the thread takes all pending bits at once. For the attached session it services the
 * transport, sends and dispatches, in that order. Sending drains the session's queue and writes
 * its send buffer through a transfer buffer of TransferSize bytes that start allocates and stop
 * frees. start must precede attachSession, and stop must not be called on the worker thread.
 */
#include "Tavo/Communication/CommunicationWorker.h"

#include "Tavo/Communication/AbstractSession.h"

#include <new>
#include <system_error>
#include <utility>

namespace Tavo::Communication {

namespace {
constexpr int bitOf(WorkerEvent event) {
    // For example, an event of value 2 maps to bit 4.
    return 1 << static_cast<int>(event);
}
} // namespace

CommunicationWorker::~CommunicationWorker() {
    stop();
}

Status CommunicationWorker::start() {
    if (m_started) {
        return StatusCode::Ok;
    }
    m_transfer.reset(new (std::nothrow) std::uint8_t[TransferSize]);
    if (!m_transfer) {
        return StatusCode::Failure;
    }
    // Clearing the session and the bits keeps leftovers from before start from acting on the new
    // thread.
    m_session.store(nullptr);
    {
        std::lock_guard lock(m_mutex);
        m_events = 0;
    }
    m_thread = std::thread(&CommunicationWorker::run, this);
    m_started = true;
    return StatusCode::Ok;
}

Status CommunicationWorker::stop() {
    if (!m_started) {
        return StatusCode::Ok;
    }
    // Joining its own thread would never return, so this throws instead.
    if (std::this_thread::get_id() == m_thread.get_id()) {
        throw std::system_error(std::make_error_code(std::errc::resource_deadlock_would_occur),
                                "CommunicationWorker::stop on its own thread");
    }
    raise(QuitBit);
    m_thread.join();
    m_session.store(nullptr);
    m_transfer.reset();
    m_started = false;
    return StatusCode::Ok;
}

bool CommunicationWorker::stopRequested() const {
    std::lock_guard lock(m_mutex);
    return (m_events & QuitBit) != 0;
}

Status CommunicationWorker::attachSession(AbstractSession* session) {
    if (!m_started || session == nullptr) {
        return StatusCode::Failure;
    }
    m_session.store(session);
    return StatusCode::Ok;
}

Status CommunicationWorker::detachSession() {
    m_session.store(nullptr);
    return StatusCode::Ok;
}

Status CommunicationWorker::notify(WorkerEvent event) {
    raise(bitOf(event));
    return StatusCode::Ok;
}

void CommunicationWorker::raise(int bits) {
    std::lock_guard lock(m_mutex);
    m_events |= bits;
    m_wake.notify_one();
}

void CommunicationWorker::run() {
    for (;;) {
        int events;
        {
            std::unique_lock lock(m_mutex);
            // Bits raised several times before the thread wakes merge into one round.
            m_wake.wait(lock, [this] { return m_events != 0; });
            events = std::exchange(m_events, 0);
        }
        if (events & QuitBit) {
            return;
        }
        AbstractSession* const session = m_session.load();
        if (session == nullptr) {
            // With no session attached, the round's events are dropped.
            continue;
        }
        if (events & bitOf(WorkerEvent::ServiceTransport)) {
            session->serviceTransport();
        }
        if (events & bitOf(WorkerEvent::Send)) {
            send(*session);
        }
        if (events & bitOf(WorkerEvent::Dispatch)) {
            session->dispatchReceived();
        }
    }
}

void CommunicationWorker::send(AbstractSession& session) {
    // A failed drain skips writing for this round.
    if (failed(session.drainSendQueue())) {
        return;
    }
    // What is left after a stop stays in the send buffer and goes with the session.
    while (!stopRequested()) {
        // Checking for a stop between pieces lets stop end a long send early.
        const std::uint32_t count = session.takeSendBytes(m_transfer.get(), TransferSize);
        if (count == 0) {
            return;
        }
        std::uint32_t written = 0;
        const Status status = session.writeBytes(m_transfer.get(), count, written);
        if (failed(status)) {
            // A transport that stayed busy takes the rest first in the next round, so that no
            // frame is cut short; any other failure loses the piece.
            if (status == StatusCode::Busy && written < count) {
                session.returnSendBytes(m_transfer.get() + written, count - written);
            }
            return;
        }
    }
}

} // namespace Tavo::Communication
