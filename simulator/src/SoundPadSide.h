#pragma once

#include "PadSamples.h"

#include "KZ16/KZ16Message.h"
#include "KZ16/KZ16SampleDataMessage.h"
#include "KZ16/ParameterMemory.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace KZ16::Simulator {

// What the pad side does to the rest of the simulated unit, during one handling step with the
// unit's state lock held.
class PadUnit {
public:
    virtual ~PadUnit() = default;

    virtual ParameterMemory& memory() = 0;
    // Tells the host the stored value of a parameter.
    virtual void report(std::uint16_t index, std::uint16_t channel) = 0;
    virtual void send(const KZ16Message& message) = 0;
    // Leaves the bus after what was sent so far, once the step has ended.
    virtual void leaveBus() = 0;
    // Runs step after the transfer delay, as a step of its own, unless the unit has left the
    // bus by then.
    virtual void later(std::function<void(PadUnit&)> step) = 0;
};

// The sound-pad side of the simulated KZ16: six pad samples with their SoundpadStatus (2, 0
// when empty, 8 while the unit is busy with the pad) and SoundpadHash, and the unit's
// sound-pad state in SystemSoundpadState, which the host's requests and the unit's own
// recordings drive.
//
// From idle the unit takes a request to send a pad ((pad << 8) | 3: it announces the state,
// sends the sample in chunks a transfer delay later, then returns to idle), to receive one
// ((pad << 8) | 4: it takes the pad's chunks in counter order; once the whole sample came in
// it updates its cache ((pad << 8) | 11, status 8) and a transfer delay later the pad is
// replaced, its hash and status are reported and the unit is idle; a chunk of another pad,
// out of order or of another total ends the upload, the pad unchanged, and the unit is idle),
// and to edit (12); idle (1) ends editing or a transfer. A request it does not take is
// answered with its state as it stands. A recording on the unit goes through RecArming (status
// 8), UpdatingCache, Saving (the sample is stored and reported) and back to idle, a transfer
// delay apart. Switches make it stall (it takes requests without answering or acting
// on them) or leave the bus in the middle of the next transfer.
//
// Not thread-safe: the simulator's state lock guards it.
class SoundPadSide {
public:
    static constexpr std::size_t kPadCount = PadSamples::kPadCount;

    // Stores a pad's sample and reports its hash and status. False for a pad out of range or
    // a sample too long to travel.
    bool setSample(std::size_t pad, std::vector<std::uint8_t> sample, PadUnit& unit);
    std::vector<std::uint8_t> sample(std::size_t pad) const { return m_samples.sample(pad); }

    // A host's write of SystemSoundpadState; true when the unit took it.
    bool request(std::int32_t value, PadUnit& unit);
    // A chunk of an upload from the host.
    void receive(const KZ16SampleDataMessage& chunk, PadUnit& unit);
    // Records sample on pad as the unit's own recording. False for a pad out of range, a
    // sample too long to travel, or a unit that is not idle.
    bool record(std::size_t pad, std::vector<std::uint8_t> sample, PadUnit& unit);

    void setStalled(bool stalled) { m_stalled = stalled; }
    bool stalled() const { return m_stalled; }
    // The next download leaves the bus after half its chunks went out, the next upload after
    // half its chunks came in (nothing is stored).
    void dropMidTransfer() { m_dropMidTransfer = true; }

    // The unit left the bus: a transfer or recording ends and the unit restarts idle.
    void leftBus(ParameterMemory& memory);

private:
    static std::int32_t state(const ParameterMemory& memory);
    static void setState(std::int32_t value, PadUnit& unit);
    static void setStatus(std::size_t pad, std::int32_t status, PadUnit& unit);
    // Writes the pad's hash and status as its sample gives them, and reports them.
    void store(std::size_t pad, PadUnit& unit);
    void writeRecord(std::size_t pad, ParameterMemory& memory) const;
    void sendPad(std::int32_t request, std::size_t pad, PadUnit& unit);
    // Takes the running recording to step after the transfer delay.
    void nextRecordStep(std::int32_t step, std::size_t pad, PadUnit& unit);
    void recordStep(std::int32_t step, std::size_t pad, PadUnit& unit);

    PadSamples m_samples;
    bool m_stalled = false;
    bool m_dropMidTransfer = false;
    std::uint64_t m_recordings = 0;             // recordings begun
    std::uint64_t m_recording = 0;              // the running recording's number, 0: none
    std::vector<std::uint8_t> m_recordedSample; // the running recording's take
};

} // namespace KZ16::Simulator
