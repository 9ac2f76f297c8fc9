/*
 * GoogleTest checks for SoundData: its defaults, setClip with the hash it derives, clear, toClip,
 * the Utils converters, and SoundData and Utils as used from QML after registration. Hashes are
 * checked against byteSum, a plain sum of unsigned byte values.
 */
#include "SoundPadIO/SoundData.h"
#include "SoundPadIO/SoundPadIOTypes.h"
#include "SoundPadIO/Utils.h"

#include "AudioKit/AudioKitTypes.h"
#include "PadSounds.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <memory>
#include <numeric>

namespace {

using AudioKit::AudioClip;
using SoundPadIO::SoundData;

// Adds bytes as 0..255 so values above 127 add rather than subtract. For PadSounds::clip(300,
// ...), bytes 0..255 sum to 32640 and 0..43 to 946, giving 33586.
uint byteSum(const QByteArray& bytes) {
    return std::accumulate(bytes.cbegin(), bytes.cend(), uint{0},
                           [](uint sum, char byte) { return sum + uchar(byte); });
}

// A new sound has the all-zero format, and its pcm object exists and is parented to the sound.
TEST(SoundDataTest, NewSoundHasTheAllZeroFormatAndNoBytes) {
    const SoundData data;
    EXPECT_EQ(data.format().sampleFormat(), QAudioFormat::Unknown);
    EXPECT_EQ(data.format().channelCount(), 0);
    EXPECT_EQ(data.format().sampleRate(), 0);
    ASSERT_NE(data.pcm(), nullptr);
    EXPECT_EQ(data.pcm()->parent(), &data);
    EXPECT_TRUE(data.pcm()->data().isEmpty());
    EXPECT_EQ(data.pcm()->hash(), 0u);
}

// setClip copies bytes and format and sets the hash to the byte sum; the quick format mirrors 2
// channels, 44100 Hz, Int16.
TEST(SoundDataTest, SetClipCopiesBytesAndFormatAndRenewsTheHash) {
    const AudioClip clip = PadSounds::clip(300, QAudioFormat::Int16);
    SoundData data;
    data.setClip(clip);
    EXPECT_EQ(data.pcm()->data(), clip.data());
    EXPECT_EQ(data.pcm()->hash(), byteSum(clip.data()));
    EXPECT_EQ(data.format(), clip.format());
    EXPECT_EQ(data.quickFormat(), AudioKit::QuickAudioFormat(2, 44100, QAudioFormat::Int16));

    // toClip hands back an unparented clip owned by the caller.
    const std::unique_ptr<AudioClip> back = data.toClip();
    EXPECT_EQ(back->parent(), nullptr);
    EXPECT_EQ(back->data(), clip.data());
    EXPECT_EQ(back->format(), clip.format());
}

// clear empties the bytes but leaves the hash at its previous value, and sets the cleared
// 1-channel 48000 Hz Int16 format, not the all-zero default.
TEST(SoundDataTest, ClearLeavesNoBytesInTheDefaultPadFormat) {
    SoundData data;
    data.setClip(PadSounds::clip(8, QAudioFormat::Int32));
    const uint hash = data.pcm()->hash();
    data.clear();
    EXPECT_TRUE(data.pcm()->data().isEmpty());
    EXPECT_EQ(data.pcm()->hash(), hash);
    EXPECT_EQ(data.format(), PadSounds::format(1, 48000, QAudioFormat::Int16));
}

// Null in gives null out both ways; otherwise each conversion returns a new unparented object with
// the same bytes and format.
TEST(SoundDataTest, UtilsConvertBothWaysAndAnswerNullForNull) {
    const SoundPadIO::Utils utils;
    EXPECT_EQ(utils.toClip(nullptr), nullptr);
    EXPECT_EQ(utils.toSoundData(nullptr), nullptr);

    AudioClip clip = PadSounds::clip(12, QAudioFormat::UInt8, 22050, 1);
    const std::unique_ptr<SoundData> data(utils.toSoundData(&clip));
    ASSERT_TRUE(data);
    EXPECT_EQ(data->parent(), nullptr);
    EXPECT_EQ(data->pcm()->data(), clip.data());
    EXPECT_EQ(data->format(), clip.format());

    const std::unique_ptr<AudioClip> back(utils.toClip(data.get()));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->parent(), nullptr);
    EXPECT_EQ(back->data(), clip.data());
    EXPECT_EQ(back->format(), clip.format());
}

// QML needs a QCoreApplication before the engine, and both modules must register their types
// before the component is compiled.
TEST(SoundPadIOTypesTest, QmlMakesSoundsAndConvertsThemThroughUtils) {
    int argc = 1;
    char name[] = "soundpadio_sound_data_test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    AudioKit::registerTypes();
    SoundPadIO::registerTypes();

    SoundData given;
    given.setClip(PadSounds::clip(10, QAudioFormat::Int16, 32000, 1));
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // Each property reads one fact back through QML. A freshly made SoundData has no bytes and an
    // Unknown format, and "Utils === Utils" checks that both lookups give one object.
    component.setData(R"(
        import QtQml
        import SoundPadIO 1.0
        QtObject {
            property SoundData given
            property SoundData made: SoundData {}
            property int madeFormat: made.format.sampleFormat
            property int madeBytes: made.pcm.hash
            property int rate: given.format.sampleRate
            property int channels: given.format.channelCount
            property var hash: given.pcm.hash
            property var clip: Utils.toClip(given)
            property int frames: clip.frameCount
            property var back: Utils.toSoundData(clip)
            property int backRate: back.format.sampleRate
            property bool nullsGiveNull: Utils.toClip(null) === null && Utils.toSoundData(null) === null
            property bool oneUtils: Utils === Utils
        })",
                      QUrl("qrc:/SoundPadIOTypesTest.qml"));
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    const std::unique_ptr<QObject> object(
        component.createWithInitialProperties({{"given", QVariant::fromValue(&given)}}));
    ASSERT_TRUE(object) << component.errorString().toStdString();
    EXPECT_EQ(object->property("madeFormat").toInt(), int(QAudioFormat::Unknown));
    EXPECT_EQ(object->property("madeBytes").toInt(), 0);
    EXPECT_EQ(object->property("rate").toInt(), 32000);
    EXPECT_EQ(object->property("channels").toInt(), 1);
    EXPECT_EQ(object->property("hash").toUInt(), given.pcm()->hash());
    // 10 bytes of mono Int16 are 2 bytes per frame, so 5 frames.
    EXPECT_EQ(object->property("frames").toInt(), 5);
    EXPECT_EQ(object->property("backRate").toInt(), 32000);
    EXPECT_TRUE(object->property("nullsGiveNull").toBool());
    EXPECT_TRUE(object->property("oneUtils").toBool());
}

} // namespace
