// Which decode a stop reaches, on a worker driven on the test's own thread.

#include "AudioDecodeWorker.h"

#include "SoundFixtures.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace {

using AudioKit::internal::AudioDecodeWorker;

// Each test gets a fresh worker on the test's own thread, a 5000-frame mono 48 kHz Int16 tone, and
// a target format that matches it.
class AudioDecodeWorkerTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        file = dir.filePath("tone.wav");
        ASSERT_TRUE(SoundFixtures::writeTone(file, SoundFixtures::kWav16, 1, 48000, 5000));
        format.setSampleRate(48000);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        // The finished handler keeps a copy of the samples and deletes the clip that the signal
        // hands over. Each outcome is queued in order, as "finished" or as the error message.
        QObject::connect(&worker, &AudioDecodeWorker::finished, [this](AudioKit::AudioClip* clip) {
            lastClip = clip->data();
            delete clip;
            outcomes.append("finished");
        });
        QObject::connect(&worker, &AudioDecodeWorker::error,
                         [this](const QString& message) { outcomes.append(message); });
    }

    // What the next queued decode does once it runs.
    QString run() {
        // The outcome is read straight after doWorkFile returns, so the worker's signals must
        // arrive during the call. An empty string means that neither signal came.
        worker.doWorkFile(file, format);
        return outcomes.isEmpty() ? QString() : outcomes.takeFirst();
    }

    QTemporaryDir dir;
    QString file;
    QAudioFormat format;
    AudioDecodeWorker worker{QThread::currentThread()};
    QStringList outcomes;
    QByteArray lastClip; // the samples of the last clip finished
};

TEST_F(AudioDecodeWorkerTest, DecodesAFileInMemoryAsItDecodesTheFile) {
    QFile stored(file);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    const QByteArray bytes = stored.readAll();
    EXPECT_EQ(run(), "finished");
    const QByteArray fromFile = lastClip;
    // 5000 mono Int16 frames take 2 bytes each.
    ASSERT_EQ(fromFile.size(), 5000 * 2);

    worker.doWorkData(bytes, format);
    EXPECT_EQ(outcomes.takeFirst(), "finished");
    EXPECT_EQ(lastClip, fromFile);
    // Cut short, or no audio at all.
    for (const QByteArray& bad :
         {bytes.left(bytes.size() / 2), QByteArray("RIFF words"), QByteArray()}) {
        worker.doWorkData(bad, format);
        // Half a file, a RIFF tag followed by words, and no bytes at all each fail to set up the
        // decoder.
        EXPECT_EQ(outcomes.takeFirst(), "Decoder initialization error");
    }
    EXPECT_TRUE(outcomes.isEmpty());
}

TEST_F(AudioDecodeWorkerTest, AResampledDecodeGivesTheSameClipEveryTime) {
    const QString stereo = dir.filePath("stereo-44k.wav");
    const QString mono = dir.filePath("mono-22k.wav");
    ASSERT_TRUE(SoundFixtures::writeTone(stereo, SoundFixtures::kWav16, 2, 44100, 4410));
    ASSERT_TRUE(SoundFixtures::writeTone(mono, SoundFixtures::kWav16, 1, 22050, 2205));
    format.setChannelCount(2);
    const auto decoded = [this](const QString& name) {
        worker.doWorkFile(name, format);
        EXPECT_EQ(outcomes.takeFirst(), "finished");
        return lastClip;
    };
    const QByteArray first = decoded(stereo);
    // 4410 frames at 44100 Hz are 0.1 s, which is 4800 frames at 48000 Hz, each frame being 2
    // channels of 2 bytes.
    ASSERT_EQ(first.size(), 4800 * 2 * 2);
    // A resampler of other channels between them.
    EXPECT_EQ(decoded(mono).size(), 4800 * 2 * 2);
    // Equal clips after the mono decode, and again on a repeat, show that no state carries from
    // one decode to the next.
    EXPECT_EQ(decoded(stereo), first);
    EXPECT_EQ(decoded(stereo), first);
}

TEST_F(AudioDecodeWorkerTest, AStopReachesTheOldestUnfinishedDecodeOnly) {
    // Two requests are pending. The stop cancels the first one to run, and the second still
    // finishes.
    worker.noteRequest();
    worker.noteRequest();
    worker.stopWork();
    EXPECT_EQ(run(), "operation cancelled");
    EXPECT_EQ(run(), "finished");
}

TEST_F(AudioDecodeWorkerTest, AStopWithNothingRequestedReachesNoLaterDecode) {
    // With nothing pending, the stop is dropped, so the decode noted after it finishes. The same
    // holds for a stop after a completed decode.
    worker.stopWork();
    worker.noteRequest();
    EXPECT_EQ(run(), "finished");
    worker.stopWork();
    worker.noteRequest();
    EXPECT_EQ(run(), "finished");
}

TEST_F(AudioDecodeWorkerTest, ShuttingDownEndsEveryDecode) {
    worker.noteRequest();
    worker.noteRequest();
    // shutDown cancels both pending requests, not just the oldest.
    worker.shutDown();
    EXPECT_EQ(run(), "operation cancelled");
    EXPECT_EQ(run(), "operation cancelled");
}

} // namespace
