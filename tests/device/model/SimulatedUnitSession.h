#pragma once

#include "KZ16/KZ16MessageTranslator.h"
#include "KZ16/KZ16SampleDataMessage.h"
#include "KZ16/Simulator/SimulatedKZ16.h"
#include "Tavo/Communication/ISession.h"
#include "Tavo/ObserverList.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace KZ16::test {

// A session straight to a simulated KZ16, no transport between: a post reaches the unit on
// the posting thread, and the unit's answers reach the observers at once on the thread the
// unit answers on (a reply may come before postMessage returns). Like a real session it holds
// its own recursive mutex while observers run. Open while the unit is on the bus. It keeps a
// copy of every sample chunk posted.
class SimulatedUnitSession final : public Tavo::Communication::ISession {
public:
    explicit SimulatedUnitSession(Simulator::SimulatedKZ16& unit)
        : m_unit(unit) {
        m_unit.setOutputHandler([this](std::span<const std::uint8_t> bytes) { deliver(bytes); });
    }
    ~SimulatedUnitSession() override { m_unit.setOutputHandler(nullptr); }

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
            if (message->kind() == KZ16SampleDataMessage::Kind) {
                m_chunks.push_back(static_cast<const KZ16SampleDataMessage&>(*message));
            }
        }
        m_unit.receive(frame); // without the mutex: the unit answers on other threads too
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

    std::vector<KZ16SampleDataMessage> chunksPosted() const {
        std::lock_guard lock(m_mutex);
        return m_chunks;
    }
    void clearChunks() {
        std::lock_guard lock(m_mutex);
        m_chunks.clear();
    }

private:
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

    Simulator::SimulatedKZ16& m_unit;
    const std::string m_name = "KZ16 link";
    mutable std::recursive_mutex m_mutex;
    KZ16MessageTranslator m_translator;
    Tavo::ObserverList<Tavo::Communication::ISessionObserver> m_observers;
    std::vector<std::uint8_t> m_received;        // guarded by m_mutex
    std::vector<KZ16SampleDataMessage> m_chunks; // guarded by m_mutex
};

} // namespace KZ16::test
