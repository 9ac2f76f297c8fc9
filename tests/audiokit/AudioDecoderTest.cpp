// Decoding files written by libsndfile into clips: formats, conversions, lengths, errors,
// progress, cancellation and the decoder's lifetime.

#include "AudioKit/AudioDecoder.h"
#include "AudioKit/AudioKitTypes.h"

#include "SoundFixtures.h"

#include <QBuffer>
#include <QFile>
#include <QJSEngine>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

using AudioKit::AudioClip;
using AudioKit::AudioDecoder;
using AudioKit::QuickAudioFormat;
using namespace SoundFixtures;

namespace {

// This is the upper bound, in milliseconds, for one decode to end; the longest file here is a
// minute of stereo audio.
constexpr int kWaitMs = 60000;

// Mono, 48 kHz, Int16 is the target format of most decodes below.
QuickAudioFormat padFormat() {
    return {1, 48000, QuickAudioFormat::Int16};
}

// Holds what one decode produced. The clip is owned here because finished hands it to the
// receiver, and every error and progress value is kept in arrival order.
struct Decoded {
    std::unique_ptr<AudioClip> clip;
    QStringList errors;
    QList<double> progress;
};

// Runs one decode of url in format and waits for its end.
Decoded decode(const QUrl& url, const QuickAudioFormat& format) {
    AudioDecoder decoder;
    decoder.setDesiredFormat(format);
    decoder.setSource(url);
    Decoded result;
    QObject::connect(&decoder, &AudioDecoder::finished,
                     [&result](AudioClip* clip) { result.clip.reset(clip); });
    QObject::connect(&decoder, &AudioDecoder::error,
                     [&result](const QString& message) { result.errors.append(message); });
    QObject::connect(&decoder, &AudioDecoder::progressChanged,
                     [&result](double progress) { result.progress.append(progress); });
    decoder.start();
    // qWaitFor runs the event loop so that the decoder's signals can arrive. A timeout only warns,
    // and the empty result then fails the caller's checks.
    if (!QTest::qWaitFor([&result] { return result.clip || !result.errors.isEmpty(); }, kWaitMs)) {
        qWarning("decode did not end");
    }
    return result;
}

// Runs the same decode for a local path, turned into a file URL first.
Decoded decode(const QString& path, const QuickAudioFormat& format) {
    return decode(QUrl::fromLocalFile(path), format);
}

template <typename T>
std::vector<T> samplesOf(const AudioClip& clip) {
    // The division drops any trailing bytes too few for a whole sample. memcpy copies the bytes
    // into storage of the right type instead of casting the byte pointer.
    std::vector<T> samples(size_t(clip.data().size()) / sizeof(T));
    std::memcpy(samples.data(), clip.data().constData(), samples.size() * sizeof(T));
    return samples;
}

double rms(const std::vector<qint16>& samples) {
    double sum = 0;
    for (qint16 s : samples) {
        sum += double(s) * s;
    }
    // An empty clip gives 0 rather than a division by zero.
    return samples.empty() ? 0 : std::sqrt(sum / double(samples.size()));
}

} // namespace

class AudioDecoderTest : public QObject {
    Q_OBJECT

private:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        // Called once, before any decoder or QML component is made.
        AudioKit::registerTypes();
    }

    void decodesEachFormatToThePadFormat_data() {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("frames");
        QTest::newRow("wav mono 48k") << kWav16 << 1 << 48000 << 30000;
        // 44101 frames is an odd length that checks truncation when resampling to 48 kHz: 44101 *
        // 48000 / 44100 = 48001.09, which is expected as 48001.
        QTest::newRow("wav stereo 44.1k") << kWav16 << 2 << 44100 << 44101;
        QTest::newRow("float wav stereo 48k") << kWavFloat << 2 << 48000 << 5000;
        QTest::newRow("flac stereo 48k") << kFlac16 << 2 << 48000 << 50000;
        QTest::newRow("flac mono 22.05k") << kFlac16 << 1 << 22050 << 11025;
        QTest::newRow("mp3 stereo 44.1k") << kMp3 << 2 << 44100 << 44100;
        QTest::newRow("mp3 mono 48k") << kMp3 << 1 << 48000 << 24000;
    }

    void decodesEachFormatToThePadFormat() {
        QFETCH(int, format);
        QFETCH(int, channels);
        QFETCH(int, rate);
        QFETCH(int, frames);
        const QString file = path(QStringLiteral("%1.snd").arg(QTest::currentDataTag()));
        // The float file holds a constant 0.25 on every sample, written through write; the other
        // rows use a tone.
        if (format == kWavFloat) {
            std::vector<float> samples(size_t(frames * channels), 0.25f);
            QVERIFY(write(file, format, channels, rate, samples));
        } else {
            QVERIFY(writeTone(file, format, channels, rate, frames));
        }
        // The expectation uses the frame count read back from the file rather than the requested
        // one, so the check follows what the file holds.
        const qint64 fileFrames = framesOf(file);
        QVERIFY(fileFrames > 0);

        const Decoded result = decode(file, padFormat());
        QCOMPARE(result.errors, QStringList());
        QVERIFY(result.clip);
        QCOMPARE(result.clip->sampleRate(), 48000);
        QCOMPARE(result.clip->channelCount(), 1);
        QCOMPARE(result.clip->format().sampleFormat(), QAudioFormat::Int16);
        QCOMPARE(qint64(result.clip->frameCount()), fileFrames * 48000 / rate);
        // Each mono Int16 frame takes 2 bytes.
        QCOMPARE(result.clip->data().size(), qsizetype(result.clip->frameCount() * 2));
        QCOMPARE(result.clip->parent(), nullptr);
        // The clip arrives with no parent and belongs to the test's thread, so the receiver can
        // own it.
        QCOMPARE(result.clip->thread(), QThread::currentThread());
        QVERIFY(!result.progress.isEmpty());
        QCOMPARE(result.progress.last(), 1.0);
        // Progress never falls, and it ends at exactly 1.0.
        QVERIFY(std::is_sorted(result.progress.begin(), result.progress.end()));
    }

    void convertsSamplesWithoutResampling_data() {
        QTest::addColumn<int>("fileFormat");
        QTest::addColumn<int>("fileChannels");
        QTest::addColumn<QList<double>>("fileSamples");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("sampleFormat");
        QTest::addColumn<QList<double>>("expected");
        using Q = QuickAudioFormat;
        // Averaging truncates toward zero: (1000 + 3000) / 2 = 2000, and (-5 + -6) / 2 = -5.5
        // becomes -5.
        QTest::newRow("stereo averaged to mono") << kWav16 << 2 << QList<double>{1000, 3000, -5, -6}
                                                 << 1 << int(Q::Int16) << QList<double>{2000, -5};
        QTest::newRow("mono copied to stereo") << kWav16 << 1 << QList<double>{7, -9} << 2
                                               << int(Q::Int16) << QList<double>{7, 7, -9, -9};
        // The expected 20, 20 is the average (10 + 20 + 30) / 3 = 20 on both output channels.
        QTest::newRow("three channels to two") << kWav16 << 3 << QList<double>{10, 20, 30} << 2
                                               << int(Q::Int16) << QList<double>{20, 20};
        // Each value maps through its high byte plus 128: -32768 gives -128 + 128 = 0, 0 gives
        // 128, 32767 gives 127 + 128 = 255, and 256 gives 1 + 128 = 129.
        QTest::newRow("int16 as uint8") << kWav16 << 1 << QList<double>{-32768, 0, 32767, 256} << 1
                                        << int(Q::UInt8) << QList<double>{0, 128, 255, 129};
        // Int32 is the Int16 value times 65536, so 1 gives 65536 and -32768 gives -2147483648, the
        // Int32 minimum.
        QTest::newRow("int16 as int32") << kWav16 << 1 << QList<double>{1, -32768} << 1
                                        << int(Q::Int32) << QList<double>{65536, -2147483648.0};
        // Float is the value divided by 32768, so 16384 gives 0.5 and -32768 gives -1.0.
        QTest::newRow("int16 as float") << kWav16 << 1 << QList<double>{16384, -32768} << 1
                                        << int(Q::Float) << QList<double>{0.5, -1.0};
        // Float is multiplied by 32768 and clipped to the Int16 range. 0.5 gives 16384, 1.5 clips
        // to 32767, -2.0 clips to -32768, and -0.25 gives -8192.
        QTest::newRow("float clipped to int16")
            << kWavFloat << 1 << QList<double>{0.5, 1.5, -2.0, -0.25} << 1 << int(Q::Int16)
            << QList<double>{16384, 32767, -32768, -8192};
        // The pairs average to 0.5 and -1.0. As UInt8, 0.5 gives 128 + 64 = 192 and -1.0 gives 0.
        QTest::newRow("float stereo to mono uint8")
            << kWavFloat << 2 << QList<double>{1.0, 0.0, -1.0, -1.0} << 1 << int(Q::UInt8)
            << QList<double>{192, 0};
    }

    void convertsSamplesWithoutResampling() {
        QFETCH(int, fileFormat);
        QFETCH(int, fileChannels);
        QFETCH(QList<double>, fileSamples);
        QFETCH(int, channels);
        QFETCH(int, sampleFormat);
        QFETCH(QList<double>, expected);
        const QString file = path(QStringLiteral("convert.wav"));
        if (fileFormat == kWavFloat) {
            // The file and the target both run at 8000 Hz, so only the channels and the sample
            // format change.
            QVERIFY(write(file, fileFormat, fileChannels, 8000,
                          std::vector<float>(fileSamples.begin(), fileSamples.end())));
        } else {
            QVERIFY(write(file, fileFormat, fileChannels, 8000,
                          std::vector<short>(fileSamples.begin(), fileSamples.end())));
        }
        const Decoded result = decode(file, QuickAudioFormat(channels, 8000, sampleFormat));
        QVERIFY(result.clip);
        QList<double> samples;
        // The clip's bytes are read back as the requested sample type, and default covers Float.
        switch (sampleFormat) {
        case QuickAudioFormat::UInt8:
            for (quint8 s : samplesOf<quint8>(*result.clip))
                samples.append(s);
            break;
        case QuickAudioFormat::Int16:
            for (qint16 s : samplesOf<qint16>(*result.clip))
                samples.append(s);
            break;
        case QuickAudioFormat::Int32:
            for (qint32 s : samplesOf<qint32>(*result.clip))
                samples.append(s);
            break;
        default:
            for (float s : samplesOf<float>(*result.clip))
                samples.append(s);
        }
        QCOMPARE(samples, expected);
    }

    void resampledLengthIsExact_data() {
        QTest::addColumn<int>("fileRate");
        QTest::addColumn<int>("frames");
        QTest::addColumn<int>("rate");
        QTest::newRow("44.1k to 48k") << 44100 << 44100 << 48000;
        // 1001 * 44100 / 48000 = 919.66, which is expected as 919 frames.
        QTest::newRow("48k to 44.1k") << 48000 << 1001 << 44100;
        // 7 frames at 8 kHz become exactly 42 frames at 48 kHz.
        QTest::newRow("8k to 48k") << 8000 << 7 << 48000;
        // 9999 * 48000 / 96000 = 4999.5, which is expected as 4999.
        QTest::newRow("96k to 48k odd") << 96000 << 9999 << 48000;
    }

    void resampledLengthIsExact() {
        QFETCH(int, fileRate);
        QFETCH(int, frames);
        QFETCH(int, rate);
        const QString file = path(QStringLiteral("resample.wav"));
        QVERIFY(writeTone(file, kWav16, 2, fileRate, frames));
        const Decoded result = decode(file, QuickAudioFormat(2, rate, QuickAudioFormat::Int16));
        QVERIFY(result.clip);
        // The product is formed in 64 bits and then divided with truncation.
        QCOMPARE(qint64(result.clip->frameCount()), qint64(frames) * rate / fileRate);
        QCOMPARE(result.progress.last(), 1.0);
    }

    void resamplingKeepsTheSignal() {
        const QString file = path(QStringLiteral("level.wav"));
        // One second of a 44.1 kHz tone is resampled to 48 kHz, and its level must stay within 100
        // of the expected RMS.
        QVERIFY(writeTone(file, kWav16, 1, 44100, 44100));
        const Decoded result = decode(file, padFormat());
        QVERIFY(result.clip);
        const std::vector<qint16> samples = samplesOf<qint16>(*result.clip);
        // A sine of amplitude 8000 has an RMS of 8000 / sqrt(2).
        QVERIFY(std::abs(rms(samples) - 8000 / std::sqrt(2.0)) < 100);
    }

    void invalidFormatsEndWithFormatError_data() {
        QTest::addColumn<QuickAudioFormat>("format");
        QTest::newRow("rate 0") << QuickAudioFormat(1, 0, QuickAudioFormat::Int16);
        QTest::newRow("no channels") << QuickAudioFormat(0, 48000, QuickAudioFormat::Int16);
        QTest::newRow("unknown") << QuickAudioFormat(1, 48000, QuickAudioFormat::Unknown);
        // 17 is past the last sample format and 5000 channels is more than the decoder accepts;
        // both end with the format error rather than a clip.
        QTest::newRow("out of range") << QuickAudioFormat(1, 48000, 17);
        QTest::newRow("too many channels")
            << QuickAudioFormat(5000, 48000, QuickAudioFormat::Int16);
    }

    void invalidFormatsEndWithFormatError() {
        QFETCH(QuickAudioFormat, format);
        const QString file = path(QStringLiteral("good.wav"));
        QVERIFY(writeTone(file, kWav16, 1, 48000, 100));
        const Decoded result = decode(file, format);
        QVERIFY(!result.clip);
        QCOMPARE(result.errors, QStringList{QStringLiteral("Format error")});
    }

    void unreadableFilesEndWithTheirError_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        // The duration that setSource and probeDuration are expected to report. It is -1 when the
        // file cannot be probed, and 1000 ms for the half-length FLAC, which fails only while
        // decoding.
        QTest::addColumn<qint64>("duration");
        QTest::newRow("missing") << "missing.wav"
                                 << "Decoder initialization error" << qint64(-1);
        QTest::newRow("not audio") << "text.wav"
                                   << "Decoder initialization error" << qint64(-1);
        QTest::newRow("wav cut short") << "short.wav"
                                       << "Decoder initialization error" << qint64(-1);
        QTest::newRow("flac cut short")
            << "short.flac"
            << "error in ma_decoder_get_available_frames()" << qint64(1000);
    }

    void unreadableFilesEndWithTheirError() {
        QFETCH(QString, name);
        QFETCH(QString, message);
        QFETCH(qint64, duration);
        {
            // Written inside a block so that the file is closed, with its bytes on disk, before
            // any decoder opens it.
            QFile text(path(QStringLiteral("text.wav")));
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write("RIFF this is not a sound file at all, only some words");
        }
        QVERIFY(writeTone(path(QStringLiteral("short.wav")), kWav16, 2, 48000, 48000));
        // Truncating to 100000 bytes keeps only part of the 192000 bytes of data in 48000 stereo
        // Int16 frames.
        QVERIFY(truncate(path(QStringLiteral("short.wav")), 100000));
        QVERIFY(writeTone(path(QStringLiteral("short.flac")), kFlac16, 2, 48000, 48000));
        QVERIFY(truncate(path(QStringLiteral("short.flac")), QFile(path("short.flac")).size() / 2));

        AudioDecoder decoder;
        decoder.setSource(QUrl::fromLocalFile(path(name)));
        QCOMPARE(decoder.duration(), duration);
        // The same bytes in memory.
        QFile stored(path(name));
        // The missing file cannot be opened, so its row skips the in-memory probe.
        if (stored.open(QIODevice::ReadOnly)) {
            QBuffer bytes;
            bytes.setData(stored.readAll());
            QVERIFY(bytes.open(QIODevice::ReadOnly));
            QCOMPARE(AudioDecoder::probeDuration(bytes), duration);
        }

        const Decoded result = decode(path(name), padFormat());
        QVERIFY(!result.clip);
        QCOMPARE(result.errors, QStringList{message});
    }

    // A recording that was never closed leaves its data size at 0 or 0xFFFFFFFF: either way
    // its data runs to the end of the file.
    void unendedWavDataRunsToTheEnd_data() {
        QTest::addColumn<quint32>("dataSize");
        QTest::newRow("0") << 0u;
        QTest::newRow("0xFFFFFFFF") << 0xffffffffu;
    }
    void unendedWavDataRunsToTheEnd() {
        QFETCH(quint32, dataSize);
        const QString file = path(QStringLiteral("unended.wav"));
        QVERIFY(writeTone(file, kWav16, 1, 48000, 48000));
        QByteArray bytes;
        {
            QFile wav(file);
            QVERIFY(wav.open(QIODevice::ReadWrite));
            bytes = wav.readAll();
            // The four bytes after the "data" tag hold its little-endian size. If the tag were
            // absent, indexOf would give -1 and sizeAt 3, which the next check rejects.
            const qsizetype sizeAt = bytes.indexOf("data") + 4;
            QVERIFY(sizeAt > 4);
            qToLittleEndian(dataSize, bytes.data() + sizeAt);
            QVERIFY(wav.seek(0));
            QCOMPARE(wav.write(bytes), bytes.size());
        }
        // The tone's samples end the file: 48000 mono Int16 frames make 96000 bytes.
        const QByteArray samples = bytes.right(48000 * 2);

        AudioDecoder decoder;
        decoder.setSource(QUrl::fromLocalFile(file));
        // 48000 frames at 48 kHz probe as 1000 ms, from the file and from the same bytes in
        // memory.
        QCOMPARE(decoder.duration(), qint64(1000));
        QBuffer inMemory(&bytes);
        QVERIFY(inMemory.open(QIODevice::ReadOnly));
        QCOMPARE(AudioDecoder::probeDuration(inMemory), qint64(1000));
        const Decoded result = decode(file, padFormat());
        QCOMPARE(result.errors, QStringList());
        QVERIFY(result.clip);
        QCOMPARE(result.clip->frameCount(), 48000);
        QCOMPARE(result.clip->data(), samples);
    }

    void reportsProgressPerBlock() {
        const QString file = path(QStringLiteral("blocks.wav"));
        QVERIFY(writeTone(file, kWav16, 1, 48000, 2048));
        const Decoded result = decode(file, padFormat());
        QVERIFY(result.clip);
        // There are two reports, 0.5 and 1.0, one per half of the 2048 frames, then a closing 1.0
        // once the clip is done.
        QCOMPARE(result.progress, (QList<double>{0.5, 1.0, 1.0}));
        QCOMPARE(result.clip->frameCount(), 2048);
    }

    void emptyFileGivesAnEmptyClip() {
        const QString file = path(QStringLiteral("empty.wav"));
        QVERIFY(write(file, kWav16, 1, 48000, std::vector<short>()));
        const Decoded result = decode(file, padFormat());
        QVERIFY(result.clip);
        QCOMPARE(result.clip->frameCount(), 0);
        // With no frames there is only the closing 1.0.
        QCOMPARE(result.progress, QList<double>{1.0});
    }

    void probesTheDurationWhenTheSourceChanges() {
        const QString file48 = path(QStringLiteral("one-and-a-half-48k.wav"));
        const QString file44 = path(QStringLiteral("one-and-a-half-44k.flac"));
        QVERIFY(writeTone(file48, kWav16, 1, 48000, 72000));
        QVERIFY(writeTone(file44, kFlac16, 2, 44100, 66150));

        AudioDecoder decoder;
        // With no source yet the duration is 0, unlike the -1 of a source that cannot be probed.
        QCOMPARE(decoder.duration(), qint64(0));
        QStringList signalOrder;
        connect(&decoder, &AudioDecoder::durationChanged, this,
                [&signalOrder] { signalOrder.append("duration"); });
        connect(&decoder, &AudioDecoder::sourceChanged, this,
                [&signalOrder] { signalOrder.append("source"); });
        decoder.setSource(QUrl::fromLocalFile(file48));
        // 72000 frames at 48 kHz are 1.5 s, probed during setSource, and durationChanged comes
        // before sourceChanged.
        QCOMPARE(decoder.duration(), qint64(1500));
        QCOMPARE(signalOrder, (QStringList{"duration", "source"}));
        // Setting the same URL again emits nothing.
        decoder.setSource(QUrl::fromLocalFile(file48));
        QCOMPARE(signalOrder.size(), 2);
        decoder.setSource(QUrl::fromLocalFile(file44));
        // 66150 frames at 44.1 kHz are also 1.5 s. The count of six below shows both signals fire
        // on each of the three real changes, durationChanged included even though 1500 stays 1500.
        QCOMPARE(decoder.duration(), qint64(1500));
        decoder.setSource(QUrl(QStringLiteral("https://example.invalid/a.wav")));
        // An https URL is neither a local file nor a resource, and it reports -1.
        QCOMPARE(decoder.duration(), qint64(-1));
        QCOMPARE(signalOrder.size(), 6);
    }

    void desiredFormatChangesOnlyWhenItDiffers() {
        AudioDecoder decoder;
        // The default is a default-constructed QuickAudioFormat.
        QCOMPARE(decoder.desiredFormat(), QuickAudioFormat());
        QSignalSpy changed(&decoder, &AudioDecoder::desiredFormatChanged);
        decoder.setDesiredFormat(padFormat());
        // Setting an equal format emits nothing.
        decoder.setDesiredFormat(padFormat());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(decoder.desiredFormat(), padFormat());
        decoder.setDesiredFormat(QuickAudioFormat(1, 48000, QuickAudioFormat::Float));
        QCOMPARE(changed.count(), 2);
    }

    void readsResourcesAndPathsInAnyScript() {
        const Decoded fromResource =
            decode(QUrl(QStringLiteral("qrc:/fixtures/tone.flac")), padFormat());
        QCOMPARE(fromResource.errors, QStringList());
        QVERIFY(fromResource.clip);
        QCOMPARE(fromResource.clip->frameCount(), 24000);

        // A name in several scripts checks that the local path reaches the decoder unchanged.
        const QString file = path(QStringLiteral("ünïcødé-音声.wav"));
        QVERIFY(writeTone(file, kWav16, 1, 48000, 480));
        const Decoded fromFile = decode(file, padFormat());
        QVERIFY(fromFile.clip);
        QCOMPARE(fromFile.clip->frameCount(), 480);

        AudioDecoder decoder;
        decoder.setSource(QUrl(QStringLiteral("qrc:/fixtures/tone.flac")));
        QCOMPARE(decoder.duration(), qint64(500));
    }

    void stopCancelsTheOldestDecodeOnly() {
        // Long enough that the first decode is still running when stop() comes.
        const QString file = path(QStringLiteral("long.wav"));
        // 60 s of stereo at 48 kHz is 2880000 frames.
        QVERIFY(writeTone(file, kWav16, 2, 48000, 48000 * 60));
        AudioDecoder decoder;
        decoder.setDesiredFormat(padFormat());
        decoder.setSource(QUrl::fromLocalFile(file));
        QStringList events;
        std::unique_ptr<AudioClip> clip;
        connect(&decoder, &AudioDecoder::error, this,
                [&events](const QString& message) { events.append(message); });
        connect(&decoder, &AudioDecoder::finished, this, [&](AudioClip* finished) {
            clip.reset(finished);
            events.append("finished");
        });
        // Whether or not the first decode has begun, the stop is meant for it.
        decoder.start();
        // The second start queues a decode of its own, which the stop below leaves alone.
        decoder.start();
        decoder.stop();
        QVERIFY(QTest::qWaitFor([&events] { return events.size() == 2; }, kWaitMs));
        QCOMPARE(events, (QStringList{"operation cancelled", "finished"}));
        // clip is set because the events include "finished", and 48000 * 60 frames show that the
        // second decode ran to the end.
        QCOMPARE(clip->frameCount(), 48000 * 60);
    }

    void stopWhileIdleLeavesTheNextDecodeAlone() {
        const QString file = path(QStringLiteral("idle.wav"));
        QVERIFY(writeTone(file, kWav16, 1, 48000, 4800));
        AudioDecoder decoder;
        decoder.setDesiredFormat(padFormat());
        decoder.setSource(QUrl::fromLocalFile(file));
        // A stop with no decode pending is dropped, so the start after it finishes without error.
        decoder.stop();
        QSignalSpy finished(&decoder, &AudioDecoder::finished);
        QSignalSpy error(&decoder, &AudioDecoder::error);
        decoder.start();
        QVERIFY(finished.wait(kWaitMs));
        QCOMPARE(error.count(), 0);
        // finished hands the clip to the receiver, so the test deletes it from the spy's recorded
        // arguments.
        delete finished.first().first().value<AudioClip*>();

        // A stop after the decode has ended does not reach the next one either.
        decoder.stop();
        decoder.start();
        QVERIFY(finished.wait(kWaitMs));
        QCOMPARE(error.count(), 0);
        delete finished.last().first().value<AudioClip*>();
    }

    void destroyingTheDecoderMidFileJoinsItsWorker() {
        const QString file = path(QStringLiteral("destroy.wav"));
        QVERIFY(writeTone(file, kWav16, 2, 44100, 200000));
        const QString tiny = path(QStringLiteral("tiny.wav"));
        QVERIFY(writeTone(tiny, kWav16, 1, 48000, 100));
        // Long decodes are cut off; tiny ones may already have made their clip, which must
        // then go with the decoder. Either way nothing arrives and nothing leaks.
        for (int round = 0; round < 20; ++round) {
            auto decoder = std::make_unique<AudioDecoder>();
            decoder->setDesiredFormat(padFormat());
            // Odd rounds decode the 200000-frame file, and even rounds decode the 100-frame one.
            decoder->setSource(QUrl::fromLocalFile(round % 2 ? file : tiny));
            int delivered = 0;
            connect(decoder.get(), &AudioDecoder::finished, this, [&delivered](AudioClip* clip) {
                delete clip;
                ++delivered;
            });
            decoder->start();
            decoder->start();
            // The decoder goes while its two decodes may still be queued or running. Destroying a
            // sender also drops its connections, so no later finished can reach the lambda.
            decoder.reset();
            // Any event already queued is dispatched here, and a late finished would raise
            // delivered above 0.
            QCoreApplication::processEvents();
            QCOMPARE(delivered, 0);
        }
    }

    void clipsOfADecoderMadeInQmlBelongToTheEngine() {
        const QString file = path(QStringLiteral("qml.wav"));
        QVERIFY(writeTone(file, kWav16, 1, 48000, 960));
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // The qrc URL only names the component, and the QML itself is given inline.
        component.setData(R"(
            import AudioKit 1.0
            AudioDecoder {
                property var clip: null
                property int frames: clip ? clip.frameCount : -1
                onFinished: (decoded) => { clip = decoded }
            })",
                          QUrl(QStringLiteral("qrc:/DecoderTest.qml")));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        std::unique_ptr<QObject> object(component.create());
        auto* decoder = qobject_cast<AudioDecoder*>(object.get());
        QVERIFY(decoder);
        decoder->setDesiredFormat(padFormat());
        decoder->setSource(QUrl::fromLocalFile(file));
        decoder->start();
        // This polls with the event loop running, until the QML handler has stored the clip and
        // frames reads 960.
        QTRY_COMPARE_WITH_TIMEOUT(decoder->property("frames").toInt(), 960, kWaitMs);
        auto* clip = decoder->property("clip").value<AudioClip*>();
        QVERIFY(clip);
        // A clip handed to QML is owned by the JavaScript engine, so the test deletes nothing and
        // leaves it to the engine.
        QCOMPARE(QQmlEngine::objectOwnership(clip), QQmlEngine::JavaScriptOwnership);
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, and the QML engine here is used
// without any window.
QTEST_GUILESS_MAIN(AudioDecoderTest)
#include "AudioDecoderTest.moc"
