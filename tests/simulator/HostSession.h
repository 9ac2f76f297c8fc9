/*
 * Host side of a transport test. HostSession opens a USB bulk library session with the host KZ16
 * translator to a unit named by deviceId, and registers itself as its observer. Each received
 * message's kind is recorded under m_mutex, and waiters are woken through m_changed. Test code
 * reads copies through the const accessors or blocks in waitForKinds. listsDevices polls the
 * driver's device list.
 */
#pragma once

#include "SimulatorTestSupport.h"

#include "Tavo/Communication/ISessionObserver.h"
#include "TavoUsbBulkLib/UsbBulkLibSession.h"
#include "USBBULK/UsbBulkProxy.h"

#include "Eventually.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// The host's side of a transport test: a USB bulk session to a unit by name.
namespace KZ16::SimulatorTesting {

class NamedDeviceInfo final : public Tavo::Communication::AbstractDeviceInfo {
public:
    explicit NamedDeviceInfo(std::string name) {
        // The unit is addressed as kind 1, with deviceId set to its name.
        kind = 1;
        deviceId = std::move(name);
    }
};

// The host's session to the unit with the KZ16 translator, keeping the kinds it receives.
class HostSession final : public Tavo::Communication::ISessionObserver {
public:
    explicit HostSession(std::string unitName)
        : m_session(NamedDeviceInfo(std::move(unitName)),
                    std::make_shared<KZ16MessageTranslator>()) {
        m_session.addObserver(this);
    }
    // Removal runs in the destructor body, before the mutex and vectors below are destroyed.
    ~HostSession() override { m_session.removeObserver(this); }

    bool isOpen() const { return m_session.isOpen(); }
    template <typename T>
    void post(const T& message) {
        // Hands the session a new heap copy of message. The ASSERT only ends this void function,
        // not the test.
        ASSERT_EQ(m_session.postMessage(std::make_unique<T>(message)), 0);
    }
    bool waitForKinds(std::size_t count) {
        std::unique_lock lock(m_mutex);
        // Waits at most Patience and returns false if fewer than count kinds arrived. The count is
        // cumulative, because nothing clears m_kinds.
        return m_changed.wait_for(lock, Patience, [&] { return m_kinds.size() >= count; });
    }
    std::vector<std::int32_t> kinds() const {
        std::lock_guard lock(m_mutex);
        return m_kinds;
    }

    // The version records and model-name statuses received.
    std::vector<std::pair<std::string, std::string>> versions() const {
        std::lock_guard lock(m_mutex);
        return m_versions;
    }
    std::vector<int> modelNameStatuses() const {
        std::lock_guard lock(m_mutex);
        return m_modelNameStatuses;
    }

    void onMessageReceived(const Tavo::Communication::AbstractMessage& message) override {
        {
            std::lock_guard lock(m_mutex);
            m_kinds.push_back(message.kind());
            if (message.kind() == KZ16FirmwareVersionResponseMessage::Kind) {
                // Replaces rather than appends, so versions() holds only the latest response's
                // records.
                m_versions =
                    static_cast<const KZ16FirmwareVersionResponseMessage&>(message).versions;
            } else if (message.kind() == KZ16ModelNameResponseMessage::Kind) {
                m_modelNameStatuses.push_back(
                    static_cast<const KZ16ModelNameResponseMessage&>(message).status);
            }
        }
        // Notified after the lock is released, so a woken waiter can take the mutex at once.
        m_changed.notify_all();
    }

private:
    TavoUsbBulkLib::UsbBulkLibSession m_session;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::int32_t> m_kinds;
    std::vector<std::pair<std::string, std::string>> m_versions;
    std::vector<int> m_modelNameStatuses;
};

using KZ16Testing::eventually;

// Waits until the driver lists exactly count devices.
inline bool listsDevices(std::size_t count) {
    // The count must match exactly, so an extra device keeps this false until eventually gives up.
    return eventually([&] {
        std::vector<USBBULK::UsbBulkDeviceEntry> list;
        USBBULK::UsbBulkProxy::instance().deviceList(list);
        return list.size() == count;
    });
}

} // namespace KZ16::SimulatorTesting
