#pragma once

#include "SoundPadIO/SoundData.h"
#include "SoundPadIO/Utils.h"

#include <QtQml/qqml.h>

// The QML names of SoundPadIO 1.0, as SoundPadIO::registerTypes registers them, for the QML
// tools. Nothing registers these at run time.
namespace SoundPadIOTypeInfo {

struct SoundDataInfo {
    Q_GADGET
    QML_FOREIGN(SoundPadIO::SoundData)
    QML_NAMED_ELEMENT(SoundData)
};
struct UtilsInfo {
    Q_GADGET
    QML_FOREIGN(SoundPadIO::Utils)
    QML_NAMED_ELEMENT(Utils)
    QML_SINGLETON
};

} // namespace SoundPadIOTypeInfo
