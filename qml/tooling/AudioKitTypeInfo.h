#pragma once

#include "AudioKit/AudioClip.h"
#include "AudioKit/AudioDecoder.h"
#include "AudioKit/AudioRecorder.h"
#include "AudioKit/PeakExtractor.h"
#include "AudioKit/QuickAudioFormat.h"
#include "AudioKit/SampleView.h"
#include "AudioKit/SampleViewProvider.h"
#include "AudioKit/Trimmer.h"
#include "AudioKit/WaveLoader.h"
#include "AudioKit/WaveWriter.h"

#include <QtQml/qqml.h>

// The QML names of AudioKit 1.0, as AudioKit::registerTypes registers them, for the QML tools.
// Nothing registers these at run time.
namespace AudioKitTypeInfo {

// The value type of the formats, read as AudioFormat.Int16 etc. for its enum.
struct AudioFormatInfo {
    Q_GADGET
    QML_FOREIGN_NAMESPACE(AudioKit::QuickAudioFormat)
    QML_NAMED_ELEMENT(AudioFormat)
};
struct AudioClipInfo {
    Q_GADGET
    QML_FOREIGN(AudioKit::AudioClip)
    QML_ANONYMOUS
};
struct SampleViewInfo {
    Q_GADGET
    QML_FOREIGN(AudioKit::SampleView)
    QML_ANONYMOUS
};
struct AudioDecoderInfo {
    Q_GADGET
    QML_FOREIGN(AudioKit::AudioDecoder)
    QML_NAMED_ELEMENT(AudioDecoder)
};
struct AudioRecorderInfo {
    Q_GADGET
    QML_FOREIGN(AudioKit::AudioRecorder)
    QML_NAMED_ELEMENT(AudioRecorder)
};
struct NewSampleViewInfo {
    Q_GADGET
    QML_FOREIGN(AudioKit::SampleViewProvider)
    QML_NAMED_ELEMENT(NewSampleView)
    QML_SINGLETON
};
struct PeakExtractorInfo {
    Q_GADGET
    QML_FOREIGN(AudioKit::PeakExtractor)
    QML_NAMED_ELEMENT(PeakExtractor)
    QML_SINGLETON
};
struct WaveLoaderInfo {
    Q_GADGET
    QML_FOREIGN(AudioKit::WaveLoader)
    QML_NAMED_ELEMENT(WaveLoader)
    QML_SINGLETON
};
struct WaveWriterInfo {
    Q_GADGET
    QML_FOREIGN(AudioKit::WaveWriter)
    QML_NAMED_ELEMENT(WaveWriter)
    QML_SINGLETON
};
struct TrimmerInfo {
    Q_GADGET
    QML_FOREIGN(AudioKit::Trimmer)
    QML_NAMED_ELEMENT(Trimmer)
    QML_SINGLETON
};

} // namespace AudioKitTypeInfo
