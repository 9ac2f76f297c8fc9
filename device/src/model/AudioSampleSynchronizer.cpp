/*
 * Keeps locally stored sound-pad samples in step with a connected unit: pads whose unit hash
 * differs are downloaded, local edits are uploaded, and edit authority passes between program and
 * unit. Callers and the database and session observers only set event bits or queue unit-state
 * values. A worker thread started by start() takes them and runs each handler under m_padMutex,
 * releasing it around file access, waits and observer calls. m_padMutex guards the pad table,
 * session and database; m_transferMutex guards the current Transfer; m_eventMutex guards the event
 * bits and queued unit states. When nested, they are taken in that order.
 */
#include "KZ16/AudioSampleSynchronizer.h"

#include "KZ16/AudioSampleSynchronizerAPI.h"
#include "KZ16/KZ16ParameterDB.h"
#include "KZ16/KZ16WriteParamMessage.h"
#include "KZ16/ParameterIndex.h"
#include "QuickToolkit/BinaryArray.h"
#include "SoundPadIO/SoundData.h"
#include "SoundPadIO/SoundDataList.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace KZ16 {

namespace {

namespace Index = ParameterIndex;
using SoundPadIO::SoundData;
using SoundPadIO::SoundDataList;
using Tavo::ChangeSource;
using Tavo::ParameterAddress;
using Tavo::Communication::AbstractMessage;
using Tavo::Communication::ISession;

// The unit's sound-pad states, the low byte of SystemSoundpadState.
using enum AudioSampleSynchronizerAPI::DeviceStatus;

// Pad statuses: the unit's SoundpadStatus, and this program's marks of its own transfers.
constexpr int PadEmpty = 0;
constexpr int PadWithoutDatabase = 1;
constexpr int PadReady = 2;
constexpr int PadUnitBusy = 8;
constexpr int PadUploading = 5;
constexpr int PadDownloading = 6;

// SoundpadHash holds 31 bits of the byte sum.
constexpr std::uint32_t HashMask = 0x7FFFFFFF;

// The pad goes in the bits above the low byte and the unit state in the low byte, so pad 3 with
// state 2 gives 770. followUnitState keeps only the low byte of a report.
constexpr std::int32_t padRequest(int pad, int unitState) {
    return (pad << 8) | unitState;
}

} // namespace

AudioSampleSynchronizer::AudioSampleSynchronizer(SoundDataList* pads,
                                                 const AudioSampleSynchronizerTimings& timings)
    : m_timings(timings)
    , m_store(pads) {}

// The worker must be joined before the members it uses are destroyed.
AudioSampleSynchronizer::~AudioSampleSynchronizer() {
    stop();
}

// Acts only from NotStarted, so a second start is ignored. The pad table is reset and NoUnit is
// set under the lock before the worker exists, so the worker starts from a known state.
void AudioSampleSynchronizer::start() {
    {
        std::lock_guard lock(m_padMutex);
        if (m_state.load() != NotStarted) {
            return;
        }
        m_pads.fill(Pad{});
        setState(NoUnit);
    }
    AudioSampleSynchronizerAPI::instance()->bind(this);
    m_worker = std::thread([this] { run(); });
}

void AudioSampleSynchronizer::stop() {
    if (m_state.load() == NotStarted) {
        return;
    }
    // Stop is raised first so the worker, and any pause or unit-state wait inside it, ends before
    // anything is torn down.
    raise(Stop);
    if (m_worker.joinable()) {
        m_worker.join(); // the pads go with the worker
    }
    // Detaching after the join means no handler runs while the session and database observers are
    // removed.
    setParameterDB(nullptr);
    setSession(nullptr);
    std::uint32_t waiting = 0;
    {
        std::lock_guard lock(m_padMutex);
        {
            // The mutexes are nested in the fixed order: pad, then transfer, then event.
            std::lock_guard transferLock(m_transferMutex);
            m_transfer = Transfer{};
        }
        {
            std::lock_guard eventLock(m_eventMutex);
            // Requests raised but not yet handled are kept so that their callers still receive a
            // refusal.
            waiting = std::exchange(m_events, 0);
            m_unitStates.clear();
        }
        m_pads.fill(Pad{});
        m_recorded = false;
        m_unitAuthorityLost = false;
        setState(NotStarted); // later requests are refused
    }
    refuseWaiting(waiting); // taken after the worker had left
    AudioSampleSynchronizerAPI::instance()->unbind(this);
}

// Passing the same session again does nothing. Dropping the old session cancels any transfer and
// raises SessionLost, which the worker turns into NoUnit. A new session raises SessionAttached,
// plus Work when the state is still Ready.
void AudioSampleSynchronizer::setSession(ISession* session) {
    std::lock_guard lock(m_padMutex);
    if (session == m_session) {
        return;
    }
    if (m_session != nullptr) {
        if (m_state.load() > NoUnit) {
            cancelTransfer();
        }
        m_session->removeObserver(this); // waits for a dispatch that may be filling the buffer
        m_session = nullptr;
        raise(SessionLost); // also ends a wait for the unit
    }
    if (session != nullptr) {
        m_recorded = false;
        m_session = session;
        m_session->addObserver(this);
        // A loss noted before stays noted: the worker handles it first.
        raise(m_state.load() == Ready ? SessionAttached | Work : SessionAttached);
    }
}

// Swaps the observed database. With a new one, the unit state and pad records are read at once, so
// the worker need not wait for a dump.
void AudioSampleSynchronizer::setParameterDB(KZ16ParameterDB* db) {
    std::lock_guard lock(m_padMutex);
    if (db == m_db) {
        return;
    }
    if (m_db != nullptr) {
        m_db->removeObserver(this);
    }
    m_db = db;
    if (m_db == nullptr) {
        return;
    }
    // Read and observed under the database's lock, so no report falls between.
    std::lock_guard dbLock(*m_db);
    m_db->addObserver(this);
    // Only the low byte is the unit's state, as in followUnitState.
    m_unitState = readValue(Index::SystemSoundpadState, 0) & 0xFF;
    readUnitPads();
    raise(UnitPadsKnown); // a session attached before may have found no records
}

// In Ready, the answer comes later from the worker through notifyGetEditAuthority. In NoUnit,
// authority is granted at once, outside the lock. Any other state fails with no notification.
Tavo::Status AudioSampleSynchronizer::getEditAuthorityRequest() {
    {
        std::lock_guard lock(m_padMutex);
        const int state = m_state.load();
        if (state == Ready) {
            raise(EditRequested);
            return Tavo::StatusCode::Ok;
        }
        if (state != NoUnit) {
            return Tavo::StatusCode::Failure;
        }
    }
    notifyGetEditAuthority(true);
    return Tavo::StatusCode::Ok;
}

// Mirrors the request: Editing is released by the worker, and NoUnit answers true at once after
// asking for a reload. Other states fail with no notification.
Tavo::Status AudioSampleSynchronizer::releaseEditAuthorityRequest() {
    {
        std::lock_guard lock(m_padMutex);
        const int state = m_state.load();
        if (state == Editing) {
            raise(EditReleased);
            return Tavo::StatusCode::Ok;
        }
        if (state != NoUnit) {
            return Tavo::StatusCode::Failure;
        }
        raise(LocalPadsChanged); // reloads the pads
    }
    notifyReleaseEditAuthority(true);
    return Tavo::StatusCode::Ok;
}

// Reads the state without m_padMutex. The percent is nonzero only while a transfer moves; 3000 of
// 12000 bytes gives 25, capped at 100. Either pointer may be null.
void AudioSampleSynchronizer::progress(int* state, char* percent) const {
    const int now = m_state.load();
    std::uint64_t done = 0;
    if (now == Downloading || now == Uploading) {
        std::lock_guard lock(m_transferMutex);
        if (m_transfer.bytesTotal != 0) {
            done = std::min<std::uint64_t>(
                std::uint64_t{m_transfer.bytesDone} * 100 / m_transfer.bytesTotal, 100);
        }
    }
    if (state != nullptr) {
        *state = now;
    }
    if (percent != nullptr) {
        *percent = static_cast<char>(done);
    }
}

int AudioSampleSynchronizer::padStatus(int pad) const {
    std::lock_guard lock(m_padMutex);
    // Out-of-range pads read as 0 (PadEmpty), and pendingAction gives None for them.
    return pad >= 0 && pad < kPadCount ? m_pads[pad].status : 0;
}

int AudioSampleSynchronizer::pendingAction(int pad) const {
    std::lock_guard lock(m_padMutex);
    return pad >= 0 && pad < kPadCount ? m_pads[pad].pending : None;
}

AudioSampleSynchronizer::Snapshot AudioSampleSynchronizer::snapshot() const {
    // State, statuses and pending actions all come from one lock, so they agree with each other.
    Snapshot snapshot;
    std::lock_guard lock(m_padMutex);
    snapshot.state = m_state.load();
    for (int pad = 0; pad < kPadCount; ++pad) {
        snapshot.statuses[pad] = m_pads[pad].status;
        snapshot.pending[pad] = m_pads[pad].pending;
    }
    return snapshot;
}

// Takes only m_eventMutex, never m_padMutex, so it does not wait on a busy worker.
void AudioSampleSynchronizer::onParameterChanged(const ParameterAddress* address,
                                                 const VVariant& value,
                                                 const ChangeSource* source) {
    if (address == nullptr) {
        return;
    }
    // A Bulk source marks values that come from a dump, which means the unit's pad records are now
    // known.
    const bool dumped = source != nullptr && source->tag == ChangeSource::Bulk;
    switch (address->index) {
    case Index::SystemSoundpadState: {
        // Every value, in order: the unit may pass through a state faster than the worker
        // looks.
        {
            std::lock_guard lock(m_eventMutex);
            m_unitStates.push_back(value.toInt());
            m_events |= UnitStateChanged;
        }
        m_eventSignal.notify_all();
        break;
    }
    case Index::SoundpadStatus:
        raise(dumped ? PadStatusChanged | UnitPadsKnown : PadStatusChanged);
        break;
    case Index::SoundpadHash:
        if (dumped) {
            raise(UnitPadsKnown);
        }
        break;
    default:
        break;
    }
}

// Takes only m_transferMutex. Chunks for any pad other than downloadPad are ignored.
void AudioSampleSynchronizer::onMessageReceived(const AbstractMessage& message) {
    if (message.kind() != KZ16SampleDataMessage::Kind) {
        return;
    }
    const auto& chunk = static_cast<const KZ16SampleDataMessage&>(message);
    if (chunk.data.empty()) {
        return;
    }
    std::lock_guard lock(m_transferMutex);
    Transfer& transfer = m_transfer;
    if (transfer.downloadPad < 0 || chunk.pad != transfer.downloadPad || transfer.dropped) {
        return; // not asked for, or given up
    }
    // The first chunk must be number 0, with a total from 1 to kMaxSampleBytes. Each later chunk
    // must carry the next number and the same total. Chunks 0, 1, 3 are dropped at 3, because two
    // had arrived.
    const bool inOrder =
        transfer.started
            ? chunk.chunk == transfer.chunks && chunk.totalSize == transfer.bytesTotal &&
                  transfer.bytesDone < transfer.bytesTotal
            : chunk.chunk == 0 && chunk.totalSize != 0 && chunk.totalSize <= kMaxSampleBytes;
    if (!inOrder) {
        // A break drops the whole download: later chunks are ignored until the transfer is reset,
        // and followUnitState then finds it incomplete.
        transfer.dropped = true;
        transfer.bytesDone = 0;
        transfer.received = QByteArray();
        return;
    }
    if (!transfer.started) {
        transfer.started = true;
        transfer.bytesTotal = chunk.totalSize;
    }
    // Bytes past the total are the packing's padding.
    const std::size_t take =
        std::min<std::size_t>(chunk.data.size(), transfer.bytesTotal - transfer.bytesDone);
    // For example, a total of 1000 with 960 done and a 64-byte chunk takes 40 bytes.
    transfer.received.append(reinterpret_cast<const char*>(chunk.data.data()),
                             static_cast<qsizetype>(take));
    transfer.bytesDone += static_cast<std::uint32_t>(take);
    ++transfer.chunks;
}

// Bits accumulate until takeEvents empties them. The signal is sent after unlocking.
void AudioSampleSynchronizer::raise(std::uint32_t events) {
    if (events == 0) {
        return;
    }
    {
        std::lock_guard lock(m_eventMutex);
        m_events |= events;
    }
    m_eventSignal.notify_all();
}

// Waits at most eventWait when that is positive, otherwise until a bit is set, and may return 0 on
// timeout. All bits are taken at once, so one pass of run handles everything raised so far.
std::uint32_t AudioSampleSynchronizer::takeEvents() {
    std::unique_lock lock(m_eventMutex);
    const auto pending = [this] {
        return m_events != 0;
    };
    if (m_timings.eventWait.count() > 0) {
        m_eventSignal.wait_for(lock, m_timings.eventWait, pending);
    } else {
        m_eventSignal.wait(lock, pending);
    }
    return std::exchange(m_events, 0);
}

// Waits until the deadline unless Stop or SessionLost arrives, and returns false when interrupted.
// Those bits are only looked at, not taken, so the worker's next takeEvents still sees them.
bool AudioSampleSynchronizer::pause(Clock::time_point deadline) {
    std::unique_lock lock(m_eventMutex);
    const auto interrupted = [this] {
        return (m_events & (Stop | SessionLost)) != 0;
    };
    m_eventSignal.wait_until(lock, deadline, interrupted);
    return !interrupted();
}

// The pads are loaded before any event, so pad statuses are known without a unit.
void AudioSampleSynchronizer::run() {
    loadPads(true);
    for (;;) {
        const std::uint32_t events = takeEvents();
        // Stop ends the loop. Edit requests in the same batch are answered false, and the other
        // bits are dropped.
        if ((events & Stop) != 0) {
            refuseWaiting(events);
            break;
        }
        // Held for the whole batch. Handlers given it may unlock and relock it, so state must be
        // read again after those points.
        PadLock lock(m_padMutex);
        // SessionLost is handled before SessionAttached, so a replug within one batch ends in
        // Ready with a fresh setup.
        if ((events & SessionLost) != 0) {
            onSessionLost(lock);
        }
        // Raised without a unit: read as without one, before a unit attached since is seen.
        if ((events & LocalPadsChanged) != 0) {
            onLocalPadsChanged(lock);
        }
        if ((events & SessionAttached) != 0) {
            onSessionAttached(lock);
        }
        if ((events & UnitPadsKnown) != 0) {
            onUnitPadsKnown(lock);
        }
        if ((events & Work) != 0) {
            startNextTransfer(lock);
        }
        if ((events & UnitStateChanged) != 0) {
            followUnitStates(lock);
        }
        if ((events & PadStatusChanged) != 0) {
            readPadStatuses();
        }
        if ((events & DownloadFinished) != 0) {
            finishDownload(lock);
        }
        if ((events & UploadFinished) != 0) {
            finishUpload();
        }
        if ((events & EditRequested) != 0) {
            requestEditing(lock);
        }
        if ((events & EditReleased) != 0) {
            releaseEditing(lock);
        }
    }
    // Local sample data is released at exit; the next run loads it again.
    for (auto& pad : m_local) {
        pad.reset();
    }
}

void AudioSampleSynchronizer::loadPads(bool setStatuses) {
    for (int pad = 0; pad < kPadCount; ++pad) {
        loadPad(pad, setStatuses);
    }
}

// Creates the pad's SoundData on first use and reads the file without m_padMutex, taking that lock
// only to set the status. The one caller passing true, run, does so before taking that lock. A
// Missing or Read file gives PadReady and an unreadable one gives PadEmpty. Returns true only when
// the file was read.
bool AudioSampleSynchronizer::loadPad(int pad, bool setStatus) {
    if (!m_local[pad]) {
        m_local[pad] = std::make_unique<SoundData>();
    }
    SoundData& data = *m_local[pad];
    SoundDataList::PadFile found = SoundDataList::PadFile::Missing;
    if (m_store != nullptr) {
        found = m_store->read(pad, data); // locks the pad's file while it reads
    } else {
        data.clear();
    }
    if (setStatus) {
        std::lock_guard lock(m_padMutex);
        if (m_db == nullptr) { // the unit's statuses, once known, stand
            m_pads[pad].status = found == SoundDataList::PadFile::Unreadable ? PadEmpty : PadReady;
        }
    }
    return found == SoundDataList::PadFile::Read;
}

// Acts only when a unit was attached. Losing the unit while Editing is remembered, so edits made
// under its authority become owed uploads.
void AudioSampleSynchronizer::onSessionLost(PadLock&) {
    if (m_state.load() <= NoUnit) {
        return;
    }
    m_unitAuthorityLost = m_state.load() == Editing;
    cancelTransfer();
    // Statuses for transfers or a busy unit go back to PadReady, and pending actions stay.
    for (Pad& pad : m_pads) {
        if (pad.status == PadUploading || pad.status == PadDownloading ||
            pad.status == PadUnitBusy) {
            pad.status = PadReady;
        }
        pad.sent = false; // not known to have arrived: uploaded again
    }
    setState(NoUnit);
}

// Needs NoUnit and a session, so a SessionAttached left over after the session was dropped does
// nothing.
void AudioSampleSynchronizer::onSessionAttached(PadLock&) {
    if (m_state.load() != NoUnit || m_session == nullptr) {
        return;
    }
    setState(Ready);
    m_unitAuthorityLost = false; // its authority is the new unit's to give
    // A download is decided anew; an upload not made yet is still owed to the unit.
    for (Pad& pad : m_pads) {
        if (pad.pending == Download) {
            pad.pending = None;
        }
        pad.deferred = false;
    }
    // Work is raised when a download was marked or an owed upload remains.
    if (markDownloads() || anyPending()) {
        raise(Work);
    }
}

// Unit records never mark downloads while editing, so local edits are not overwritten.
void AudioSampleSynchronizer::onUnitPadsKnown(PadLock&) {
    const int state = m_state.load();
    if (state >= Ready && state != Editing && markDownloads()) {
        raise(Work);
    }
}

void AudioSampleSynchronizer::onLocalPadsChanged(PadLock& lock) {
    if (m_state.load() == NotStarted) {
        return;
    }
    // The snapshot taken before reloading lets owed uploads be found by comparing old and new
    // local data.
    const std::array<QByteArray, kPadCount> before = localSounds();
    // The pad files are read with m_padMutex released. The state is read again after relocking
    // because it may have changed.
    lock.unlock();
    loadPads(false);
    lock.lock();
    const int state = m_state.load();
    if (state == NoUnit) {
        // The edits of an authority the unit gave are owed to it; others are its to replace.
        if (std::exchange(m_unitAuthorityLost, false)) {
            markOwedUploads(before);
            dropOversizedUploads(lock);
        }
    } else if (state == Ready && markUploads()) {
        // Only in Ready are changes that differ from the unit uploaded. In Editing or during a
        // transfer, nothing is marked here.
        raise(Work);
    }
}

// Starts at most one transfer, and only in Ready with an idle unit and a session. Pads are tried
// in order, skipping deferred ones. A download needs the unit's pad to be PadReady; an upload
// needs a pad that is PadEmpty or PadReady.
void AudioSampleSynchronizer::startNextTransfer(PadLock& lock) {
    if (m_state.load() != Ready || m_unitState != DeviceStatus_Idle || m_session == nullptr) {
        return;
    }
    for (int pad = 0; pad < kPadCount; ++pad) {
        const Pad& entry = m_pads[pad];
        if (entry.deferred) {
            continue;
        }
        if (entry.pending == Download && entry.status == PadReady) {
            if (requestDownload(lock, pad)) {
                return;
            }
        } else if (entry.pending == Upload &&
                   (entry.status == PadEmpty || entry.status == PadReady)) {
            if (upload(lock, pad)) {
                return;
            }
        }
        // A failed request may have come with a state change or a lost session, in which case the
        // scan stops.
        if (m_state.load() != Ready || m_session == nullptr) {
            return;
        }
    }
}

// One value at a time is taken under the event lock and handled without it, because
// followUnitState may raise events, which takes that lock.
void AudioSampleSynchronizer::followUnitStates(PadLock&) {
    for (;;) {
        std::int32_t value = 0;
        {
            std::lock_guard lock(m_eventMutex);
            if (m_unitStates.empty()) {
                return;
            }
            value = m_unitStates.front();
            m_unitStates.pop_front();
        }
        followUnitState(value);
    }
}

// Handles one reported SystemSoundpadState value. A return to Idle confirms sent uploads, then
// acts on the state just left. Downloading checks the download. Saving marks downloads after a
// recording (m_recorded) and uploads otherwise. Uninitialize marks downloads.
void AudioSampleSynchronizer::followUnitState(std::int32_t value) {
    const int previous = m_unitState;
    const int now = value & 0xFF;
    m_unitState = now;
    if (now == DeviceStatus_Idle) {
        confirmUploads();
        bool work = false;
        if (previous == DeviceStatus_Downloading) {
            if (m_state.load() == Downloading) {
                // The download is complete only when every announced byte arrived without a break.
                // 12000 of 12000 finishes; 11000 of 12000, or a dropped transfer, cancels and
                // defers the pad.
                bool complete = false;
                {
                    std::lock_guard lock(m_transferMutex);
                    complete = m_transfer.started && !m_transfer.dropped &&
                               m_transfer.bytesTotal != 0 &&
                               m_transfer.bytesDone == m_transfer.bytesTotal;
                }
                if (complete) {
                    raise(DownloadFinished);
                } else {
                    // Short, dropped or empty: nothing is stored, the pad waits for news of the
                    // unit.
                    const int pad = currentPad();
                    cancelTransfer();
                    if (pad >= 0) {
                        m_pads[pad].pending = Download;
                        m_pads[pad].deferred = true;
                    }
                }
            }
        } else if (previous == DeviceStatus_Saving) {
            // For example, RecArming to Saving sets m_recorded, so the following Idle marks
            // downloads. A save without a recording pushes local data instead.
            work = m_recorded ? markDownloads() : markUploads();
            m_recorded = false;
        } else if (previous == DeviceStatus_Uninitialize) {
            work = markDownloads();
        } else {
            m_recorded = false;
        }
        // A transfer that waited for the unit to be idle goes now.
        if (work || anyPending()) {
            raise(Work);
        }
    } else if (previous == DeviceStatus_RecArming &&
               (now == DeviceStatus_UpdateingCache || now == DeviceStatus_Saving)) {
        // Leaving RecArming for a cache update or for saving means the unit recorded a sample.
        m_recorded = true;
    }
}

// The pad being transferred keeps its own mark. Without a database, every other pad reads
// PadWithoutDatabase.
void AudioSampleSynchronizer::readPadStatuses() {
    const int moving = currentPad();
    for (int pad = 0; pad < kPadCount; ++pad) {
        if (pad != moving) {
            m_pads[pad].status =
                m_db != nullptr ? readValue(Index::SoundpadStatus, static_cast<std::uint16_t>(pad))
                                : PadWithoutDatabase;
        }
    }
}

// In Ready the transfer has already ended, so only the next one is started.
void AudioSampleSynchronizer::finishDownload(PadLock& lock) {
    if (m_state.load() == Ready) {
        raise(Work);
        return;
    }
    const int pad = currentPad();
    if (m_state.load() != Downloading || pad < 0 || m_pads[pad].status != PadDownloading) {
        return;
    }
    QByteArray sample;
    {
        std::lock_guard transferLock(m_transferMutex);
        // The bytes are copied out so the transfer lock is not held while storing.
        sample = m_transfer.received;
    }
    SoundData& local = *m_local[pad];
    // Storing runs without m_padMutex. Afterwards the transfer is reset only if it is still the
    // same download, since setSession may have cancelled it meanwhile.
    lock.unlock();
    local.pcm()->setData(sample);
    const bool stored = m_store == nullptr || m_store->apply(pad, &local);
    if (!stored) {
        loadPad(pad, false); // what the file holds stays what the pad holds
    }
    lock.lock();
    if (m_state.load() == Downloading && currentPad() == pad) {
        {
            std::lock_guard transferLock(m_transferMutex);
            m_transfer = Transfer{};
        }
        m_pads[pad].status = PadReady;
        setState(Ready);
    }
    // A failed store leaves the pad pending Download but deferred, so it is retried after news of
    // the unit rather than at once.
    m_pads[pad].pending = stored ? None : Download;
    m_pads[pad].deferred = !stored;
    raise(Work);
}

void AudioSampleSynchronizer::becomeReady() {
    setState(Ready);
    if (anyPending()) {
        raise(Work);
    }
}

// The pad stays pending Upload here. confirmUploads clears it once the unit, back in Idle, reports
// a matching hash.
void AudioSampleSynchronizer::finishUpload() {
    if (m_state.load() != Uploading) {
        return;
    }
    const int pad = currentPad();
    {
        std::lock_guard transferLock(m_transferMutex);
        m_transfer = Transfer{};
    }
    if (pad >= 0) {
        m_pads[pad].status = PadReady;
    }
    readUnitHashes();
    becomeReady();
}

// Checks each pad marked sent by reading its hash again and comparing it with the local data. The
// sent mark is cleared either way.
void AudioSampleSynchronizer::confirmUploads() {
    for (int pad = 0; pad < kPadCount; ++pad) {
        Pad& entry = m_pads[pad];
        if (!std::exchange(entry.sent, false)) {
            continue;
        }
        entry.unitHash = readValue(Index::SoundpadHash, static_cast<std::uint16_t>(pad));
        if (entry.pending == Upload && !localDiffers(pad)) {
            entry.pending = None;
        } else if (entry.pending == Upload) {
            entry.deferred = true; // not taken: again once the unit is attached anew
        }
    }
}

// Without a unit, authority is simply granted. In Ready, the unit is asked to enter its Editing
// state and must still be Ready once it has. In any other state the request fails. The answer is
// sent with the lock released.
void AudioSampleSynchronizer::requestEditing(PadLock& lock) {
    const int state = m_state.load();
    bool granted = state == NoUnit;
    if (state == Ready) {
        granted = requestUnitState(lock, DeviceStatus_Editing,
                                   [this] { return m_state.load() > NoUnit; }) &&
                  m_state.load() == Ready;
        if (granted) {
            setState(Editing);
        }
    }
    lock.unlock();
    notifyGetEditAuthority(granted);
    lock.lock();
}

// Without a unit, the release succeeds and the pads are reloaded. From Editing, the edited files
// are read and marked as owed before the unit is asked back to Idle, so a loss during the wait
// keeps them owed. Success also needs every changed pad to fit kMaxSampleBytes; oversized pads are
// reported and dropped.
void AudioSampleSynchronizer::releaseEditing(PadLock& lock) {
    const int state = m_state.load();
    bool released = false;
    if (state == NoUnit) {
        released = true; // the unit went meanwhile: as without a unit
        raise(LocalPadsChanged);
    } else if (state == Editing) {
        const std::array<QByteArray, kPadCount> before = localSounds();
        lock.unlock();
        loadPads(false);
        lock.lock();
        readUnitHashes();
        // Owed from now on, should the unit go before it is idle again.
        markOwedUploads(before);
        // The unit holds no more than kMaxSampleBytes of a pad: that upload goes, the rest
        // are sent.
        const bool allFit = !dropOversizedUploads(lock);
        if (m_state.load() == Editing) {
            released = requestUnitState(lock, DeviceStatus_Idle,
                                        [this] { return m_state.load() > NoUnit; }) &&
                       m_state.load() == Editing;
            if (released) {
                markUploads(); // the pads as read above
                becomeReady();
            }
        }
        released = released && allFit;
    }
    lock.unlock();
    notifyReleaseEditAuthority(released);
    lock.lock();
}

// On success the pad is Downloading and no longer pending; completion is judged in followUnitState
// when the unit goes from Downloading back to Idle. On failure the transfer is cleared.
bool AudioSampleSynchronizer::requestDownload(PadLock& lock, int pad) {
    {
        std::lock_guard transferLock(m_transferMutex);
        m_transfer = Transfer{};
        m_transfer.downloadPad = pad; // its chunks may come before the unit's report
    }
    if (!requestUnitState(lock, padRequest(pad, DeviceStatus_Downloading),
                          [this] { return m_state.load() == Ready; }) ||
        m_state.load() != Ready) {
        std::lock_guard transferLock(m_transferMutex);
        m_transfer = Transfer{};
        return false;
    }
    {
        std::lock_guard transferLock(m_transferMutex);
        m_transfer.pad = pad;
    }
    setState(Downloading);
    m_pads[pad].status = PadDownloading;
    m_pads[pad].pending = None;
    return true;
}

// Checks the size, asks the unit for its Uploading state, then posts the sample in chunks of
// MaxChunkBytes numbered from 0 by a uint8_t counter. It pauses chunkGap between chunks with
// m_padMutex released.
bool AudioSampleSynchronizer::upload(PadLock& lock, int pad) {
    const QByteArray sample = m_local[pad]->pcm()->data();
    if (sample.isEmpty() || std::cmp_greater(sample.size(), kMaxSampleBytes)) {
        // Refused before anything is sent: the frame's chunk counter cannot carry it.
        m_pads[pad].pending = None;
        return false;
    }
    if (!requestUnitState(lock, padRequest(pad, DeviceStatus_Uploading),
                          [this] { return m_state.load() == Ready; }) ||
        m_state.load() != Ready) {
        return false;
    }
    setState(Uploading);
    m_pads[pad].status = PadUploading;
    {
        std::lock_guard transferLock(m_transferMutex);
        m_transfer = Transfer{};
        m_transfer.pad = pad;
        m_transfer.bytesTotal = static_cast<std::uint32_t>(sample.size());
    }
    const auto size = static_cast<std::size_t>(sample.size());
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(sample.constData());
    std::uint8_t counter = 0;
    // If MaxChunkBytes were 4096, a 10000-byte sample would go as chunks 0, 1 and 2 of 4096, 4096
    // and 1808 bytes.
    for (std::size_t at = 0; at < size; at += KZ16SampleDataMessage::MaxChunkBytes, ++counter) {
        if (m_state.load() != Uploading || m_session == nullptr) {
            break;
        }
        const std::size_t length = std::min(KZ16SampleDataMessage::MaxChunkBytes, size - at);
        auto chunk = std::make_unique<KZ16SampleDataMessage>();
        chunk->pad = static_cast<std::uint8_t>(pad);
        chunk->chunk = counter;
        chunk->totalSize = static_cast<std::uint32_t>(size);
        chunk->data.assign(bytes + at, bytes + at + length);
        {
            // Counted once handed over, so progress reaches 1 with the last chunk.
            std::lock_guard transferLock(m_transferMutex);
            m_transfer.bytesDone += static_cast<std::uint32_t>(length);
            ++m_transfer.chunks;
        }
        // A refused post ends the upload, which is then cancelled below.
        if (!postOnSession(std::move(chunk))) {
            break;
        }
        lock.unlock();
        // Stop or SessionLost cuts the pause short. A session change during the gap cancels the
        // transfer, which the state check before the next chunk sees.
        const bool goOn = pause(Clock::now() + m_timings.chunkGap);
        lock.lock();
        if (!goOn) {
            break;
        }
        if (at + length == size && m_state.load() == Uploading) {
            // Handed over, not yet taken: pending until the unit reports the pad's new hash.
            m_pads[pad].sent = true;
            raise(UploadFinished);
            return true;
        }
    }
    // Stopped: the pad stays pending.
    if (m_state.load() == Uploading) {
        cancelTransfer();
    }
    return false;
}

// Writes value to SystemSoundpadState and waits for the unit to report exactly that value, pad
// byte included. It gives up at confirmTimeout, when keepGoing turns false, or when the session
// goes. Queued reports met on the way are handled in order by followUnitState, so none is lost
// while waiting.
bool AudioSampleSynchronizer::requestUnitState(PadLock& lock, std::int32_t value,
                                               const std::function<bool()>& keepGoing) {
    auto write = std::make_unique<KZ16WriteParamMessage>();
    write->index = Index::SystemSoundpadState;
    write->channel = 0;
    write->element = 0;
    write->value = static_cast<std::uint32_t>(value);
    if (!postOnSession(std::move(write))) {
        return false;
    }
    const Clock::time_point start = Clock::now();
    const Clock::time_point deadline = start + m_timings.confirmTimeout;
    const bool periodic = m_timings.pollInterval.count() > 0;
    // With pollInterval 0, the database is read once, immediately. With 50 ms and a confirmTimeout
    // of 2 s, it is read at start+50 ms, +100 ms and so on until the deadline.
    Clock::time_point nextRead = periodic ? start + m_timings.pollInterval : start;
    bool readDue = true;
    for (;;) {
        // The unit's reports in order, up to the one that takes the request.
        for (;;) {
            std::optional<std::int32_t> reported;
            bool more = false;
            {
                std::lock_guard events(m_eventMutex);
                if (!m_unitStates.empty()) {
                    reported = m_unitStates.front();
                    m_unitStates.pop_front();
                    more = !m_unitStates.empty();
                }
            }
            if (!reported) {
                break;
            }
            followUnitState(*reported);
            if (*reported == value) {
                if (more) {
                    raise(UnitStateChanged); // the rest waits for the worker's loop
                }
                return true;
            }
        }
        // A value the database held already is not reported again: read it.
        if (readDue && Clock::now() >= nextRead) {
            if (readValue(Index::SystemSoundpadState, 0) == value) {
                return true;
            }
            if (periodic) {
                nextRead += m_timings.pollInterval;
            } else {
                readDue = false;
            }
        }
        if (m_session == nullptr || !keepGoing() || Clock::now() >= deadline) {
            return false;
        }
        // The pad lock is released while waiting. The wait ends on a new report, Stop,
        // SessionLost, the next read time or the deadline. Stop and SessionLost are not taken, so
        // the worker still handles them.
        lock.unlock();
        bool interrupted = false;
        {
            std::unique_lock events(m_eventMutex);
            m_eventSignal.wait_until(
                events, readDue ? std::min(nextRead, deadline) : deadline,
                [this] { return !m_unitStates.empty() || (m_events & (Stop | SessionLost)) != 0; });
            interrupted = (m_events & (Stop | SessionLost)) != 0;
        }
        lock.lock();
        if (interrupted) {
            return false; // unplugged or stopping: at once
        }
    }
}

bool AudioSampleSynchronizer::postOnSession(std::unique_ptr<AbstractMessage> message) {
    // Without a session nothing is posted and the result is false.
    return m_session != nullptr && Tavo::succeeded(m_session->postMessage(std::move(message)));
}

std::int32_t AudioSampleSynchronizer::readValue(std::uint16_t index, std::uint16_t channel) const {
    // Without a database every value reads as 0.
    if (m_db == nullptr) {
        return 0;
    }
    const ParameterAddress address{index, channel};
    return m_db->getValue(&address).toInt();
}

void AudioSampleSynchronizer::readUnitPads() {
    readPadStatuses();
    readUnitHashes();
}

void AudioSampleSynchronizer::readUnitHashes() {
    for (int pad = 0; pad < kPadCount; ++pad) {
        m_pads[pad].unitHash = readValue(Index::SoundpadHash, static_cast<std::uint16_t>(pad));
    }
}

bool AudioSampleSynchronizer::localDiffers(int pad) const {
    const BinaryArray& pcm = *m_local[pad]->pcm();
    // An empty local sample always counts as different. Only the low 31 bits are compared, so
    // local hash 0x80000005 matches unit hash 5.
    return pcm.data().isEmpty() ||
           (pcm.hash() & HashMask) != (static_cast<std::uint32_t>(m_pads[pad].unitHash) & HashMask);
}

// Reads the unit's pads, then marks a download for each pad whose unit copy is PadReady and
// differs; a stale Download mark on other pads is cleared. The moving pad, unloaded pads and pads
// owing an upload are left alone.
bool AudioSampleSynchronizer::markDownloads() {
    readUnitPads();
    const int moving = currentPad();
    bool any = false;
    for (int pad = 0; pad < kPadCount; ++pad) {
        Pad& entry = m_pads[pad];
        if (pad == moving || entry.pending == Upload || !m_local[pad]) {
            continue; // an edit not uploaded yet is not overwritten
        }
        entry.deferred = false;
        if (entry.status == PadReady && localDiffers(pad)) {
            entry.pending = Download;
            any = true;
        } else if (entry.pending == Download) {
            entry.pending = None;
        }
    }
    return any;
}

// Marks an upload for each loaded, non-empty pad that differs from the unit, except the moving
// one. Oversized pads get no action. Returns whether any upload was marked.
bool AudioSampleSynchronizer::markUploads() {
    readUnitPads();
    const int moving = currentPad();
    bool any = false;
    for (int pad = 0; pad < kPadCount; ++pad) {
        if (pad == moving || !m_local[pad] || m_local[pad]->pcm()->data().isEmpty() ||
            !localDiffers(pad)) {
            continue;
        }
        Pad& entry = m_pads[pad];
        entry.deferred = false;
        if (std::cmp_greater(m_local[pad]->pcm()->data().size(), kMaxSampleBytes)) {
            entry.pending = None; // the unit cannot take it
            continue;
        }
        entry.pending = Upload;
        any = true;
    }
    return any;
}

bool AudioSampleSynchronizer::anyPending() const {
    // Deferred actions do not count, so they raise no Work until something clears the deferral.
    return std::any_of(m_pads.begin(), m_pads.end(),
                       [](const Pad& pad) { return pad.pending != None && !pad.deferred; });
}

std::array<QByteArray, AudioSampleSynchronizer::kPadCount>
AudioSampleSynchronizer::localSounds() const {
    // Copies of the current local samples, left empty for pads not loaded yet.
    std::array<QByteArray, kPadCount> sounds;
    for (int pad = 0; pad < kPadCount; ++pad) {
        if (m_local[pad]) {
            sounds[pad] = m_local[pad]->pcm()->data();
        }
    }
    return sounds;
}

// Marks an upload wherever the local sample changed since before and is not empty. Every pad must
// already be loaded, which the callers' reloads ensure.
void AudioSampleSynchronizer::markOwedUploads(const std::array<QByteArray, kPadCount>& before) {
    for (int pad = 0; pad < kPadCount; ++pad) {
        const QByteArray& now = m_local[pad]->pcm()->data();
        if (!now.isEmpty() && now != before[pad]) {
            m_pads[pad].pending = Upload;
            m_pads[pad].deferred = false;
        }
    }
}

// Oversized pads that would be uploaded lose their action and are reported to observers with
// m_padMutex released. Returns whether any pad was dropped.
bool AudioSampleSynchronizer::dropOversizedUploads(PadLock& lock) {
    std::vector<int> dropped;
    for (int pad = 0; pad < kPadCount; ++pad) {
        Pad& entry = m_pads[pad];
        const QByteArray& data = m_local[pad]->pcm()->data();
        if (std::cmp_greater(data.size(), kMaxSampleBytes) &&
            (entry.pending == Upload || localDiffers(pad))) {
            entry.pending = None;
            dropped.push_back(pad);
        }
    }
    if (dropped.empty()) {
        return false;
    }
    lock.unlock();
    for (const int pad : dropped) {
        notifyUploadTooLong(pad);
    }
    lock.lock();
    return true;
}

// Answers with false the edit requests that will not be handled.
void AudioSampleSynchronizer::refuseWaiting(std::uint32_t events) {
    if ((events & EditRequested) != 0) {
        notifyGetEditAuthority(false);
    }
    if ((events & EditReleased) != 0) {
        notifyReleaseEditAuthority(false);
    }
}

// Clears the transfer, returns a pad marked as moving to PadReady, and returns a transferring
// state to Ready. Pending actions are left as they were, and a negative pad means none was moving.
void AudioSampleSynchronizer::cancelTransfer() {
    int pad = -1;
    {
        std::lock_guard lock(m_transferMutex);
        pad = m_transfer.pad;
        m_transfer = Transfer{};
    }
    if (pad >= 0 && (m_pads[pad].status == PadUploading || m_pads[pad].status == PadDownloading)) {
        m_pads[pad].status = PadReady;
    }
    const int state = m_state.load();
    if (state == Downloading || state == Uploading) {
        setState(Ready);
    }
}

// Negative when no transfer has a pad.
int AudioSampleSynchronizer::currentPad() const {
    std::lock_guard lock(m_transferMutex);
    return m_transfer.pad;
}

// Every call in this file is made without m_padMutex held, so observers may call back into the
// synchronizer.
void AudioSampleSynchronizer::notifyGetEditAuthority(bool success) {
    m_observers.notify([success](IAudioSampleSynchronizerObserver& observer) {
        observer.onGetEditAuthorityResponse(success);
    });
}

void AudioSampleSynchronizer::notifyReleaseEditAuthority(bool success) {
    m_observers.notify([success](IAudioSampleSynchronizerObserver& observer) {
        observer.onReleaseEditAuthorityResponse(success);
    });
}

void AudioSampleSynchronizer::notifyUploadTooLong(int pad) {
    m_observers.notify(
        [pad](IAudioSampleSynchronizerObserver& observer) { observer.onUploadTooLong(pad); });
}

} // namespace KZ16
