/*
 * Simulates the unit at the SysEx level. receive buffers bytes, cuts and decodes frames, and
 * dispatches each to a handler that changes parameter memory, pad samples, meter streaming or the
 * firmware-update target, queuing replies as bytes in an Outbox. The state is guarded by m_mutex.
 * Each method that sends fills an Outbox under it and ends in flush, which cuts the burst into
 * pieces, releases m_mutex and then calls the output, bus and request callbacks. Restarts and
 * meter frames run later as jobs on a timed queue, each taking m_mutex afresh. An armed update
 * fault fires once, after its countdown.
 */
#include "KZ16/Simulator/SimulatedKZ16.h"

#include "FirmwareUpdateTarget.h"
#include "OutputFaults.h"
#include "SimulatedKZ16Outbox.h"
#include "SoundPadSide.h"
#include "UnitAreas.h"

#include "KZ16/KZ16Messages.h"
#include "KZ16/ParameterChunkImage.h"
#include "KZ16/ParameterIndex.h"
#include "KZ16/Simulator/DeviceMessageTranslator.h"
#include "KZ16/Simulator/MeterLevels.h"
#include "KZ16/SysExFrameCutter.h"
#include "KZ16/TimedJobQueue.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace KZ16::Simulator {

namespace {

using namespace std::chrono_literals;
using Tavo::Status;
namespace Index = ParameterIndex;

constexpr std::int32_t SoundpadIdle = 1;
// Used when a meter control asks for a period of 0.
constexpr std::chrono::milliseconds DefaultMeterPeriod{50};

const MemoryArea* areaOfNumber(std::uint32_t number) {
    const std::string_view name = unitAreaName(number);
    // Area numbers are mapped to names first, so a number with no name yields null and the area
    // write is refused.
    return name.empty() ? nullptr : ParameterMemory::findArea(name);
}

std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

template <typename T>
const T& as(const KZ16Message& message) {
    // The cast is unchecked; the caller must already have matched the message kind.
    return static_cast<const T&>(message);
}

// The step whose answer a reply of the update target is; none for the replies to the requests
// that no update uses.
std::optional<UpdateStep> updateStepOf(std::int32_t kind) {
    switch (kind) {
    case KZ16MetadataResponseMessage::Kind:
        return UpdateStep::Metadata;
    case KZ16SetTargetSectorResponseMessage::Kind:
        return UpdateStep::TargetSector;
    case KZ16UpdateDataResponseMessage::Kind:
        return UpdateStep::UpdateData;
    case KZ16GetTargetSectorResponseMessage::Kind:
        return UpdateStep::SectorReport;
    case KZ16EraseAndProgramSectorResponseMessage::Kind:
        return UpdateStep::Program;
    case KZ16VerifyChecksumResponseMessage::Kind:
        return UpdateStep::Checksum;
    default:
        return std::nullopt;
    }
}

// Sets a reply's status to 1.
void refuse(KZ16Message& reply) {
    const auto set = [](auto& message) {
        message.status = 1;
    };
    switch (reply.kind()) {
    case KZ16ModelNameResponseMessage::Kind:
        return set(static_cast<KZ16ModelNameResponseMessage&>(reply));
    case KZ16UpdateModeResponseMessage::Kind:
        return set(static_cast<KZ16UpdateModeResponseMessage&>(reply));
    case KZ16MetadataResponseMessage::Kind:
        return set(static_cast<KZ16MetadataResponseMessage&>(reply));
    case KZ16SetTargetSectorResponseMessage::Kind:
        return set(static_cast<KZ16SetTargetSectorResponseMessage&>(reply));
    case KZ16UpdateDataResponseMessage::Kind:
        return set(static_cast<KZ16UpdateDataResponseMessage&>(reply));
    case KZ16GetTargetSectorResponseMessage::Kind:
        return set(static_cast<KZ16GetTargetSectorResponseMessage&>(reply));
    case KZ16EraseAndProgramSectorResponseMessage::Kind:
        return set(static_cast<KZ16EraseAndProgramSectorResponseMessage&>(reply));
    case KZ16VerifyChecksumResponseMessage::Kind:
        return set(static_cast<KZ16VerifyChecksumResponseMessage&>(reply));
    // Other kinds are left as they are, so a Refusal fault on them sends the reply unchanged.
    default:
        return;
    }
}

// Where a frame carries the model byte.
std::size_t modelByteAt(std::span<const std::uint8_t> frame) {
    // Index 2 holds the group byte, the same byte carriesChecksum reads.
    switch (frame[2]) {
    case SysEx::LongGroup:
        return 6;
    case SysEx::SampleGroup:
        return 9;
    default:
        return 4;
    }
}

} // namespace

// The log limit is at least 1, so log always keeps the newest request.
SimulatedKZ16::SimulatedKZ16(SimulatorOptions options)
    : m_logLimit(std::max<std::size_t>(options.logLimit, 1))
    , m_restartDelay(options.restartDelay)
    , m_padTransferDelay(options.padTransferDelay)
    , m_echoWrites(options.echoWrites)
    , m_versions(std::move(options.versions))
    , m_modelName(std::move(options.modelName))
    , m_padSide(std::make_unique<SoundPadSide>())
    , m_update(std::make_unique<FirmwareUpdateTarget>(std::move(options.flashAreas),
                                                      options.firstUpdateBlock))
    , m_faults(std::make_unique<OutputFaults>())
    , m_onBus(options.onBusAtStart)
    , m_timer(std::make_unique<TimedJobQueue>()) {
    setInitialPadSamples(std::move(options.padSamples));
    // The soundpad state starts idle in channel 0, element 0; handleWrite routes that cell to the
    // pad side.
    m_memory.write(0, SoundpadIdle, findDescriptor(Index::SystemSoundpadState), 0);
    for (const UpdateFaultSwitch& fault : options.updateFaults) {
        // Switches that takesFault rejects are dropped without notice. One switch is kept per
        // step, and a later one for the same step replaces an earlier one.
        if (takesFault(fault.step, fault.fault)) {
            m_updateFaults[fault.step] = fault;
        }
    }
}

SimulatedKZ16::~SimulatedKZ16() {
    // The destructor body runs before any member is destroyed, so the timer and its jobs stop
    // while the state they use still exists. Calling stop again here does not restop the timer.
    stop();
}

void SimulatedKZ16::setOutputHandler(OutputHandler handler) {
    std::lock_guard lock(m_outputMutex);
    // Swapping leaves the old handler in the parameter, so it is destroyed only after the lock has
    // been released.
    std::swap(m_output, handler);
}

void SimulatedKZ16::setBusHandler(BusHandler handler) {
    std::lock_guard lock(m_busMutex);
    std::swap(m_bus, handler);
}

void SimulatedKZ16::setRequestListener(RequestListener listener) {
    // The listener is held through a shared pointer, so flush can call its own copy after
    // releasing m_mutex even if the listener is replaced meanwhile.
    auto shared = listener ? std::make_shared<const RequestListener>(std::move(listener)) : nullptr;
    std::lock_guard lock(m_mutex);
    m_listener = std::move(shared);
}

void SimulatedKZ16::stop() {
    // call_once stops the timer only the first time. The handlers and listener are cleared on
    // every call.
    std::call_once(m_stopping, [this] { m_timer->stop(); });
    setOutputHandler(nullptr);
    setBusHandler(nullptr);
    std::lock_guard lock(m_mutex);
    m_listener.reset();
}

void SimulatedKZ16::receive(std::span<const std::uint8_t> bytes) {
    std::unique_lock lock(m_mutex);
    // While off the bus, incoming bytes are dropped, not buffered.
    if (!m_onBus) {
        return;
    }
    // Bytes are appended, so a frame split across several calls can be completed by later bytes.
    m_receiveBuffer.insert(m_receiveBuffer.end(), bytes.begin(), bytes.end());
    Outbox out;
    {
        SysEx::SysExFrameCutter cutter(m_receiveBuffer);
        // The loop ends at the first empty frame the cutter returns.
        for (auto frame = cutter.next(); !frame.empty(); frame = cutter.next()) {
            std::unique_ptr<Tavo::Communication::AbstractMessage> message;
            if (Tavo::failed(DeviceMessageTranslator::decodeFrame(frame, message))) {
                // A frame that fails to decode counts as rejected and is neither handled nor
                // logged.
                ++m_rejected;
                continue;
            }
            if (!message) {
                // A frame that decodes to no message is skipped and does not count as rejected.
                continue;
            }
            ReceivedRequest request;
            request.kind = message->kind();
            // handle fills in the request's details and its applied flag before the request is
            // logged and queued for the listener.
            handle(static_cast<const KZ16Message&>(*message), request, out);
            log(request);
            out.requests.push_back(request);
        }
    }
    // The replies to every frame in this call go out together as one burst.
    flush(lock, out);
}

void SimulatedKZ16::handle(const KZ16Message& message, ReceivedRequest& request, Outbox& out) {
    switch (message.kind()) {
    case KZ16SyncRequestMessage::Kind:
        sendDump(out);
        break;
    case KZ16WriteParamMessage::Kind:
        handleWrite(message, request, out);
        break;
    case KZ16TxMeterDataControlMessage::Kind:
        handleMeterControl(message);
        break;
    case KZ16WriteParamsMessage::Kind:
        handleArea(message, request);
        break;
    case KZ16SampleDataMessage::Kind:
        handleSample(message, out);
        break;
    case KZ16FirmwareVersionRequestMessage::Kind:
        // When no versions are configured, the request goes unanswered.
        if (!m_versions.empty()) {
            KZ16FirmwareVersionResponseMessage response;
            response.versions = m_versions;
            send(response, out);
        }
        break;
    case KZ16ModelNameRequestMessage::Kind:
        handleModelName(out);
        break;
    case KZ16UpdateModeRequestMessage::Kind:
        handleUpdateMode(out);
        break;
    case KZ16RebootRequestMessage::Kind:
        handleReboot();
        break;
    // Every other kind goes to the update target, which is told whether the unit is in update
    // mode. Its replies that belong to an update step pass through the fault switches.
    default: {
        // Keep-alives and the sample download request are only logged.
        std::vector<FirmwareUpdateTarget::Reply> replies;
        m_update->handle(message, m_updateMode, replies);
        for (const auto& reply : replies) {
            if (const std::optional<UpdateStep> step = updateStepOf(reply->kind())) {
                sendReply(*step, *reply, out);
            } else {
                send(*reply, out);
            }
        }
        break;
    }
    }
}

void SimulatedKZ16::handleWrite(const KZ16Message& message, ReceivedRequest& request, Outbox& out) {
    const auto& write = as<KZ16WriteParamMessage>(message);
    request.index = write.index;
    request.channel = static_cast<std::uint16_t>(write.channel);
    request.element = static_cast<std::uint16_t>(write.element);
    request.value = static_cast<std::int32_t>(write.value);
    // Only channel 0, element 0 of the soundpad state is a command to the pad side, and that
    // handler decides whether it counts as applied.
    if (request.index == Index::SystemSoundpadState && request.channel == 0 &&
        request.element == 0) {
        request.applied = handleSoundpadRequest(request.value, out);
        return;
    }
    const ParameterDescriptor* descriptor = findDescriptor(request.index);
    // Unknown indices, and writes that memory rejects, are marked refused.
    request.applied = descriptor && Tavo::succeeded(m_memory.write(request.element, request.value,
                                                                   descriptor, request.channel));
    // Only applied writes are echoed. report reads the value back, so the host receives what
    // memory now holds.
    if (request.applied && m_echoWrites) {
        report(request.index, request.channel, request.element, out);
    }
}

void SimulatedKZ16::handleArea(const KZ16Message& message, ReceivedRequest& request) {
    const auto& write = as<KZ16WriteParamsMessage>(message);
    request.area = write.areaNumber;
    const MemoryArea* area = areaOfNumber(write.areaNumber);
    // The area image is imported for all channels at once.
    request.applied = area && Tavo::succeeded(ParameterChunkImage::importChunk(
                                  m_memory, *area, write.data, ParameterChunkImage::kAllChannels));
}

void SimulatedKZ16::handleMeterControl(const KZ16Message& message) {
    const auto& control = as<KZ16TxMeterDataControlMessage>(message);
    // Bumping the stream number makes any tick already queued for the old stream return without
    // sending.
    ++m_meterStream;
    // Any nonzero enabled value turns streaming on.
    m_meterOn = control.enabled != 0;
    if (!m_meterOn) {
        return;
    }
    m_meterPeriod =
        control.setting != 0 ? std::chrono::milliseconds(control.setting) : DefaultMeterPeriod;
    // The first frame comes one period after the request, not immediately.
    scheduleMeterFrame(Clock::now() + m_meterPeriod, m_meterStream);
}

void SimulatedKZ16::handleModelName(Outbox& out) {
    KZ16ModelNameResponseMessage response;
    response.modelName = m_modelName;
    // A ModelName fault can drop this reply, refuse it or spoil it.
    sendReply(UpdateStep::ModelName, response, out);
    // Restarted into update mode, the unit is ready once the host knows who it is.
    if (m_updateMode) {
        KZ16UpdateModeResponseMessage ready;
        sendReply(UpdateStep::Ready, ready, out);
    }
}

void SimulatedKZ16::handleUpdateMode(Outbox& out) {
    // Already in update mode, the unit just reports ready. It does not restart and does not
    // consume an UpdateMode fault.
    if (m_updateMode) {
        KZ16UpdateModeResponseMessage ready;
        sendReply(UpdateStep::Ready, ready, out);
        return;
    }
    const std::optional<UpdateFault> fault = takeUpdateFault(UpdateStep::UpdateMode);
    // Refusal answers with status 1 and stays in normal mode. NoAnswer, or any other fault, sends
    // nothing and does not restart.
    if (fault == UpdateFault::Refusal) {
        KZ16UpdateModeResponseMessage refused;
        refused.status = 1;
        send(refused, out);
    } else if (!fault) {
        restart(true);
    }
}

void SimulatedKZ16::handleReboot() {
    const std::optional<UpdateFault> fault = takeUpdateFault(UpdateStep::Reboot);
    // With no fault, or with CorruptByte, the unit restarts into normal mode and takes over the
    // verified versions. Refusal still restarts but keeps the old versions. NoAnswer ignores the
    // request.
    if (fault != UpdateFault::NoAnswer) {
        restart(false, fault == UpdateFault::Refusal);
    }
}

void SimulatedKZ16::send(const KZ16Message& message, Outbox& out, bool spoilt) {
    // When off the bus or silent, replies are dropped before encoding, so they use up no checksum
    // corruption.
    if (!m_onBus || m_silent) {
        return;
    }
    std::vector<std::uint8_t> frame;
    if (Tavo::failed(DeviceMessageTranslator().encode(message, frame))) {
        return;
    }
    if (spoilt) {
        // A byte with the top bit set inside a SysEx frame is not a data byte, so this spoils the
        // frame where the model byte sits.
        frame[modelByteAt(frame)] |= 0x80;
    }
    // Stray bytes and checksum faults are applied per frame here; cutting into pieces waits for
    // closeBurst.
    m_faults->addFrame(out.burst, frame);
}

// Every reply tied to an update step goes through here, so an armed fault for that step is counted
// down or fired.
void SimulatedKZ16::sendReply(UpdateStep step, KZ16Message& reply, Outbox& out) {
    const std::optional<UpdateFault> fault = takeUpdateFault(step);
    if (fault == UpdateFault::NoAnswer) {
        return;
    }
    if (fault == UpdateFault::Refusal) {
        refuse(reply);
    }
    // CorruptByte sends the reply with its model byte spoilt.
    send(reply, out, fault == UpdateFault::CorruptByte);
}

std::optional<UpdateFault> SimulatedKZ16::takeUpdateFault(UpdateStep step) {
    const auto armed = m_updateFaults.find(step);
    if (armed == m_updateFaults.end()) {
        return std::nullopt;
    }
    // after lets that many replies of the step pass before the fault fires: with after = 2, the
    // third reply is hit.
    if (armed->second.after > 0) {
        --armed->second.after;
        return std::nullopt;
    }
    const UpdateFault fault = armed->second.fault;
    // A fault fires once and is then removed.
    m_updateFaults.erase(armed);
    return fault;
}

void SimulatedKZ16::report(std::uint16_t index, std::uint16_t channel, std::uint16_t element,
                           Outbox& out) {
    const ParameterDescriptor* descriptor = findDescriptor(index);
    const Status channels = ParameterMemory::channelCount(descriptor);
    // When the channel count fails, nothing is sent.
    if (Tavo::failed(channels)) {
        return;
    }
    const bool all = channel == ParameterMemory::kAllChannels;
    // kAllChannels reports every channel in turn; otherwise only the channel asked for is
    // reported.
    for (std::uint16_t c = all ? 0 : channel; c < (all ? channels : channel + 1); ++c) {
        std::int32_t stored = 0;
        if (Tavo::failed(
                m_memory.query(ParameterMemory::Query::Value, element, descriptor, c, stored))) {
            // Cells that cannot be read are skipped; the other channels are still reported.
            continue;
        }
        KZ16WriteParamMessage change;
        change.index = index;
        change.channel = c;
        change.element = element;
        change.value = static_cast<std::uint32_t>(stored);
        send(change, out);
    }
}

void SimulatedKZ16::sendDump(Outbox& out) {
    // The dump is the Comm area for all channels, sent as area number 1.
    const MemoryArea& comm = *ParameterMemory::findArea("Comm");
    std::size_t size = 0;
    if (Tavo::failed(ParameterChunkImage::exportedSize(m_memory, comm,
                                                       ParameterChunkImage::kFormatVersion,
                                                       ParameterChunkImage::kAllChannels, size))) {
        return;
    }
    KZ16SyncResponseMessage dump;
    dump.areaNumber = 1;
    dump.data.resize(size);
    if (Tavo::succeeded(
            ParameterChunkImage::exportChunk(m_memory, comm, 0, ParameterChunkImage::kFormatVersion,
                                             ParameterChunkImage::kAllChannels, dump.data))) {
        // Nothing is sent if either sizing or export fails.
        send(dump, out);
    }
}

void SimulatedKZ16::sendMeterFrame(Outbox& out) {
    // While silent, ticks send nothing and leave the frame count as it is, but the stream keeps
    // rescheduling.
    if (m_silent) {
        return;
    }
    KZ16MeterDataIndicationMessage meters;
    meters.count = MeterLevels::kMeterCount;
    // The levels of each frame are chosen by its sequence number.
    meters.values = MeterLevels::frame(m_meterFrames);
    send(meters, out);
    ++m_meterFrames;
    // Wakes waiters on m_progress, such as waitForMeterFrames.
    m_progress.notify_all();
}

void SimulatedKZ16::scheduleMeterFrame(Clock::time_point at, std::uint64_t stream) {
    // The job captures the planned time and the stream, so meterTick can drop stale ticks and
    // schedule from the plan rather than from when it ran.
    m_timer->postAt(at, [this, at, stream](auto) { meterTick(at, stream); });
}

void SimulatedKZ16::meterTick(Clock::time_point due, std::uint64_t stream) {
    std::unique_lock lock(m_mutex);
    // A tick from an older stream, or one arriving after streaming stopped or while off the bus,
    // ends the chain here without rescheduling.
    if (stream != m_meterStream || !m_meterOn || !m_onBus) {
        return;
    }
    Outbox out;
    sendMeterFrame(out);
    // A late tick is not caught up with a burst of frames.
    scheduleMeterFrame(std::max(due + m_meterPeriod, Clock::now()), stream);
    flush(lock, out);
}

void SimulatedKZ16::restart(bool updateMode, bool keepFirmware) {
    // Leaving the bus is posted as a job because the caller holds m_mutex. The job takes the mutex
    // again, and its output goes through flush.
    m_timer->postNow([this](auto) {
        std::unique_lock lock(m_mutex);
        Outbox out;
        leaveBus(out);
        flush(lock, out);
    });
    // After m_restartDelay the unit comes back, in update mode or in normal mode.
    m_timer->postAt(Clock::now() + m_restartDelay, [this, updateMode, keepFirmware](auto) {
        std::unique_lock lock(m_mutex);
        // Only a normal restart with new firmware takes over the versions the update target
        // verified. Section names match regardless of case, and unknown sections are appended.
        if (!updateMode && !keepFirmware) {
            // The new firmware reports the versions of the sections it verified.
            for (const auto& verified : m_update->verifiedVersions()) {
                const std::string area = upper(verified.first);
                const auto found =
                    std::find_if(m_versions.begin(), m_versions.end(),
                                 [&](const auto& record) { return upper(record.first) == area; });
                if (found != m_versions.end()) {
                    found->second = verified.second;
                } else {
                    m_versions.push_back(verified);
                }
            }
        }
        if (!updateMode) {
            // The update target keeps its state across a restart into update mode and is reset
            // otherwise.
            m_update->reset();
        }
        m_updateMode = updateMode;
        Outbox out;
        // joinBus does nothing if the unit has already rejoined, for example through returnToBus.
        joinBus(out);
        flush(lock, out);
    });
}

void SimulatedKZ16::leaveBus(Outbox& out) {
    if (!m_onBus) {
        return;
    }
    // The burst built so far is cut and queued before the bus-off step, so earlier replies still
    // go out first.
    closeBurst(out);
    m_onBus = false;
    // A pending drop-after limit does not carry over into the next session on the bus.
    m_bytesBeforeDrop.reset();
    ++m_busSession;
    // This ends the meter stream; after returning, the host must send a new meter control.
    ++m_meterStream;
    m_meterOn = false;
    m_receiveBuffer.clear();
    m_padSide->leftBus(m_memory);
    // A step with no bytes and bus set to false makes flush call the bus handler with false.
    out.steps.push_back({{}, false});
}

void SimulatedKZ16::joinBus(Outbox& out) {
    if (m_onBus) {
        return;
    }
    m_onBus = true;
    out.steps.push_back({{}, true});
}

void SimulatedKZ16::closeBurst(Outbox& out) {
    // For example, with a limit of 10, a 25-byte burst is cut to 10 bytes and the unit leaves the
    // bus; a 4-byte burst goes out whole and the limit drops to 6.
    const bool dropping = m_bytesBeforeDrop && out.burst.size() >= *m_bytesBeforeDrop;
    if (dropping) {
        out.burst.resize(*m_bytesBeforeDrop);
        m_bytesBeforeDrop.reset();
    } else if (m_bytesBeforeDrop) {
        *m_bytesBeforeDrop -= out.burst.size();
    }
    // Piece sizes apply only to the burst. Raw sends and bus changes are steps of their own.
    for (auto& piece : m_faults->cut(std::move(out.burst))) {
        out.steps.push_back({std::move(piece), std::nullopt});
    }
    // The moved-from burst is cleared, so a later closeBurst in the same flush, such as the one
    // inside leaveBus, sends nothing twice.
    out.burst.clear();
    if (dropping) {
        leaveBus(out);
    }
}

void SimulatedKZ16::flush(std::unique_lock<std::mutex>& lock, Outbox& out) {
    closeBurst(out);
    // The listener is copied while m_mutex is still held, and only when there are requests to
    // report.
    const auto listener = out.requests.empty() ? nullptr : m_listener;
    std::unique_lock outputLock(m_outputMutex);
    // The output lock is taken before m_mutex is released, so another flush cannot start its
    // output before this one does.
    lock.unlock();
    for (const Outbox::Step& step : out.steps) {
        if (!step.bus) {
            if (!outputLock) {
                outputLock.lock();
            }
            if (m_output) {
                m_output(step.bytes);
            }
            continue;
        }
        // The bus mutex is taken while the output mutex is still held. The output mutex is then
        // released for the bus call, and the next byte step takes it back.
        const std::lock_guard busLock(m_busMutex);
        if (outputLock) {
            outputLock.unlock();
        }
        if (m_bus) {
            m_bus(*step.bus);
        }
    }
    if (outputLock) {
        outputLock.unlock();
    }
    // Listeners run last, with no simulator lock held.
    if (listener) {
        for (const ReceivedRequest& request : out.requests) {
            (*listener)(request);
        }
    }
}

void SimulatedKZ16::log(const ReceivedRequest& request) {
    m_log.push_back(request);
    // Only the newest m_logLimit requests are kept, but m_counts counts every request until
    // clearLog.
    if (m_log.size() > m_logLimit) {
        m_log.pop_front();
    }
    ++m_counts[request.kind];
    // Wakes waitForReceived callers.
    m_progress.notify_all();
}

Status SimulatedKZ16::changeParameter(std::uint16_t index, std::uint16_t channel,
                                      std::int32_t value, std::uint16_t element) {
    std::unique_lock lock(m_mutex);
    const ParameterDescriptor* descriptor = findDescriptor(index);
    if (!descriptor) {
        // Host-side changes are written to memory and then reported to the host, as if the unit
        // had made them.
        return ParameterMemoryStatus::BadDescriptor;
    }
    const Status status = m_memory.write(element, value, descriptor, channel);
    if (Tavo::failed(status)) {
        return status;
    }
    Outbox out;
    // Unlike handleWrite, these changes are always reported, whatever m_echoWrites says.
    report(index, channel, element, out);
    flush(lock, out);
    return status;
}

Status SimulatedKZ16::changeText(std::uint16_t index, std::uint16_t channel,
                                 std::string_view text) {
    std::unique_lock lock(m_mutex);
    const ParameterDescriptor* descriptor = findDescriptor(index);
    // The text must fit the array. A text exactly as long as the array is written without a
    // terminating zero.
    if (!descriptor || !descriptor->isArray() || text.size() > descriptor->elementCount()) {
        return ParameterMemoryStatus::Failure;
    }
    const std::size_t length = std::min<std::size_t>(text.size() + 1, descriptor->elementCount());
    Status result = ParameterMemoryStatus::Unchanged;
    Outbox out;
    for (std::size_t i = 0; i < length; ++i) {
        const auto element = static_cast<std::uint16_t>(i);
        // For example, "AB" in an 8-element array writes 65, 66 and 0, and leaves elements 3 to 7
        // as they were.
        const std::int32_t byte = i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
        const Status status = m_memory.write(element, byte, descriptor, channel);
        if (Tavo::failed(status)) {
            // A failed write returns at once. The elements written before it stay written, and
            // their queued reports are never sent.
            return status;
        }
        // result ends as the highest status of any element, starting from Unchanged.
        result = std::max(result, status);
        report(index, channel, element, out);
    }
    flush(lock, out);
    return result;
}

std::optional<std::int32_t> SimulatedKZ16::value(std::uint16_t index, std::uint16_t channel,
                                                 std::uint16_t element) const {
    std::lock_guard lock(m_mutex);
    // read expects the caller to hold m_mutex.
    return read(index, channel, element);
}

std::optional<std::int32_t> SimulatedKZ16::read(std::uint16_t index, std::uint16_t channel,
                                                std::uint16_t element) const {
    std::int32_t stored = 0;
    if (Tavo::failed(m_memory.query(ParameterMemory::Query::Value, element, findDescriptor(index),
                                    channel, stored))) {
        return std::nullopt;
    }
    return stored;
}

std::string SimulatedKZ16::text(std::uint16_t index, std::uint16_t channel) const {
    std::lock_guard lock(m_mutex);
    std::string text;
    const ParameterDescriptor* descriptor = findDescriptor(index);
    // Reading stops at the first zero, at the end of the array or at an unreadable element; an
    // unknown index gives empty text.
    for (std::uint16_t element = 0; descriptor && element < descriptor->elementCount(); ++element) {
        std::int32_t byte = 0;
        if (Tavo::failed(m_memory.query(ParameterMemory::Query::Value, element, descriptor, channel,
                                        byte)) ||
            byte == 0) {
            break;
        }
        text.push_back(static_cast<char>(byte));
    }
    return text;
}

std::vector<std::uint8_t> SimulatedKZ16::image() const {
    std::lock_guard lock(m_mutex);
    const auto image = m_memory.image();
    return {image.begin(), image.end()};
}

std::vector<std::uint8_t> SimulatedKZ16::areaImage(std::string_view name) const {
    std::lock_guard lock(m_mutex);
    const MemoryArea* area = ParameterMemory::findArea(name);
    std::size_t size = 0;
    // An unknown name and a failed export both give an empty vector.
    if (!area || Tavo::failed(ParameterChunkImage::exportedSize(
                     m_memory, *area, ParameterChunkImage::kFormatVersion,
                     ParameterChunkImage::kAllChannels, size))) {
        return {};
    }
    std::vector<std::uint8_t> bytes(size);
    if (Tavo::failed(ParameterChunkImage::exportChunk(m_memory, *area, 0,
                                                      ParameterChunkImage::kFormatVersion,
                                                      ParameterChunkImage::kAllChannels, bytes))) {
        return {};
    }
    return bytes;
}

void SimulatedKZ16::editMemory(const std::function<void(ParameterMemory&)>& edit) {
    std::lock_guard lock(m_mutex);
    // edit runs with m_mutex held, so it must not call the simulator's locking methods. Its
    // changes are not reported to the host.
    edit(m_memory);
}

void SimulatedKZ16::setVersions(std::vector<std::pair<std::string, std::string>> versions) {
    std::lock_guard lock(m_mutex);
    m_versions = std::move(versions);
}

std::vector<std::pair<std::string, std::string>> SimulatedKZ16::versions() const {
    std::lock_guard lock(m_mutex);
    return m_versions;
}

bool SimulatedKZ16::inUpdateMode() const {
    std::lock_guard lock(m_mutex);
    return m_updateMode;
}

std::vector<ReceivedRequest> SimulatedKZ16::received() const {
    std::lock_guard lock(m_mutex);
    return {m_log.begin(), m_log.end()};
}

std::vector<std::int32_t> SimulatedKZ16::receivedKinds() const {
    std::lock_guard lock(m_mutex);
    std::vector<std::int32_t> kinds;
    kinds.reserve(m_log.size());
    for (const ReceivedRequest& request : m_log) {
        kinds.push_back(request.kind);
    }
    return kinds;
}

std::size_t SimulatedKZ16::receivedCount(std::int32_t kind) const {
    std::lock_guard lock(m_mutex);
    const auto found = m_counts.find(kind);
    return found == m_counts.end() ? 0 : found->second;
}

bool SimulatedKZ16::waitForReceived(std::int32_t kind, std::size_t count,
                                    std::chrono::milliseconds timeout) const {
    std::unique_lock lock(m_mutex);
    // The predicate is rechecked on each notify of m_progress; both log and sendMeterFrame raise
    // one.
    return m_progress.wait_for(lock, timeout, [&] {
        const auto found = m_counts.find(kind);
        return found != m_counts.end() && found->second >= count;
    });
}

std::size_t SimulatedKZ16::rejectedFrames() const {
    std::lock_guard lock(m_mutex);
    return m_rejected;
}

void SimulatedKZ16::clearLog() {
    std::lock_guard lock(m_mutex);
    m_log.clear();
    m_counts.clear();
    // The counters start over too, so waitForReceived counts only requests that arrive after this.
    m_rejected = 0;
}

bool SimulatedKZ16::meterStreamOn() const {
    std::lock_guard lock(m_mutex);
    return m_meterOn;
}

std::chrono::milliseconds SimulatedKZ16::meterPeriod() const {
    std::lock_guard lock(m_mutex);
    return m_meterPeriod;
}

std::uint64_t SimulatedKZ16::meterFramesSent() const {
    std::lock_guard lock(m_mutex);
    return m_meterFrames;
}

bool SimulatedKZ16::waitForMeterFrames(std::uint64_t count,
                                       std::chrono::milliseconds timeout) const {
    std::unique_lock lock(m_mutex);
    return m_progress.wait_for(lock, timeout, [&] { return m_meterFrames >= count; });
}

void SimulatedKZ16::setSilent(bool silent) {
    std::lock_guard lock(m_mutex);
    m_silent = silent;
}

void SimulatedKZ16::corruptChecksums(unsigned frames) {
    std::lock_guard lock(m_mutex);
    m_faults->corruptChecksums(frames);
}

void SimulatedKZ16::setStrayBytes(std::vector<std::uint8_t> bytes) {
    std::lock_guard lock(m_mutex);
    m_faults->setStrayBytes(std::move(bytes));
}

void SimulatedKZ16::setPieceSizes(std::vector<std::size_t> sizes) {
    std::lock_guard lock(m_mutex);
    m_faults->setPieceSizes(std::move(sizes));
}

bool SimulatedKZ16::injectUpdateFault(const UpdateFaultSwitch& fault) {
    // The switch is checked before locking, and a rejected switch leaves the armed ones unchanged.
    if (!takesFault(fault.step, fault.fault)) {
        return false;
    }
    std::lock_guard lock(m_mutex);
    // This replaces any switch already armed for the same step.
    m_updateFaults[fault.step] = fault;
    return true;
}

void SimulatedKZ16::clearUpdateFaults() {
    std::lock_guard lock(m_mutex);
    m_updateFaults.clear();
}

void SimulatedKZ16::sendRaw(std::span<const std::uint8_t> bytes) {
    std::unique_lock lock(m_mutex);
    if (!m_onBus || bytes.empty()) {
        return;
    }
    Outbox out;
    // Raw bytes are a step of their own. They skip stray bytes, checksum faults, piece cutting and
    // the drop-after count, and they go out even while silent.
    out.steps.push_back({{bytes.begin(), bytes.end()}, std::nullopt});
    flush(lock, out);
}

void SimulatedKZ16::dropOffBus() {
    std::unique_lock lock(m_mutex);
    Outbox out;
    leaveBus(out);
    flush(lock, out);
}

void SimulatedKZ16::dropOffBusAfter(std::size_t bytes) {
    std::unique_lock lock(m_mutex);
    // The count covers the bytes of later bursts. The burst that reaches it is cut at that byte,
    // and the unit then leaves the bus.
    m_bytesBeforeDrop = bytes;
    // A count of 0 drops off the bus immediately instead of waiting for the next burst.
    if (bytes == 0) {
        Outbox out;
        leaveBus(out);
        flush(lock, out);
    }
}

void SimulatedKZ16::returnToBus() {
    std::unique_lock lock(m_mutex);
    Outbox out;
    // Rejoining does not restart the unit, so update mode and memory are kept, but the meter
    // stream stays off.
    joinBus(out);
    flush(lock, out);
}

bool SimulatedKZ16::onBus() const {
    std::lock_guard lock(m_mutex);
    return m_onBus;
}

} // namespace KZ16::Simulator
