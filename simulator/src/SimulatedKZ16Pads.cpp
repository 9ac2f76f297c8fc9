// The simulated KZ16's sound pads: the unit as its pad side sees it, and the pad calls of
// the simulator.

#include "KZ16/Simulator/SimulatedKZ16.h"

#include "SimulatedKZ16Outbox.h"
#include "SoundPadSide.h"
#include "TaskTimer.h"

#include "KZ16/KZ16SampleDataMessage.h"

#include <algorithm>

namespace KZ16::Simulator {

// The unit during one handling step, with the state lock held: what the pads send goes into
// the step's outbox.
class SimulatedKZ16::PadAccess final : public PadUnit {
public:
    PadAccess(SimulatedKZ16& kz16, Outbox& out)
        : m_kz16(kz16)
        , m_out(out) {}

    ParameterMemory& memory() override { return m_kz16.m_memory; }
    void report(std::uint16_t index, std::uint16_t channel) override {
        m_kz16.report(index, channel, 0, m_out);
    }
    void send(const KZ16Message& message) override { m_kz16.send(message, m_out); }
    // Once the step's output is handed out: the step may be in the middle of the receive
    // buffer.
    void leaveBus() override {
        const std::size_t sent = m_out.burst.size();
        m_kz16.m_bytesBeforeDrop = std::min(m_kz16.m_bytesBeforeDrop.value_or(sent), sent);
    }
    void later(std::function<void(PadUnit&)> step) override {
        m_kz16.padStepLater(std::move(step));
    }

private:
    SimulatedKZ16& m_kz16;
    Outbox& m_out;
};

bool SimulatedKZ16::handleSoundpadRequest(std::int32_t value, Outbox& out) {
    PadAccess unit(*this, out);
    return m_padSide->request(value, unit);
}

void SimulatedKZ16::handleSample(const KZ16Message& message, Outbox& out) {
    PadAccess unit(*this, out);
    m_padSide->receive(static_cast<const KZ16SampleDataMessage&>(message), unit);
}

void SimulatedKZ16::setInitialPadSamples(std::array<std::vector<std::uint8_t>, 6> samples) {
    Outbox out; // nothing goes out before the handlers are set
    PadAccess unit(*this, out);
    for (std::size_t pad = 0; pad < samples.size(); ++pad) {
        if (!samples[pad].empty()) {
            m_padSide->setSample(pad, std::move(samples[pad]), unit);
        }
    }
}

void SimulatedKZ16::padStepLater(std::function<void(PadUnit&)> step) {
    const std::uint64_t session = m_busSession;
    m_timer->post(Clock::now() + m_padTransferDelay, [this, session, step = std::move(step)] {
        std::unique_lock lock(m_mutex);
        if (session != m_busSession) {
            return;
        }
        Outbox out;
        PadAccess unit(*this, out);
        step(unit);
        flush(lock, out);
    });
}

bool SimulatedKZ16::setPadSample(std::size_t pad, std::vector<std::uint8_t> sample) {
    std::unique_lock lock(m_mutex);
    Outbox out;
    PadAccess unit(*this, out);
    if (!m_padSide->setSample(pad, std::move(sample), unit)) {
        return false;
    }
    flush(lock, out);
    return true;
}

std::vector<std::uint8_t> SimulatedKZ16::padSample(std::size_t pad) const {
    std::lock_guard lock(m_mutex);
    return m_padSide->sample(pad);
}

bool SimulatedKZ16::recordPadSample(std::size_t pad, std::vector<std::uint8_t> sample) {
    std::unique_lock lock(m_mutex);
    Outbox out;
    PadAccess unit(*this, out);
    if (!m_padSide->record(pad, std::move(sample), unit)) {
        return false;
    }
    flush(lock, out);
    return true;
}

void SimulatedKZ16::setPadsStalled(bool stalled) {
    std::lock_guard lock(m_mutex);
    m_padSide->setStalled(stalled);
}

void SimulatedKZ16::dropOffBusMidPadTransfer() {
    std::lock_guard lock(m_mutex);
    m_padSide->dropMidTransfer();
}

} // namespace KZ16::Simulator
