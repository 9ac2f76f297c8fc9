#pragma once

#include <QObject>

namespace PermissionUtility {

// QML type PermissionAccessor of module PermissionUtility 1.0. Holds nothing: every call goes
// to PlatformPermissionService::instance(), so all accessors share one service. GUI thread.
class PermissionAccessor : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE bool isAudioAuthorized();
    Q_INVOKABLE bool requestAudioAccess();
    Q_INVOKABLE void openMicrophoneSettings();
};

} // namespace PermissionUtility
