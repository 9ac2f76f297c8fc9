#pragma once

namespace PermissionUtility {

// The platform's microphone permission. This is the desktop form: the desktop asks no
// permission, so access is always granted and there are no settings to open.
class PlatformPermissionService {
public:
    // The one process-wide service, created by the first call from any thread and destroyed
    // at process exit.
    static PlatformPermissionService& instance();

    virtual ~PlatformPermissionService() = default;

    PlatformPermissionService(const PlatformPermissionService&) = delete;
    PlatformPermissionService& operator=(const PlatformPermissionService&) = delete;

    // True.
    virtual bool isAudioAuthorized();
    // Asks the user for microphone access and answers whether it is granted: true at once.
    virtual bool requestAudioAccess();
    // Opens the platform's microphone privacy settings: does nothing.
    virtual void openMicrophoneSettings();

protected:
    PlatformPermissionService() = default;
};

} // namespace PermissionUtility
