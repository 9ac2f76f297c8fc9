/*
 * Simulates a device on the device side of the local-socket protocol. It binds a Unix stream
 * socket under a folder, accepts one host at a time, greets that host with a Hello built from its
 * description and exchanges data frames with it. plug binds, listens and starts a thread that
 * polls an eventfd, the listening socket and the connection; unplug wakes that thread through the
 * eventfd, joins it and removes the socket file. Sends come from the caller's thread under the
 * mutex, received frames reach the receive handler on the server thread, and waitForHost blocks
 * until a host is connected.
 */
#include "UsbBulkStandIn/LocalSocketDevice.h"

#include "UniqueFd.h"
#include "UsbBulkStandIn/LocalSocketProtocol.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace UsbBulkStandIn {

namespace Protocol = LocalSocketProtocol;

namespace {

// Caps each wait on a full socket in sendAll, so a host that stops reading makes the send fail
// after this long instead of blocking it forever.
constexpr int SendTimeoutMs = 2000;

sockaddr_un addressOf(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Copies the terminator too; plug has already checked that the path plus its terminator fits
    // in sun_path.
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

// Binds the socket to path; a socket file left behind by a device that is gone (nobody
// accepts on it) is replaced.
bool bindTo(int fd, const std::string& path) {
    const sockaddr_un address = addressOf(path);
    const auto* const name = reinterpret_cast<const sockaddr*>(&address);
    if (::bind(fd, name, sizeof address) == 0) {
        return true;
    }
    struct stat info {};
    // Only an address clash on an existing socket file is a candidate for replacement; any other
    // bind error, or a file that is not a socket, fails.
    if (errno != EADDRINUSE || ::lstat(path.c_str(), &info) != 0 || !S_ISSOCK(info.st_mode)) {
        return false;
    }
    const UniqueFd probe(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    // A connect that succeeds means something still accepts on the path, so the file is left
    // alone; only ECONNREFUSED marks it as left behind.
    if (!probe.valid() || ::connect(probe.get(), name, sizeof address) == 0 ||
        errno != ECONNREFUSED) {
        return false;
    }
    ::unlink(path.c_str());
    return ::bind(fd, name, sizeof address) == 0;
}

// Sends every byte, waiting up to SendTimeoutMs each time the socket is full.
bool sendAll(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t done =
            ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (done >= 0) {
            sent += static_cast<std::size_t>(done);
            continue;
        }
        if (errno == EINTR) {
            continue;
        }
        pollfd writable{fd, POLLOUT, 0};
        // Errors other than a full socket fail at once. A full socket waits for POLLOUT, and a
        // timeout (0) or a poll error fails; after a partial send the loop simply continues with
        // the rest.
        if ((errno != EAGAIN && errno != EWOULDBLOCK) || ::poll(&writable, 1, SendTimeoutMs) <= 0) {
            return false;
        }
    }
    return true;
}

} // namespace

// The socket and its thread. The mutex guards the connection (its sending side and its
// closing), the handler and the connected flag; the listening socket and the thread
// belong to plug and unplug.
class LocalSocketDevice::Server {
public:
    Server(std::string path, DeviceDescription description)
        : m_path(std::move(path))
        , m_description(std::move(description)) {}
    ~Server() { unplug(); }

    bool plug() {
        std::vector<std::uint8_t> hello;
        // A running thread means the device is already plugged. A path as long as sun_path or
        // longer leaves no room for the terminator.
        if (m_thread.joinable() || m_path.size() >= sizeof(sockaddr_un::sun_path) ||
            !Protocol::appendHello(hello, m_description)) {
            return false;
        }
        UniqueFd listening(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
        UniqueFd wake(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
        if (!listening.valid() || !wake.valid() || !bindTo(listening.get(), m_path)) {
            return false;
        }
        // Allows a backlog of 4 pending connections; if listen fails, the file just bound is
        // removed.
        if (::listen(listening.get(), 4) < 0) {
            ::unlink(m_path.c_str());
            return false;
        }
        m_hello = std::move(hello);
        m_listening = std::move(listening);
        m_wake = std::move(wake);
        // Reset here so that a device plugged again after unplug keeps running its new thread.
        m_stopping = false;
        m_thread = std::thread(&Server::run, this);
        return true;
    }

    void unplug() {
        if (!m_thread.joinable()) {
            return;
        }
        m_stopping = true;
        // Writing to the eventfd makes the thread's poll return, so the thread sees m_stopping.
        eventfd_write(m_wake.get(), 1);
        // The thread is joined before the sockets are closed, because it polls them.
        m_thread.join();
        ::unlink(m_path.c_str());
        m_listening.reset();
        m_wake.reset();
        // The connection is closed after the join, so the thread no longer reads from it.
        closeConnection();
    }

    bool isPlugged() const { return m_thread.joinable(); }

    bool isConnected() const {
        std::lock_guard lock(m_mutex);
        return m_connected;
    }
    bool waitForHost(std::chrono::milliseconds timeout) const {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, timeout, [this] { return m_connected; });
    }

    bool send(std::span<const std::uint8_t> bytes, std::uint32_t port) {
        // Empty payloads and ports beyond the description's count are refused before any frame is
        // built.
        if (bytes.empty() || port >= m_description.portCount) {
            return false;
        }
        std::vector<std::uint8_t> frames;
        // Frames are built before locking, so only the send itself holds the mutex; holding it
        // also keeps frames from two senders from interleaving.
        Protocol::appendData(frames, static_cast<std::uint8_t>(port), bytes);
        std::lock_guard lock(m_mutex);
        if (!m_connected) {
            return false;
        }
        // On failure the socket is shut down in both directions, which makes the thread's read end
        // the connection; the thread itself closes the fd.
        if (!sendAll(m_connection.get(), frames)) {
            // Unblocks the thread's read, which ends the connection.
            ::shutdown(m_connection.get(), SHUT_RDWR);
            return false;
        }
        return true;
    }

    void setReceiveHandler(ReceiveHandler handler) {
        std::lock_guard lock(m_mutex);
        m_handler = std::make_shared<const ReceiveHandler>(std::move(handler));
    }

    const std::string& path() const { return m_path; }

private:
    void run() {
        Protocol::FrameReader reader;
        // Large enough to hold one full frame per recv.
        std::vector<std::uint8_t> buffer(Protocol::HeaderSize + Protocol::MaxPayload);
        while (!m_stopping) {
            // With no host connected this is -1, and poll ignores negative descriptors.
            const int connection = connectionFd();
            pollfd fds[] = {
                {m_wake.get(), POLLIN, 0}, {m_listening.get(), POLLIN, 0}, {connection, POLLIN, 0}};
            // A poll error other than EINTR ends the thread, but isPlugged stays true until unplug
            // joins it.
            if (::poll(fds, 3, -1) < 0 && errno != EINTR) {
                return;
            }
            if (fds[1].revents & POLLIN) {
                accept();
                reader = {};
            }
            if (connection >= 0 && (fds[2].revents & (POLLIN | POLLHUP | POLLERR))) {
                const ssize_t received = ::recv(connection, buffer.data(), buffer.size(), 0);
                // A result of 0 means the host closed its end and a negative one means an error;
                // either way the connection ends, and the loop polls again without it.
                if (received <= 0) {
                    closeConnection();
                    continue;
                }
                reader.append({buffer.data(), static_cast<std::size_t>(received)});
                if (!deliverFrames(reader)) {
                    closeConnection();
                }
            }
        }
    }

    void accept() {
        UniqueFd accepted(::accept4(m_listening.get(), nullptr, nullptr, SOCK_CLOEXEC));
        std::lock_guard lock(m_mutex);
        // A second host that arrives while one is connected is closed at once when accepted goes
        // out of scope.
        if (!accepted.valid() || m_connection.valid()) {
            return; // one host at a time
        }
        // The Hello goes out first; a host that cannot take it is dropped and never counts as
        // connected.
        if (!sendAll(accepted.get(), m_hello)) {
            return;
        }
        m_connection = std::move(accepted);
        // Notifying wakes any waitForHost callers.
        m_connected = true;
        m_changed.notify_all();
    }

    // The host sends nothing but data for a port of the device.
    bool deliverFrames(Protocol::FrameReader& reader) {
        Protocol::Frame frame;
        for (;;) {
            switch (reader.next(frame)) {
            case Protocol::FrameReader::Result::NeedMore:
                return true;
            case Protocol::FrameReader::Result::Invalid:
                return false;
            case Protocol::FrameReader::Result::Frame:
                break;
            }
            // Any frame that is not data, or that names a port out of range, makes the caller drop
            // the connection.
            if (frame.type != Protocol::FrameType::Data || frame.port >= m_description.portCount) {
                return false;
            }
            std::shared_ptr<const ReceiveHandler> handler;
            {
                std::lock_guard lock(m_mutex);
                // Copied under the mutex and called without it, so the handler may call send.
                handler = m_handler;
            }
            if (handler && *handler) {
                (*handler)(frame.port, frame.payload);
            }
        }
    }

    int connectionFd() const {
        std::lock_guard lock(m_mutex);
        return m_connection.get();
    }

    void closeConnection() {
        std::lock_guard lock(m_mutex);
        // With m_connected false, send fails until the next host connects.
        m_connection.reset();
        m_connected = false;
        m_changed.notify_all();
    }

    const std::string m_path;
    const DeviceDescription m_description;
    std::vector<std::uint8_t> m_hello;
    UniqueFd m_listening;
    UniqueFd m_wake;
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    UniqueFd m_connection;                           // guarded by m_mutex
    bool m_connected = false;                        // guarded by m_mutex
    std::shared_ptr<const ReceiveHandler> m_handler; // guarded by m_mutex
};

// The socket path is the folder, a slash, the socket name and the protocol's suffix joined in that
// order.
LocalSocketDevice::LocalSocketDevice(std::string folder, std::string socketName,
                                     DeviceDescription description)
    : m_server(std::make_unique<Server>(folder + "/" + socketName + Protocol::SocketSuffix,
                                        std::move(description))) {}

LocalSocketDevice::~LocalSocketDevice() = default;

bool LocalSocketDevice::plug() {
    return m_server->plug();
}

void LocalSocketDevice::unplug() {
    m_server->unplug();
}

bool LocalSocketDevice::isPlugged() const {
    return m_server->isPlugged();
}

bool LocalSocketDevice::isConnected() const {
    return m_server->isConnected();
}

bool LocalSocketDevice::waitForHost(std::chrono::milliseconds timeout) const {
    return m_server->waitForHost(timeout);
}

bool LocalSocketDevice::send(std::span<const std::uint8_t> bytes, std::uint32_t port) {
    return m_server->send(bytes, port);
}

void LocalSocketDevice::setReceiveHandler(ReceiveHandler handler) {
    m_server->setReceiveHandler(std::move(handler));
}

std::string LocalSocketDevice::socketPath() const {
    return m_server->path();
}

} // namespace UsbBulkStandIn
