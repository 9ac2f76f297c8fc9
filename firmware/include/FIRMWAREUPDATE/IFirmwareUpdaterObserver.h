#pragma once

namespace FIRMWAREUPDATE {

// Follows one FirmwareUpdater. Called with the updater's observer mutex held, on whichever thread
// caused the change (the updater's worker, a session's worker, or the thread that attaches or
// detaches a session): an observer stores what it needs and hands further work on, and never
// calls back into the updater from these calls.
class IFirmwareUpdaterObserver {
public:
    virtual ~IFirmwareUpdaterObserver() = default;

    // The share of the update sent so far, from 0 to 1.
    virtual void onProgressChanged(double ratio) = 0;
    // A FirmwareUpdaterAPI::FirmwareUpdaterStatus value.
    virtual void onStateChanged(int state) = 0;
};

} // namespace FIRMWAREUPDATE
