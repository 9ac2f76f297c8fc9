/*
 * Keeps the simulated unit's sound-pad state machine in parameter memory. Host writes of
 * SystemSoundpadState come in through request, upload chunks through receive, and the unit's own
 * recordings through record. Each state or status change is written to memory first and then
 * reported through the step's PadUnit. Work due a transfer delay later goes to PadUnit::later as a
 * closure that first checks it still applies, by the state value or the recording number. leftBus
 * resets the memory directly, with no PadUnit, so nothing is reported from it.
 */
#include "SoundPadSide.h"

#include "KZ16/ParameterDescriptor.h"
#include "KZ16/ParameterIndex.h"

#include <utility>

namespace KZ16::Simulator {

namespace {

namespace Index = ParameterIndex;

// The unit's sound-pad states, the low byte of SystemSoundpadState.
constexpr std::int32_t Idle = 1;
constexpr std::int32_t Sending = 3;   // the unit sends a pad to the host
constexpr std::int32_t Receiving = 4; // the unit receives a pad from the host
constexpr std::int32_t Saving = 6;
constexpr std::int32_t RecArming = 7;
constexpr std::int32_t UpdatingCache = 11;
constexpr std::int32_t Editing = 12;

constexpr std::int32_t PadEmpty = 0;
constexpr std::int32_t PadReady = 2;
constexpr std::int32_t PadBusy = 8; // being recorded, or taken into the unit's cache

// Pad in the high byte, state in the low byte: pad 2 with UpdatingCache (11) gives (2 << 8) | 11 =
// 523.
constexpr std::int32_t withPad(std::size_t pad, std::int32_t state) {
    return static_cast<std::int32_t>(pad << 8) | state;
}

} // namespace

// Returns the whole value, pad byte included, so callers mask with 0xFF when only the state
// matters.
std::int32_t SoundPadSide::state(const ParameterMemory& memory) {
    std::int32_t value = 0;
    memory.query(ParameterMemory::Query::Value, 0, findDescriptor(Index::SystemSoundpadState), 0,
                 value);
    return value;
}

// The report comes after the write because report sends the stored value.
void SoundPadSide::setState(std::int32_t value, PadUnit& unit) {
    unit.memory().write(0, value, findDescriptor(Index::SystemSoundpadState), 0);
    unit.report(Index::SystemSoundpadState, 0);
}

bool SoundPadSide::setSample(std::size_t pad, std::vector<std::uint8_t> sample, PadUnit& unit) {
    if (!m_samples.set(pad, std::move(sample))) {
        return false;
    }
    store(pad, unit);
    return true;
}

bool SoundPadSide::request(std::int32_t value, PadUnit& unit) {
    if (m_stalled) {
        return false;
    }
    // For example 0x0203 asks pad 2 to be sent (code 3).
    const std::int32_t code = value & 0xFF;
    const auto pad = static_cast<std::size_t>((value >> 8) & 0xFF);
    const std::int32_t now = state(unit.memory()) & 0xFF;
    bool takes = false;
    switch (code) {
    case Idle:
        // An idle request is not taken from UpdatingCache, Saving or RecArming, so the host cannot
        // cut short a cache update or a recording.
        takes = now == Idle || now == Editing || now == Sending || now == Receiving;
        break;
    case Sending:
    case Receiving:
        takes = now == Idle && pad < kPadCount;
        break;
    case Editing:
        takes = now == Idle || now == Editing;
        break;
    default:
        break; // the unit's own states are not the host's to set
    }
    if (!takes) {
        unit.report(Index::SystemSoundpadState, 0);
        return false;
    }
    // Any request that is taken drops an upload in progress; an idle request during Receiving ends
    // it.
    m_samples.cancelUpload();
    setState(value, unit);
    if (code == Sending) {
        // The full request value is captured so sendPad can tell whether the state is still this
        // request.
        unit.later([this, value, pad](PadUnit& later) { sendPad(value, pad, later); });
    } else if (code == Receiving) {
        m_samples.beginUpload(pad);
    }
    return true;
}

void SoundPadSide::sendPad(std::int32_t request, std::size_t pad, PadUnit& unit) {
    // The whole value is compared, so a later request for another pad counts as different.
    if (state(unit.memory()) != request) {
        return; // the host asked for something else meanwhile
    }
    const auto chunks = m_samples.chunks(pad);
    // std::exchange clears the switch so it hits one transfer only. With 5 chunks, 5 / 2 = 2 go
    // out, and the state stays at Sending rather than idle.
    if (std::exchange(m_dropMidTransfer, false)) {
        for (std::size_t i = 0; i < chunks.size() / 2; ++i) {
            unit.send(*chunks[i]);
        }
        unit.leaveBus();
        return;
    }
    for (const auto& chunk : chunks) {
        unit.send(*chunk);
    }
    setState(Idle, unit);
}

void SoundPadSide::receive(const KZ16SampleDataMessage& chunk, PadUnit& unit) {
    if (!m_samples.uploading()) {
        return;
    }
    if (m_dropMidTransfer) {
        // The chunk count is rounded up, so a total of two and a half chunks' worth gives 3 and
        // the drop comes when 1 chunk has been taken. With a single-chunk sample, 1 / 2 = 0 drops
        // at the first chunk, before any is taken.
        const std::size_t expected = (chunk.totalSize + KZ16SampleDataMessage::MaxChunkBytes - 1) /
                                     KZ16SampleDataMessage::MaxChunkBytes;
        if (m_samples.uploadChunks() == expected / 2) {
            m_dropMidTransfer = false;
            m_samples.cancelUpload();
            unit.leaveBus();
            return;
        }
    }
    switch (m_samples.receive(chunk)) {
    case PadSamples::Receipt::Ignored:
    case PadSamples::Receipt::Taken:
        break;
    case PadSamples::Receipt::Refused:
        setState(Idle, unit); // the pad keeps what it had
        break;
    case PadSamples::Receipt::Stored: {
        // The new sample goes into the cache before the pad plays it.
        const std::size_t pad = m_samples.uploadPad();
        const std::int32_t updating = withPad(pad, UpdatingCache);
        setState(updating, unit);
        setStatus(pad, PadBusy, unit);
        unit.later([this, pad, updating](PadUnit& later) {
            // The hash and status are written only if the state is still this update's.
            if (state(later.memory()) == updating) {
                store(pad, later);
                setState(Idle, later);
            }
        });
        break;
    }
    }
}

bool SoundPadSide::record(std::size_t pad, std::vector<std::uint8_t> sample, PadUnit& unit) {
    if (pad >= kPadCount || sample.size() > PadSamples::kMaxSampleBytes ||
        (state(unit.memory()) & 0xFF) != Idle) {
        return false;
    }
    m_recordedSample = std::move(sample);
    // Pre-increment starts the numbers at 1, since 0 means no recording, and gives each recording
    // a number that stale later steps cannot match.
    const std::uint64_t recording = ++m_recordings;
    m_recording = recording;
    setState(withPad(pad, RecArming), unit);
    setStatus(pad, PadBusy, unit);
    nextRecordStep(UpdatingCache, pad, unit);
    return true;
}

void SoundPadSide::nextRecordStep(std::int32_t step, std::size_t pad, PadUnit& unit) {
    const std::uint64_t recording = m_recording;
    unit.later([this, step, pad, recording](PadUnit& later) {
        if (m_recording == recording) {
            recordStep(step, pad, later);
        }
    });
}

void SoundPadSide::recordStep(std::int32_t step, std::size_t pad, PadUnit& unit) {
    switch (step) {
    case UpdatingCache:
        setState(withPad(pad, UpdatingCache), unit);
        nextRecordStep(Saving, pad, unit);
        break;
    case Saving:
        setState(withPad(pad, Saving), unit);
        // record has already checked the pad and size; clear leaves the moved-from vector empty
        // for sure.
        m_samples.set(pad, std::move(m_recordedSample));
        m_recordedSample.clear();
        store(pad, unit);
        nextRecordStep(Idle, pad, unit);
        break;
    // The Idle step ends the recording and frees m_recording for the next one.
    default:
        m_recording = 0;
        setState(Idle, unit);
        break;
    }
}

void SoundPadSide::setStatus(std::size_t pad, std::int32_t status, PadUnit& unit) {
    const auto channel = static_cast<std::uint16_t>(pad);
    unit.memory().write(0, status, findDescriptor(Index::SoundpadStatus), channel);
    unit.report(Index::SoundpadStatus, channel);
}

void SoundPadSide::store(std::size_t pad, PadUnit& unit) {
    writeRecord(pad, unit.memory());
    const auto channel = static_cast<std::uint16_t>(pad);
    unit.report(Index::SoundpadHash, channel);
    unit.report(Index::SoundpadStatus, channel);
}

// Memory only, with no report, so leftBus can use it without a PadUnit.
void SoundPadSide::writeRecord(std::size_t pad, ParameterMemory& memory) const {
    const std::vector<std::uint8_t> sample = m_samples.sample(pad);
    const auto channel = static_cast<std::uint16_t>(pad);
    memory.write(0, PadSamples::hashOf(sample), findDescriptor(Index::SoundpadHash), channel);
    memory.write(0, sample.empty() ? PadEmpty : PadReady, findDescriptor(Index::SoundpadStatus),
                 channel);
}

// A pad still marked busy, from an unfinished upload or recording, gets its hash and status
// rewritten from the sample that m_samples holds.
void SoundPadSide::leftBus(ParameterMemory& memory) {
    m_samples.cancelUpload();
    m_recording = 0;
    m_recordedSample.clear();
    for (std::size_t pad = 0; pad < kPadCount; ++pad) {
        std::int32_t status = 0;
        memory.query(ParameterMemory::Query::Value, 0, findDescriptor(Index::SoundpadStatus),
                     static_cast<std::uint16_t>(pad), status);
        if (status == PadBusy) {
            writeRecord(pad, memory); // what it holds again
        }
    }
    memory.write(0, Idle, findDescriptor(Index::SystemSoundpadState), 0);
}

} // namespace KZ16::Simulator
