#pragma once

#include "Tavo/Communication/ICommunicationWorker.h"
#include "Tavo/Status.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

namespace Tavo::Communication {

// One thread per session. Each round takes the raised events and runs, in this order:
// quit, service the transport, send (drain the queue, then write the send buffer in
// pieces of at most TransferSize bytes until it is empty, a write fails or a stop is asked
// for; a write that stays busy leaves what it did not write at the front of the send
// buffer, any other failure loses its piece), dispatch. Events raised during a round are run by
// the next one. A stop during a long transfer therefore waits for one piece at most.
//
// The worker mutex guards only the event bits and the wake-up; a round runs without it.
// Attach the session after start and stop the worker before the session goes.
class CommunicationWorker final : public ICommunicationWorker {
public:
    static constexpr std::uint32_t TransferSize = 10240;

    CommunicationWorker() = default;
    ~CommunicationWorker() override; // stop(); not on the worker thread

    CommunicationWorker(const CommunicationWorker&) = delete;
    CommunicationWorker& operator=(const CommunicationWorker&) = delete;

    // 0 (also when started already), or 0x80000000 when the transfer buffer cannot be
    // had. Detaches any session. A thread that cannot be created throws std::system_error.
    Status start();
    // Ends and joins the thread and detaches the session; 0, also when not started.
    // Called from the worker thread itself it throws std::system_error
    // (resource_deadlock_would_occur).
    Status stop();
    bool isStarted() const { return m_started; }

    // True from the moment stop() asks the thread to end until it has ended. Any thread.
    bool stopRequested() const;

    Status attachSession(AbstractSession* session) override;
    Status detachSession() override;
    Status notify(WorkerEvent event) override;

private:
    static constexpr int QuitBit = 8;

    void run();
    void send(AbstractSession& session);
    void raise(int bits);

    std::atomic<AbstractSession*> m_session{nullptr};
    std::thread m_thread;
    std::atomic<bool> m_started{false};
    std::unique_ptr<std::uint8_t[]> m_transfer;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    int m_events = 0; // guarded by m_mutex
};

} // namespace Tavo::Communication
