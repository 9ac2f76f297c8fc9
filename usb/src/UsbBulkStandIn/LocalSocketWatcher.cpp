/*
 * Runs one background thread that finds device sockets in a folder, connects to them and relays
 * their frames into the device hub. Each loop pass may rescan the folder, either on the interval
 * or after inotify reports a change. It then drops connections that sent no Hello in time and
 * polls the wake eventfd, the inotify descriptor and every connection. rescan connects to new
 * sockets owned by this user and drops connections whose socket vanished or was replaced. serve
 * reads frames, and handle plugs a device on its Hello and delivers its Data frames to the hub.
 * Connections that end, and sockets that fail the path or owner check, go into m_done and are not
 * tried again while the same socket file remains.
 */
#include "LocalSocketWatcher.h"

#include <dirent.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

namespace UsbBulkStandIn {

namespace Protocol = LocalSocketProtocol;

namespace {

constexpr std::size_t MaxNameLength = 64;

// Accepts only names longer than the suffix that end with it, are at most 64 characters, do not
// start with a dot, and use only letters, digits, '.', '_' and '-'.
bool isSocketName(const std::string& name) {
    const std::string suffix = Protocol::SocketSuffix;
    if (name.size() <= suffix.size() || name.size() > MaxNameLength || name.front() == '.' ||
        !name.ends_with(suffix)) {
        return false;
    }
    return std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '.' || c == '_' || c == '-';
    });
}

// The folder exists (made for the user alone when it did not), is a directory of the
// user's, and no one else may write to it.
bool prepareFolder(const std::string& folder) {
    std::error_code error;
    // create_directories returns true only when it created the folder, so only a folder made here
    // is narrowed to mode 0700. An existing folder is judged by the checks below, and errors land
    // in error instead of throwing.
    if (std::filesystem::create_directories(folder, error)) {
        ::chmod(folder.c_str(), 0700);
    }
    struct stat info {};
    // lstat does not follow symbolic links, so a link to a directory fails S_ISDIR.
    return ::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

} // namespace

LocalSocketWatcher::LocalSocketWatcher(std::shared_ptr<IDeviceHub> hub, std::string folder)
    : m_hub(std::move(hub))
    , m_folder(std::move(folder)) {
    // Every setup failure returns before the thread starts, so isWatching reports false.
    if (m_folder.empty() || !prepareFolder(m_folder)) {
        return;
    }
    m_wake.reset(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    if (!m_wake.valid()) {
        return;
    }
    m_notify.reset(::inotify_init1(IN_CLOEXEC | IN_NONBLOCK));
    // Without a usable inotify, m_notify stays invalid; poll ignores an entry with a negative
    // descriptor, and the periodic rescan still runs.
    if (m_notify.valid() &&
        ::inotify_add_watch(m_notify.get(), m_folder.c_str(),
                            IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ATTRIB |
                                IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR) < 0) {
        m_notify.reset(); // rescans alone find the sockets
    }
    // The thread starts only after m_wake is valid, so the destructor can always wake it.
    m_thread = std::thread(&LocalSocketWatcher::run, this);
}

LocalSocketWatcher::~LocalSocketWatcher() {
    if (m_thread.joinable()) {
        // The flag is set before the eventfd write, so the thread either sees it at the top of the
        // loop or is woken out of poll and sees it on the next pass.
        m_stopping = true;
        eventfd_write(m_wake.get(), 1);
        m_thread.join();
    }
    // After the join, only this thread touches the connections; drop unplugs every device still
    // plugged.
    while (!m_connections.empty()) {
        drop(m_connections.back());
    }
}

void LocalSocketWatcher::run() {
    // The first pass rescans at once.
    auto nextRescan = std::chrono::steady_clock::now();
    while (!m_stopping) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= nextRescan) {
            rescan();
            nextRescan = now + RescanInterval;
        }
        // Iterates over a copy because drop erases from m_connections. A key still zero means no
        // Hello has been accepted yet.
        for (const ConnectionPtr& connection : std::vector(m_connections)) {
            if (connection->key == 0 && now - connection->connectedAt > HelloTimeout) {
                drop(connection);
            }
        }

        // Entry 0 is the wake eventfd and entry 1 is inotify; connection i sits at entry i + 2, in
        // m_connections order.
        std::vector<pollfd> fds{{m_wake.get(), POLLIN, 0}, {m_notify.get(), POLLIN, 0}};
        for (const ConnectionPtr& connection : m_connections) {
            // POLLOUT is asked for only while bytes wait to be sent, so a writable socket does not
            // wake poll over and over.
            const short events = connection->wantsToSend() ? POLLIN | POLLOUT : POLLIN;
            fds.push_back({connection->fd(), events, 0});
        }
        // Waits at most until the next rescan, clamped at zero; with the rescan 300 ms away, poll
        // sleeps up to 300 ms unless woken.
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(
            nextRescan - std::chrono::steady_clock::now());
        // On EINTR every revents is still zero, so the pass does nothing more and the loop
        // repeats. Any other poll error ends the thread.
        if (::poll(fds.data(), fds.size(), static_cast<int>(std::max<long>(wait.count(), 0))) < 0 &&
            errno != EINTR) {
            return;
        }
        if (fds[0].revents != 0) {
            drainWake();
        }
        if (fds[1].revents != 0) {
            drainNotify();
            // A folder change forces a rescan at the top of the next pass.
            nextRescan = std::chrono::steady_clock::now();
        }
        // Connections added or dropped above have no entry here; walk the ones polled.
        const std::vector<ConnectionPtr> polled = m_connections;
        for (std::size_t i = 0; i < polled.size(); ++i) {
            const short revents = fds[i + 2].revents;
            const ConnectionPtr& connection = polled[i];
            bool alive = true;
            // Pending output is flushed first; a failed flush skips the read.
            if (revents & POLLOUT) {
                alive = connection->flush();
            }
            // POLLHUP and POLLERR also go to serve, where recv reports the end or the error and
            // the connection is dropped.
            if (alive && (revents & (POLLIN | POLLHUP | POLLERR))) {
                alive = serve(connection);
            }
            if (!alive) {
                drop(connection);
            }
        }
    }
}

void LocalSocketWatcher::rescan() {
    // Maps each socket path to its device, inode and change time, so a socket recreated at the
    // same path gets a different SocketId.
    std::map<std::string, SocketId> present;
    if (DIR* const directory = ::opendir(m_folder.c_str())) {
        while (const dirent* const entry = ::readdir(directory)) {
            const std::string name = entry->d_name;
            if (!isSocketName(name)) {
                continue;
            }
            const std::string path = m_folder + "/" + name;
            struct stat info {};
            // lstat keeps symbolic links out, and the socket must belong to the effective user.
            if (::lstat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode) &&
                info.st_uid == ::geteuid()) {
                present.emplace(path, SocketId{info.st_dev, info.st_ino, info.st_ctim.tv_sec,
                                               info.st_ctim.tv_nsec});
            }
        }
        ::closedir(directory);
    }

    for (const ConnectionPtr& connection : std::vector(m_connections)) {
        const auto found = present.find(connection->path);
        if (found == present.end() || found->second != connection->id) {
            drop(connection); // the socket went, or another took its place
        }
    }
    // m_done keeps only ids whose socket is still present, so it does not grow with sockets that
    // are gone.
    std::erase_if(m_done, [&](const SocketId& id) {
        return std::none_of(present.begin(), present.end(),
                            [&](const auto& socket) { return socket.second == id; });
    });
    for (const auto& socket : present) {
        const SocketId id = socket.second;
        const bool connected =
            std::any_of(m_connections.begin(), m_connections.end(),
                        [&](const ConnectionPtr& connection) { return connection->id == id; });
        // At most MaxConnections at a time; other sockets wait for a rescan after a slot frees.
        if (!connected && !m_done.contains(id) && m_connections.size() < MaxConnections) {
            connectTo(socket.first, id);
        }
    }
}

void LocalSocketWatcher::connectTo(const std::string& path, SocketId id) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must fit with its NUL terminator. One that is too long never will, so it is marked
    // done.
    if (path.size() >= sizeof address.sun_path) {
        m_done.insert(id);
        return;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    UniqueFd socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!socket.valid()) {
        return;
    }
    if (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) < 0) {
        return; // not listening (yet, or any more): tried again at the next rescan
    }
    ucred peer{};
    socklen_t length = sizeof peer;
    // The peer's credentials are checked after connecting. A listener run by another user is
    // marked done, and the socket closes when socket leaves scope.
    if (::getsockopt(socket.get(), SOL_SOCKET, SO_PEERCRED, &peer, &length) < 0 ||
        peer.uid != ::geteuid()) {
        m_done.insert(id);
        return;
    }
    m_connections.push_back(
        std::make_shared<LocalSocketConnection>(std::move(socket), path, id, m_wake.get()));
}

bool LocalSocketWatcher::serve(const ConnectionPtr& connection) {
    // Large enough for one complete frame per read.
    std::uint8_t buffer[Protocol::HeaderSize + Protocol::MaxPayload];
    // At most 16 reads per pass, so one busy connection cannot starve the others; anything left
    // over is reported again by the next poll.
    for (int reads = 0; reads < 16; ++reads) {
        const ssize_t received = ::recv(connection->fd(), buffer, sizeof buffer, MSG_DONTWAIT);
        if (received == 0) {
            return false;
        }
        if (received < 0) {
            // Would-block or an interrupted call means nothing more to read for now, so the
            // connection stays. Any other error ends it.
            return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        }
        connection->reader.append({buffer, static_cast<std::size_t>(received)});
        Protocol::Frame frame;
        // Handles every complete frame now buffered before reading again.
        for (;;) {
            const auto result = connection->reader.next(frame);
            if (result == Protocol::FrameReader::Result::NeedMore) {
                break;
            }
            if (result == Protocol::FrameReader::Result::Invalid || !handle(connection, frame)) {
                return false;
            }
        }
    }
    return true;
}

bool LocalSocketWatcher::handle(const ConnectionPtr& connection, const Protocol::Frame& frame) {
    if (frame.type == Protocol::FrameType::Hello) {
        // A second Hello ends the connection.
        if (connection->key != 0) {
            return false;
        }
        const auto description = Protocol::parseHello(frame.payload);
        if (!description) {
            return false;
        }
        // Set before plug, so Data frames are checked against the announced port count from here
        // on.
        connection->portCount = description->portCount;
        // The hub returns key 0 when it refuses the description, which ends the connection.
        connection->key = m_hub->plug(*description, connection);
        return connection->key != 0;
    }
    // Data before an accepted Hello, or for a port past the count, ends the connection. The hub's
    // delivery result is ignored, so data for an unopened port is simply lost.
    if (connection->key == 0 || frame.port >= connection->portCount) {
        return false;
    }
    m_hub->deliver(connection->key, frame.port, frame.payload);
    return true;
}

// Taken by value, so erasing it from m_connections cannot destroy the connection while drop still
// uses it, even when called with m_connections.back().
void LocalSocketWatcher::drop(ConnectionPtr connection) {
    connection->close();
    if (connection->key != 0) {
        m_hub->unplug(connection->key);
    }
    m_done.insert(connection->id);
    std::erase(m_connections, connection);
}

// Reading the eventfd resets its counter to zero, so poll stops reporting it until the next write.
void LocalSocketWatcher::drainWake() const {
    eventfd_t value;
    eventfd_read(m_wake.get(), &value);
}

void LocalSocketWatcher::drainNotify() const {
    // Reads until the non-blocking descriptor is empty. Only the fact that something changed
    // matters, so the events themselves are ignored.
    alignas(inotify_event) char events[4096];
    while (::read(m_notify.get(), events, sizeof events) > 0) {
    }
}

} // namespace UsbBulkStandIn
