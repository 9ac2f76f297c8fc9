#pragma once

#include "KZ16/AudioSampleSynchronizerTimings.h"
#include "KZ16/IAudioSampleSynchronizerObserver.h"
#include "KZ16/KZ16SampleDataMessage.h"
#include "Tavo/Communication/ISession.h"
#include "Tavo/Communication/ISessionObserver.h"
#include "Tavo/IParameterDBObserver.h"
#include "Tavo/ObserverList.h"
#include "Tavo/Status.h"

#include <QByteArray>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace SoundPadIO {
class SoundData;
class SoundDataList;
} // namespace SoundPadIO

namespace KZ16 {

class KZ16ParameterDB;

// Keeps the six sound pads of a KZ16 and their copies in the pad sound store in step, on a
// worker thread of its own: after connecting (and after the unit's state dump) it downloads
// every pad whose sample the unit holds and the store does not (SoundpadStatus 2 and another
// SoundpadHash), after a recording on the unit it downloads the recorded pad, and when edit
// authority is given back it uploads every pad whose file changed. It also arbitrates edit
// authority: the unit's "Editing" state, during which the program may change pad files.
//
// The unit is asked for each step by writing SystemSoundpadState ((pad << 8) | 3: send pad,
// (pad << 8) | 4: receive pad, 12: editing, 1: idle) and the step counts as taken once the
// unit reports that value, within confirmTimeout. Samples travel as KZ16SampleDataMessage
// chunks of at most 7168 bytes, uploads with chunkGap between chunks. The unit's reports come
// through the parameter database, which the device's parameter synchroniser keeps in step.
//
// States: 0 not started, 1 started without a ready unit, 2 ready, 3 downloading, 4
// uploading, 5 edit authority held; 0 -> 1 at start, 1 -> 2 when a session is attached, 2 ->
// 3 -> 2 and 2 -> 4 -> 2 for transfers, 2 -> 5 -> 2 for editing, any state above 1 -> 1 when
// the session is lost, -> 0 at stop. A pad whose file changed while the unit's edit authority
// was held (the unit went before the release) is owed to the unit: it is uploaded once one is
// ready, and no download overwrites it. Edits made with no unit at all are the unit's to
// replace: on connection a pad that differs is downloaded.
//
// Threads: the owner (the device, on the application thread) calls start, stop, setSession
// and setParameterDB; any thread may ask for edit authority and read progress. Session
// messages arrive on the session's worker thread with the session's lock held, database
// changes on the writing thread with the database's lock held: both only fill the receive
// buffer or note an event, so no lock of this object is ever waited for there.
// Locks: the pad mutex guards the session and database pointers, the unit's state and every
// pad's status, pending action and unit hash; it is taken before the database's and the
// session's locks and released while the worker waits for the unit, pauses or reads and
// writes pad files. The transfer mutex guards the running transfer's counters and the receive
// buffer; it is taken last and never held while anything else is called. The event mutex
// guards the event bits and the reported unit states. The pads' SoundData objects belong to
// the worker thread alone. Observers run with the observer list's mutex held and no other lock
// of this object; every request taken (status 0) is answered exactly once, a refused one
// (0x80000000) only by its status.
class AudioSampleSynchronizer final : public Tavo::IParameterDBObserver,
                                      public Tavo::Communication::ISessionObserver {
public:
    static constexpr int kPadCount = 6;
    // The longest sample that travels: 128 chunks (the chunk counter has 7 bits).
    static constexpr std::size_t kMaxSampleBytes = 128 * KZ16SampleDataMessage::MaxChunkBytes;

    enum State : int {
        NotStarted = 0,
        NoUnit = 1,
        Ready = 2,
        Downloading = 3,
        Uploading = 4,
        Editing = 5,
    };

    // What a pad waits for.
    enum PendingAction : int { None = 0, Download = 1, Upload = 2 };

    // pads: the pad sound store, not owned (null: the pads are kept in memory only).
    explicit AudioSampleSynchronizer(SoundPadIO::SoundDataList* pads,
                                     const AudioSampleSynchronizerTimings& timings = {});
    // Stops.
    ~AudioSampleSynchronizer() override;

    AudioSampleSynchronizer(const AudioSampleSynchronizer&) = delete;
    AudioSampleSynchronizer& operator=(const AudioSampleSynchronizer&) = delete;

    // Binds the QML API to this synchroniser and starts the worker, which first reads the six
    // pads from the store. State 1. Once only.
    void start();
    // Ends the worker (a wait for the unit ends at once), answers every request still waiting
    // with false, leaves the database and the session, unbinds the QML API when it is bound
    // here, and drops the pads. State 0. Not from an observer call; idempotent.
    void stop();

    // Takes session (not owned; null: the unit is gone). A new session makes the unit ready;
    // losing it cancels a running transfer (nothing is stored, the pad is pending again) and
    // ends a wait for the unit at once.
    void setSession(Tavo::Communication::ISession* session);
    // Follows db's sound-pad parameters (not owned; null: leaves the current database).
    void setParameterDB(KZ16ParameterDB* db);

    // Asks for edit authority: 0 once asked (the answer follows, or came at once without a
    // unit), 0x80000000 when it cannot be served now (no answer follows).
    Tavo::Status getEditAuthorityRequest();
    // Gives edit authority back, which uploads the edited pads: 0 once asked (the answer
    // follows, or came at once without a unit), 0x80000000 when not held (no answer follows).
    // An edited pad longer than kMaxSampleBytes is not sent: observers are told of it
    // (onUploadTooLong) before the answer, which is then false although the authority is
    // given back.
    Tavo::Status releaseEditAuthorityRequest();

    // The state and, while a transfer runs, its bytes done in percent of its total (else 0).
    // Null pointers are skipped.
    void progress(int* state, char* percent) const;
    int state() const { return m_state.load(); }
    // A pad's status (the unit's SoundpadStatus, 5 while uploaded, 6 while downloaded) and
    // pending action; 0 for an index out of range.
    int padStatus(int pad) const;
    int pendingAction(int pad) const;

    // The state with every pad's status and pending action, read at one moment.
    struct Snapshot {
        int state = NotStarted;
        std::array<int, kPadCount> statuses{};
        std::array<PendingAction, kPadCount> pending{};
    };
    Snapshot snapshot() const;

    void addObserver(IAudioSampleSynchronizerObserver* observer) { m_observers.add(observer); }
    void removeObserver(IAudioSampleSynchronizerObserver* observer) {
        m_observers.remove(observer);
    }

    // SystemSoundpadState and SoundpadStatus changes (and the unit's dump of SoundpadHash)
    // note an event; nothing else is looked at.
    void onParameterChanged(const Tavo::ParameterAddress* address, const VVariant& value,
                            const Tavo::ChangeSource* source) override;
    // KZ16SampleDataMessage of the pad being downloaded fills the receive buffer: chunk 0 with
    // a total of 1 to kMaxSampleBytes, then every chunk of that total in counter order. A chunk
    // out of order, repeated, of another total or past the total drops the download: nothing
    // is stored and the pad is asked for again on the next news of the unit.
    void onMessageReceived(const Tavo::Communication::AbstractMessage& message) override;

private:
    enum Event : std::uint32_t {
        Stop = 0x1,
        LocalPadsChanged = 0x2,
        Work = 0x4,
        UnitPadsKnown = 0x8, // a database, or the unit's dump, brought the unit's pad records
        SessionAttached = 0x10000,
        SessionLost = 0x20000,
        DownloadFinished = 0x100000,
        UploadFinished = 0x200000,
        EditRequested = 0x400000,
        EditReleased = 0x800000,
        UnitStateChanged = 0x1000000,
        PadStatusChanged = 0x2000000,
    };

    // Guarded by the pad mutex.
    struct Pad {
        int status = 0;
        PendingAction pending = None;
        bool deferred = false;     // wait for news of the unit before trying again
        bool sent = false;         // uploaded: the unit's return to idle tells whether it took it
        std::int32_t unitHash = 0; // SoundpadHash
    };

    // Guarded by the transfer mutex.
    struct Transfer {
        int pad = -1;         // the pad moving now
        int downloadPad = -1; // the pad whose chunks are taken in, once asked for
        bool started = false; // chunk 0 arrived
        bool dropped = false; // a chunk broke the order: nothing more is taken
        std::uint32_t bytesDone = 0;
        std::uint32_t bytesTotal = 0;
        std::uint32_t chunks = 0; // taken so far, the counter the next chunk must carry
        QByteArray received;
    };

    using PadLock = std::unique_lock<std::mutex>;
    using Clock = std::chrono::steady_clock;

    void run();
    void raise(std::uint32_t events);
    std::uint32_t takeEvents();
    // Sleeps until deadline; false when the session was lost or stop was asked meanwhile.
    bool pause(Clock::time_point deadline);

    // Worker thread.
    void loadPads(bool setStatuses);
    bool loadPad(int pad, bool setStatus);
    void onSessionLost(PadLock& lock);
    void onSessionAttached(PadLock& lock);
    void onUnitPadsKnown(PadLock& lock);
    void onLocalPadsChanged(PadLock& lock);
    void startNextTransfer(PadLock& lock);
    void followUnitStates(PadLock& lock);
    void readPadStatuses();
    void finishDownload(PadLock& lock);
    void finishUpload();
    void requestEditing(PadLock& lock);
    void releaseEditing(PadLock& lock);

    bool requestDownload(PadLock& lock, int pad);
    // Uploads pad: false when the request was not taken or the upload stopped, the action
    // staying pending; the refusal of a sample too long to travel, before anything is sent,
    // drops the action.
    bool upload(PadLock& lock, int pad);
    // Writes SystemSoundpadState = value and waits until the unit reports it, while
    // keepGoing holds (checked under the pad mutex) and the session is there.
    bool requestUnitState(PadLock& lock, std::int32_t value,
                          const std::function<bool()>& keepGoing);
    // One unit state as reported: the rule of unit-state changes.
    void followUnitState(std::int32_t value);
    bool postOnSession(std::unique_ptr<Tavo::Communication::AbstractMessage> message);

    // Under the pad mutex.
    std::int32_t readValue(std::uint16_t index, std::uint16_t channel) const;
    void readUnitPads();
    void readUnitHashes();
    bool markDownloads();
    bool markUploads();
    // Some pad waits for a transfer that is not deferred.
    bool anyPending() const;
    void cancelTransfer();
    // The unit is idle again: an upload it took has its hash, one it did not is deferred.
    void confirmUploads();
    bool localDiffers(int pad) const;
    int currentPad() const;
    void setState(State state) { m_state.store(state); }
    // Ready again: a transfer that waited meanwhile goes next.
    void becomeReady();

    // The pads' sounds as last read (shallow copies).
    std::array<QByteArray, kPadCount> localSounds() const;
    // Every pad whose sound is no longer the one in before is owed to the unit: pending upload.
    void markOwedUploads(const std::array<QByteArray, kPadCount>& before);
    // Drops the upload of every changed pad too long to travel and tells the observers (the
    // pad mutex released meanwhile); true when there was one.
    bool dropOversizedUploads(PadLock& lock);
    // Answers every request still waiting in events with false.
    void refuseWaiting(std::uint32_t events);

    void notifyGetEditAuthority(bool success);
    void notifyReleaseEditAuthority(bool success);
    void notifyUploadTooLong(int pad);

    const AudioSampleSynchronizerTimings m_timings;
    SoundPadIO::SoundDataList* const m_store;

    mutable std::mutex m_eventMutex;
    std::condition_variable m_eventSignal;
    std::uint32_t m_events = 0;            // guarded by m_eventMutex
    std::deque<std::int32_t> m_unitStates; // reported SystemSoundpadState; guarded by m_eventMutex

    mutable std::mutex m_padMutex;
    Tavo::Communication::ISession* m_session = nullptr; // guarded by m_padMutex
    KZ16ParameterDB* m_db = nullptr;                    // guarded by m_padMutex
    std::atomic<int> m_state{NotStarted};               // written under m_padMutex
    int m_unitState = 0;                                // guarded by m_padMutex
    bool m_recorded = false;                            // guarded by m_padMutex
    bool m_unitAuthorityLost = false;    // the unit went while it gave edit authority; m_padMutex
    std::array<Pad, kPadCount> m_pads{}; // guarded by m_padMutex

    mutable std::mutex m_transferMutex;
    Transfer m_transfer; // guarded by m_transferMutex

    // The pads' sounds; worker thread only.
    std::array<std::unique_ptr<SoundPadIO::SoundData>, kPadCount> m_local;

    Tavo::ObserverList<IAudioSampleSynchronizerObserver> m_observers;
    std::thread m_worker;
};

} // namespace KZ16
