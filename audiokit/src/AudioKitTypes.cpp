#include "AudioKit/AudioKitTypes.h"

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

#include <QtQml>

namespace AudioKit {
namespace {

constexpr const char* uri = "AudioKit";

template <typename T>
QObject* newSingleton(QQmlEngine*, QJSEngine*) {
    return new T;
}

} // namespace

void registerTypes() {
    // A value type named with a capital: its enum is reached as
    // AudioFormat.Int16, its values are QML properties of that type.
    qRegisterMetaType<QuickAudioFormat>();
    // Queued signal arguments and the parameter types that QuickConcurrent converts to.
    qRegisterMetaType<AudioClip*>();
    qRegisterMetaType<SampleView*>();
    qRegisterMetaType<QuickToolkit::PackedRealArray*>();
    qmlRegisterUncreatableMetaObject(QuickAudioFormat::staticMetaObject, uri, 1, 0, "AudioFormat",
                                     QStringLiteral("AudioFormat is a value type."));
    qmlRegisterType<AudioDecoder>(uri, 1, 0, "AudioDecoder");
    qmlRegisterType<AudioRecorder>(uri, 1, 0, "AudioRecorder");
    qmlRegisterSingletonType<SampleViewProvider>(uri, 1, 0, "NewSampleView",
                                                 newSingleton<SampleViewProvider>);
    qmlRegisterSingletonType<PeakExtractor>(uri, 1, 0, "PeakExtractor",
                                            newSingleton<PeakExtractor>);
    qmlRegisterSingletonType<WaveLoader>(uri, 1, 0, "WaveLoader", newSingleton<WaveLoader>);
    qmlRegisterSingletonType<WaveWriter>(uri, 1, 0, "WaveWriter", newSingleton<WaveWriter>);
    qmlRegisterSingletonType<Trimmer>(uri, 1, 0, "Trimmer", newSingleton<Trimmer>);
}

} // namespace AudioKit
