#pragma once

#include "ConsoleFileManagement/ConsoleFileList.h"
#include "Data/SoundPadFileDataList.h"
#include "FirebaseAnalyticsService.h"
#include "KZ16/AudioSampleSynchronizerAPI.h"
#include "PresetManagement/PresetList.h"
#include "SceneManagement/SceneList.h"
#include "SoundPadIO/SoundDataList.h"
#include "VBUSBDriverAccessor.h"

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

struct PresetListInfo {
    Q_GADGET
    QML_FOREIGN(PresetManagement::PresetList)
    QML_NAMED_ELEMENT(PresetList)
    QML_SINGLETON
};

struct PresetMetaDataInfo {
    Q_GADGET
    QML_FOREIGN(PresetManagement::PresetMetaData)
    QML_ANONYMOUS
};

struct SceneListInfo {
    Q_GADGET
    QML_FOREIGN(SceneManagement::SceneList)
    QML_NAMED_ELEMENT(SceneList)
    QML_SINGLETON
};

struct SceneMetaDataInfo {
    Q_GADGET
    QML_FOREIGN(SceneManagement::SceneMetaData)
    QML_ANONYMOUS
};

struct ConsoleFileListInfo {
    Q_GADGET
    QML_FOREIGN(ConsoleFileManagement::ConsoleFileList)
    QML_NAMED_ELEMENT(ConsoleFileList)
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

struct VBUSBDriverAccessorInfo {
    Q_GADGET
    QML_FOREIGN(VBUSBDriverAccessor)
    QML_NAMED_ELEMENT(VBUSBDriverAccessor)
};

} // namespace KZ16TypeInfo
