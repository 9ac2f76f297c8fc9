/*
 * Adapts the process-wide FirmwareUpdaterAPI singleton to the updater interface for one KZ16
 * device. The constructor subscribes to the API's progress and state signals and reads the
 * versions, whether sections are pending, and the API's resume flag. slotStateChanged then drives
 * the flow. WaitForAction refreshes the versions and readiness, and WaitForMetaDataResponse and
 * WaitForReboot set the status text. A Connected state after full progress, or an error state,
 * ends the update through finishUpdate. The resume flag is set by update and cleared by
 * finishUpdate, so an update still under way survives a new implementation being constructed.
 */
#include "VQ/VQFirmwareUpdaterImpl_KZ16.h"

#include <QEvent>

#include <array>

namespace {

using FIRMWAREUPDATE::FirmwareUpdaterAPI;
using Status = FirmwareUpdaterAPI::FirmwareUpdaterStatus;

// Each entry links a firmware area key in the API's version maps to the m_versions names for that
// area's current and target versions.
struct AreaKeys {
    const char* area;
    const char* current;
    const char* target;
};
constexpr std::array<AreaKeys, 3> kAreaKeys{{
    {"BOOT", "currentBootVersion", "targetBootVersion"},
    {"MAIN", "currentMainVersion", "targetMainVersion"},
    {"SOUNDPAD", "currentSoundPadVersion", "targetSoundPadVersion"},
}};

// The status texts are compared by value in slotStateChanged, so kExecuting must stay the exact
// text that setStatusMessage stores.
const QString kReady = QStringLiteral("Ready.");
const QString kAlreadyUpdated = QStringLiteral("Already updated.");
const QString kExecuting = QStringLiteral("Executing...");
const QString kRebooting = QStringLiteral("Rebooting...");
const QString kFailed = QStringLiteral("Failed.");

} // namespace

VQFirmwareUpdaterImpl_KZ16::VQFirmwareUpdaterImpl_KZ16(const QString& deviceID)
    : VQFirmwareUpdaterAbstractImpl(deviceID) {
    FirmwareUpdaterAPI* api = FirmwareUpdaterAPI::instance();
    // The connections are queued, so each slot runs as a MetaCall event in this object's thread,
    // and event() intercepts those events.
    m_progressConnection =
        connect(api, &FirmwareUpdaterAPI::progressChangedSignal, this,
                &VQFirmwareUpdaterImpl_KZ16::slotProgressChanged, Qt::QueuedConnection);
    m_stateConnection =
        connect(api, &FirmwareUpdaterAPI::stateChangedSignal, this,
                &VQFirmwareUpdaterImpl_KZ16::slotStateChanged, Qt::QueuedConnection);
    // Versions are read here only if the API already waits for action; otherwise a later
    // WaitForAction state fills them.
    if (api->state() == FirmwareUpdaterAPI::UpdaterStatus_WaitForAction) {
        refreshVersions();
    }
    // The API's resume flag tells whether an update started through update() has not yet been
    // finished.
    m_updating = api->resumeUpdate();
    m_updateAvailable = api->hasPendingSections();
    // During a resumed update the status text is left to the state slot.
    if (!m_updating) {
        m_statusMessage = m_updateAvailable ? QString() : kAlreadyUpdated;
        emit updateVersionChanged();
        emit availableVersionsChanged();
        emit updateStatusMessageChanged();
    }
    emit updateAvailableChanged();
    emit updatingChanged();
}

VQFirmwareUpdaterImpl_KZ16::~VQFirmwareUpdaterImpl_KZ16() {
    disconnect(m_progressConnection);
    disconnect(m_stateConnection);
}

bool VQFirmwareUpdaterImpl_KZ16::event(QEvent* event) {
    // Each queued slot call is held until waitForEmissions returns, and only then dispatched by
    // the base class.
    if (event->type() == QEvent::MetaCall) {
        FirmwareUpdaterAPI::instance()->waitForEmissions();
    }
    return VQFirmwareUpdaterAbstractImpl::event(event);
}

void VQFirmwareUpdaterImpl_KZ16::setOptions(QVariantMap options) {
    // Equal options emit nothing.
    if (options == m_options) {
        return;
    }
    m_options = std::move(options);
    emit optionsChanged();
}

void VQFirmwareUpdaterImpl_KZ16::update() {
    FirmwareUpdaterAPI* api = FirmwareUpdaterAPI::instance();
    // A refused request changes nothing: updating stays false and no signal is sent.
    if (Tavo::failed(api->requestUpdate())) {
        return;
    }
    // The flag lets an implementation created later resume this update.
    api->setResumeUpdate(true);
    m_updating = true;
    emit updatingChanged();
}

void VQFirmwareUpdaterImpl_KZ16::slotProgressChanged(double progressRatio) {
    // Progress is only stored here. The Connected case reads it to tell whether the last section
    // was sent (1.0).
    m_progress = progressRatio;
}

void VQFirmwareUpdaterImpl_KZ16::slotStateChanged(Status eStatus) {
    FirmwareUpdaterAPI* api = FirmwareUpdaterAPI::instance();
    switch (eStatus) {
    case FirmwareUpdaterAPI::UpdaterStatus_Initialized:
        // No unit to update: the one that was here has gone (or restarts).
        m_versions.clear();
        m_updateAvailable = false;
        m_statusMessage.clear();
        emit updateVersionChanged();
        emit availableVersionsChanged();
        emit updateStatusMessageChanged();
        emit updateAvailableChanged();
        emit updatingChanged();
        return;
    case FirmwareUpdaterAPI::UpdaterStatus_Connected:
        // Back after the reboot request that followed the last section.
        if (m_updating && m_progress >= 1.0) {
            // No pending sections after the reboot means every section was written, so the result
            // is UpdateSuccess; otherwise it is UpdateFail.
            const bool updated = !api->hasPendingSections();
            finishUpdate(updated ? VQFirmwareUpdater::UpdateSuccess
                                 : VQFirmwareUpdater::UpdateFail);
        }
        return;
    case FirmwareUpdaterAPI::UpdaterStatus_WaitForAction:
        // refreshVersions sets m_updateAvailable to true, and the branch below overwrites it when
        // no update runs.
        refreshVersions();
        emit updateVersionChanged();
        emit availableVersionsChanged();
        if (m_updating) {
            setStatusMessage(kExecuting); // back in update mode: the transfer starts
            return;
        }
        // Idle: the text becomes Ready. when sections are pending and Already updated. when none
        // are.
        m_updateAvailable = api->hasPendingSections();
        setStatusMessage(m_updateAvailable ? kReady : kAlreadyUpdated);
        emit updateAvailableChanged();
        return;
    case FirmwareUpdaterAPI::UpdaterStatus_WaitForMetaDataResponse:
        // A section starts; after a retry the transfer goes on without a restart.
        if (m_updating && m_statusMessage != kExecuting) {
            setStatusMessage(kExecuting);
        }
        return;
    case FirmwareUpdaterAPI::UpdaterStatus_WaitForReboot:
        setStatusMessage(kRebooting);
        return;
    case FirmwareUpdaterAPI::UpdaterStatus_TimeoutError:
    // An error ends only an update in progress; errors while idle leave the state as it is.
    case FirmwareUpdaterAPI::UpdaterStatus_OtherErrors:
        if (m_updating) {
            setStatusMessage(kFailed);
            finishUpdate(VQFirmwareUpdater::UpdateFail);
        }
        return;
    default:
        return;
    }
}

// For each area the device reports, stores its current version and, if the target image has that
// area, its target version. Areas the device lacks are skipped. Example: device BOOT and MAIN,
// target MAIN only gives currentBootVersion, currentMainVersion and targetMainVersion. Entries are
// only inserted, so keys from earlier calls remain unless the Initialized state clears the map.
void VQFirmwareUpdaterImpl_KZ16::refreshVersions() {
    FIRMWAREUPDATE::FirmwareUpdater::VersionMap device;
    FIRMWAREUPDATE::FirmwareUpdater::VersionMap target;
    FirmwareUpdaterAPI::instance()->getVersions(device, target);
    for (const AreaKeys& keys : kAreaKeys) {
        const auto current = device.find(keys.area);
        if (current == device.end()) {
            continue;
        }
        m_versions.insert(QString::fromLatin1(keys.current),
                          QString::fromStdString(current->second));
        if (const auto image = target.find(keys.area); image != target.end()) {
            m_versions.insert(QString::fromLatin1(keys.target),
                              QString::fromStdString(image->second));
        }
    }
    m_updateAvailable = true;
}

void VQFirmwareUpdaterImpl_KZ16::setStatusMessage(const QString& message) {
    m_statusMessage = message;
    emit updateStatusMessageChanged();
}

void VQFirmwareUpdaterImpl_KZ16::finishUpdate(VQFirmwareUpdater::UpdateResult result) {
    // A retry sets the flag again; until then later back ends start idle.
    FirmwareUpdaterAPI::instance()->setResumeUpdate(false);
    m_updating = false;
    // Progress is reset so that a later Connected state cannot finish a new update until its
    // transfer reaches 1.0 again.
    m_progress = 0.0;
    emit updatingChanged();
    // updatingChanged comes first, so updateFinished handlers already see updating as false.
    emit updateFinished(result);
}
