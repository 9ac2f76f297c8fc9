/*
 * Runs the legacy firmware update over a USB bulk port: it opens the first KZ16 port, sends frames
 * built by ParameterChange_FirmUpdate and BulkDump_FirmUpdate, and steps through the run one reply
 * at a time. Replies arrive on the receive thread through postReply and are queued, then drained
 * on this object's thread by takeReplies. From there onReply feeds handleResult, the step machine.
 * Three timers bound the waits: timer1 for the command it was armed for, timer2 for the
 * update-mode request, and a repeating poll timer that resends the port-open or model-name
 * command. Failures pass through reportResult, whose listener decides whether the update restarts,
 * the area restarts or the run ends.
 */
#include "CommandManager.h"

#include "BulkDump_FirmUpdate.h"
#include "Com/ComRuntime.h"
#include "KZ16/KZ16UsbIds.h"
#include "MidiReceiveThread.h"
#include "OutThread.h"
#include "ParameterChange_FirmUpdate.h"
#include "USBBULK/UsbBulkDriverIds.h"
#include "UsbBulkPortObserverForUpdater.h"

#include <QMutexLocker>
#include <QTimerEvent>

#include <numeric>
#include <thread>

namespace {

// Steps of the run, named by the reply each waits for.
enum Step {
    // The values other than Idle equal the command ids sent in each step, and awaits compares
    // reply kinds with them directly. The numbers must therefore stay in line with the command ids
    // and FirmUpdateReply kinds.
    Idle = 0,
    WaitPortOpen = 2,
    WaitUpdateModeAndModelName = 3,
    WaitVersions = 4,
    WaitMetadata = 5,
    WaitSetTargetSector = 6,
    WaitUpdateData = 7,
    WaitTargetSectorReport = 8,
    WaitEraseAndProgram = 9,
    WaitChecksum = 10,
    WaitComplexMetadata = 12,
    WaitErase = 13,
    WaitProgram = 14,
};

// The port command: its "reply" is the port opening.
constexpr int PortOpened = 3;
// A failed step is resent up to this many more times before its failure is reported. The per-area
// retries of the target-sector report also start from this count.
constexpr int Retries = 2;

// The two's complement of the low 8 bits of the sum of all data bytes of the area's sectors.
std::uint8_t checksumOf(const UFData::Area& area) {
    // The sum is taken over every sector in 32 bits, and only its low byte is used. Bytes summing
    // to 0x1234 leave 0x34, giving 0x100 - 0x34 = 0xCC. A low byte of 0 gives 0x100, which the
    // cast turns into 0.
    std::uint32_t sum = 0;
    for (const UFData::Sector& sector : area.sectors) {
        sum = std::accumulate(sector.data.begin(), sector.data.end(), sum);
    }
    return static_cast<std::uint8_t>(0x100 - (sum & 0xFF));
}

} // namespace

CommandManager::CommandManager(QObject* parent)
    : CommandManager(Timing{}, parent) {}

// If COM or the driver cannot be created, the constructor returns early with no receive thread and
// no timeout slots connected. Every openPort then fails, so no frame is ever sent.
CommandManager::CommandManager(const Timing& timing, QObject* parent)
    : QObject(parent)
    , m_timing(timing)
    , m_timer1(this)
    , m_timer2(this)
    , m_parameterChange(std::make_unique<ParameterChange_FirmUpdate>(*this))
    , m_bulkDump(std::make_unique<BulkDump_FirmUpdate>(*this))
    , m_portObserver(new UsbBulkPortObserverForUpdater) {
    m_timer1.setSingleShot(true);
    m_timer2.setSingleShot(true);
    // Kept so that the destructor calls CoUninitialize only after a successful CoInitialize.
    m_comInitialized = Com::SUCCEEDED(Com::CoInitialize(nullptr));
    if (m_comInitialized) {
        void* driver = nullptr;
        if (Com::SUCCEEDED(Com::CoCreateInstance(USBBULK::UsbBulkDriverClassId, nullptr,
                                                 Com::CLSCTX_INPROC_SERVER,
                                                 USBBULK::IID_IUsbBulkDriver, &driver))) {
            m_driver = Com::ComPtr<USBBULK::IUsbBulkDriver>::adopt(
                static_cast<USBBULK::IUsbBulkDriver*>(driver));
        }
    }
    if (!m_driver) {
        return;
    }
    // The thread starts before the observer takes ownership. The observer deletes it, stopping it,
    // on its last Release.
    auto receiveThread = std::make_unique<MidiReceiveThread>(*this);
    receiveThread->start();
    m_portObserver->setReceiveThread(std::move(receiveThread));
    connect(&m_timer1, &QTimer::timeout, this, &CommandManager::slotTimeOut1);
    connect(&m_timer2, &QTimer::timeout, this, &CommandManager::slotTimeOut2);
}

// Teardown follows this order: timers first so no time-out fires, then the port is flushed and
// closed, then the driver is released before COM is uninitialised. The observer's reference is
// dropped last.
CommandManager::~CommandManager() {
    stopTimers();
    closePort();
    m_driver.reset();
    if (m_comInitialized) {
        Com::CoUninitialize();
    }
    m_parameterChange.reset();
    m_bulkDump.reset();
    // Stops the receive thread, the last one that reaches this object.
    m_portObserver->Release();
}

// Returns a copy under the mutex, because the version records are replaced from the receive
// thread.
std::vector<std::pair<std::string, std::string>> CommandManager::firmwareVersions() const {
    QMutexLocker lock(&m_versionsMutex);
    return m_versions;
}

void CommandManager::replaceFirmwareVersions(
    std::vector<std::pair<std::string, std::string>> versions) {
    QMutexLocker lock(&m_versionsMutex);
    m_versions = std::move(versions);
}

// Called on the receive thread. The reply is queued under the lock, then a queued call runs
// takeReplies on this object's thread, so onReply and the step machine never run on the receive
// thread.
void CommandManager::postReply(const FirmUpdateReply& reply) {
    {
        std::lock_guard lock(m_replyMutex);
        m_replies.push_back(reply);
    }
    QMetaObject::invokeMethod(this, "takeReplies", Qt::QueuedConnection);
}

// Drains every queued reply. Queued calls that arrive later find the queue empty and return. The
// lock is released before onReply, so the receive thread can keep posting while onReply sleeps or
// sends.
void CommandManager::takeReplies() {
    for (;;) {
        FirmUpdateReply reply;
        {
            std::lock_guard lock(m_replyMutex);
            if (m_replies.empty()) {
                return;
            }
            reply = std::move(m_replies.front());
            m_replies.pop_front();
        }
        onReply(reply);
    }
}

// Without an open port the frame is dropped.
void CommandManager::sendSysEx(std::span<const std::uint8_t> frame) {
    if (m_out) {
        m_out->write(frame);
    }
}

// Only the first port of the device that accepts the observer and whose threads start is used. The
// send observer is set before advising, so a write completion that arrives right after advising
// already has its target.
bool CommandManager::openPort() {
    closePort();
    USBBULK::UsbBulkDeviceList list;
    if (!m_driver || Com::FAILED(m_driver->getDeviceList(&list))) {
        return false;
    }
    for (std::uint32_t index = 0; index < list.count; ++index) {
        const USBBULK::UsbBulkDeviceEntry& entry = list.entries[index];
        if (entry.vendorId != KZ16::KZ16UsbIds::VendorId ||
            entry.productId != KZ16::KZ16UsbIds::ProductId) {
            continue;
        }
        // Only the first KZ16 is tried.
        Com::ComPtr<USBBULK::IUsbBulkDevice> device;
        std::uint32_t ports = 0;
        if (Com::FAILED(m_driver->openDevice(index, device.put())) ||
            Com::FAILED(device->getPortCount(&ports))) {
            return false;
        }
        for (std::uint32_t portIndex = 0; portIndex < ports; ++portIndex) {
            Com::ComPtr<USBBULK::IUsbBulkPort> port;
            if (Com::FAILED(device->openPort(portIndex, port.put()))) {
                continue;
            }
            auto out = std::make_unique<OutThread>(port.get());
            m_portObserver->setSendObserver(&out->sendObserver());
            if (Com::FAILED(
                    port->advise(USBBULK::IUsbBulkPortObserver::AllEvents, m_portObserver))) {
                m_portObserver->setSendObserver(nullptr);
                continue;
            }
            if (!out->startThreads()) {
                // Advising with no events detaches the observer again before the OutThread it
                // points into is destroyed.
                port->advise(0, m_portObserver);
                m_portObserver->setSendObserver(nullptr);
                return false;
            }
            m_device = std::move(device);
            m_port = std::move(port);
            m_out = std::move(out);
            return true;
        }
        return false;
    }
    return false;
}

// The order matters: events are stopped and the send observer cleared before the OutThread that
// owns that observer is destroyed, then the port and device are released.
void CommandManager::closePort() {
    if (!m_port) {
        return;
    }
    // What is queued goes out first, so that a request made just before is not lost.
    m_out->waitUntilSent();
    m_port->advise(0, m_portObserver);
    m_portObserver->setSendObserver(nullptr);
    m_out.reset();
    m_port.reset();
    m_device.reset();
}

// Area indexes count from 1, since area(0) is null, and sector indexes count from 0. m_command
// records the id so that retry can resend it. commandRequest is emitted even for ids that send
// nothing, such as 0 and 8.
void CommandManager::sendCommand(int id, int area, int sector, int block) {
    if (!m_parameterChange || !m_bulkDump || id < 0 || id > 14 || area < 0 || sector < 0 ||
        block < 0) {
        return;
    }
    m_command = id;
    emit commandRequest(id);

    const UFData::Area* target = m_file.data().area(area);
    const UFData::Sector* targetSector = target && sector < static_cast<int>(target->sectors.size())
                                             ? &target->sectors[static_cast<std::size_t>(sector)]
                                             : nullptr;
    // The sector's times, in units of sectorTimeUnit, are added for the parts asked for. For
    // example, eraseTime 30 and programTime 20 give 50 units for command 9 and 30 for command 13.
    // Without a sector the plain reply timeout is used.
    const auto sectorTime = [&](bool erase, bool program) {
        if (!targetSector) {
            return m_timing.replyTimeout;
        }
        return m_timing.sectorTimeUnit *
               ((erase ? targetSector->eraseTime : 0) + (program ? targetSector->programTime : 0));
    };
    const auto sendSector = [&](int type) {
        if (targetSector) {
            sendSysEx(m_parameterChange->sectorRequest(type, *targetSector));
        }
    };

    switch (id) {
    case 1:
        sendSysEx(m_parameterChange->request(1));
        armTimer1(id, m_timing.replyTimeout);
        break;
    case 2:
        sendSysEx(m_parameterChange->request(2));
        // Timer2 is used here rather than timer1, so the update-mode wait runs alongside the
        // model-name poll.
        m_timer2.start(m_timing.updateModeTimeout);
        break;
    case 3:
        closePort();
        if (openPort()) {
            stopPoll();
            // A port that opens is reported at once, on this thread. A port that fails sends
            // nothing, and the poll timer tries again or finally reports the failure.
            handleResult(PortOpened, true);
        }
        break;
    case 4:
        // No timer is armed here because the model-name poll bounds this wait.
        sendSysEx(m_parameterChange->request(4));
        break;
    case 5:
        if (target) {
            sendSysEx(m_bulkDump->metadataRequest(*target));
        }
        armTimer1(id, m_timing.replyTimeout);
        break;
    case 6:
        sendSector(6);
        armTimer1(id, m_timing.replyTimeout);
        break;
    case 7:
        if (target && targetSector) {
            sendSysEx(m_bulkDump->updateDataRequest(*target, *targetSector, block));
        }
        armTimer1(id, m_timing.replyTimeout);
        break;
    case 8:
        // Nothing is sent for this command. The device's own report of the target sector is
        // awaited.
        armTimer1(id, m_timing.sectorReportTimeout);
        break;
    case 9:
        sendSector(9);
        armTimer1(id, sectorTime(true, true));
        break;
    case 10:
        if (target) {
            sendSysEx(m_parameterChange->checksumRequest(checksumOf(*target)));
        }
        armTimer1(id, m_timing.checksumTimeout);
        break;
    case 11:
        // The reboot request waits for no reply.
        sendSysEx(m_parameterChange->request(11));
        break;
    case 12: {
        std::vector<const UFData::Area*> selected;
        // All selected areas are sent, in file order.
        for (const auto& each : m_file.data().areas()) {
            if (each->selected) {
                selected.push_back(each.get());
            }
        }
        sendSysEx(m_bulkDump->complexMetadataRequest(selected));
        armTimer1(id, m_timing.replyTimeout);
        break;
    }
    case 13:
        sendSector(13);
        armTimer1(id, sectorTime(true, false));
        break;
    case 14:
        sendSector(14);
        armTimer1(id, sectorTime(false, true));
        break;
    default:
        break;
    }
}

// Mode 1 is a full update. The update-mode request goes out first, then the port-open command is
// polled. The first poll comes after one interval, not at once.
void CommandManager::restartUpdate() {
    m_mode = 1;
    m_areaRetries = Retries;
    sendCommand(2);
    m_step = WaitPortOpen;
    startPoll(3, m_timing.openPortPollInterval, m_timing.openPortTries);
}

void CommandManager::slotTimeOut1() {
    // A time-out is reported as the failure of the command timer1 was armed for.
    const int command = m_timer1Command;
    stopTimers();
    handleResult(command, false);
}

void CommandManager::slotTimeOut2() {
    // Timer2 is only armed for the update-mode request, so its time-out always fails command 2.
    stopTimers();
    handleResult(2, false);
}

void CommandManager::slotTimeOut3() {
    // Re-enters the port-open wait and starts polling again from the full try count.
    m_step = WaitPortOpen;
    startPoll(3, m_timing.openPortPollInterval, m_timing.openPortTries);
}

void CommandManager::timerEvent(QTimerEvent* event) {
    if (event->timerId() != m_pollTimer) {
        QObject::timerEvent(event);
        return;
    }
    // Each tick resends while tries remain, and the tick after the last try reports failure. With
    // 3 tries, ticks 1 to 3 send and tick 4 fails.
    if (m_pollTries > 0) {
        --m_pollTries;
        sendCommand(m_pollCommand);
        return;
    }
    const int command = m_pollCommand;
    stopTimers();
    handleResult(command, false);
}

void CommandManager::onReply(const FirmUpdateReply& reply) {
    // A late or stray reply leaves the wait, and its time-out, alone.
    if (!awaits(reply.kind)) {
        return;
    }
    // Only the timer that bounds this reply's wait is stopped. A model name also ends the
    // model-name poll, and an update-mode reply stops timer2.
    m_lastReply = reply;
    switch (reply.kind) {
    case FirmUpdateReply::ModelName:
        m_modelName = QString::fromStdString(reply.modelName);
        stopPoll();
        break;
    case FirmUpdateReply::UpdateMode:
        m_timer2.stop();
        break;
    default:
        m_timer1.stop();
        break;
    }
    if (m_timing.replyDelay.count() > 0) {
        // This sleep blocks this object's thread, and so its event loop, for the whole delay.
        std::this_thread::sleep_for(m_timing.replyDelay);
    }
    // A result byte of 0 counts as success, and any other value as failure.
    handleResult(reply.kind, reply.result == 0);
}

bool CommandManager::awaits(int kind) const {
    switch (m_step) {
    case WaitPortOpen:
        return kind == PortOpened;
    case WaitUpdateModeAndModelName:
        return kind == FirmUpdateReply::UpdateMode || kind == FirmUpdateReply::ModelName;
    case WaitVersions:
        return kind == FirmUpdateReply::FirmwareVersions;
    case Idle:
        return false;
    default: // the other steps wait for the reply to the command of their number
        return kind == m_step;
    }
}

void CommandManager::handleResult(int kind, bool success) {
    // A failure is the current step's, whatever its cause (a refusal or a time-out).
    if (success && !awaits(kind)) {
        return;
    }
    const UFData::Area* area = currentArea();
    switch (m_step) {
    case WaitPortOpen:
        if (!success) {
            reportResult(true, 3);
            return;
        }
        reportResult(false, 3);
        if (m_mode == 0) {
            m_step = WaitVersions;
            sendCommand(1);
        } else {
            m_step = WaitUpdateModeAndModelName;
            m_sawUpdateMode = false;
            m_sawModelName = false;
            startPoll(4, m_timing.modelNamePollInterval, m_timing.modelNameTries);
        }
        return;
    case WaitUpdateModeAndModelName:
        if (!success) {
            reportResult(true, 4);
            return;
        }
        (kind == FirmUpdateReply::UpdateMode ? m_sawUpdateMode : m_sawModelName) = true;
        // The run moves on to the versions request only after both update mode and the model name
        // have been seen.
        if (m_sawUpdateMode && m_sawModelName) {
            m_step = WaitVersions;
            sendCommand(1);
        } else if (m_sawUpdateMode) {
            stopTimers();
            reportResult(true, 4);
        }
        return;
    case WaitVersions:
        if (!success) {
            reportResult(true, 1);
            return;
        }
        reportResult(false, 1);
        if (m_mode != 1) {
            endRun();
            return;
        }
        // In update mode the transfer begins. m_area is the 1-based index of the first selected
        // area, and 0 means none is selected, which ends the run.
        m_transfer = true;
        m_sector = 0;
        m_progress = 0;
        m_progressMax = m_file.data().progressMaximum();
        m_area = nextSelectedArea(0);
        if (m_area == 0) {
            endRun();
            return;
        }
        // In complex mode, the combined metadata of all selected areas is sent before the first
        // area's own metadata.
        if (m_complex) {
            m_step = WaitComplexMetadata;
            sendCommand(12);
        } else {
            m_step = WaitMetadata;
            sendCommand(5, m_area);
        }
        return;
    case WaitComplexMetadata:
        if (!success) {
            reportResult(true, 12);
            return;
        }
        m_sector = 0;
        m_retries = Retries;
        reportResult(false, 12);
        m_step = WaitMetadata;
        sendCommand(5, m_area);
        return;
    case WaitMetadata:
        if (!success) {
            reportResult(true, 5);
            return;
        }
        reportResult(false, 5);
        m_sector = 0;
        m_retries = Retries;
        m_step = WaitSetTargetSector;
        sendCommand(6, m_area, m_sector);
        return;
    case WaitSetTargetSector:
        if (!success) {
            if (!retry()) {
                reportResult(true, 6);
            }
            return;
        }
        m_retries = Retries;
        m_block = 0;
        // The counts are read for the sector just targeted, so each sector sends its own number of
        // blocks.
        m_sectorCount = area ? static_cast<int>(area->sectors.size()) : 0;
        m_blockCount = currentSector() ? static_cast<int>(currentSector()->blockCount) : 0;
        reportResult(false, 6);
        m_step = WaitUpdateData;
        sendCommand(7, m_area, m_sector, m_block);
        return;
    case WaitUpdateData:
        if (!success) {
            if (!retry()) {
                reportResult(true, 7);
            }
            return;
        }
        emit updateDataTransmitted(m_area, m_sector, m_block);
        reportResult(false, 7);
        // Progress stops at the maximum. It also stops while m_transfer is false, after a failed
        // sector report, so resent blocks are not counted again until a report succeeds.
        if (m_transfer && m_progress < m_progressMax) {
            ++m_progress;
            emit progressValueChanged(m_progress);
        }
        m_retries = Retries;
        if (++m_block < m_blockCount) {
            sendCommand(7, m_area, m_sector, m_block);
        } else {
            m_step = WaitTargetSectorReport;
            sendCommand(8);
        }
        return;
    case WaitTargetSectorReport:
        // A failed report resends the whole sector, starting from its set-target request, for as
        // long as the area's retries last.
        if (!success) {
            m_transfer = false;
            if (m_areaRetries > 0) {
                --m_areaRetries;
                m_step = WaitSetTargetSector;
                sendCommand(6, m_area, m_sector);
            } else {
                reportResult(true, 8);
            }
            return;
        }
        reportResult(false, 8);
        m_transfer = true;
        // The soundpad area is erased (13) and programmed (14) as two separate steps. Other areas
        // use the combined command 9.
        if (isSoundPadArea()) {
            m_step = WaitErase;
            m_retries = Retries;
            sendCommand(13, m_area, m_sector);
        } else {
            m_step = WaitEraseAndProgram;
            sendCommand(9, m_area, m_sector);
        }
        return;
    case WaitErase:
        if (!success) {
            if (!retry()) {
                reportResult(true, 13);
            }
            return;
        }
        reportResult(false, 13);
        m_retries = Retries;
        m_step = WaitProgram;
        sendCommand(14, m_area, m_sector);
        return;
    case WaitEraseAndProgram:
    case WaitProgram:
        if (!success) {
            if (!retry()) {
                // m_step is 9 or 14 here, the same value as the command whose failure is reported.
                reportResult(true, m_step);
            }
            return;
        }
        reportResult(false, m_step);
        // After the last sector of the area, the area's checksum is sent.
        if (++m_sector < m_sectorCount) {
            m_step = WaitSetTargetSector;
            sendCommand(6, m_area, m_sector);
        } else {
            m_step = WaitChecksum;
            sendCommand(10, m_area);
        }
        return;
    case WaitChecksum:
        if (!success) {
            reportResult(true, 10);
            return;
        }
        // Only complex mode goes on to the next selected area. Otherwise the run ends after the
        // first area.
        if (const int next = nextSelectedArea(m_area); m_complex && next != 0) {
            m_area = next;
            m_sector = 0;
            m_retries = Retries;
            m_step = WaitMetadata;
            sendCommand(5, m_area);
            return;
        }
        // The run is ended before the report, so the listener already sees the manager idle.
        endRun();
        reportResult(false, 10);
        return;
    default:
        return;
    }
}

bool CommandManager::retry() {
    // The retry count is reset on each success, so it limits consecutive failures of one step.
    if (m_retries <= 0) {
        return false;
    }
    --m_retries;
    // Resends the last command with the current area, sector and block.
    sendCommand(m_command, m_area, m_sector, m_block);
    return true;
}

void CommandManager::reportResult(bool error, int request) {
    int result = 0;
    // The listener may set result through the pointer. Only a handler run directly, not queued,
    // can set it before it is read. A result of 1 asks for recovery, and any other value ends the
    // run.
    emit commandDone(error, request, &result);
    if (!error) {
        return;
    }
    if (result != 1 || request < 1 || request > 14) {
        endRun();
        return;
    }
    // Failures of the update-mode and reboot requests leave the run as it stands.
    if (request == 2 || request == 11) {
        return;
    }
    if (request == 10) {
        restartArea();
        return;
    }
    restartUpdate();
}

void CommandManager::restartArea() {
    // Progress rewinds to the area's first block. For example, with selected areas of 10 and 20
    // blocks, restarting area 2 sets progress to 10. The area's metadata is not resent.
    m_progress = m_file.data().progressStart(m_area);
    m_sector = 0;
    m_retries = Retries;
    m_areaRetries = Retries;
    m_step = WaitSetTargetSector;
    sendCommand(6, m_area, m_sector);
}

// Ending a run leaves the port open.
void CommandManager::endRun() {
    stopTimers();
    m_step = Idle;
    m_transfer = false;
}

void CommandManager::startPoll(int command, std::chrono::milliseconds interval, int tries) {
    // Any earlier poll is replaced. The timer repeats, and the first send comes one interval after
    // this call.
    stopPoll();
    m_pollCommand = command;
    m_pollTries = tries;
    m_pollTimer = startTimer(interval);
}

void CommandManager::stopPoll() {
    if (m_pollTimer != 0) {
        killTimer(m_pollTimer);
        m_pollTimer = 0;
    }
}

void CommandManager::stopTimers() {
    m_timer1.stop();
    m_timer2.stop();
    stopPoll();
}

void CommandManager::armTimer1(int command, std::chrono::milliseconds timeout) {
    m_timer1Command = command;
    m_timer1.start(timeout);
}

int CommandManager::nextSelectedArea(int after) const {
    const auto& areas = m_file.data().areas();
    // Indexes count from 1, and 0 means none is left. With boot unselected and main and soundpad
    // selected, the results are: after 0 gives 2, after 2 gives 3, and after 3 gives 0.
    for (int index = after + 1; index <= static_cast<int>(areas.size()); ++index) {
        if (areas[static_cast<std::size_t>(index - 1)]->selected) {
            return index;
        }
    }
    return 0;
}

const UFData::Area* CommandManager::currentArea() const {
    return m_file.data().area(m_area);
}

const UFData::Sector* CommandManager::currentSector() const {
    const UFData::Area* area = currentArea();
    if (!area || m_sector < 0 || m_sector >= static_cast<int>(area->sectors.size())) {
        return nullptr;
    }
    return &area->sectors[static_cast<std::size_t>(m_sector)];
}

bool CommandManager::isSoundPadArea() const {
    const UFData::Area* area = currentArea();
    // The name must match exactly, in lower case, as UpdateFile names the areas.
    return area && area->name == "soundpad";
}
