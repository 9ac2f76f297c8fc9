#pragma once

#include "KZ16/ParameterMemory.h"
#include "KZ16/Simulator/UpdateFault.h"
#include "Tavo/Status.h"

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace KZ16 {
class KZ16Message;
class TimedJobQueue;
} // namespace KZ16

namespace KZ16::Simulator {

class FirmwareUpdateTarget;
class OutputFaults;
class PadUnit;
class SoundPadSide;

// What a simulated KZ16 starts with.
struct SimulatorOptions {
    // The firmware version records it reports; none: it never answers a version request.
    std::vector<std::pair<std::string, std::string>> versions{{"MAIN", "V2.00"}};
    std::string modelName = "KZ16";
    // Whether a parameter write from the host is answered with the value the unit stored.
    bool echoWrites = true;
    // How long the unit stays off the bus when it restarts (update mode, reboot).
    std::chrono::milliseconds restartDelay{500};
    // How long the unit shows "downloading" before a requested pad's sample goes out.
    std::chrono::milliseconds padTransferDelay{300};
    // The pads' samples at start (see setPadSample); empty ones are empty pads.
    std::array<std::vector<std::uint8_t>, 6> padSamples{};
    // Requests kept in the log; older ones are forgotten (their counts stay).
    std::size_t logLimit = 100000;
    // Whether it starts on the bus; off it, returnToBus plugs it in.
    bool onBusAtStart = true;
    // The number the host gives the first update-data block of a sector: 0 from the firmware
    // updater, 1 from the older SysEx update path.
    std::uint16_t firstUpdateBlock = 0;
    // The flash sectors of the areas it takes firmware for.
    FlashAreas flashAreas = kz16FlashAreas();
    // Faults of its firmware update, armed from the start (see injectUpdateFault).
    std::vector<UpdateFaultSwitch> updateFaults;
};

// One message the simulated unit received from the host.
struct ReceivedRequest {
    std::int32_t kind = 0;
    // Parameter writes (kind 1): the address and the value as sent.
    std::uint16_t index = 0;
    std::uint16_t channel = 0;
    std::uint16_t element = 0;
    std::int32_t value = 0;
    // Area writes (kind 4): the unit's area number.
    std::uint32_t area = 0;
    // Parameter and area writes: whether the memory took it.
    bool applied = false;
};

// The device end of the KZ16 link: a unit with its own ParameterMemory, speaking the SysEx
// protocol through a byte callback, so any transport can carry it.
//
// Bytes the host wrote go into receive(); replies, echoes, reports and the meter stream come
// out through the output handler, in the order they were made. It answers a sync request
// with the "Comm" dump, applies parameter and area writes (echoing parameter writes with the
// stored value), streams the 53 meters at the requested period (setting = milliseconds, 0 =
// 50 ms) from its own timer thread, answers version and model-name requests, logs
// keep-alives, moves pad samples as SystemSoundpadState requests them, and takes a firmware
// update in update mode (an update-mode request restarts it into update mode, a reboot
// request restarts it with the versions it was given). Restarts leave the bus for
// restartDelay through the bus handler. Test switches spoil its output, take it off the
// bus or make a step of the firmware update fail.
//
// Thread-safe. One mutex (the state lock) guards the memory, the log, the pads, the update
// state and the switches. What goes out keeps the order in which it was made: the output
// lock is taken before the state lock is released and the output handler runs with only the
// output lock held; the bus handler runs with only the bus lock held, taken before the output
// lock is released, so a bus handler may wait for a thread that is delivering bytes to
// receive(). Handlers and listeners must not call back into the simulator. The timer thread
// runs the meter stream, delayed transfers and restarts, so bus changes of restarts come
// from it.
//
// The sound pads play the unit's sound-pad states: from idle it sends a pad ((pad << 8) | 3)
// or receives one ((pad << 8) | 4) and returns to idle, enters editing (12) and leaves it
// (1), and answers any other request with its state as it stands; a recording on the unit
// goes through RecArming and Saving to idle, a transfer delay apart. Pad switches stall the
// pads or drop the unit off the bus in the middle of a transfer.
class SimulatedKZ16 {
public:
    // Bytes for the host, one piece at a time; valid during the call only.
    using OutputHandler = std::function<void(std::span<const std::uint8_t> bytes)>;
    // The unit leaves (false) or joins (true) the bus.
    using BusHandler = std::function<void(bool onBus)>;
    // Every request received, after it was handled, on the receiving thread, no lock held.
    using RequestListener = std::function<void(const ReceivedRequest& request)>;

    // Starts with the initial image, SystemSoundpadState idle (1), meters off, on the bus
    // unless the options say otherwise.
    explicit SimulatedKZ16(SimulatorOptions options = {});
    // Stops.
    ~SimulatedKZ16();

    SimulatedKZ16(const SimulatedKZ16&) = delete;
    SimulatedKZ16& operator=(const SimulatedKZ16&) = delete;

    // Handlers are replaced under their locks, so once a setter returns the old handler
    // runs no more.
    void setOutputHandler(OutputHandler handler);
    void setBusHandler(BusHandler handler);
    void setRequestListener(RequestListener listener);

    // Ends the timer thread and drops the handlers; received bytes are still taken in, but
    // nothing goes out any more. Idempotent; not from a handler.
    void stop();

    // Bytes from the host, in any pieces; incomplete frames wait for the rest. Malformed
    // frames are counted and dropped. Ignored while off the bus.
    void receive(std::span<const std::uint8_t> bytes);

    // --- The unit's own side ---

    // A change made on the unit: written like a knob turn (clamped, hooks, paired channel)
    // and reported to the host with the stored value. BadDescriptor for an unknown index,
    // Failure for a channel or element out of range; otherwise the write's status.
    Tavo::Status changeParameter(std::uint16_t index, std::uint16_t channel, std::int32_t value,
                                 std::uint16_t element = 0);
    // A text parameter changed on the unit, element by element, with a terminating 0 when it
    // is shorter than the parameter; each element is reported. Failure for a parameter that
    // is no text or a text that does not fit.
    Tavo::Status changeText(std::uint16_t index, std::uint16_t channel, std::string_view text);
    // The stored value; none for an unknown parameter or an address out of range.
    std::optional<std::int32_t> value(std::uint16_t index, std::uint16_t channel,
                                      std::uint16_t element = 0) const;
    // A text parameter's bytes up to the first 0.
    std::string text(std::uint16_t index, std::uint16_t channel) const;
    // The whole 1984-byte parameter image.
    std::vector<std::uint8_t> image() const;
    // The area's chunk image (all channels, current format); empty for an unknown area.
    std::vector<std::uint8_t> areaImage(std::string_view area) const;
    // Runs edit on the memory under the state lock; nothing is reported. edit must not call
    // back into the simulator.
    void editMemory(const std::function<void(ParameterMemory&)>& edit);

    // A pad's sample on the unit: sets its SoundpadHash and SoundpadStatus (2, or 0 when
    // empty) and reports both. False for a pad above 5 or a sample over 128 chunks.
    bool setPadSample(std::size_t pad, std::vector<std::uint8_t> sample);
    std::vector<std::uint8_t> padSample(std::size_t pad) const;
    // A recording on the unit: SystemSoundpadState (pad << 8) | 7 (RecArming), then
    // (pad << 8) | 6 (Saving) with the sample stored and its hash and status reported, then
    // idle, a transfer delay apart. False for a pad above 5, a sample over 128 chunks, or a
    // unit whose pads are not idle.
    bool recordPadSample(std::size_t pad, std::vector<std::uint8_t> sample);

    void setVersions(std::vector<std::pair<std::string, std::string>> versions);
    std::vector<std::pair<std::string, std::string>> versions() const;
    bool inUpdateMode() const;

    // --- What it received and sent ---

    std::vector<ReceivedRequest> received() const;
    std::vector<std::int32_t> receivedKinds() const;
    std::size_t receivedCount(std::int32_t kind) const;
    // Waits until at least count requests of kind have arrived; false on timeout.
    bool waitForReceived(std::int32_t kind, std::size_t count,
                         std::chrono::milliseconds timeout) const;
    // Frames from the host that did not decode.
    std::size_t rejectedFrames() const;
    // Forgets the log, the counts and the rejected frames.
    void clearLog();

    bool meterStreamOn() const;
    std::chrono::milliseconds meterPeriod() const;
    // Meter frames sent since construction; frame n carries MeterLevels::frame(n).
    std::uint64_t meterFramesSent() const;
    bool waitForMeterFrames(std::uint64_t count, std::chrono::milliseconds timeout) const;

    // --- Test switches ---

    // While silent the unit still takes everything in but sends nothing.
    void setSilent(bool silent);
    // The next frames that carry a checksum (dump, sample and long update replies) go out
    // with it off by one.
    void corruptChecksums(unsigned frames);
    // Sent in front of every frame while set.
    void setStrayBytes(std::vector<std::uint8_t> bytes);
    // Output goes out in pieces of these sizes, in turn, across frame boundaries; none: in
    // whole bursts.
    void setPieceSizes(std::vector<std::size_t> sizes);
    // Arms fault for its step (replacing one armed there): it hits the answer after
    // fault.after good ones, once. False, and nothing armed, when the step cannot take it.
    bool injectUpdateFault(const UpdateFaultSwitch& fault);
    void clearUpdateFaults();
    // Sends bytes as they stand (unless off the bus).
    void sendRaw(std::span<const std::uint8_t> bytes);
    // Leaves the bus: the meter stream, transfers and partial frames end, nothing goes in
    // or out; the memory stays. returnToBus joins again, as a unit plugged in anew.
    void dropOffBus();
    // Leaves the bus once bytes more bytes of frames went out, in the middle of a frame
    // when it falls there; the rest of that burst is lost.
    void dropOffBusAfter(std::size_t bytes);
    void returnToBus();
    bool onBus() const;
    // While stalled the pads take SystemSoundpadState requests without answering or acting on
    // them (they are still logged).
    void setPadsStalled(bool stalled);
    // The next pad transfer ends with the unit leaving the bus halfway: a download after half
    // its chunks went out, an upload after half its chunks came in (nothing is stored).
    void dropOffBusMidPadTransfer();

private:
    using Clock = std::chrono::steady_clock;
    struct Outbox;
    class PadAccess;

    void handle(const KZ16Message& message, ReceivedRequest& request, Outbox& out);
    void handleWrite(const KZ16Message& message, ReceivedRequest& request, Outbox& out);
    void handleArea(const KZ16Message& message, ReceivedRequest& request);
    void handleMeterControl(const KZ16Message& message);
    void handleModelName(Outbox& out);
    // The pads' side of a SystemSoundpadState write and of a sample chunk.
    bool handleSoundpadRequest(std::int32_t value, Outbox& out);
    void handleSample(const KZ16Message& message, Outbox& out);
    void setInitialPadSamples(std::array<std::vector<std::uint8_t>, 6> samples);
    // Runs a step of the pads after the transfer delay, on the timer thread, unless the unit
    // left the bus meanwhile.
    void padStepLater(std::function<void(PadUnit&)> step);

    void handleUpdateMode(Outbox& out);
    void handleReboot();

    std::optional<std::int32_t> read(std::uint16_t index, std::uint16_t channel,
                                     std::uint16_t element) const;
    // Frames go out only while on the bus and not silent; a spoilt one with its model byte's
    // top bit set.
    void send(const KZ16Message& message, Outbox& out, bool spoilt = false);
    // Sends reply, the answer of step, as the fault armed for step makes it.
    void sendReply(UpdateStep step, KZ16Message& reply, Outbox& out);
    // The fault that hits step's answer now, disarmed; none when none is due.
    std::optional<UpdateFault> takeUpdateFault(UpdateStep step);
    // Sends the stored value of an address (every channel for kAllChannels).
    void report(std::uint16_t index, std::uint16_t channel, std::uint16_t element, Outbox& out);
    void sendDump(Outbox& out);
    void sendMeterFrame(Outbox& out);
    void leaveBus(Outbox& out);
    void joinBus(Outbox& out);
    // Leaves the bus at once and joins again after the restart delay, in update mode or not;
    // out of update mode with the firmware verified in it, unless keepFirmware.
    void restart(bool updateMode, bool keepFirmware = false);
    void closeBurst(Outbox& out);
    // Hands out to the output and bus handlers in order, releasing lock on the way (output
    // lock, then bus lock for a bus change), then tells the listener of out's requests.
    void flush(std::unique_lock<std::mutex>& lock, Outbox& out);
    void log(const ReceivedRequest& request);

    void scheduleMeterFrame(Clock::time_point at, std::uint64_t stream);
    void meterTick(Clock::time_point due, std::uint64_t stream);

    const std::size_t m_logLimit;
    const std::chrono::milliseconds m_restartDelay;
    const std::chrono::milliseconds m_padTransferDelay;
    const bool m_echoWrites;

    mutable std::mutex m_mutex; // the state lock
    mutable std::condition_variable m_progress;
    // Guarded by m_mutex:
    ParameterMemory m_memory;
    std::vector<std::uint8_t> m_receiveBuffer;
    std::vector<std::pair<std::string, std::string>> m_versions;
    std::string m_modelName;
    std::unique_ptr<SoundPadSide> m_padSide;
    std::unique_ptr<FirmwareUpdateTarget> m_update;
    std::unique_ptr<OutputFaults> m_faults;
    std::map<UpdateStep, UpdateFaultSwitch> m_updateFaults;
    bool m_onBus = true;
    bool m_updateMode = false;
    bool m_silent = false;
    bool m_meterOn = false;
    std::chrono::milliseconds m_meterPeriod{0};
    std::uint64_t m_meterStream = 0; // a new number for every stream started or ended
    std::uint64_t m_meterFrames = 0;
    std::uint64_t m_busSession = 0; // a new number whenever the unit leaves the bus
    std::optional<std::size_t> m_bytesBeforeDrop;
    std::deque<ReceivedRequest> m_log;
    std::map<std::int32_t, std::size_t> m_counts; // by kind
    std::size_t m_rejected = 0;
    std::shared_ptr<const RequestListener> m_listener;

    std::mutex m_outputMutex; // the output lock; taken after m_mutex, never before
    OutputHandler m_output;   // guarded by m_outputMutex
    std::mutex m_busMutex;    // the bus lock; taken after m_outputMutex, which is then released
    BusHandler m_bus;         // guarded by m_busMutex

    std::once_flag m_stopping;
    std::unique_ptr<TimedJobQueue> m_timer; // last: its thread ends before the members go
};

} // namespace KZ16::Simulator
