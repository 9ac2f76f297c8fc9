/*
 * Tests the wave file writer and loader in a temporary directory. A clip written to a file loads
 * back equal, failed writes leave the user's file alone, and unreadable sources load as null. QML
 * reaches the loader and writer through registered singletons, along with the AudioFormat enum and
 * the format value type. Each fixture test gets its own directory and the ten-sample Int16 clip
 * from WaveBytes.
 */
#include "AudioKit/AudioKitTypes.h"
#include "AudioKit/QuickAudioFormat.h"
#include "AudioKit/WaveIO.h"
#include "AudioKit/WaveLoader.h"
#include "AudioKit/WaveWriter.h"

#include "WaveBytes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

using AudioKit::AudioClip;
using AudioKit::WaveLoader;
using AudioKit::WaveWriter;
using WaveBytes::format;

// The file's bytes, or empty when it cannot be opened.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void store(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

class WaveFilesTest : public testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    QUrl url(const QString& name) const { return QUrl::fromLocalFile(path(name)); }

    QTemporaryDir dir;
    // writeFile takes a non-const clip pointer, hence the const_cast on this clip in the tests.
    const AudioClip clip{WaveBytes::tenSamples(), format(1, 48000, QAudioFormat::Int16)};
    const WaveLoader loader;
    const WaveWriter writer;
};

TEST_F(WaveFilesTest, WrittenFileLoadsBackAsANewClip) {
    ASSERT_TRUE(writer.writeFile(url("pad.wav"), const_cast<AudioClip*>(&clip)));
    // 64 bytes: 20 bytes of samples after a 44-byte header.
    EXPECT_EQ(contents(path("pad.wav")).size(), 64);

    const std::unique_ptr<QObject> loaded(loader.loadFile(url("pad.wav")));
    const auto* back = qobject_cast<AudioClip*>(loaded.get());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->parent(), nullptr);
    // The loaded clip is a new parentless object with the same bytes and format.
    EXPECT_EQ(back->data(), clip.data());
    EXPECT_EQ(back->format(), clip.format());
}

TEST_F(WaveFilesTest, WriteReplacesAnExistingFileWhole) {
    store(path("pad.wav"), QByteArray(1000, 'x'));
    ASSERT_TRUE(writer.writeFile(url("pad.wav"), const_cast<AudioClip*>(&clip)));
    // A longer old file is cut to the new size, not just overwritten at its front.
    EXPECT_EQ(contents(path("pad.wav")).size(), 64);
}

TEST_F(WaveFilesTest, FailedWriteLeavesTheUsersFileAsItWas) {
    const QByteArray previous = "previous sound";
    store(path("pad.wav"), previous);
    // A rate of 0 makes this clip unwritable.
    AudioClip unwritable(QByteArray(4, '\0'), format(1, 0, QAudioFormat::Int16));

    EXPECT_FALSE(writer.writeFile(url("pad.wav"), &unwritable));
    EXPECT_FALSE(writer.writeFile(url("pad.wav"), nullptr));
    EXPECT_EQ(contents(path("pad.wav")), previous);
    // The failed writes leave no other file behind in the directory.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"pad.wav"});
}

TEST_F(WaveFilesTest, UnwritableTargetGivesFalse) {
    AudioClip* target = const_cast<AudioClip*>(&clip);
    // A missing directory, a non-local URL and an empty URL all give false.
    EXPECT_FALSE(writer.writeFile(url("missing/pad.wav"), target));
    EXPECT_FALSE(writer.writeFile(QUrl("https://example.invalid/pad.wav"), target));
    EXPECT_FALSE(writer.writeFile(QUrl(), target));
}

TEST_F(WaveFilesTest, UnreadableSourcesLoadAsNull) {
    // A header with format tag 3 and 32 bits, which the loader rejects, followed by an empty data
    // chunk.
    store(path("float.wav"), WaveBytes::header(16, 3, 1, 48000, 32).text("data").u32(0).take());
    store(path("text.wav"), "not a sound");
    for (const QUrl& source : {url("missing.wav"), url("float.wav"), url("text.wav"),
                               QUrl::fromLocalFile(dir.path()), QUrl()}) {
        EXPECT_EQ(loader.loadFile(source), nullptr) << source.toString().toStdString();
    }
}

TEST(AudioKitTypesTest, QmlLoadsAndWritesThroughTheSingletons) {
    int argc = 1;
    char name[] = "audiokit_wave_files_test";
    char* argv[] = {name, nullptr};
    // QML needs an application object, and registerTypes runs before the component is compiled.
    QCoreApplication app(argc, argv);
    AudioKit::registerTypes();

    QTemporaryDir dir;
    {
        QFile source(dir.filePath("in.wav"));
        ASSERT_TRUE(source.open(QIODevice::WriteOnly));
        // Written in its own scope, so the file is closed before QML reads it.
        ASSERT_TRUE(AudioKit::writeWave(
            source, AudioClip(WaveBytes::tenSamples(), format(1, 48000, QAudioFormat::Int16))));
    }

    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import AudioKit 1.0
        QtObject {
            property url source
            property url target
            property var clip: WaveLoader.loadFile(source)
            property int frames: clip ? clip.frameCount : -1
            property int rate: clip ? clip.sampleRate : -1
            property bool written: clip ? WaveWriter.writeFile(target, clip) : false
            property bool nullWritten: WaveWriter.writeFile(target, null)
            property bool sameLoader: WaveLoader === WaveLoader
            property int int16: AudioFormat.Int16
            property int floatFormat: AudioFormat.Float
        })",
                      QUrl("qrc:/AudioKitTypesTest.qml"));
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    // The properties are evaluated when the object is created: the clip loads and is written to
    // target, and writing a null clip gives false.
    const std::unique_ptr<QObject> object(component.createWithInitialProperties(
        {{"source", QUrl::fromLocalFile(dir.filePath("in.wav"))},
         {"target", QUrl::fromLocalFile(dir.filePath("out.wav"))}}));
    ASSERT_TRUE(object);
    EXPECT_EQ(object->property("frames").toInt(), 10);
    EXPECT_EQ(object->property("rate").toInt(), 48000);
    EXPECT_TRUE(object->property("written").toBool());
    EXPECT_FALSE(object->property("nullWritten").toBool());
    EXPECT_TRUE(object->property("sameLoader").toBool());
    // 2 and 4 are QAudioFormat's Int16 and Float values.
    EXPECT_EQ(object->property("int16").toInt(), 2);
    EXPECT_EQ(object->property("floatFormat").toInt(), 4);
    // Writing the loaded clip reproduces the source file byte for byte.
    EXPECT_EQ(contents(dir.filePath("out.wav")), contents(dir.filePath("in.wav")));

    // The value type reaches QML with its three properties.
    QJSValue value = engine.toScriptValue(AudioKit::QuickAudioFormat(2, 44100, 3));
    // The constructor takes channel count, rate and sample format, in that order.
    EXPECT_EQ(value.property("sampleRate").toInt(), 44100);
    EXPECT_EQ(value.property("channelCount").toInt(), 2);
    EXPECT_EQ(value.property("sampleFormat").toInt(), 3);
}

} // namespace
