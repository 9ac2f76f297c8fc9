#pragma once

#include "UniqueFd.h"
#include "UsbBulkStandIn/IDeviceBackend.h"
#include "UsbBulkStandIn/IDeviceHub.h"
#include "UsbBulkStandIn/LocalSocketProtocol.h"

#include <sys/types.h>

#include <chrono>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace UsbBulkStandIn {

// A socket file by its identity, so that a replaced socket counts as a new one even when
// it gets the inode of the one it replaces.
struct SocketId {
    dev_t device = 0;
    ino_t inode = 0;
    time_t changedSeconds = 0;
    long changedNanoseconds = 0;
    friend auto operator<=>(const SocketId&, const SocketId&) = default;
};

// One connection of the local-socket endpoint to a device's socket, and the backend of
// the device once it said Hello.
//
// The mutex guards the socket's sending side, the bytes waiting to go and the closed
// flag. Host writes send on the writer's thread while nothing waits; what the socket does
// not take waits (up to MaxQueued bytes, beyond which writes are refused as busy) for the
// watcher thread, which is woken through wakeFd. Everything else is the watcher thread's.
class LocalSocketConnection final : public IDeviceBackend {
public:
    static constexpr std::size_t MaxQueued = 256 * 1024;

    LocalSocketConnection(UniqueFd socket, std::string path, SocketId id, int wakeFd);

    bool accepts(DeviceRequest) override { return true; }
    WriteResult write(std::uint32_t port, std::span<const std::uint8_t> bytes) override;

    // Watcher thread.
    int fd() const { return m_fd.get(); }
    bool wantsToSend() const;
    // Sends what waits; false when the connection failed.
    bool flush();
    // Fails every later write with Gone and closes the socket.
    void close();

    const std::string path;
    const SocketId id;
    const std::chrono::steady_clock::time_point connectedAt = std::chrono::steady_clock::now();
    LocalSocketProtocol::FrameReader reader;
    DeviceKey key = 0;           // once plugged in
    std::uint32_t portCount = 0; // from the Hello

private:
    // With the mutex held: false when the socket failed.
    bool sendLocked();

    const int m_wakeFd;
    mutable std::mutex m_mutex;
    UniqueFd m_fd;
    std::vector<std::uint8_t> m_out; // guarded by m_mutex
    std::size_t m_sent = 0;          // of m_out; guarded by m_mutex
    bool m_closed = false;           // guarded by m_mutex
    bool m_failed = false;           // guarded by m_mutex
};

} // namespace UsbBulkStandIn
