#include "AudioKit/AudioKitTypes.h"

#include "AudioKit/AudioClip.h"
#include "AudioKit/AudioDecoder.h"
#include "AudioKit/AudioRecorder.h"
#include "AudioKit/QuickAudioFormat.h"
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
    // The argument of the decoder's queued finished signal.
    qRegisterMetaType<AudioClip*>();
    qmlRegisterUncreatableMetaObject(QuickAudioFormat::staticMetaObject, uri, 1, 0, "AudioFormat",
                                     QStringLiteral("AudioFormat is a value type."));
    qmlRegisterType<AudioDecoder>(uri, 1, 0, "AudioDecoder");
    qmlRegisterType<AudioRecorder>(uri, 1, 0, "AudioRecorder");
    qmlRegisterSingletonType<WaveLoader>(uri, 1, 0, "WaveLoader", newSingleton<WaveLoader>);
    qmlRegisterSingletonType<WaveWriter>(uri, 1, 0, "WaveWriter", newSingleton<WaveWriter>);
}

} // namespace AudioKit
