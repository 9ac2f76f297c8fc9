#pragma once

#include "UsbBulkStandIn/IDeviceHub.h"

#include <memory>
#include <string>

namespace UsbBulkStandIn {

class LocalSocketWatcher;

// Plugs in devices served by other processes of the same user: each listening socket
// "<name>.sock" that appears in the folder is connected to and, once its Hello arrives,
// becomes a device; the device is unplugged when its connection ends or its socket file
// goes (LocalSocketProtocol.h has the wire format). A socket whose connection ended is
// not connected to again; a device plugs in anew with a new socket.
//
// Only sockets owned by the user, served by a process of the user, in a folder of the
// user's that no one else may write, are used. Every frame a device sends is checked; one
// that breaks the protocol ends its connection. One thread of its own watches the folder
// and serves every connection; writes from the host go out on the writer's thread or,
// when the socket is full, on that thread, up to a bound beyond which they are refused as
// busy.
class LocalSocketEndpoint {
public:
    // Creates folder (mode 0700) when it does not exist and starts watching it.
    LocalSocketEndpoint(std::shared_ptr<IDeviceHub> hub, std::string folder);
    // Stops watching and unplugs every device it plugged.
    ~LocalSocketEndpoint();

    LocalSocketEndpoint(const LocalSocketEndpoint&) = delete;
    LocalSocketEndpoint& operator=(const LocalSocketEndpoint&) = delete;

    // false when the folder cannot be made, is not the user's or may be written by others;
    // then no device appears.
    bool isWatching() const;
    const std::string& folder() const { return m_folder; }

    // The user's runtime location followed by "/kz16"; empty when there is none.
    static std::string defaultFolder();

private:
    const std::string m_folder;
    std::unique_ptr<LocalSocketWatcher> m_watcher;
};

} // namespace UsbBulkStandIn
