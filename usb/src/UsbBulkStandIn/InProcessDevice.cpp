/*
 * A scripted device that lives in the process. Tests feed it data through deliver, inspect host
 * writes through writes and waitForWrites, and script refused writes and failed requests. It holds
 * the hub only weakly, so once the hub is gone deliver fails and unplug no longer reaches it. One
 * mutex guards all mutable fields; the write handler is taken under it and called without it.
 */
#include "UsbBulkStandIn/InProcessDevice.h"

#include <algorithm>
#include <utility>

namespace UsbBulkStandIn {

InProcessDevice::InProcessDevice(std::weak_ptr<IDeviceHub> hub)
    : m_hub(std::move(hub)) {}

void InProcessDevice::attach(DeviceKey key) {
    std::lock_guard lock(m_mutex);
    m_key = key;
}

DeviceKey InProcessDevice::key() const {
    std::lock_guard lock(m_mutex);
    return m_key;
}

bool InProcessDevice::isPlugged() const {
    std::lock_guard lock(m_mutex);
    return !m_unplugged;
}

void InProcessDevice::unplug() {
    {
        std::lock_guard lock(m_mutex);
        // The exchange makes unplug tell the hub only once, even when called again or from several
        // threads.
        if (std::exchange(m_unplugged, true)) {
            return;
        }
    }
    if (const auto hub = m_hub.lock()) {
        hub->unplug(key());
    }
}

bool InProcessDevice::deliver(std::span<const std::uint8_t> bytes, std::uint32_t port) {
    const auto hub = m_hub.lock();
    // Returns false when the hub is gone, the device is unplugged or the hub refuses the bytes.
    return hub && isPlugged() && hub->deliver(key(), port, bytes);
}

bool InProcessDevice::deliverInPieces(std::span<const std::uint8_t> bytes, std::size_t pieceSize,
                                      std::uint32_t port) {
    if (bytes.empty() || pieceSize == 0) {
        return false;
    }
    // For example, 10 bytes in pieces of 4 go out as 4, 4 and 2. On a failed piece it returns
    // false, and the earlier pieces stay delivered.
    while (!bytes.empty()) {
        const std::size_t length = std::min(pieceSize, bytes.size());
        if (!deliver(bytes.first(length), port)) {
            return false;
        }
        bytes = bytes.subspan(length);
    }
    return true;
}

// Replaces any earlier count rather than adding to it.
void InProcessDevice::refuseWrites(unsigned count) {
    std::lock_guard lock(m_mutex);
    m_refusals = count;
}

void InProcessDevice::failNext(DeviceRequest request, unsigned count) {
    std::lock_guard lock(m_mutex);
    m_failures[request] = count;
}

void InProcessDevice::setWriteHandler(WriteHandler handler) {
    // Held through a shared pointer, so write can call the handler outside the mutex while another
    // thread replaces it.
    auto shared = handler ? std::make_shared<const WriteHandler>(std::move(handler)) : nullptr;
    std::lock_guard lock(m_mutex);
    m_handler = std::move(shared);
}

void InProcessDevice::setRecording(bool on) {
    std::lock_guard lock(m_mutex);
    m_recording = on;
}

std::vector<WriteRecord> InProcessDevice::writes() const {
    std::lock_guard lock(m_mutex);
    return m_writes;
}

void InProcessDevice::clearWrites() {
    std::lock_guard lock(m_mutex);
    m_writes.clear();
    // Resetting the count makes waitForWrites count from this point on.
    m_writeCount = 0;
}

bool InProcessDevice::waitForWrites(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(m_mutex);
    return m_written.wait_for(lock, timeout, [&] { return m_writeCount >= count; });
}

bool InProcessDevice::accepts(DeviceRequest request) {
    std::lock_guard lock(m_mutex);
    const auto failing = m_failures.find(request);
    // A request with no scripted failures, or whose count has reached 0, is accepted; otherwise
    // one scripted failure is used up.
    if (failing == m_failures.end() || failing->second == 0) {
        return true;
    }
    --failing->second;
    return false;
}

WriteResult InProcessDevice::write(std::uint32_t port, std::span<const std::uint8_t> bytes) {
    std::shared_ptr<const WriteHandler> handler;
    bool accepted;
    {
        std::lock_guard lock(m_mutex);
        if (m_unplugged) {
            return WriteResult::Gone;
        }
        // Each refused write uses up one of the refusals set by refuseWrites.
        accepted = m_refusals == 0;
        if (!accepted) {
            --m_refusals;
        }
        if (m_recording) {
            m_writes.push_back(WriteRecord{
                port, {bytes.begin(), bytes.end()}, accepted, std::chrono::steady_clock::now()});
        }
        // Refused writes are counted and recorded too, the latter with accepted false, and the
        // count grows whether or not recording is on.
        ++m_writeCount;
        handler = m_handler;
    }
    m_written.notify_all();
    if (!accepted) {
        return WriteResult::Busy;
    }
    // The handler runs only for accepted writes, and without the mutex.
    if (handler) {
        (*handler)(port, bytes);
    }
    return WriteResult::Accepted;
}

} // namespace UsbBulkStandIn
