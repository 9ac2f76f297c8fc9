#pragma once

#include "AudioKit/AudioKitTypes.h"
#include "FirebaseAnalyticsService.h"
#include "ProgramFiles.h"
#include "QuickGadget/QuickGadgetTypes.h"
#include "QuickToolkit/QuickToolkitTypes.h"
#include "SoundPadIO/SoundDataList.h"
#include "SoundPadIO/SoundPadIOTypes.h"
#include "VBUSBDriverAccessor.h"

#include <QQmlEngine>
#include <QString>

// Registers the modules the window imports besides the device framework, as the program does:
// QuickToolkit, AudioKit, SoundPadIO, QuickGadget, com.quorin.kz16's analytics singleton, which
// records nothing, its USB driver accessor, its presets, scenes and console files
// (ProgramFiles.h), and its pad sound store PadSoundDataList: pads when given (it stays the
// caller's and must outlive every engine), else a store without folder, whose pads are all
// missing. Call once before the first engine loads the window; these objects live until the
// program ends.
inline void registerProgramModules(SoundPadIO::SoundDataList* pads = nullptr) {
    QuickToolkit::registerTypes();
    AudioKit::registerTypes();
    SoundPadIO::registerTypes();
    QuickGadget::registerTypes();
    qmlRegisterType<VBUSBDriverAccessor>("com.quorin.kz16", 1, 0, "VBUSBDriverAccessor");
    static FirebaseAnalyticsService analytics;
    qmlRegisterSingletonType<FirebaseAnalyticsService>(
        "com.quorin.kz16", 1, 0, "FirebaseAnalytics", [](QQmlEngine*, QJSEngine*) -> QObject* {
            QQmlEngine::setObjectOwnership(&analytics, QQmlEngine::CppOwnership);
            return &analytics;
        });
    registerProgramFiles();
    static SoundPadIO::SoundDataList noPads{QString()};
    SoundPadIO::SoundDataList* store = pads ? pads : &noPads;
    qmlRegisterSingletonType<SoundPadIO::SoundDataList>(
        "com.quorin.kz16", 1, 0, "PadSoundDataList", [store](QQmlEngine*, QJSEngine*) -> QObject* {
            QQmlEngine::setObjectOwnership(store, QQmlEngine::CppOwnership);
            return store;
        });
}
