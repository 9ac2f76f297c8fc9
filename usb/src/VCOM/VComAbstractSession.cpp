/*
 * A session moves from Closed to Open to Disconnected and back to Closed, under m_mutex. It also
 * keeps a bounded queue of received bytes and three completion flags that dispatchCallbacks
 * drains. Methods ending in Locked expect the caller to hold m_mutex.
 */
#include "VCOM/VComAbstractSession.h"

#include <algorithm>

namespace VCOM {

using Tavo::Status;
using Tavo::StatusCode::Failure;
using Tavo::StatusCode::Ok;

Status VComAbstractSession::open(int id, IVComWakeupFunction* wakeup) {
    std::lock_guard lock(m_mutex);
    // open works only from Closed and close only from Disconnected, so an open session must be
    // disconnected before it can close.
    if (m_state != Closed) {
        return Failure;
    }
    setOwnerLocked(id, wakeup);
    m_state = Open;
    return Ok;
}

Status VComAbstractSession::close() {
    std::lock_guard lock(m_mutex);
    if (m_state != Disconnected) {
        return Failure;
    }
    m_state = Closed;
    return Ok;
}

int VComAbstractSession::id() const {
    std::lock_guard lock(m_mutex);
    return m_id;
}

bool VComAbstractSession::isOpen() const {
    std::lock_guard lock(m_mutex);
    return m_state == Open;
}

Status VComAbstractSession::disconnect() {
    std::lock_guard lock(m_mutex);
    if (m_state != Open) {
        return Failure;
    }
    m_state = Disconnected;
    return Ok;
}

Status VComAbstractSession::read(std::uint8_t* buffer, std::uint32_t maximum,
                                 std::uint32_t& count) {
    count = 0;
    if (buffer == nullptr) {
        return Failure;
    }
    std::lock_guard lock(m_mutex);
    // Takes bytes from the front. For example, with 10 bytes queued and maximum 4, 4 are copied
    // and 6 remain, so the status is 2; it is 0 once the queue is empty.
    const std::size_t taken = std::min<std::size_t>(maximum, m_received.size());
    std::copy_n(m_received.begin(), taken, buffer);
    m_received.erase(m_received.begin(), m_received.begin() + static_cast<std::ptrdiff_t>(taken));
    count = static_cast<std::uint32_t>(taken);
    return m_received.empty() ? 0 : 2;
}

Status VComAbstractSession::dispatchCallbacks(IVComCallback& callback) {
    if (!isOpen()) {
        return Tavo::StatusCode::SessionNotOpen;
    }
    // exchange(false) clears each flag as it is read, so each setting is reported once.
    if (m_dataAvailable.exchange(false)) {
        callback.onDataAvailable();
    }
    if (m_writeCompleted.exchange(false)) {
        callback.onWriteCompleted();
    }
    if (m_writeCompletedWithoutBuffer.exchange(false)) {
        callback.onWriteCompletedWithoutBuffer();
    }
    return Ok;
}

void VComAbstractSession::setOwnerLocked(int id, IVComWakeupFunction* wakeup) {
    m_id = id;
    m_wakeup = wakeup;
}

void VComAbstractSession::appendReceivedLocked(const std::uint8_t* bytes, std::uint32_t length) {
    // The queue is capped at MaxQueuedBytes and keeps the newest bytes. Say the cap were 8: an
    // input of 10 bytes keeps only its last 8; with 6 queued and 5 arriving, the total is 11, so
    // the 3 oldest are dropped and 8 remain.
    if (length >= MaxQueuedBytes) {
        m_received.assign(bytes + (length - MaxQueuedBytes), bytes + length);
        return;
    }
    const std::size_t total = m_received.size() + length;
    if (total > MaxQueuedBytes) {
        m_received.erase(m_received.begin(),
                         m_received.begin() + static_cast<std::ptrdiff_t>(total - MaxQueuedBytes));
    }
    m_received.insert(m_received.end(), bytes, bytes + length);
}

} // namespace VCOM
