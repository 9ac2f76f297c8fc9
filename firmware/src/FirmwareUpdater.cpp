/*
 * Drives a firmware update of a device over a session as a state machine shared by caller threads,
 * session callbacks and one worker thread. Callers and onMessageReceived check the state and raise
 * request bits. The worker, woken by bits, a tick or the deadline, turns each bit into the next
 * request through postFrom, which sets state and deadline before posting. Per section it sends
 * metadata, then per sector a target, the data blocks, a status wait and erase-and-program, then a
 * checksum; a reboot ends. m_sessionMutex is always taken before m_observerMutex, and observers
 * are called with m_observerMutex held, so they must not call back into methods that take it.
 */
#include "FIRMWAREUPDATE/FirmwareUpdater.h"

#include "FIRMWAREUPDATE/FirmwareUpdaterAPI.h"
#include "FIRMWAREUPDATE/FirmwareVersion.h"
#include "KZ16/KZ16Messages.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <optional>
#include <set>

namespace FIRMWAREUPDATE {

namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;
using Tavo::Communication::AbstractMessage;
using Tavo::Communication::ISession;
using API = FirmwareUpdaterAPI;

// The states, by their names without prefix.
namespace State {
// The numeric order of these values matters, because bound and inTransfer compare states by value.
constexpr int Uninitialized = API::UpdaterStatus_Uninitialized;
constexpr int Initialized = API::UpdaterStatus_Initialized;
constexpr int Finalized = API::UpdaterStatus_Finalized;
constexpr int WaitForVersion = API::UpdaterStatus_WaitForVersion;
constexpr int Connected = API::UpdaterStatus_Connected;
constexpr int WaitForModelInfo = API::UpdaterStatus_WaitForModelInfo;
constexpr int WaitForAction = API::UpdaterStatus_WaitForAction;
constexpr int WaitForUpdateModeTransition = API::UpdaterStatus_WaitForUpdateModeTransition;
constexpr int WaitForMetaDataResponse = API::UpdaterStatus_WaitForMetaDataResponse;
constexpr int WaitForUpdateAreaResponse = API::UpdaterStatus_WaitForUpdateAreaResponse;
constexpr int WaitForUpdateDataResponse = API::UpdaterStatus_WaitForUpdateDataResponse;
constexpr int WaitForTargetAreaStatusResponse = API::UpdaterStatus_WaitForTargetAreaStatusResponse;
constexpr int WaitForUpdatingSector = API::UpdaterStatus_WaitForUpdatingSector;
constexpr int WaitForVerifyChecksum = API::UpdaterStatus_WaitForVerifyChecksum;
constexpr int WaitForReboot = API::UpdaterStatus_WaitForReboot;
constexpr int TimeoutError = API::UpdaterStatus_TimeoutError;
constexpr int OtherErrors = API::UpdaterStatus_OtherErrors;

} // namespace State

constexpr milliseconds NoTimeout{0};

// When a wait of timeout that starts now runs out; none for NoTimeout.
std::optional<steady_clock::time_point> deadlineAfter(milliseconds timeout) {
    if (timeout == NoTimeout) {
        return std::nullopt;
    }
    return steady_clock::now() + timeout;
}

std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The states in which a session is held and the device's replies count.
bool bound(int state) {
    return state >= State::WaitForVersion;
}

// The transfer's states, from the update-mode request to the reboot.
bool inTransfer(int state) {
    return state >= State::WaitForUpdateModeTransition && state <= State::WaitForReboot;
}

// The reply's status when message is of class M.
template <typename M>
std::optional<std::uint8_t> statusOf(const AbstractMessage& message) {
    // A message of another class gives no status, and judge then ignores it.
    const auto* reply = dynamic_cast<const M*>(&message);
    return reply ? std::optional<std::uint8_t>(reply->status) : std::nullopt;
}

} // namespace

FirmwareUpdater::FirmwareUpdater(const FirmwareUpdaterTimeouts& timeouts)
    : m_timeouts(timeouts) {}

FirmwareUpdater::~FirmwareUpdater() {
    // finalize stops the worker and detaches the session if the owner did not.
    if (state() != State::Finalized) {
        finalize();
    }
}

Tavo::Status FirmwareUpdater::initialize(std::vector<std::uint8_t> image, bool resume) {
    // The image is moved into the parser only when launch calls the loader, which happens before
    // launch returns.
    return launch(resume, [&image](UpdateImage& target) { return target.parse(std::move(image)); });
}

Tavo::Status FirmwareUpdater::launch(bool resume, Loader loader) {
    if (m_worker || state() != State::Uninitialized) {
        return Tavo::StatusCode::Failure;
    }
    // The worker starts before parsing and even when parsing fails; the state then stays
    // Uninitialized and later launches are refused, while finalize still joins the worker.
    m_worker = std::make_unique<std::thread>(&FirmwareUpdater::run, this);
    const bool loaded = loader && loader(m_image);
    FirmwareUpdaterAPI::instance()->setFirmwareUpdater(this);
    if (!loaded) {
        return Tavo::StatusCode::Failure;
    }
    std::lock_guard lock(m_observerMutex);
    m_state = State::Initialized;
    m_resume = resume;
    return Tavo::StatusCode::Ok;
}

Tavo::Status FirmwareUpdater::finalize() {
    // Stop is raised under the worker mutex, so the bit cannot land between the worker's predicate
    // check and its wait.
    if (m_worker) {
        {
            std::lock_guard lock(m_workerMutex);
            raise(Stop);
        }
        m_worker->join();
        m_worker.reset();
        FirmwareUpdaterAPI::instance()->detachFirmwareUpdater(this);
    }
    {
        std::lock_guard lock(m_sessionMutex);
        if (m_session) {
            m_session->removeObserver(this);
            m_session = nullptr;
        }
    }
    std::lock_guard lock(m_observerMutex);
    // Finalized accepts no new start: launch requires Uninitialized, and setSession requires
    // Initialized or WaitForReboot.
    setStateLocked(State::Finalized);
    return Tavo::StatusCode::Ok;
}

Tavo::Status FirmwareUpdater::setSession(ISession* session) {
    std::lock_guard sessionLock(m_sessionMutex);
    // A null session detaches; this fails when the state was below WaitForVersion, since there was
    // nothing to undo.
    if (!session) {
        return dropSessionLocked() ? Tavo::StatusCode::Ok : Tavo::StatusCode::Failure;
    }
    {
        std::lock_guard lock(m_observerMutex);
        // Attaching is allowed only after initialization or while waiting for the device to come
        // back from a reboot.
        if (m_state != State::Initialized && m_state != State::WaitForReboot) {
            return Tavo::StatusCode::Failure;
        }
        // The version wait starts only when no session is held; if one is held, it is dropped
        // below and the call fails, so the owner must attach again.
        if (!m_session) {
            m_deviceVersions.clear();
            setStateLocked(State::WaitForVersion);
        }
    }
    if (m_session) {
        // The owner replaces a session it never detached: neither is kept.
        dropSessionLocked();
        return Tavo::StatusCode::Failure;
    }
    m_session = session;
    m_session->addObserver(this);
    return Tavo::StatusCode::Ok;
}

bool FirmwareUpdater::dropSessionLocked() {
    if (m_session) {
        m_session->removeObserver(this);
        m_session = nullptr;
    }
    std::lock_guard lock(m_observerMutex);
    if (!bound(m_state)) {
        return false;
    }
    m_deviceVersions.clear();
    setStateLocked(State::Initialized);
    // The worker's handleDisconnected checks whether a session was attached again before acting on
    // this bit.
    raise(Disconnected);
    return true;
}

Tavo::Status FirmwareUpdater::setDeviceVersions(const VersionMap* versions) {
    std::lock_guard lock(m_observerMutex);
    if (m_state != State::WaitForVersion) {
        return Tavo::StatusCode::Failure;
    }
    // A null map skips the comparison and leaves the pending sections and byte counts as they
    // were.
    if (versions) {
        m_deviceVersions.clear();
        m_pending.clear();
        m_totalBytes = 0;
        m_doneBytes = 0;
        for (const auto& [name, version] : *versions) {
            // Names and versions are upper-cased, so the lookup below ignores case.
            m_deviceVersions.emplace(upper(name), upper(version));
        }
        std::map<std::string, std::string> imageVersions;
        m_image.getSectionVersions(imageVersions);
        std::set<std::string> differing; // areas the device reports at another version
        // Areas the device does not report are never updated: image areas MAIN 1.2 and DSP 1.0
        // against a device reporting only MAIN 1.1 select MAIN's sections alone.
        for (const auto& [name, version] : imageVersions) {
            const std::string area = upper(name);
            const auto reported = m_deviceVersions.find(area);
            if (reported != m_deviceVersions.end() &&
                !FirmwareVersion::isSame(version, reported->second)) {
                differing.insert(area);
            }
        }
        for (const std::string& area : differing) {
            m_image.findSections(area, m_pending);
        }
        for (const UpdateSection* section : m_pending) {
            // m_totalBytes is the denominator of the progress ratio in notifyProgressLocked.
            m_totalBytes += section->dataSize();
        }
    }
    setStateLocked(State::Connected);
    raise(Connected);
    return Tavo::StatusCode::Ok;
}

void FirmwareUpdater::getVersions(VersionMap& device, VersionMap& target) const {
    std::lock_guard lock(m_observerMutex);
    device = m_deviceVersions;
    target.clear();
    // Only areas the device reported appear as targets, each with the image section's version.
    for (const UpdateSection* section : m_pending) {
        const std::string area = upper(section->getName());
        if (m_deviceVersions.contains(area)) {
            target.emplace(area, section->getVersion());
        }
    }
}

bool FirmwareUpdater::hasPendingSections() const {
    std::lock_guard lock(m_observerMutex);
    return !m_pending.empty();
}

Tavo::Status FirmwareUpdater::requestUpdate() {
    std::lock_guard sessionLock(m_sessionMutex);
    std::lock_guard lock(m_observerMutex);
    // After a time-out or other error, a retry is allowed while a session is held.
    const bool retry =
        (m_state == State::TimeoutError || m_state == State::OtherErrors) && m_session;
    if (m_state != State::WaitForAction && !retry) {
        return Tavo::StatusCode::Failure;
    }
    raise(StartUpdate);
    return Tavo::StatusCode::Ok;
}

void FirmwareUpdater::addObserver(IFirmwareUpdaterObserver* observer) {
    std::lock_guard lock(m_observerMutex);
    // Null and duplicate observers are ignored; a new observer gets the current state at once,
    // with the lock held.
    if (!observer ||
        std::find(m_observers.begin(), m_observers.end(), observer) != m_observers.end()) {
        return;
    }
    m_observers.push_back(observer);
    observer->onStateChanged(m_state);
}

void FirmwareUpdater::removeObserver(IFirmwareUpdaterObserver* observer) {
    std::lock_guard lock(m_observerMutex);
    std::erase(m_observers, observer);
}

int FirmwareUpdater::state() const {
    std::lock_guard lock(m_observerMutex);
    return m_state;
}

void FirmwareUpdater::onMessageReceived(const AbstractMessage& message) {
    // A reply is taken in the state that waits for it with status 0; any other reply of the
    // update's kinds is an error.
    const auto judge = [this](std::optional<std::uint8_t> status, bool expected,
                              std::uint32_t bit) {
        // A message of another class carries no status and changes nothing.
        if (!status) {
            return;
        }
        if (*status == 0 && expected) {
            raise(bit);
            return;
        }
        // A failing or unexpected reply is an error only while a session is bound; before that it
        // is ignored.
        std::lock_guard lock(m_observerMutex);
        if (bound(m_state)) {
            setStateLocked(State::OtherErrors);
        }
    };
    const auto inState = [this](int expected) {
        std::lock_guard lock(m_observerMutex);
        return m_state == expected;
    };
    switch (message.kind()) {
    case KZ16::KZ16ModelNameResponseMessage::Kind: {
        const auto status = statusOf<KZ16::KZ16ModelNameResponseMessage>(message);
        if (!status) {
            return;
        }
        std::lock_guard lock(m_observerMutex);
        // Outside WaitForModelInfo, even a good model-name reply sets OtherErrors while a session
        // is bound.
        if (*status == 0 && m_state == State::WaitForModelInfo) {
            setStateLocked(State::WaitForAction);
        } else if (bound(m_state)) {
            setStateLocked(State::OtherErrors);
        }
        return;
    }
    case KZ16::KZ16MetadataResponseMessage::Kind:
        judge(statusOf<KZ16::KZ16MetadataResponseMessage>(message),
              inState(State::WaitForMetaDataResponse), MetadataAccepted);
        return;
    case KZ16::KZ16SetTargetSectorResponseMessage::Kind:
        judge(statusOf<KZ16::KZ16SetTargetSectorResponseMessage>(message),
              inState(State::WaitForUpdateAreaResponse), TargetSectorSet);
        return;
    case KZ16::KZ16UpdateDataResponseMessage::Kind:
        judge(statusOf<KZ16::KZ16UpdateDataResponseMessage>(message),
              inState(State::WaitForUpdateDataResponse), UpdateDataAccepted);
        return;
    case KZ16::KZ16GetTargetSectorResponseMessage::Kind: {
        // The device reports a sector by itself after its last block, so the report may come
        // before the worker has taken that block's reply. At other times a good report is
        // ignored.
        const auto status = statusOf<KZ16::KZ16GetTargetSectorResponseMessage>(message);
        bool expected = false;
        {
            std::lock_guard lock(m_observerMutex);
            expected = m_state == State::WaitForTargetAreaStatusResponse ||
                       (m_state == State::WaitForUpdateDataResponse && m_lastBlockPosted);
        }
        // A failing report still reaches judge when unexpected, and so sets OtherErrors while a
        // session is bound.
        if (status == 0 && !expected) {
            return;
        }
        judge(status, expected, TargetSectorReady);
        return;
    }
    case KZ16::KZ16EraseAndProgramSectorResponseMessage::Kind:
        judge(statusOf<KZ16::KZ16EraseAndProgramSectorResponseMessage>(message),
              inState(State::WaitForUpdatingSector), SectorProgrammed);
        return;
    case KZ16::KZ16VerifyChecksumResponseMessage::Kind:
        judge(statusOf<KZ16::KZ16VerifyChecksumResponseMessage>(message),
              inState(State::WaitForVerifyChecksum), ChecksumVerified);
        return;
    case KZ16::KZ16UpdateModeResponseMessage::Kind: {
        // Ready for the transfer: back in State::WaitForAction after the restart into update mode,
        // or at once in answer to the update-mode request when the device was in update mode
        // already (a retry), which leaves State::WaitForReboot without a reboot time-out.
        bool expected = false;
        {
            std::lock_guard lock(m_observerMutex);
            expected =
                m_state == State::WaitForAction || (m_state == State::WaitForReboot && !m_deadline);
        }
        judge(statusOf<KZ16::KZ16UpdateModeResponseMessage>(message), expected, UpdateModeEntered);
        return;
    }
    default:
        return;
    }
}

void FirmwareUpdater::raise(std::uint32_t bits) {
    // Bits accumulate until the worker takes them all at once, so a bit raised twice before the
    // worker runs is handled once.
    m_requests.fetch_or(bits);
    m_wake.notify_all();
}

void FirmwareUpdater::run() {
    std::unique_lock lock(m_workerMutex);
    for (;;) {
        const std::uint32_t requests = waitForRequests(lock);
        // Stop ends the worker even when other bits came with it.
        if (requests & Stop) {
            return;
        }
        // Handlers run in transfer order, and each checks the state itself, so a bit whose state
        // has already passed does nothing.
        if (requests & Disconnected) {
            handleDisconnected();
        }
        if (requests & Connected) {
            handleConnected();
        }
        if (requests & StartUpdate) {
            handleStartUpdate();
        }
        if (requests & UpdateModeEntered) {
            handleUpdateModeEntered();
        }
        if (requests & MetadataAccepted) {
            handleMetadataAccepted();
        }
        if (requests & TargetSectorSet) {
            handleTargetSectorSet();
        }
        if (requests & UpdateDataAccepted) {
            handleUpdateDataAccepted();
        }
        if (requests & TargetSectorReady) {
            handleTargetSectorReady();
        }
        if (requests & SectorProgrammed) {
            handleSectorProgrammed();
        }
        if (requests & ChecksumVerified) {
            finishSection();
        }
        // Runs every round, so a deadline is noticed within one tick even when no bits arrive.
        expireWait();
    }
}

std::uint32_t FirmwareUpdater::waitForRequests(std::unique_lock<std::mutex>& workerLock) {
    // The wait lasts at most one tick, or until the deadline if that comes sooner, with
    // m_workerMutex released meanwhile.
    steady_clock::time_point wakeAt = steady_clock::now() + m_timeouts.tickInterval;
    {
        std::lock_guard lock(m_observerMutex);
        if (m_deadline) {
            wakeAt = std::min(wakeAt, *m_deadline);
        }
    }
    m_wake.wait_until(workerLock, wakeAt, [this] { return m_requests.load() != 0; });
    // exchange takes and clears all bits in one step, so bits raised after it wait for the next
    // round.
    return m_requests.exchange(0);
}

void FirmwareUpdater::expireWait() {
    std::lock_guard lock(m_observerMutex);
    if (!m_deadline || steady_clock::now() < *m_deadline) {
        return;
    }
    m_deadline.reset();
    if (m_state == State::WaitForModelInfo) {
        setStateLocked(State::WaitForAction); // a device that does not tell its model is no error
    } else if (m_state == State::Connected || inTransfer(m_state)) {
        setStateLocked(State::TimeoutError);
    }
}

void FirmwareUpdater::handleDisconnected() {
    std::lock_guard sessionLock(m_sessionMutex);
    if (m_session) {
        return; // attached again since: the bit is stale
    }
    std::lock_guard lock(m_observerMutex);
    if (m_state >= State::Connected) {
        m_deviceVersions.clear();
        setStateLocked(State::Initialized);
    }
}

void FirmwareUpdater::handleConnected() {
    milliseconds timeout;
    {
        std::lock_guard lock(m_observerMutex);
        // A resumed update waits its own time-out for the model name; m_resume is cleared once the
        // request is posted, so only the first connection counts as a resume.
        timeout = m_resume ? m_timeouts.modelInfoResumeTimeout : m_timeouts.modelInfoTimeout;
    }
    if (postFrom(State::Connected, State::WaitForModelInfo, timeout,
                 std::make_unique<KZ16::KZ16ModelNameRequestMessage>(), OnFailedPost::Error)) {
        std::lock_guard lock(m_observerMutex);
        m_resume = false;
    }
}

void FirmwareUpdater::handleStartUpdate() {
    const int from = state();
    if (from != State::WaitForAction && from != State::TimeoutError && from != State::OtherErrors) {
        return;
    }
    // WaitForReboot without a deadline marks the update-mode request; handleUpdateModeEntered and
    // the update-mode reply tell it from the timed reboot wait by the missing deadline.
    postFrom(from, State::WaitForReboot, NoTimeout,
             std::make_unique<KZ16::KZ16UpdateModeRequestMessage>(), OnFailedPost::Error);
}

void FirmwareUpdater::handleUpdateModeEntered() {
    int from = 0;
    const UpdateSection* section = nullptr;
    {
        std::lock_guard lock(m_observerMutex);
        from = m_state;
        // Entered from WaitForAction after a restart into update mode, or from the untimed
        // WaitForReboot when the device was already in update mode.
        if (from != State::WaitForAction && (from != State::WaitForReboot || m_deadline)) {
            return;
        }
        section = m_pending.empty() ? nullptr : m_pending.front();
    }
    if (section) {
        // With OnFailedPost::Stay, a failed post, including the null request that an empty header
        // gives, returns to the previous state and deadline.
        postFrom(from, State::WaitForMetaDataResponse, m_timeouts.metadataTimeout,
                 metadataRequest(*section), OnFailedPost::Stay);
    } else if (from == State::WaitForReboot) {
        // Everything was sent before; only the restart into the new firmware is missing.
        postFrom(from, State::WaitForReboot, m_timeouts.rebootTimeout,
                 std::make_unique<KZ16::KZ16RebootRequestMessage>(), OnFailedPost::Error);
    }
}

void FirmwareUpdater::handleMetadataAccepted() {
    // A missing section or sector gives a null request, which postFrom turns into OtherErrors.
    const UpdateSection* section = firstPending();
    postFrom(State::WaitForMetaDataResponse, State::WaitForUpdateAreaResponse,
             m_timeouts.targetSectorTimeout,
             section ? setTargetSectorRequest(*section, 0) : nullptr, OnFailedPost::Error);
}

void FirmwareUpdater::handleTargetSectorSet() {
    const UpdateSection* section = firstPending();
    // Block numbering restarts for the sector that the previous request set as the target.
    m_blockIndex = 0;
    postFrom(State::WaitForUpdateAreaResponse, State::WaitForUpdateDataResponse,
             m_timeouts.updateDataTimeout, section ? updateDataRequest(*section) : nullptr,
             OnFailedPost::Stay);
}

void FirmwareUpdater::handleUpdateDataAccepted() {
    if (state() != State::WaitForUpdateDataResponse) {
        return;
    }
    const UpdateSection* section = firstPending();
    // m_blockCount comes from updateDataRequest at this sector's first block: a 1000-byte sector
    // with 256-byte blocks sends blocks 0 to 3 and then falls through below.
    ++m_blockIndex;
    if (m_blockIndex < m_blockCount) {
        postFrom(State::WaitForUpdateDataResponse, State::WaitForUpdateDataResponse,
                 m_timeouts.updateDataTimeout, section ? updateDataRequest(*section) : nullptr,
                 OnFailedPost::Stay);
        return;
    }
    std::lock_guard lock(m_observerMutex);
    if (m_state != State::WaitForUpdateDataResponse) {
        return;
    }
    // The sector index is advanced here, after the sector's last block, so progress counts this
    // sector as sent and handleTargetSectorReady programs sector m_sectorIndex - 1.
    m_blockIndex = 0;
    ++m_sectorIndex;
    setStateLocked(State::WaitForTargetAreaStatusResponse);
    // The deadline is armed after setStateLocked, because that call always clears it.
    m_deadline = deadlineAfter(m_timeouts.targetStatusTimeout);
    notifyProgressLocked();
}

void FirmwareUpdater::handleTargetSectorReady() {
    if (state() != State::WaitForTargetAreaStatusResponse) {
        return;
    }
    const UpdateSection* section = firstPending();
    // The sector just filled is at m_sectorIndex - 1, since handleUpdateDataAccepted has already
    // advanced the index.
    const auto sector = section && m_sectorIndex > 0 ? section->sector(m_sectorIndex - 1)
                                                     : std::optional<SectorInfo>();
    std::unique_ptr<KZ16::KZ16EraseAndProgramSectorRequestMessage> program;
    if (sector) {
        program = std::make_unique<KZ16::KZ16EraseAndProgramSectorRequestMessage>();
        program->sector = static_cast<std::uint16_t>(sector->sectorId);
    }
    postFrom(State::WaitForTargetAreaStatusResponse, State::WaitForUpdatingSector,
             m_timeouts.programSectorTimeout, std::move(program), OnFailedPost::Stay);
}

void FirmwareUpdater::handleSectorProgrammed() {
    if (state() != State::WaitForUpdatingSector) {
        return;
    }
    const UpdateSection* section = firstPending();
    // If more sectors remain, the next target is set; its index was advanced after the previous
    // sector's last block.
    if (section && m_sectorIndex < m_sectorCount) {
        postFrom(State::WaitForUpdatingSector, State::WaitForUpdateAreaResponse,
                 m_timeouts.targetSectorTimeout, setTargetSectorRequest(*section, m_sectorIndex),
                 OnFailedPost::Stay);
        return;
    }
    std::unique_ptr<KZ16::KZ16NotifyChecksumRequestMessage> checksum;
    if (section) {
        checksum = std::make_unique<KZ16::KZ16NotifyChecksumRequestMessage>();
        checksum->first = 0;
        checksum->checksum = section->checksum();
    }
    postFrom(State::WaitForUpdatingSector, State::WaitForVerifyChecksum,
             m_timeouts.verifyChecksumTimeout, std::move(checksum), OnFailedPost::Stay);
}

void FirmwareUpdater::finishSection() {
    const UpdateSection* next = nullptr;
    {
        std::lock_guard lock(m_observerMutex);
        if (m_state != State::WaitForVerifyChecksum) {
            return;
        }
        // With nothing pending, a checksum reply belongs to no section and is treated as an error.
        if (m_pending.empty()) {
            setStateLocked(State::OtherErrors);
            return;
        }
        // The whole section joins the done bytes; m_sectorIndex is reset before notifying, so the
        // partial term adds nothing and the ratio is m_doneBytes / m_totalBytes.
        m_doneBytes += m_pending.front()->dataSize();
        m_sectorIndex = 0;
        notifyProgressLocked();
        m_pending.erase(m_pending.begin());
        next = m_pending.empty() ? nullptr : m_pending.front();
    }
    if (next) {
        postFrom(State::WaitForVerifyChecksum, State::WaitForMetaDataResponse,
                 m_timeouts.metadataTimeout, metadataRequest(*next), OnFailedPost::Stay);
    } else {
        // After the last section, the reboot request waits with a deadline, so a later update-mode
        // reply is not taken for the untimed case.
        postFrom(State::WaitForVerifyChecksum, State::WaitForReboot, m_timeouts.rebootTimeout,
                 std::make_unique<KZ16::KZ16RebootRequestMessage>(), OnFailedPost::Stay);
    }
}

bool FirmwareUpdater::postFrom(int from, int to, milliseconds timeout,
                               std::unique_ptr<AbstractMessage> message, OnFailedPost onFailure) {
    // The session lock is held across the post so that the session cannot be detached meanwhile;
    // state and deadline are set first, so a reply that arrives during the post finds the state
    // that awaits it.
    std::lock_guard sessionLock(m_sessionMutex);
    std::optional<steady_clock::time_point> previous;
    {
        std::lock_guard lock(m_observerMutex);
        if (m_state != from) {
            return false;
        }
        previous = m_deadline;
        setStateLocked(to);
        m_deadline = deadlineAfter(timeout);
    }
    if (message && m_session && Tavo::succeeded(m_session->postMessage(std::move(message)))) {
        return true;
    }
    std::lock_guard lock(m_observerMutex);
    // The failure is applied only if nothing, such as a reply or a disconnect, has moved the state
    // since.
    if (m_state == to) {
        if (onFailure == OnFailedPost::Error) {
            setStateLocked(State::OtherErrors);
        } else {
            // Stay restores the earlier deadline as well, because setStateLocked cleared it.
            setStateLocked(from);
            m_deadline = previous;
        }
    }
    return false;
}

void FirmwareUpdater::setStateLocked(int state) {
    // Observers hear only real changes, but the deadline is cleared on every call, even for the
    // same state, so callers arm a new one afterwards.
    if (state != m_state) {
        m_state = state;
        for (IFirmwareUpdaterObserver* observer : m_observers) {
            observer->onStateChanged(state);
        }
    }
    m_deadline.reset();
}

void FirmwareUpdater::notifyProgressLocked() {
    double ratio = 0.0;
    if (inTransfer(m_state) && m_totalBytes != 0) {
        // Done sections plus sent sectors of the current one: 4096 bytes done, 2 sectors of 1024
        // and a total of 8192 give 6144 / 8192 = 0.75; outside the transfer, or with a zero total,
        // 0 is reported.
        const double sent = double(m_doneBytes) + double(m_sectorIndex) * double(m_sectorSize);
        ratio = std::min(sent / double(m_totalBytes), 1.0);
    }
    for (IFirmwareUpdaterObserver* observer : m_observers) {
        observer->onProgressChanged(ratio);
    }
}

const UpdateSection* FirmwareUpdater::firstPending() const {
    std::lock_guard lock(m_observerMutex);
    return m_pending.empty() ? nullptr : m_pending.front();
}

std::unique_ptr<AbstractMessage> FirmwareUpdater::metadataRequest(const UpdateSection& section) {
    if (section.header().empty()) {
        return nullptr;
    }
    auto request = std::make_unique<KZ16::KZ16MetadataRequestMessage>();
    request->bytes.assign(section.header().begin(), section.header().end());
    return request;
}

std::unique_ptr<AbstractMessage>
FirmwareUpdater::setTargetSectorRequest(const UpdateSection& section, std::uint16_t sectorIndex) {
    const std::optional<SectorInfo> sector = section.sector(sectorIndex);
    // Only the low 16 bits of the size are used, so a size such as 65536, whose low bits are zero,
    // gives no request.
    if (!sector || (sector->sectorSize & 0xFFFF) == 0) {
        return nullptr;
    }
    // Index 0 starts a section; the sector count is taken here, capped at 65535.
    if (sectorIndex == 0) {
        m_sectorIndex = 0;
        m_sectorCount = static_cast<std::uint16_t>(std::min<std::uint32_t>(
            section.sectorCount(), std::numeric_limits<std::uint16_t>::max()));
    }
    m_blockIndex = 0;
    m_sectorSize = sector->sectorSize & 0xFFFF;
    auto request = std::make_unique<KZ16::KZ16SetTargetSectorRequestMessage>();
    request->sector = static_cast<std::uint16_t>(sector->sectorId);
    request->size = m_sectorSize;
    request->checksum = sector->checksum;
    return request;
}

std::unique_ptr<AbstractMessage> FirmwareUpdater::updateDataRequest(const UpdateSection& section) {
    const std::uint64_t blockSize = section.blockSize();
    const std::optional<SectorInfo> sector = section.sector(m_sectorIndex);
    if (blockSize == 0 || !sector) {
        return nullptr;
    }
    const std::uint64_t sectorSize = sector->sectorSize & 0xFFFF;
    if (m_blockIndex == 0) {
        m_blockCount = static_cast<std::uint16_t>((sectorSize + blockSize - 1) / blockSize);
    }
    {
        std::lock_guard lock(m_observerMutex);
        // onMessageReceived reads this flag to accept the device's early target-sector report
        // after the last block.
        m_lastBlockPosted = m_blockIndex + 1 >= m_blockCount;
    }
    // Each product rounded down to a multiple of 4.
    const std::uint64_t sectorStart = (std::uint64_t{m_sectorIndex} * sectorSize) & ~3ull;
    const std::uint64_t start = sectorStart + ((std::uint64_t{m_blockIndex} * blockSize) & ~3ull);
    // The block ends at the block size, the sector end or the data end, whichever comes first:
    // sector 1 of 1000 bytes, block 3 of 256 gives start 1000 + 768 = 1768 and end min(2024, 2000,
    // data size), at most 2000.
    const std::uint64_t end =
        std::min({start + blockSize, sectorStart + sectorSize, std::uint64_t{section.dataSize()}});
    // An empty range, such as a start beyond the data, gives no request.
    if (start >= end) {
        return nullptr;
    }
    auto request = std::make_unique<KZ16::KZ16UpdateDataRequestMessage>();
    request->block = m_blockIndex;
    const auto data = section.data();
    request->data.assign(data.begin() + static_cast<std::ptrdiff_t>(start),
                         data.begin() + static_cast<std::ptrdiff_t>(end));
    return request;
}

} // namespace FIRMWAREUPDATE
