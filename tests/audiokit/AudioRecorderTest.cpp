// Recording through a capture that the test feeds, and with no input at all.

#include "AudioKit/AudioRecorder.h"
#include "AudioKit/WaveIO.h"

#include <QDir>
#include <QFile>
#include <QMediaDevices>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <memory>

using AudioKit::AudioRecorder;
using AudioKit::IAudioCapture;
using AudioKit::QuickAudioFormat;

namespace {

// Builds a QAudioFormat both for what the fake input delivers and for comparing what the recorder
// asked of it.
QAudioFormat format(int channels, int rate, QAudioFormat::SampleFormat sampleFormat) {
    QAudioFormat result;
    result.setChannelCount(channels);
    result.setSampleRate(rate);
    result.setSampleFormat(sampleFormat);
    return result;
}

// What the fake input delivers, and what the recorder asked of it.
struct Feed {
    // False makes start() fail without touching the sink, as an input that cannot open.
    bool opens = true;
    QByteArray firstPart;  // written by start
    QByteArray secondPart; // written by stop
    QAudioFormat delivered;
    qint64 microseconds = 0;
    // Counts calls to the capture factory, one per started take.
    int made = 0;
    QAudioDevice askedDevice;
    QAudioFormat askedFormat;
};

// Writes all of its PCM synchronously: firstPart inside record() and secondPart inside stop().
// Each test therefore sees the full take without an event loop.
class FakeCapture : public IAudioCapture {
public:
    explicit FakeCapture(Feed& feed)
        : m_feed(feed) {}

    bool start(QIODevice* sink) override {
        if (!m_feed.opens) {
            return false;
        }
        m_sink = sink;
        m_sink->write(m_feed.firstPart);
        return true;
    }
    // Clearing the sink makes a second stop, or a stop after a failed start, write nothing.
    void stop() override {
        if (m_sink) {
            m_sink->write(m_feed.secondPart);
            m_sink = nullptr;
        }
    }
    QAudioFormat format() const override { return m_feed.delivered; }
    qint64 processedUSecs() const override { return m_feed.microseconds; }

private:
    // The Feed must outlive the capture; each test declares its Feed before the recorder, so the
    // recorder and its captures are destroyed first.
    Feed& m_feed;
    QIODevice* m_sink = nullptr;
};

// Gives an empty array when the file cannot be opened, as when nothing was written.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class AudioRecorderTest : public QObject {
    Q_OBJECT

private:
    // The factory lambda records the device and format it was handed for each take. The recorder
    // starts as mono 44100 Hz Int16, writing to take.wav in the temporary folder.
    std::unique_ptr<AudioRecorder> recorderFedBy(Feed& feed) {
        auto recorder = std::make_unique<AudioRecorder>();
        recorder->setCaptureFactory([&feed](const QAudioDevice& device, const QAudioFormat& asked) {
            ++feed.made;
            feed.askedDevice = device;
            feed.askedFormat = asked;
            return std::make_unique<FakeCapture>(feed);
        });
        recorder->setAudioFormat(QuickAudioFormat(1, 44100, QuickAudioFormat::Int16));
        recorder->setOutputLocation(QUrl::fromLocalFile(m_dir.filePath("take.wav")));
        return recorder;
    }

    QStringList filesInDir() const { return QDir(m_dir.path()).entryList(QDir::Files); }

    // Shared by all tests; init() empties it before each one, so filesInDir() lists only what the
    // current test wrote.
    QTemporaryDir m_dir;

private slots:
    void init() {
        for (const QString& name : filesInDir()) {
            QFile::remove(m_dir.filePath(name));
        }
    }

    void recordsWhatTheInputDeliversAsAWavFile() {
        Feed feed;
        feed.firstPart = QByteArray("\x01\x00\x02\x00", 4);
        feed.secondPart = QByteArray("\xff\x7f\x00\x80", 4);
        // The input chose another rate than the one asked for: the file says what it got.
        feed.delivered = format(1, 48000, QAudioFormat::Int16);
        // 5,000,400 µs reads as a duration of 5000 ms; the extra 400 µs are dropped.
        feed.microseconds = 5'000'400;
        const auto recorder = recorderFedBy(feed);
        QCOMPARE(recorder->duration(), qint64(0));
        QSignalSpy state(recorder.get(), &AudioRecorder::recorderStateChanged);

        recorder->record();
        QCOMPARE(recorder->recorderState(), AudioRecorder::RecordingState);
        QCOMPARE(state.count(), 1);
        QCOMPARE(feed.askedFormat, format(1, 44100, QAudioFormat::Int16));
        // No device was chosen, so the factory is handed a null QAudioDevice.
        QVERIFY(feed.askedDevice.isNull());
        QCOMPARE(recorder->duration(), qint64(5000));
        // Nothing is written before the recording ends.
        QVERIFY(!QFile::exists(m_dir.filePath("take.wav")));

        recorder->stop();
        QCOMPARE(recorder->recorderState(), AudioRecorder::StoppedState);
        QCOMPARE(state.count(), 2);
        QFile file(m_dir.filePath("take.wav"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto clip = AudioKit::readWave(file);
        QVERIFY(clip);
        // The file holds both parts in order, 8 bytes or 4 mono frames, with the header giving the
        // delivered 48000 Hz and not the 44100 Hz asked for.
        QCOMPARE(clip->data(), feed.firstPart + feed.secondPart);
        QCOMPARE(clip->sampleRate(), 48000);
        QCOMPARE(clip->channelCount(), 1);
        QCOMPARE(filesInDir(), QStringList{"take.wav"});
        QCOMPARE(recorder->duration(), qint64(5000));
    }

    // The peak of the last 50 ms only: a loud start no longer counts once quiet follows it.
    void levelIsThePeakOfTheLast50Ms() {
        Feed feed;
        feed.delivered = format(1, 1000, QAudioFormat::Int16); // 50 frames in 50 ms
        QByteArray loud(2, '\0');
        qToLittleEndian<qint16>(-32768, loud.data());
        QByteArray half(2, '\0');
        qToLittleEndian<qint16>(16384, half.data());
        feed.firstPart = loud + QByteArray(49 * 2, '\0');
        const auto recorder = recorderFedBy(feed);
        QCOMPARE(recorder->level(), 0.0);
        recorder->record();
        QCOMPARE(recorder->level(), 1.0);
        feed.secondPart = half;
        recorder->stop();
        QCOMPARE(recorder->level(), 0.0); // stopped

        feed.firstPart = loud + QByteArray(50 * 2, '\0') + half + QByteArray(2, '\0');
        recorder->record();
        QVERIFY(qAbs(recorder->level() - 0.5) < 1e-3);
        recorder->stop();
    }

    // Only the interface's timer stops a recording: past the longest one the input's PCM is
    // dropped, and stop() writes what was kept.
    void keepsNoMoreThanTheLongestRecording() {
        Feed feed;
        feed.delivered = format(1, 1000, QAudioFormat::Int16); // 2000 bytes a second
        // At 1000 Hz mono Int16 each millisecond is 2 bytes. The input sends 3000 bytes past the
        // limit, and secondPart adds more at stop; all of that must be dropped.
        const qsizetype kept = AudioRecorder::kLongestRecordingMs * 2;
        for (qsizetype i = 0; i < kept + 3000; ++i) {
            // Multiplying by 7 makes neighbouring bytes differ, so left(kept) shows that the
            // earliest bytes were kept and the later ones dropped.
            feed.firstPart.append(char(i * 7));
        }
        feed.secondPart = QByteArray(2, '\x55');
        const auto recorder = recorderFedBy(feed);
        recorder->record();
        QCOMPARE(recorder->recorderState(), AudioRecorder::RecordingState);
        recorder->stop();
        QFile file(m_dir.filePath("take.wav"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto clip = AudioKit::readWave(file);
        QVERIFY(clip);
        QCOMPARE(clip->data(), feed.firstPart.left(kept));
        QCOMPARE(clip->duration(), AudioRecorder::kLongestRecordingMs * 1000.0);
    }

    void aSecondRecordingStartsEmpty() {
        Feed feed;
        feed.firstPart = QByteArray(8, '\x11');
        feed.delivered = format(1, 44100, QAudioFormat::Int16);
        const auto recorder = recorderFedBy(feed);
        recorder->record();
        recorder->stop();
        feed.firstPart = QByteArray(2, '\x22');
        recorder->record();
        recorder->stop();
        // Each record() asks the factory for a fresh capture, and the file holds only the second
        // take's 2 bytes, none of the first take's 8.
        QCOMPARE(feed.made, 2);
        QFile file(m_dir.filePath("take.wav"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(AudioKit::readWave(file)->data(), QByteArray(2, '\x22'));
    }

    void withoutAnInputNothingIsRecordedOrWritten() {
        // An earlier file with known bytes shows whether a failed take touched it.
        QFile previous(m_dir.filePath("take.wav"));
        QVERIFY(previous.open(QIODevice::WriteOnly));
        previous.write("an earlier take");
        previous.close();

        Feed feed;
        feed.opens = false;
        const auto recorder = recorderFedBy(feed);
        QSignalSpy state(recorder.get(), &AudioRecorder::recorderStateChanged);
        // A capture that fails to start leaves the recorder stopped with no state signal and a
        // zero duration, and stop() then writes nothing.
        recorder->record();
        QCOMPARE(recorder->recorderState(), AudioRecorder::StoppedState);
        QCOMPARE(state.count(), 0);
        QCOMPARE(recorder->duration(), qint64(0));
        recorder->stop();
        QCOMPARE(state.count(), 0);
        QCOMPARE(contents(m_dir.filePath("take.wav")), QByteArray("an earlier take"));
        QCOMPARE(filesInDir(), QStringList{"take.wav"});
    }

    void aTakeThatCannotBeWrittenLeavesTheFileAsItWas() {
        QFile previous(m_dir.filePath("take.wav"));
        QVERIFY(previous.open(QIODevice::WriteOnly));
        previous.write("an earlier take");
        previous.close();

        Feed feed;
        feed.firstPart = QByteArray(4, '\x01');
        // A default QAudioFormat describes no usable PCM. Recording still starts, but writing at
        // stop fails; the state returns to stopped, and the earlier file and folder are left
        // exactly as they were.
        feed.delivered = QAudioFormat(); // an input that never said what it delivered
        const auto recorder = recorderFedBy(feed);
        recorder->record();
        QCOMPARE(recorder->recorderState(), AudioRecorder::RecordingState);
        recorder->stop();
        QCOMPARE(recorder->recorderState(), AudioRecorder::StoppedState);
        QCOMPARE(contents(m_dir.filePath("take.wav")), QByteArray("an earlier take"));
        QCOMPARE(filesInDir(), QStringList{"take.wav"});
    }

    // Rows cover a remote URL, a resource, an empty URL and a local path whose folder does not
    // exist. Each is refused before any capture is made.
    void recordOnlyWhenStoppedAndToALocalFile_data() {
        QTest::addColumn<QUrl>("location");
        QTest::newRow("remote") << QUrl("https://example.invalid/take.wav");
        QTest::newRow("resource") << QUrl("qrc:/take.wav");
        QTest::newRow("empty") << QUrl();
        QTest::newRow("missing folder") << QUrl::fromLocalFile(m_dir.filePath("no/take.wav"));
    }

    void recordOnlyWhenStoppedAndToALocalFile() {
        QFETCH(QUrl, location);
        Feed feed;
        feed.delivered = format(1, 44100, QAudioFormat::Int16);
        const auto recorder = recorderFedBy(feed);
        recorder->setOutputLocation(location);
        recorder->record();
        QCOMPARE(recorder->recorderState(), AudioRecorder::StoppedState);
        QCOMPARE(feed.made, 0);

        recorder->setOutputLocation(QUrl::fromLocalFile(m_dir.filePath("take.wav")));
        recorder->record();
        // The spy starts after the take began, so it sees only what the repeated record() and the
        // two stop() calls emit: nothing from the second record, and a single change from the
        // stops.
        QSignalSpy state(recorder.get(), &AudioRecorder::recorderStateChanged);
        recorder->record();
        QCOMPARE(feed.made, 1);
        QCOMPARE(state.count(), 0);
        recorder->stop();
        recorder->stop();
        QCOMPARE(state.count(), 1);
    }

    // A take goes where and as it was asked when it started: what QML sets during a recording
    // (each change announced once) counts from the next one.
    void aTakeKeepsTheLocationAndFormatItStartedWith() {
        Feed feed;
        feed.firstPart = QByteArray(4, '\x11');
        feed.delivered = format(1, 44100, QAudioFormat::Int16);
        const auto recorder = recorderFedBy(feed);
        QSignalSpy formatChanged(recorder.get(), &AudioRecorder::audioFormatChanged);
        QSignalSpy locationChanged(recorder.get(), &AudioRecorder::outputLocationChanged);
        recorder->record();

        const QuickAudioFormat stereo(2, 48000, QuickAudioFormat::Int16);
        const QUrl next = QUrl::fromLocalFile(m_dir.filePath("next.wav"));
        // Setting each value twice checks that an unchanged value announces nothing the second
        // time.
        for (int i = 0; i < 2; ++i) {
            recorder->setAudioFormat(stereo);
            recorder->setOutputLocation(next);
        }
        QCOMPARE(formatChanged.count(), 1);
        QCOMPARE(locationChanged.count(), 1);
        // The getter reports the new format at once, even though the running take keeps the old
        // one.
        QCOMPARE(recorder->audioFormat(), stereo);
        recorder->stop();
        QCOMPARE(filesInDir(), QStringList{"take.wav"});
        // The WAV header comes before the PCM, so the last 4 bytes are the first take's samples.
        QCOMPARE(contents(m_dir.filePath("take.wav")).right(4), feed.firstPart);

        feed.firstPart = QByteArray(8, '\x22');
        feed.delivered = format(2, 48000, QAudioFormat::Int16);
        recorder->record();
        // The next take asks for the stereo format set during the previous one, and writes to
        // next.wav.
        QCOMPARE(feed.askedFormat, format(2, 48000, QAudioFormat::Int16));
        recorder->stop();
        QFile file(next.toLocalFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto clip = AudioKit::readWave(file);
        QVERIFY(clip);
        QCOMPARE(clip->data(), feed.firstPart);
        QCOMPARE(clip->channelCount(), 2);
        QCOMPARE(contents(m_dir.filePath("take.wav")).right(4), QByteArray(4, '\x11'));
    }

    // Runs only where no audio input exists. The recorder has no factory set and uses the system
    // input, so record() must stay stopped and write no file.
    void theSystemInputWithoutDevicesFailsCleanly() {
        if (!QMediaDevices::audioInputs().isEmpty()) {
            QSKIP("this machine has an audio input");
        }
        AudioRecorder recorder;
        recorder.setAudioFormat(QuickAudioFormat(1, 44100, QuickAudioFormat::Int16));
        recorder.setOutputLocation(QUrl::fromLocalFile(m_dir.filePath("take.wav")));
        recorder.record();
        QCOMPARE(recorder.recorderState(), AudioRecorder::StoppedState);
        QCOMPARE(recorder.duration(), qint64(0));
        recorder.stop();
        QCOMPARE(filesInDir(), QStringList());
    }
};

QTEST_GUILESS_MAIN(AudioRecorderTest)
#include "AudioRecorderTest.moc"
