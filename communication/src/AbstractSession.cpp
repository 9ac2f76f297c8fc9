/*
 * Buffers one session's traffic between its callers and a worker thread. postMessage queues
 * messages. drainSendQueue encodes them through the translator into a send buffer, which
 * takeSendBytes hands out in pieces and returnSendBytes refills at the front. Received bytes
 * collect in a bounded buffer until dispatchReceived decodes them and passes each message to the
 * observers. m_mutex guards the queue, both buffers and the observer list, while encoding runs
 * outside it.
 */
#include "Tavo/Communication/AbstractSession.h"

#include <algorithm>
#include <utility>

namespace Tavo::Communication {

AbstractSession::AbstractSession(const AbstractDeviceInfo& info,
                                 std::shared_ptr<IMessageTranslator> translator)
    : m_name(info.deviceId)
    , m_kind(info.kind)
    , m_translator(std::move(translator)) {}

AbstractSession::~AbstractSession() = default;

Status AbstractSession::postMessage(std::unique_ptr<AbstractMessage> message) {
    // Messages are refused, not queued, while the session is closed.
    if (!message || !isOpen()) {
        return StatusCode::Failure;
    }
    {
        std::lock_guard lock(m_mutex);
        m_outgoing.push_back(std::move(message));
    }
    return requestSend();
}

void AbstractSession::addObserver(ISessionObserver* observer) {
    std::lock_guard lock(m_mutex);
    m_observers.add(observer);
}

void AbstractSession::removeObserver(ISessionObserver* observer) {
    std::lock_guard lock(m_mutex);
    m_observers.remove(observer);
}

std::uint32_t AbstractSession::pendingSendBytes() const {
    std::lock_guard lock(m_mutex);
    // Bytes from m_sendOffset on are the ones not yet taken.
    return static_cast<std::uint32_t>(m_sendBuffer.size() - m_sendOffset);
}

// There is nothing to service at this level, so it reports success.
Status AbstractSession::serviceTransport() {
    return StatusCode::Ok;
}

std::uint32_t AbstractSession::takeSendBytes(std::uint8_t* buffer, std::uint32_t maximum) {
    if (buffer == nullptr) {
        return 0;
    }
    std::lock_guard lock(m_mutex);
    // For example, 10 buffered bytes with offset 4 and maximum 4 copy bytes 4 to 7 and leave the
    // offset at 8. Once the offset reaches the end, the buffer is emptied to start afresh.
    const std::size_t count = std::min<std::size_t>(maximum, m_sendBuffer.size() - m_sendOffset);
    std::copy_n(m_sendBuffer.begin() + static_cast<std::ptrdiff_t>(m_sendOffset), count, buffer);
    m_sendOffset += count;
    if (m_sendOffset == m_sendBuffer.size()) {
        m_sendBuffer.clear();
        m_sendOffset = 0;
    }
    return static_cast<std::uint32_t>(count);
}

void AbstractSession::returnSendBytes(const std::uint8_t* bytes, std::uint32_t count) {
    if (bytes == nullptr || count == 0) {
        return;
    }
    std::lock_guard lock(m_mutex);
    // Inserting at the offset makes the returned bytes the next ones taken, ahead of any frames
    // appended later.
    m_sendBuffer.insert(m_sendBuffer.begin() + static_cast<std::ptrdiff_t>(m_sendOffset), bytes,
                        bytes + count);
}

Status AbstractSession::appendReceivedBytes(const std::uint8_t* bytes, std::uint32_t count) {
    if (bytes == nullptr) {
        return StatusCode::Failure;
    }
    std::lock_guard lock(m_mutex);
    // An input at least as long as the limit replaces the buffer with only its own last
    // MaxReceiveBytes bytes.
    if (count >= MaxReceiveBytes) {
        m_receiveBuffer.assign(bytes + (count - MaxReceiveBytes), bytes + count);
        return StatusCode::Ok;
    }
    if (m_receiveBuffer.size() + count > MaxReceiveBytes) {
        // Dropped in large steps, so that a full buffer is not moved for every small append.
        const std::size_t excess = m_receiveBuffer.size() + count - MaxReceiveBytes;
        // At least a quarter of the limit goes, oldest bytes first. A buffer 10 bytes short of the
        // limit that receives 20 more loses a quarter of the limit, not just 10.
        const std::size_t dropped =
            std::min(m_receiveBuffer.size(), std::max(excess, MaxReceiveBytes / 4));
        m_receiveBuffer.erase(m_receiveBuffer.begin(),
                              m_receiveBuffer.begin() + static_cast<std::ptrdiff_t>(dropped));
    }
    m_receiveBuffer.insert(m_receiveBuffer.end(), bytes, bytes + count);
    return StatusCode::Ok;
}

Status AbstractSession::drainSendQueue() {
    for (;;) {
        std::unique_ptr<AbstractMessage> message;
        {
            std::lock_guard lock(m_mutex);
            if (m_outgoing.empty()) {
                return StatusCode::Ok;
            }
            message = std::move(m_outgoing.front());
            m_outgoing.pop_front();
        }
        // Encoding outside the mutex lets callers keep queuing meanwhile.
        std::vector<std::uint8_t> frame;
        const Status encoded =
            m_translator ? m_translator->encode(*message, frame) : StatusCode::Failure;
        message.reset();
        // A message that fails to encode is dropped, and the rest stay queued until the next
        // drain.
        if (failed(encoded)) {
            return StatusCode::Ok;
        }

        std::lock_guard lock(m_mutex);
        if (m_sendOffset == m_sendBuffer.size()) {
            m_sendBuffer = std::move(frame);
            m_sendOffset = 0;
            continue;
        }
        // Drop the taken front once it outweighs what is left, so appending stays linear.
        if (m_sendOffset >= m_sendBuffer.size() - m_sendOffset) {
            // For example, with size 100 and offset 60, only 40 bytes are unread, so the 60 taken
            // bytes are erased before appending.
            m_sendBuffer.erase(m_sendBuffer.begin(),
                               m_sendBuffer.begin() + static_cast<std::ptrdiff_t>(m_sendOffset));
            m_sendOffset = 0;
        }
        m_sendBuffer.insert(m_sendBuffer.end(), frame.begin(), frame.end());
    }
}

Status AbstractSession::dispatchReceived() {
    std::lock_guard lock(m_mutex);
    if (m_receiveBuffer.empty()) {
        return StatusCode::Ok;
    }
    std::vector<std::unique_ptr<AbstractMessage>> messages;
    const Status decoded =
        m_translator ? m_translator->decode(m_receiveBuffer, messages) : StatusCode::Failure;
    // A failed decode returns its status and reports nothing.
    if (failed(decoded)) {
        return decoded;
    }
    // Observers are told with m_mutex held, in decode order, and every observer hears a message
    // before the next one.
    for (const auto& message : messages) {
        m_observers.notify(
            [&message](ISessionObserver& observer) { observer.onMessageReceived(*message); });
    }
    return StatusCode::Ok;
}

} // namespace Tavo::Communication
