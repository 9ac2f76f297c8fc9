#pragma once

#include "VCOM/IVCom.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>

namespace VCOM {

// The state, receive queue and pending callbacks that every byte stream shares. The receive
// queue holds at most MaxQueuedBytes: while its owner does not read, newer bytes push the
// oldest out.
//
// The session mutex guards the state, the id, the wake-up function, the receive queue and
// whatever a derived stream adds. The pending flags are raised by driver threads and
// cleared by the owner's thread in dispatchCallbacks; a flag raised between the test and
// the clear is still served, as the data callback reads the whole queue.
class VComAbstractSession : public IVCom {
public:
    enum State : std::int32_t { Closed = 0, Disconnected = 1, Open = 3 };

    // As much as the owner's receive buffer holds (1 MiB).
    static constexpr std::size_t MaxQueuedBytes = std::size_t{1} << 20;

    Tavo::Status open(int id, IVComWakeupFunction* wakeup) override;
    Tavo::Status close() override;
    int id() const override;
    bool isOpen() const override;
    bool isNotOpen() const override { return !isOpen(); }
    Tavo::Status read(std::uint8_t* buffer, std::uint32_t maximum, std::uint32_t& count) override;
    Tavo::Status disconnect() override;
    Tavo::Status dispatchCallbacks(IVComCallback& callback) override;

protected:
    VComAbstractSession() = default;

    // With the session mutex held.
    State stateLocked() const { return m_state; }
    void setStateLocked(State state) { m_state = state; }
    void setOwnerLocked(int id, IVComWakeupFunction* wakeup);
    IVComWakeupFunction* wakeupLocked() const { return m_wakeup; }
    void appendReceivedLocked(const std::uint8_t* bytes, std::uint32_t length);

    mutable std::mutex m_mutex; // the session mutex
    std::atomic<bool> m_dataAvailable{false};
    std::atomic<bool> m_writeCompleted{false};
    std::atomic<bool> m_writeCompletedWithoutBuffer{false};

private:
    int m_id = 0;
    IVComWakeupFunction* m_wakeup = nullptr;
    State m_state = Closed;
    std::deque<std::uint8_t> m_received;
};

} // namespace VCOM
