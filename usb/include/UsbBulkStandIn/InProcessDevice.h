#pragma once

#include "UsbBulkStandIn/IDeviceBackend.h"
#include "UsbBulkStandIn/IDeviceHub.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace UsbBulkStandIn {

// One write the host made to the device.
struct WriteRecord {
    std::uint32_t port = 0;
    std::vector<std::uint8_t> bytes;
    bool accepted = false; // false: refused as busy
    std::chrono::steady_clock::time_point at;
};

// A device plugged in by an InProcessEndpoint, driven by the code that plugged it: it
// delivers bytes, refuses writes or requests on demand, and records every write. Any
// thread; the mutex guards the record, the counters and the handler, and is never held
// while the hub or the handler is called.
class InProcessDevice final : public IDeviceBackend {
public:
    // Called for every accepted write on the writer's thread, with no lock held; it may
    // deliver bytes or unplug.
    using WriteHandler = std::function<void(std::uint32_t port, std::span<const std::uint8_t>)>;

    // Made by InProcessEndpoint::plug.
    explicit InProcessDevice(std::weak_ptr<IDeviceHub> hub);

    DeviceKey key() const;
    bool isPlugged() const;
    // Leaves the driver's list; the host's objects for it fail from now on. Idempotent.
    void unplug();

    // Bytes from the device on port, in one driver callback; false when nothing took them
    // (not plugged in, port not open or not advised for data, no bytes).
    bool deliver(std::span<const std::uint8_t> bytes, std::uint32_t port = 0);
    // The same in pieces of pieceSize bytes (the last one shorter), one callback each.
    bool deliverInPieces(std::span<const std::uint8_t> bytes, std::size_t pieceSize,
                         std::uint32_t port = 0);

    // Refuses the next count writes as busy (they are still recorded).
    void refuseWrites(unsigned count);
    // Makes the next count requests of this kind fail.
    void failNext(DeviceRequest request, unsigned count = 1);
    void setWriteHandler(WriteHandler handler);
    // Whether writes are recorded (on by default); a long-running simulation turns it off.
    void setRecording(bool on);

    // Every write since plugging in or the last clearWrites, accepted or refused, in order.
    std::vector<WriteRecord> writes() const;
    void clearWrites();
    // Waits until at least count writes were made since plugging in or the last
    // clearWrites (accepted or refused, recorded or not); false on timeout.
    bool waitForWrites(std::size_t count, std::chrono::milliseconds timeout) const;

    bool accepts(DeviceRequest request) override;
    WriteResult write(std::uint32_t port, std::span<const std::uint8_t> bytes) override;

private:
    friend class InProcessEndpoint;
    void attach(DeviceKey key);

    const std::weak_ptr<IDeviceHub> m_hub;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_written;
    DeviceKey m_key = 0;                           // guarded by m_mutex
    bool m_unplugged = false;                      // guarded by m_mutex
    unsigned m_refusals = 0;                       // guarded by m_mutex
    std::map<DeviceRequest, unsigned> m_failures;  // guarded by m_mutex
    std::shared_ptr<const WriteHandler> m_handler; // guarded by m_mutex
    bool m_recording = true;                       // guarded by m_mutex
    std::vector<WriteRecord> m_writes;             // guarded by m_mutex
    std::size_t m_writeCount = 0;                  // guarded by m_mutex
};

} // namespace UsbBulkStandIn
