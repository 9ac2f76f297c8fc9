/*
 * Gives the simulator tests shared tools: options with no delays, a HostEnd that records what a
 * SimulatedKZ16 sends, and builders that encode host messages with the host's translator. HostEnd
 * installs output and bus handlers in its constructor. The handlers append to its buffers under
 * m_mutex and notify m_changed, the readers copy under the same lock, and the wait methods poll or
 * wait on m_changed until Patience runs out. messages() decodes every byte received so far on each
 * call, so all<T> and waitFor re-read the whole stream on each poll.
 */
#pragma once

#include "KZ16/KZ16MessageTranslator.h"
#include "KZ16/KZ16Messages.h"
#include "KZ16/Simulator/SimulatedKZ16.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace KZ16::SimulatorTesting {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;
using Message = std::unique_ptr<Tavo::Communication::AbstractMessage>;
using Simulator::SimulatedKZ16;
using Simulator::SimulatorOptions;

// Long enough for anything a test waits for; only reached when a test fails.
constexpr auto Patience = 5s;

// Options for tests: no waiting on restarts and transfers.
inline SimulatorOptions quickOptions() {
    // Only the two delays change. Every other option keeps its default.
    SimulatorOptions options;
    options.restartDelay = 0ms;
    options.padTransferDelay = 0ms;
    return options;
}

// The host's end: what the simulator sends, piece by piece, and its bus changes.
class HostEnd {
public:
    explicit HostEnd(SimulatedKZ16& kz16)
        : m_kz16(kz16) {
        // Each output call is kept both as its own piece and appended to the flat byte stream.
        // Waiters are notified after the lock is released.
        kz16.setOutputHandler([this](std::span<const std::uint8_t> bytes) {
            {
                std::lock_guard lock(m_mutex);
                m_pieces.emplace_back(bytes.begin(), bytes.end());
                m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
            }
            m_changed.notify_all();
        });
        kz16.setBusHandler([this](bool onBus) {
            {
                std::lock_guard lock(m_mutex);
                m_bus.push_back(onBus);
            }
            m_changed.notify_all();
        });
    }

    // Waits for a handler that runs on another thread.
    ~HostEnd() {
        // The handlers capture this, so they are removed here before the members they write to are
        // destroyed.
        m_kz16.setOutputHandler(nullptr);
        m_kz16.setBusHandler(nullptr);
    }
    HostEnd(const HostEnd&) = delete;
    HostEnd& operator=(const HostEnd&) = delete;

    Bytes bytes() const {
        std::lock_guard lock(m_mutex);
        return m_bytes;
    }
    std::vector<Bytes> pieces() const {
        std::lock_guard lock(m_mutex);
        return m_pieces;
    }
    std::vector<bool> busChanges() const {
        std::lock_guard lock(m_mutex);
        return m_bus;
    }
    void clear() {
        std::lock_guard lock(m_mutex);
        m_pieces.clear();
        m_bytes.clear();
        m_bus.clear();
    }

    // Everything received so far, decoded by the host's translator.
    std::vector<Message> messages() const {
        // Copies the bytes under the lock and decodes outside it, so the handlers are not held up
        // by decoding.
        Bytes received = bytes();
        std::vector<Message> messages;
        KZ16MessageTranslator().decode(received, messages);
        return messages;
    }
    // The decoded messages of one kind, in order.
    template <typename T>
    std::vector<T> all() const {
        std::vector<T> found;
        for (const Message& message : messages()) {
            // The static_cast relies on kind() matching T::Kind. Each match is copied into the
            // result.
            if (message->kind() == T::Kind) {
                found.push_back(static_cast<const T&>(*message));
            }
        }
        return found;
    }
    template <typename T>
    bool waitFor(std::size_t count) const {
        return waitUntil([&] { return all<T>().size() >= count; });
    }
    bool waitForBus(std::size_t changes) const {
        std::unique_lock lock(m_mutex);
        // m_bus is checked under the lock by the predicate. This returns false if fewer than
        // changes bus events arrive within Patience.
        return m_changed.wait_for(lock, Patience, [&] { return m_bus.size() >= changes; });
    }
    // Polls done() whenever something arrives, at least every 10 ms; false after Patience.
    template <typename Done>
    bool waitUntil(Done done) const {
        const auto until = std::chrono::steady_clock::now() + Patience;
        // done() runs without the lock because it usually calls readers that lock m_mutex
        // themselves. The 10 ms timeout catches a notify that lands between done() and the wait.
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) {
                return false;
            }
            std::unique_lock lock(m_mutex);
            m_changed.wait_for(lock, 10ms);
        }
        return true;
    }

private:
    SimulatedKZ16& m_kz16;
    // mutable so that the const readers and waits can lock and wait.
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::vector<Bytes> m_pieces;
    Bytes m_bytes;
    std::vector<bool> m_bus;
};

// The frame the host sends for message.
inline Bytes frameOf(const Tavo::Communication::AbstractMessage& message) {
    Bytes frame;
    // An encode failure is recorded as a test failure, and whatever frame holds is still returned.
    EXPECT_EQ(KZ16MessageTranslator().encode(message, frame), 0);
    return frame;
}

inline void sendTo(SimulatedKZ16& kz16, const Tavo::Communication::AbstractMessage& message) {
    kz16.receive(frameOf(message));
}

// value is cast to unsigned, so -1 is sent as 0xFFFFFFFF. element defaults to 0.
inline KZ16WriteParamMessage paramWrite(std::uint16_t index, std::int32_t channel,
                                        std::int32_t value, std::int32_t element = 0) {
    KZ16WriteParamMessage message;
    message.index = index;
    message.channel = channel;
    message.element = element;
    message.value = static_cast<std::uint32_t>(value);
    return message;
}

// The flag is encoded as 1 or 0.
inline KZ16TxMeterDataControlMessage meterControl(bool enabled, std::uint8_t setting) {
    KZ16TxMeterDataControlMessage message;
    message.enabled = enabled ? 1 : 0;
    message.setting = setting;
    return message;
}

} // namespace KZ16::SimulatorTesting
