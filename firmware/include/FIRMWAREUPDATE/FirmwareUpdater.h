#pragma once

#include "FIRMWAREUPDATE/FirmwareUpdaterTimeouts.h"
#include "FIRMWAREUPDATE/IFirmwareUpdaterObserver.h"
#include "FIRMWAREUPDATE/UpdateImage.h"
#include "Tavo/Communication/ISession.h"
#include "Tavo/Communication/ISessionObserver.h"
#include "Tavo/Status.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace FIRMWAREUPDATE {

// Brings one connected KZ16 to the firmware of an update image. The device object owns it: it
// launches it with the image, attaches and detaches the device's session, forwards the
// device's version list and finalizes it. The updater compares the device's area versions
// with the image and, on request, drives the device through the update-mode, metadata,
// target-sector, data-block, erase-and-program, checksum and reboot exchanges, one request at
// a time, each wait with its time-out. Its state (a FirmwareUpdaterAPI::FirmwareUpdaterStatus
// value) and progress go to its observers, in practice FirmwareUpdaterAPI.
//
// A wait state and its time-out are entered before the request that it waits for is posted,
// so a reply can never come before its wait; every transition of the worker is made only from
// the state it leaves, so one that another thread changed meanwhile stays changed.
//
// Threads: the worker runs the exchanges; replies arrive on the session's worker
// (onMessageReceived) and reach the worker as request bits; setDeviceVersions also comes from
// the session's worker, through the device object. Launch, attach, detach and finalize come
// from the device object's thread; requestUpdate, getVersions and hasPendingSections from the
// GUI thread.
// Locks, in this order: the worker mutex, held by the worker through each pass (its wait
// included); the session mutex, which guards the session pointer and every post; the
// observer mutex, which guards the state, the time-out, the observers, the device versions,
// the pending sections and the byte counts, and is held while observers are called. A session
// callback (onMessageReceived, setDeviceVersions) never takes the worker or session mutex, so
// a session may hold its own lock while it calls them and while it takes a post.
class FirmwareUpdater final : public Tavo::Communication::ISessionObserver {
public:
    // What the worker is asked to do: bits of one atomic word.
    enum RequestBit : std::uint32_t {
        Stop = 0x1,
        Connected = 0x4,
        Disconnected = 0x8,
        UpdateModeEntered = 0x10,
        MetadataAccepted = 0x20,
        TargetSectorSet = 0x40,
        UpdateDataAccepted = 0x80,
        TargetSectorReady = 0x100,
        SectorProgrammed = 0x200,
        ChecksumVerified = 0x400,
        StartUpdate = 0x1000000,
    };

    // Fills the image; true when it holds a valid one.
    using Loader = std::function<bool(UpdateImage& image)>;
    using VersionMap = std::unordered_map<std::string, std::string>;

    // Uninitialized, no image, no worker, no session.
    explicit FirmwareUpdater(const FirmwareUpdaterTimeouts& timeouts = {});
    // Finalizes unless finalized.
    ~FirmwareUpdater() override;

    FirmwareUpdater(const FirmwareUpdater&) = delete;
    FirmwareUpdater& operator=(const FirmwareUpdater&) = delete;

    // launch with a loader that parses image. Returns launch's result.
    Tavo::Status initialize(std::vector<std::uint8_t> image, bool resume);
    // Once, while Uninitialized with no worker (else 0x80000000, the loader unused): starts the
    // worker (a thread that cannot start is raised as std::system_error), runs the loader,
    // attaches FirmwareUpdaterAPI whatever the loader gave, and when the image loaded becomes
    // Initialized (without telling the observers) and keeps the resume flag: the first
    // model-name wait is then modelInfoResumeTimeout. 0 when the image loaded, else 0x80000000
    // (the updater stays Uninitialized, refuses every session and offers nothing).
    Tavo::Status launch(bool resume, Loader loader);
    // Stops and joins the worker, detaches FirmwareUpdaterAPI when it follows this updater,
    // unregisters from a session still held, and becomes Finalized. Returns 0.
    Tavo::Status finalize();

    // Attaches session, or detaches with null.
    // Attach: only in Initialized or WaitForReboot with no session held: registers with it,
    // forgets the device versions and becomes WaitForVersion; 0. There with a session held,
    // drops it (as a detach does) and takes neither: 0x80000000. In other states nothing
    // changes: 0x80000000.
    // Detach: unregisters from the held session; from WaitForVersion or later (but Finalized)
    // forgets the device versions, becomes Initialized and tells the worker: 0. Otherwise
    // 0x80000000. The pending sections survive a detach.
    Tavo::Status setSession(Tavo::Communication::ISession* session);
    // The device's area versions (name to version text); null repeats the last comparison.
    // Only in WaitForVersion (else 0x80000000): offers every section of each area that the
    // device reports at another version (names and versions upper-cased, the first of equal
    // names kept), becomes Connected and asks the worker for the model name. 0.
    Tavo::Status setDeviceVersions(const VersionMap* versions);
    // The device versions, and for each area that is pending and reported by the device its
    // image version.
    void getVersions(VersionMap& device, VersionMap& target) const;
    // An update is available: some sections are pending.
    bool hasPendingSections() const;
    // Starts the update: in WaitForAction, or to try again in TimeoutError or OtherErrors with a
    // session held. Else 0x80000000.
    Tavo::Status requestUpdate();

    // Adds an observer (at most once; not owned) and at once tells it the current state.
    void addObserver(IFirmwareUpdaterObserver* observer);
    void removeObserver(IFirmwareUpdaterObserver* observer);

    int state() const;
    const FirmwareUpdaterTimeouts& timeouts() const { return m_timeouts; }

    // The device's replies to the update requests; every other message is ignored.
    void onMessageReceived(const Tavo::Communication::AbstractMessage& message) override;

private:
    // What a failed post leaves: the error state, or the state the worker came from.
    enum class OnFailedPost { Error, Stay };

    void run();
    // Sleeps until a request comes, the running wait's deadline or one tick has passed; takes
    // the requests.
    std::uint32_t waitForRequests(std::unique_lock<std::mutex>& workerLock);
    void raise(std::uint32_t bits);
    // Ends the running wait when its deadline has passed.
    void expireWait();

    void handleDisconnected();
    void handleConnected();
    void handleStartUpdate();
    void handleUpdateModeEntered();
    void handleMetadataAccepted();
    void handleTargetSectorSet();
    void handleUpdateDataAccepted();
    void handleTargetSectorReady();
    void handleSectorProgrammed();
    void finishSection();

    // When the state is still `from`: moves to `to`, arms timeout (zero: none), then posts
    // message. When the post fails (no session, no message, or the session refuses it) and
    // the state is still `to`, takes OtherErrors (Error) or `from` again with the time-out it
    // had (Stay). True when posted. Session mutex, then observer mutex.
    bool postFrom(int from, int to, std::chrono::milliseconds timeout,
                  std::unique_ptr<Tavo::Communication::AbstractMessage> message,
                  OnFailedPost onFailure);
    // Stores state, tells the observers when it changed, and clears the time-out. Observer
    // mutex held.
    void setStateLocked(int state);
    void notifyProgressLocked();
    // The first pending section, or null. Observer mutex taken.
    const UpdateSection* firstPending() const;
    // Detaches from the held session; session mutex held.
    bool dropSessionLocked();

    // The requests of the transfer, or null when the section cannot be sent as it stands
    // (a block size of 0, a sector that is missing or lies outside the data): the post fails.
    // The worker's.
    static std::unique_ptr<Tavo::Communication::AbstractMessage>
    metadataRequest(const UpdateSection& section);
    // For sectorIndex 0 also starts the section's sector count.
    std::unique_ptr<Tavo::Communication::AbstractMessage>
    setTargetSectorRequest(const UpdateSection& section, std::uint16_t sectorIndex);
    // The block at the block index of the current sector; at block index 0 also counts the
    // sector's blocks.
    std::unique_ptr<Tavo::Communication::AbstractMessage>
    updateDataRequest(const UpdateSection& section);

    const FirmwareUpdaterTimeouts m_timeouts;
    UpdateImage m_image; // filled by launch's loader, then only read

    std::mutex m_workerMutex;
    std::condition_variable m_wake;
    std::atomic<std::uint32_t> m_requests{0};
    std::unique_ptr<std::thread> m_worker; // device object's thread

    mutable std::mutex m_sessionMutex;
    Tavo::Communication::ISession* m_session = nullptr; // not owned; guarded by m_sessionMutex

    mutable std::mutex m_observerMutex;
    // Guarded by m_observerMutex:
    int m_state = 0;
    std::optional<std::chrono::steady_clock::time_point> m_deadline; // of the running wait
    std::vector<IFirmwareUpdaterObserver*> m_observers;
    VersionMap m_deviceVersions;
    std::vector<const UpdateSection*> m_pending; // sections of m_image still to send, in order
    std::uint32_t m_totalBytes = 0;
    std::uint32_t m_doneBytes = 0;  // of the sections finished
    bool m_resume = false;          // the next model-name wait is the long one
    bool m_lastBlockPosted = false; // the block posted last ends its sector

    // The worker's own:
    std::uint32_t m_sectorSize = 0;
    std::uint16_t m_sectorIndex = 0;
    std::uint16_t m_sectorCount = 0;
    std::uint16_t m_blockIndex = 0;
    std::uint16_t m_blockCount = 0;
};

} // namespace FIRMWAREUPDATE
