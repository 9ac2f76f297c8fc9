#pragma once

#include "FIRMWAREUPDATE/FirmwareUpdater.h"
#include "FIRMWAREUPDATE/IFirmwareUpdaterObserver.h"
#include "Tavo/Status.h"

#include <QObject>

#include <atomic>
#include <mutex>

Q_DECLARE_INTERFACE(FIRMWAREUPDATE::IFirmwareUpdaterObserver, "IFirmwareUpdaterObserver")

namespace FIRMWAREUPDATE {

// The process-wide bridge between the firmware updater of the current KZ16 and the interface:
// it follows the updater launched last (until that one finalizes), turns every state change
// and progress report into a signal, and keeps the resume flag across the device's restarts.
// The application registers it as the QML singleton "FirmwareUpdaterAPI" of com.quorin.kz16
// and keeps its ownership.
//
// Threads: the observer calls come on the updater's threads with its observer mutex held;
// they store an atomic value and emit a signal under the signal mutex, which the interface
// takes by queued connections. Everything else may be called from any thread; the API mutex
// guards the followed updater, so a call through it never meets an updater being finalized.
// Lock order: the API mutex, then the updater's observer mutex, then the signal mutex.
class FirmwareUpdaterAPI final : public QObject, public IFirmwareUpdaterObserver {
    Q_OBJECT
    Q_INTERFACES(FIRMWAREUPDATE::IFirmwareUpdaterObserver)

public:
    enum FirmwareUpdaterStatus : int {
        UpdaterStatus_Uninitialized = 0, // constructed, no image
        UpdaterStatus_Initialized = 1,   // image loaded, worker running, no session
        UpdaterStatus_Finalized = 2,     // worker stopped
        UpdaterStatus_WaitForVersion = 3,
        UpdaterStatus_Connected = 4, // versions compared
        UpdaterStatus_WaitForModelInfo = 5,
        UpdaterStatus_WaitForAction = 6,                  // idle; an update may start
        UpdaterStatus_WaitForUpdateModeTransition = 7,    // never entered
        UpdaterStatus_WaitForComplexMetaDataResponse = 8, // never entered
        UpdaterStatus_WaitForMetaDataResponse = 9,
        UpdaterStatus_WaitForUpdateAreaResponse = 10,
        UpdaterStatus_WaitForUpdateDataResponse = 11,
        UpdaterStatus_WaitForTargetAreaStatusResponse = 12,
        UpdaterStatus_WaitForUpdatingSector = 13,
        UpdaterStatus_WaitForVerifyChecksum = 14,
        UpdaterStatus_WaitForReboot = 15, // the device is to restart
        UpdaterStatus_TimeoutError = 16,  // a wait ran out
        UpdaterStatus_OtherErrors = 17,   // a post failed, or a reply failed or came out of turn
    };
    Q_ENUM(FirmwareUpdaterStatus)

    // The one object, made on first use (thread-safe) with no parent, in the thread that first
    // asks; it lives until the process ends.
    static FirmwareUpdaterAPI* instance();

    // Follows updater (null: none) instead of the one followed now. Called by the updaters as
    // they launch; updater's current state is relayed at once.
    void setFirmwareUpdater(FirmwareUpdater* updater);
    // Follows none when it follows updater; another updater stays followed.
    void detachFirmwareUpdater(FirmwareUpdater* updater);
    bool followsFirmwareUpdater() const;

    // Set when an update is requested, cleared once one has finished: a device object
    // launches its updater with it, so the update goes on after the device's restarts.
    bool resumeUpdate() const { return m_resumeUpdate.load(); }
    void setResumeUpdate(bool resume) { m_resumeUpdate.store(resume); }
    // The last progress and state relayed.
    double progress() const { return m_progress.load(); }
    int state() const { return m_state.load(); }

    // The followed updater's requestUpdate, getVersions and hasPendingSections; without one:
    // 0x80000000, empty maps, false.
    Tavo::Status requestUpdate();
    void getVersions(FirmwareUpdater::VersionMap& device,
                     FirmwareUpdater::VersionMap& target) const;
    bool hasPendingSections() const;

    // Both emit under the signal mutex.
    void onProgressChanged(double ratio) override;
    // Relays every state.
    void onStateChanged(int state) override;

    // Returns once no signal is being emitted. A receiver on another thread calls it before a
    // queued signal's slot runs (from event() for QEvent::MetaCall), so that the signal's
    // arguments are seen made: Qt's event queue orders the two as well, but out of the thread
    // sanitizer's sight.
    void waitForEmissions() const;

signals:
    void progressChangedSignal(double progress);
    void stateChangedSignal(FIRMWAREUPDATE::FirmwareUpdaterAPI::FirmwareUpdaterStatus state);

private:
    FirmwareUpdaterAPI();

    mutable std::mutex m_mutex;
    FirmwareUpdater* m_updater = nullptr; // not owned; guarded by m_mutex
    mutable std::mutex m_signalMutex;     // held while a signal is emitted
    std::atomic<double> m_progress{0.0};
    std::atomic<int> m_state{UpdaterStatus_Uninitialized};
    std::atomic<bool> m_resumeUpdate{false};
};

} // namespace FIRMWAREUPDATE
