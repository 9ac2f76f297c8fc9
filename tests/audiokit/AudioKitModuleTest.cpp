// The module AudioKit as QML sees it: every registered name, and the trim editor's peak
// extraction through QuickConcurrent.

#include "AudioKit/AudioClip.h"
#include "AudioKit/AudioDecoder.h"
#include "AudioKit/AudioKitTypes.h"
#include "AudioKit/AudioRecorder.h"
#include "AudioKit/WaveIO.h"

#include "QuickToolkit/PackedRealArray.h"
#include "QuickToolkit/QuickToolkitTypes.h"

#include <QFile>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QtQml/qqml.h>

#include <memory>

namespace {

// The root of the test's QML, so that it imports no installed Qt module.
class Probe : public QObject {
    Q_OBJECT
};

} // namespace

class AudioKitModuleTest : public QObject {
    Q_OBJECT

private:
    // Wraps the body in a root Probe that imports the test, AudioKit and QuickToolkit modules, and
    // compiles it from memory under a qrc URL. On a parse or creation error it logs the engine's
    // message and returns null, so each test's QVERIFY(object) fails with that message.
    std::unique_ptr<QObject> create(const QByteArray& body) {
        QQmlComponent component(&m_engine);
        component.setData(
            "import QtQml\nimport AudioKitTest 1.0\nimport AudioKit 1.0\nimport QuickToolkit 1.0\n"
            "Probe {\n" +
                body + "\n}",
            QUrl(QStringLiteral("qrc:/AudioKitModuleTest.qml")));
        // The returned object is owned here and deleted at the end of the test, while m_engine, a
        // member, still lives.
        std::unique_ptr<QObject> object(component.create());
        if (!object) {
            qWarning("%s", qPrintable(component.errorString()));
        }
        return object;
    }

    // One engine serves every test, so the registrations in initTestCase hold for all of them.
    QQmlEngine m_engine;

private slots:
    // Runs once before any test; the names must be registered before the first component is
    // compiled, or the imports fail.
    void initTestCase() {
        qmlRegisterType<Probe>("AudioKitTest", 1, 0, "Probe");
        AudioKit::registerTypes();
        QuickToolkit::registerTypes();
    }

    // Any name the modules do not register makes the whole body fail to compile, so a non-null
    // object already proves every name resolves.
    void registersEveryName() {
        const auto object = create(R"qml(
            property AudioDecoder decoder: AudioDecoder {}
            property AudioRecorder recorder: AudioRecorder {}
            property int recording: AudioRecorder.RecordingState
            property int int16: AudioFormat.Int16
            property bool singletons: NewSampleView !== null && PeakExtractor !== null
                && WaveLoader !== null && WaveWriter !== null && Trimmer !== null
            property int padRate: decoder.desiredFormat.sampleRate
        )qml");
        QVERIFY(object);
        QVERIFY(object->property("decoder").value<QObject*>());
        QVERIFY(object->property("recorder").value<QObject*>());
        // QML sees the enums as plain ints: RecordingState as 1 and Int16 as 2. A decoder nobody
        // configured reports a sample rate of 0.
        QCOMPARE(object->property("recording").toInt(), 1);
        QCOMPARE(object->property("int16").toInt(), 2);
        QVERIFY(object->property("singletons").toBool());
        QCOMPARE(object->property("padRate").toInt(), 0);
    }

    // Assigns the grouped format one property at a time from QML, then checks that the C++ getters
    // see all three changes together.
    void qmlSetsTheFormatsPropertyByProperty() {
        const auto object = create(R"qml(
            property AudioDecoder decoder: AudioDecoder {
                Component.onCompleted: {
                    desiredFormat.sampleRate = 48000
                    desiredFormat.channelCount = 1
                    desiredFormat.sampleFormat = AudioFormat.Int16
                }
            }
            property AudioRecorder recorder: AudioRecorder {
                Component.onCompleted: {
                    audioFormat.sampleRate = 44100
                    audioFormat.channelCount = 1
                    audioFormat.sampleFormat = AudioFormat.Int16
                }
            }
        )qml");
        QVERIFY(object);
        auto* decoder = object->property("decoder").value<AudioKit::AudioDecoder*>();
        auto* recorder = object->property("recorder").value<AudioKit::AudioRecorder*>();
        QVERIFY(decoder && recorder);
        QCOMPARE(decoder->desiredFormat(),
                 AudioKit::QuickAudioFormat(1, 48000, AudioKit::QuickAudioFormat::Int16));
        QCOMPARE(recorder->audioFormat(),
                 AudioKit::QuickAudioFormat(1, 44100, AudioKit::QuickAudioFormat::Int16));
    }

    // The QML takes a view of the clip, trims it, and starts peak extraction on the pool, with the
    // callback storing either the error or the result. Arguments: start 0, 3 frames × 2 channels =
    // 6 samples, 2 channels, step 2.
    void extractsPeaksOnThePoolForTheTrimEditor() {
        const auto object = create(R"qml(
            property var view: null
            property var peaks: null
            property string failure
            property int trimmedFrames: -1
            function extract(clip) {
                view = NewSampleView.fromClip(clip)
                trimmedFrames = Trimmer.trim(clip, 1, 2).frameCount
                QuickConcurrent.run(PeakExtractor,
                    "extractFromSampleView(AudioKit::SampleView*, int, int, int, int)",
                    [view, 0, clip.frameCount * clip.channelCount, clip.channelCount, 2],
                    function (error, result) {
                        if (error)
                            failure = error
                        else
                            peaks = result
                    })
            }
        )qml");
        QVERIFY(object);
        QByteArray data;
        // Interleaved stereo in host byte order: frame 0 is (100, -200), frame 1 is (300, 32767),
        // frame 2 is (-50, 0).
        for (qint16 sample : {100, -200, 300, 32767, -50, 0}) {
            data.append(reinterpret_cast<const char*>(&sample), sizeof(sample));
        }
        QAudioFormat format;
        format.setSampleRate(48000);
        format.setChannelCount(2);
        format.setSampleFormat(QAudioFormat::Int16);
        AudioKit::AudioClip clip(data, format);
        // The clip lives on this stack frame, so the QTRY below must see the callback finish
        // before the test returns and frees it.
        QVERIFY(QMetaObject::invokeMethod(object.get(), "extract",
                                          Q_ARG(QVariant, QVariant::fromValue<QObject*>(&clip))));
        // Trimming from frame 1 to frame 2 of the 3-frame clip leaves 2 frames.
        QCOMPARE(object->property("trimmedFrames").toInt(), 2);
        // Spins the event loop until the callback stores a result, because the result is only
        // delivered back on this thread.
        QTRY_VERIFY(!object->property("peaks").isNull() ||
                    !object->property("failure").toString().isEmpty());
        QCOMPARE(object->property("failure").toString(), QString());
        auto* peaks = qobject_cast<QuickToolkit::PackedRealArray*>(
            object->property("peaks").value<QObject*>());
        QVERIFY(peaks);
        // The result must reach QML on the engine's thread, not on the pool thread that built it.
        QCOMPARE(peaks->thread(), QThread::currentThread());
        // Three stereo frames, step 2, two peaks: over frames 0-1, then 1-2.
        QCOMPARE(peaks->unpack(), (QList<qreal>{1.0, 1.0}));
    }

    // Loading another sound replaces the view while the pool still extracts the old one's
    // peaks; the engine then collects the old view and clip on this thread. They stay until
    // the extraction is done (otherwise the address sanitizer sees the pool read freed
    // samples).
    void viewCollectedDuringItsExtractionWaitsForIt() {
        // Writes a two-minute mono Int16 wave: 2 × 48000 × 120 = 11,520,000 bytes. Only each low
        // byte varies, so the samples stay nonzero; step 5000 keeps the extraction running long
        // enough to overlap the collection.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("long.wav"));
        {
            QAudioFormat format;
            format.setSampleRate(48000);
            format.setChannelCount(1);
            format.setSampleFormat(QAudioFormat::Int16);
            QByteArray data(2 * 48000 * 120, '\0'); // two minutes
            for (qsizetype i = 0; i < data.size(); i += 2) {
                data[i] = char(i);
            }
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(AudioKit::writeWave(file, AudioKit::AudioClip(data, format)));
        }
        const auto object = create(R"qml(
            property var clip: null
            property var view: null
            function extract(url) {
                clip = WaveLoader.loadFile(url)
                view = NewSampleView.fromClip(clip)
                QuickConcurrent.run(PeakExtractor,
                    "extractFromSampleView(AudioKit::SampleView*, int, int, int, int)",
                    [view, 0, clip.frameCount * clip.channelCount, clip.channelCount, 5000],
                    function () {})
                return view
            }
            function replace() {
                clip = null
                view = null
            }
        )qml");
        QVERIFY(object);
        QVariant view;
        QVERIFY(QMetaObject::invokeMethod(object.get(), "extract", Q_RETURN_ARG(QVariant, view),
                                          Q_ARG(QVariant, QUrl::fromLocalFile(path))));
        // The QPointer turns null once the view is destroyed; clearing the variant leaves it as
        // the only watch from C++.
        const QPointer<QObject> oldView = view.value<QObject*>();
        view.clear();
        QVERIFY(oldView);
        // Time for the pool to start the extraction, which then runs for longer; when it has
        // not started yet, the view collected first is never read.
        QTest::qWait(20);
        QVERIFY(QMetaObject::invokeMethod(object.get(), "replace"));
        // After replace() drops the QML references, this asks the engine to collect the old view
        // and clip now, while the pool may still be reading them.
        m_engine.collectGarbage();
        QTRY_VERIFY(!oldView); // collected, once the extraction let it go
        // Lets the extraction finish and its queued callback run before the test ends, so nothing
        // reaches a deleted engine object.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
    }
};

QTEST_GUILESS_MAIN(AudioKitModuleTest)
#include "AudioKitModuleTest.moc"
