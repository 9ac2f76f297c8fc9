#include "PermissionUtility/PlatformPermissionService.h"

namespace PermissionUtility {

PlatformPermissionService& PlatformPermissionService::instance() {
    // Built once, by whichever thread comes first; the others wait for it.
    static PlatformPermissionService service;
    return service;
}

bool PlatformPermissionService::isAudioAuthorized() {
    return true;
}

bool PlatformPermissionService::requestAudioAccess() {
    return true;
}

void PlatformPermissionService::openMicrophoneSettings() {}

} // namespace PermissionUtility
