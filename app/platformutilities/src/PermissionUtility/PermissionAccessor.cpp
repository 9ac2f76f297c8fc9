/*
 * Each call is delegated to the process-wide PlatformPermissionService::instance(), so every
 * PermissionAccessor made from QML gives the same answers.
 */
#include "PermissionUtility/PermissionAccessor.h"

#include "PermissionUtility/PlatformPermissionService.h"

namespace PermissionUtility {

bool PermissionAccessor::isAudioAuthorized() {
    return PlatformPermissionService::instance().isAudioAuthorized();
}

bool PermissionAccessor::requestAudioAccess() {
    return PlatformPermissionService::instance().requestAudioAccess();
}

void PermissionAccessor::openMicrophoneSettings() {
    PlatformPermissionService::instance().openMicrophoneSettings();
}

} // namespace PermissionUtility
