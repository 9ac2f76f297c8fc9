#pragma once

// A firmware updater linked to a simulated KZ16 with no transport in between, and a stand-in
// for the device object that owns the updater.

#include "FIRMWAREUPDATE/FirmwareUpdater.h"
#include "FIRMWAREUPDATE/IFirmwareUpdaterObserver.h"
#include "KZ16/KZ16FirmwareVersionRequestMessage.h"
#include "KZ16/KZ16FirmwareVersionResponseMessage.h"
#include "KZ16/KZ16MessageTranslator.h"
#include "KZ16/KZ16Messages.h"
#include "KZ16/Simulator/SimulatedKZ16.h"
#include "Tavo/Communication/ISession.h"
#include "Tavo/ObserverList.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace FirmwareTest {

using namespace std::chrono_literals;

// Long enough for anything a test waits for; only reached when a test fails.
constexpr auto Patience = 10s;

// Short waits for the tests: a few ticks each, far above what a reply takes here.
inline FIRMWAREUPDATE::FirmwareUpdaterTimeouts quickTimeouts() {
    FIRMWAREUPDATE::FirmwareUpdaterTimeouts timeouts;
    timeouts.tickInterval = 2ms;
    timeouts.modelInfoTimeout = 100ms;
    timeouts.modelInfoResumeTimeout = 400ms;
    timeouts.metadataTimeout = 100ms;
    timeouts.targetSectorTimeout = 100ms;
    timeouts.updateDataTimeout = 100ms;
    timeouts.targetStatusTimeout = 100ms;
    timeouts.programSectorTimeout = 100ms;
    timeouts.verifyChecksumTimeout = 100ms;
    timeouts.rebootTimeout = 100ms;
    return timeouts;
}

// A session whose posts reach the unit on the posting thread, and whose unit's answers reach
// the observers at once, on the thread the unit answers on: a reply may come before
// postMessage returns. Like a real session it holds its own (recursive) mutex while observers
// run and takes it for every post. Open while the unit is on the bus.
class LinkSession final : public Tavo::Communication::ISession {
public:
    explicit LinkSession(KZ16::Simulator::SimulatedKZ16& unit)
        : m_unit(unit) {
        m_unit.setOutputHandler([this](std::span<const std::uint8_t> bytes) { deliver(bytes); });
    }
    ~LinkSession() override { m_unit.setOutputHandler(nullptr); }

    const std::string& name() const override { return m_name; }
    std::int32_t kind() const override { return 1; }
    Tavo::Status
    postMessage(std::unique_ptr<Tavo::Communication::AbstractMessage> message) override {
        if (!message || !isOpen()) {
            return Tavo::StatusCode::Failure;
        }
        std::vector<std::uint8_t> frame;
        {
            std::lock_guard lock(m_mutex);
            if (Tavo::failed(m_translator.encode(*message, frame))) {
                return Tavo::StatusCode::Failure;
            }
            ++m_posted[message->kind()];
            record(*message);
        }
        m_unit.receive(frame); // without the mutex: the unit may answer on another thread
        return Tavo::StatusCode::Ok;
    }
    void addObserver(Tavo::Communication::ISessionObserver* observer) override {
        std::lock_guard lock(m_mutex);
        m_observers.add(observer);
    }
    void removeObserver(Tavo::Communication::ISessionObserver* observer) override {
        std::lock_guard lock(m_mutex);
        m_observers.remove(observer);
    }
    bool isOpen() const override { return m_unit.onBus(); }
    std::uint32_t pendingSendBytes() const override { return 0; }

    std::size_t posted(std::int32_t kind) const {
        std::lock_guard lock(m_mutex);
        const auto found = m_posted.find(kind);
        return found == m_posted.end() ? 0 : found->second;
    }
    std::size_t observerCount() const { return m_observers.size(); }

    // The fields of a set-target-sector request.
    struct Target {
        std::uint16_t sector = 0;
        std::uint32_t size = 0;
        std::uint8_t checksum = 0;
        bool operator==(const Target&) const = default;
    };
    // The set-target-sector and the erase-and-program requests posted, in turn.
    std::vector<Target> targets() const {
        std::lock_guard lock(m_mutex);
        return m_targets;
    }
    std::vector<std::uint16_t> programmed() const {
        std::lock_guard lock(m_mutex);
        return m_programmed;
    }

private:
    // m_mutex held.
    void record(const Tavo::Communication::AbstractMessage& message) {
        if (const auto* target =
                dynamic_cast<const KZ16::KZ16SetTargetSectorRequestMessage*>(&message)) {
            m_targets.push_back({target->sector, target->size, target->checksum});
        } else if (const auto* program =
                       dynamic_cast<const KZ16::KZ16EraseAndProgramSectorRequestMessage*>(
                           &message)) {
            m_programmed.push_back(program->sector);
        }
    }

    void deliver(std::span<const std::uint8_t> bytes) {
        std::lock_guard lock(m_mutex);
        m_received.insert(m_received.end(), bytes.begin(), bytes.end());
        std::vector<std::unique_ptr<Tavo::Communication::AbstractMessage>> messages;
        m_translator.decode(m_received, messages);
        for (const auto& message : messages) {
            m_observers.notify([&](Tavo::Communication::ISessionObserver& observer) {
                observer.onMessageReceived(*message);
            });
        }
    }

    KZ16::Simulator::SimulatedKZ16& m_unit;
    const std::string m_name = "KZ16 link";
    mutable std::recursive_mutex m_mutex;
    KZ16::KZ16MessageTranslator m_translator;
    Tavo::ObserverList<Tavo::Communication::ISessionObserver> m_observers;
    std::vector<std::uint8_t> m_received;         // guarded by m_mutex
    std::map<std::int32_t, std::size_t> m_posted; // by kind; guarded by m_mutex
    std::vector<Target> m_targets;                // guarded by m_mutex
    std::vector<std::uint16_t> m_programmed;      // guarded by m_mutex
};

// What an updater told its observers.
class StateLog final : public FIRMWAREUPDATE::IFirmwareUpdaterObserver {
public:
    void onProgressChanged(double ratio) override {
        std::lock_guard lock(m_mutex);
        m_progress.push_back({ratio, m_states.empty() ? -1 : m_states.back()});
    }
    void onStateChanged(int state) override {
        {
            std::lock_guard lock(m_mutex);
            m_states.push_back(state);
        }
        m_changed.notify_all();
    }

    std::vector<int> states() const {
        std::lock_guard lock(m_mutex);
        return m_states;
    }
    // The states with repeats of one state in a row told once.
    std::vector<int> distinctStates() const {
        std::vector<int> distinct;
        for (int state : states()) {
            if (distinct.empty() || distinct.back() != state) {
                distinct.push_back(state);
            }
        }
        return distinct;
    }
    int last() const {
        std::lock_guard lock(m_mutex);
        return m_states.empty() ? -1 : m_states.back();
    }
    struct Progress {
        double ratio;
        int state; // the state when it was told
    };
    std::vector<Progress> progress() const {
        std::lock_guard lock(m_mutex);
        return m_progress;
    }
    // Waits until the last state told is state; false after Patience.
    bool waitFor(int state, std::chrono::milliseconds patience = Patience) const {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, patience,
                                  [&] { return !m_states.empty() && m_states.back() == state; });
    }
    // Waits until state has been told; false after Patience.
    bool waitForEver(int state) const {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, Patience, [&] {
            return std::find(m_states.begin(), m_states.end(), state) != m_states.end();
        });
    }
    void clear() {
        std::lock_guard lock(m_mutex);
        m_states.clear();
        m_progress.clear();
    }

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::vector<int> m_states;
    std::vector<Progress> m_progress;
};

// The device object's part: while the unit is on the bus the updater holds the link and gets
// the unit's version list; when the unit leaves, the updater is detached. Bus changes are
// handled on a thread of its own, as the device object handles them on the application thread.
class DeviceStandIn final : public Tavo::Communication::ISessionObserver {
public:
    DeviceStandIn(KZ16::Simulator::SimulatedKZ16& unit, LinkSession& session,
                  FIRMWAREUPDATE::FirmwareUpdater& updater)
        : m_unit(unit)
        , m_session(session)
        , m_updater(updater) {
        m_unit.setBusHandler([this](bool onBus) { queue(onBus); });
        m_thread = std::thread([this] { run(); });
        if (m_unit.onBus()) {
            queue(true);
        }
    }
    ~DeviceStandIn() override {
        m_unit.setBusHandler(nullptr);
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_changed.notify_all();
        m_thread.join();
        m_session.removeObserver(this);
    }

    // Waits until every bus change so far has been handled.
    bool settle() {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, Patience, [&] { return m_events.empty() && !m_busy; });
    }

    void onMessageReceived(const Tavo::Communication::AbstractMessage& message) override {
        if (message.kind() != KZ16::KZ16FirmwareVersionResponseMessage::Kind) {
            return;
        }
        FIRMWAREUPDATE::FirmwareUpdater::VersionMap versions;
        for (const auto& [area, version] :
             static_cast<const KZ16::KZ16FirmwareVersionResponseMessage&>(message).versions) {
            versions[area] = version;
        }
        m_updater.setDeviceVersions(&versions);
    }

private:
    void queue(bool onBus) {
        {
            std::lock_guard lock(m_mutex);
            m_events.push_back(onBus);
        }
        m_changed.notify_all();
    }
    void run() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, [&] { return m_stopping || !m_events.empty(); });
            if (m_stopping) {
                return;
            }
            const bool onBus = m_events.front();
            m_events.pop_front();
            m_busy = true;
            lock.unlock();
            if (onBus) {
                m_session.addObserver(this);
                m_updater.setSession(&m_session);
                m_session.postMessage(std::make_unique<KZ16::KZ16FirmwareVersionRequestMessage>());
            } else {
                m_updater.setSession(nullptr);
                m_session.removeObserver(this);
            }
            lock.lock();
            m_busy = false;
            m_changed.notify_all();
        }
    }

    KZ16::Simulator::SimulatedKZ16& m_unit;
    LinkSession& m_session;
    FIRMWAREUPDATE::FirmwareUpdater& m_updater;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<bool> m_events; // guarded by m_mutex
    bool m_busy = false;       // guarded by m_mutex
    bool m_stopping = false;   // guarded by m_mutex
    std::thread m_thread;
};

} // namespace FirmwareTest
