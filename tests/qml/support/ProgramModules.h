#pragma once

#include "FirebaseAnalyticsService.h"
#include "ProgramFiles.h"
#include "QuickToolkit/QuickToolkitTypes.h"

#include <QQmlEngine>

// Registers the modules the window imports besides the device framework, as the program does:
// QuickToolkit, and com.quorin.kz16's analytics singleton, which records nothing, and its
// presets, scenes and console files (ProgramFiles.h). Call once before the first engine loads
// the window; these objects live until the program ends.
inline void registerProgramModules() {
    QuickToolkit::registerTypes();
    static FirebaseAnalyticsService analytics;
    qmlRegisterSingletonType<FirebaseAnalyticsService>(
        "com.quorin.kz16", 1, 0, "FirebaseAnalytics", [](QQmlEngine*, QJSEngine*) -> QObject* {
            QQmlEngine::setObjectOwnership(&analytics, QQmlEngine::CppOwnership);
            return &analytics;
        });
    registerProgramFiles();
}
