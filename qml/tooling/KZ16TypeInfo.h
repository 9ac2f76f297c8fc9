#pragma once

#include "Data/SoundPadFileDataList.h"
#include "FirebaseAnalyticsService.h"
#include "KZ16/AudioSampleSynchronizerAPI.h"
#include "SoundPadIO/SoundDataList.h"

#include <QtQml/qqml.h>

// The QML names of com.quorin.kz16 1.0 that the interface uses, as the application registers
// them, for the QML tools. A screen that uses another name of the module declares it here.
// Nothing registers these at run time.
namespace KZ16TypeInfo {

struct FirebaseAnalyticsInfo {
    Q_GADGET
    QML_FOREIGN(FirebaseAnalyticsService)
    QML_NAMED_ELEMENT(FirebaseAnalytics)
    QML_SINGLETON
};

struct AudioSampleSynchronizerAPIInfo {
    Q_GADGET
    QML_FOREIGN(KZ16::AudioSampleSynchronizerAPI)
    QML_NAMED_ELEMENT(AudioSampleSynchronizerAPI)
    QML_SINGLETON
};

struct SoundPadFileDataListInfo {
    Q_GADGET
    QML_FOREIGN(SoundPadFileDataList)
    QML_NAMED_ELEMENT(SoundPadFileDataList)
};

struct PadSoundDataListInfo {
    Q_GADGET
    QML_FOREIGN(SoundPadIO::SoundDataList)
    QML_NAMED_ELEMENT(PadSoundDataList)
    QML_SINGLETON
};

} // namespace KZ16TypeInfo
