/*
 * Gives the process one shared front for whichever FirmwareUpdater is currently followed, and
 * registers itself as that updater's observer. Queries and update requests are forwarded under
 * m_mutex, so the updater cannot be swapped or detached while a call is running. Progress and
 * state callbacks store the latest value and re-emit it as a Qt signal while holding
 * m_signalMutex. waitForEmissions uses that same lock to block until an emission already under way
 * has finished.
 */
#include "FIRMWAREUPDATE/FirmwareUpdaterAPI.h"

#include <QMetaType>

namespace FIRMWAREUPDATE {

FirmwareUpdaterAPI* FirmwareUpdaterAPI::instance() {
    // Never destroyed: device objects that go at exit still detach their updaters from it.
    static FirmwareUpdaterAPI* const api = [] {
        // Registering the status type lets it travel through queued signal connections, where Qt
        // must copy the argument by its type name.
        qRegisterMetaType<FirmwareUpdaterAPI::FirmwareUpdaterStatus>(
            "FIRMWAREUPDATE::FirmwareUpdaterAPI::FirmwareUpdaterStatus");
        return new FirmwareUpdaterAPI;
    }();
    return api;
}

FirmwareUpdaterAPI::FirmwareUpdaterAPI() = default;

void FirmwareUpdaterAPI::setFirmwareUpdater(FirmwareUpdater* updater) {
    std::lock_guard lock(m_mutex);
    // The old updater loses this observer before the new one gains it, so callbacks only ever come
    // from the followed updater; passing null just stops following.
    if (m_updater) {
        m_updater->removeObserver(this);
    }
    m_updater = updater;
    if (m_updater) {
        m_updater->addObserver(this);
    }
}

void FirmwareUpdaterAPI::detachFirmwareUpdater(FirmwareUpdater* updater) {
    std::lock_guard lock(m_mutex);
    // A null or different updater leaves the current one attached, so a stale device can never
    // detach one it no longer owns.
    if (updater && m_updater == updater) {
        m_updater->removeObserver(this);
        m_updater = nullptr;
    }
}

bool FirmwareUpdaterAPI::followsFirmwareUpdater() const {
    std::lock_guard lock(m_mutex);
    return m_updater != nullptr;
}

Tavo::Status FirmwareUpdaterAPI::requestUpdate() {
    std::lock_guard lock(m_mutex);
    // With no updater followed, the request reports Failure instead of being queued.
    return m_updater ? m_updater->requestUpdate() : Tavo::StatusCode::Failure;
}

void FirmwareUpdaterAPI::getVersions(FirmwareUpdater::VersionMap& device,
                                     FirmwareUpdater::VersionMap& target) const {
    std::lock_guard lock(m_mutex);
    // Both maps are emptied first, so a caller with no followed updater gets empty maps rather
    // than its old contents.
    device.clear();
    target.clear();
    if (m_updater) {
        m_updater->getVersions(device, target);
    }
}

bool FirmwareUpdaterAPI::hasPendingSections() const {
    std::lock_guard lock(m_mutex);
    return m_updater && m_updater->hasPendingSections();
}

void FirmwareUpdaterAPI::onProgressChanged(double ratio) {
    // The value is stored before the signal lock is taken, so a slow receiver delays only the
    // signal, not the recorded progress.
    m_progress.store(ratio);
    std::lock_guard lock(m_signalMutex);
    emit progressChangedSignal(ratio);
}

void FirmwareUpdaterAPI::onStateChanged(int state) {
    m_state.store(state);
    std::lock_guard lock(m_signalMutex);
    emit stateChangedSignal(static_cast<FirmwareUpdaterStatus>(state));
}

void FirmwareUpdaterAPI::waitForEmissions() const {
    // Emitters hold this lock for their whole emission, so acquiring and releasing it returns only
    // once any emission in progress on another thread is done.
    std::lock_guard lock(m_signalMutex);
}

} // namespace FIRMWAREUPDATE
