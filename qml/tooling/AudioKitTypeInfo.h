#pragma once

#include "AudioKit/AudioRecorder.h"
#include "AudioKit/QuickAudioFormat.h"

#include <QtQml/qqml.h>

// The QML names of AudioKit 1.0 that the interface uses, as AudioKit::registerTypes registers
// them, for the QML tools. A screen that uses another name of the module declares it here.
// Nothing registers these at run time.
namespace AudioKitTypeInfo {

struct AudioRecorderInfo {
    Q_GADGET
    QML_FOREIGN(AudioKit::AudioRecorder)
    QML_NAMED_ELEMENT(AudioRecorder)
};

// The sample-format enum of the recorder's audioFormat, reached as AudioFormat.Int16.
struct AudioFormatInfo {
    Q_GADGET
    QML_FOREIGN(AudioKit::QuickAudioFormat)
    QML_NAMED_ELEMENT(AudioFormat)
    QML_UNCREATABLE("AudioFormat is a value type.")
};

} // namespace AudioKitTypeInfo
