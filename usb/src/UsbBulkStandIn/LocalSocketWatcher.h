#pragma once

#include "LocalSocketConnection.h"
#include "UniqueFd.h"
#include "UsbBulkStandIn/IDeviceHub.h"

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace UsbBulkStandIn {

// The thread of a LocalSocketEndpoint: watches the folder, connects to new device
// sockets, reads every connection and plugs, feeds and unplugs its devices. Its state is
// the thread's own; the destructor joins it first.
class LocalSocketWatcher {
public:
    static constexpr std::size_t MaxConnections = 16;
    static constexpr std::chrono::milliseconds HelloTimeout{2000};
    static constexpr std::chrono::milliseconds RescanInterval{1000};

    LocalSocketWatcher(std::shared_ptr<IDeviceHub> hub, std::string folder);
    ~LocalSocketWatcher();

    bool isWatching() const { return m_thread.joinable(); }

private:
    using ConnectionPtr = std::shared_ptr<LocalSocketConnection>;

    void run();
    void rescan();
    void connectTo(const std::string& path, SocketId id);
    // Reads what arrived and acts on each whole frame; false when the connection ends.
    bool serve(const ConnectionPtr& connection);
    bool handle(const ConnectionPtr& connection, const LocalSocketProtocol::Frame& frame);
    void drop(ConnectionPtr connection);
    void drainWake() const;
    void drainNotify() const;

    const std::shared_ptr<IDeviceHub> m_hub;
    const std::string m_folder;
    UniqueFd m_wake;   // eventfd: stop, or a connection has bytes waiting to go
    UniqueFd m_notify; // inotify on the folder, when it could be watched
    std::atomic<bool> m_stopping{false};
    std::vector<ConnectionPtr> m_connections;
    std::set<SocketId> m_done; // sockets whose connection ended; not connected again
    std::thread m_thread;
};

} // namespace UsbBulkStandIn
