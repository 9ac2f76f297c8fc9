/*
 * Handles one connection's sending side. write frames data for a port and tries a nonblocking send
 * at once; what the socket does not take stays in m_out, and the watcher thread, woken through the
 * eventfd, calls flush to send the rest. A failed send marks the connection failed for good, and
 * close drops the socket together with whatever is still queued.
 */
#include "LocalSocketConnection.h"

#include <sys/eventfd.h>
#include <sys/socket.h>

#include <cerrno>
#include <utility>

namespace UsbBulkStandIn {

LocalSocketConnection::LocalSocketConnection(UniqueFd socket, std::string socketPath,
                                             SocketId socketId, int wakeFd)
    : path(std::move(socketPath))
    , id(socketId)
    , m_wakeFd(wakeFd)
    , m_fd(std::move(socket)) {}

WriteResult LocalSocketConnection::write(std::uint32_t port, std::span<const std::uint8_t> bytes) {
    std::lock_guard lock(m_mutex);
    if (m_closed || m_failed) {
        return WriteResult::Gone;
    }
    // Before the Hello arrives portCount is 0, so every port is refused.
    if (port >= portCount) {
        return WriteResult::Gone;
    }
    const std::size_t waiting = m_out.size() - m_sent;
    // Only payload sizes count toward the limit. For example, with 260000 bytes waiting, a
    // 4000-byte write would exceed 262144 and is refused as Busy.
    if (waiting + bytes.size() > MaxQueued) {
        return WriteResult::Busy;
    }
    LocalSocketProtocol::appendData(m_out, static_cast<std::uint8_t>(port), bytes);
    if (!sendLocked()) {
        m_failed = true;
    }
    if (m_failed || m_sent < m_out.size()) {
        eventfd_write(m_wakeFd, 1); // the watcher sends the rest, or drops the connection
    }
    return m_failed ? WriteResult::Gone : WriteResult::Accepted;
}

bool LocalSocketConnection::wantsToSend() const {
    std::lock_guard lock(m_mutex);
    return m_sent < m_out.size();
}

bool LocalSocketConnection::flush() {
    std::lock_guard lock(m_mutex);
    if (m_failed || !sendLocked()) {
        m_failed = true;
    }
    return !m_failed;
}

void LocalSocketConnection::close() {
    std::lock_guard lock(m_mutex);
    m_closed = true;
    m_fd.reset();
    m_out.clear();
    m_sent = 0;
}

bool LocalSocketConnection::sendLocked() {
    while (m_sent < m_out.size()) {
        const ssize_t sent = ::send(m_fd.get(), m_out.data() + m_sent, m_out.size() - m_sent,
                                    MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0) {
            if (errno == EINTR) {
                continue;
            }
            // A full socket is not a failure: the rest stays in m_out, and m_sent marks how far
            // sending got.
            return errno == EAGAIN || errno == EWOULDBLOCK;
        }
        m_sent += static_cast<std::size_t>(sent);
    }
    // Emptying the buffer once everything is sent keeps m_out from growing across writes.
    m_out.clear();
    m_sent = 0;
    return true;
}

} // namespace UsbBulkStandIn
