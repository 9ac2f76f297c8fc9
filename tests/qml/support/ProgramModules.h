#pragma once

#include "AudioKit/AudioKitTypes.h"
#include "FirebaseAnalyticsService.h"
#include "QuickToolkit/QuickToolkitTypes.h"
#include "VBUSBDriverAccessor.h"

#include <QQmlEngine>

// Registers the modules the window imports besides the device framework, as the program does:
// QuickToolkit, AudioKit, and com.quorin.kz16's analytics singleton, which records nothing, and
// its USB driver accessor. Call once
// before the first engine loads the window; the analytics object lives until the program ends.
inline void registerProgramModules() {
    QuickToolkit::registerTypes();
    AudioKit::registerTypes();
    qmlRegisterType<VBUSBDriverAccessor>("com.quorin.kz16", 1, 0, "VBUSBDriverAccessor");
    static FirebaseAnalyticsService analytics;
    qmlRegisterSingletonType<FirebaseAnalyticsService>(
        "com.quorin.kz16", 1, 0, "FirebaseAnalytics", [](QQmlEngine*, QJSEngine*) -> QObject* {
            QQmlEngine::setObjectOwnership(&analytics, QQmlEngine::CppOwnership);
            return &analytics;
        });
}
