// Converters, sample views and the trimmer over small clips.

#include "AudioKit/SampleView.h"
#include "AudioKit/AudioClip.h"
#include "AudioKit/Converter.h"
#include "AudioKit/SampleViewProvider.h"
#include "AudioKit/Trimmer.h"

#include "WaveBytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace {

using AudioKit::AudioClip;
using AudioKit::SampleView;
using WaveBytes::format;

// A clip's sample bytes, in machine order.
template <typename T>
QByteArray bytesOf(const std::vector<T>& samples) {
    return QByteArray(reinterpret_cast<const char*>(samples.data()),
                      qsizetype(samples.size() * sizeof(T)));
}

// Converts one sample with the converter for a mono clip of sampleFormat, passing a pointer to its
// bytes. Gives 0.0 after a recorded failure when there is no converter.
template <typename T>
double converted(QAudioFormat::SampleFormat sampleFormat, T sample) {
    const AudioKit::Converter converter = AudioKit::converterFor(format(1, 48000, sampleFormat));
    EXPECT_NE(converter, nullptr);
    char bytes[sizeof(T)];
    std::memcpy(bytes, &sample, sizeof(T));
    return converter ? converter(bytes) : 0.0;
}

// The array must have no parent, so it is owned and freed here.
QList<qreal> samplesOf(const SampleView& view, int offset, int count) {
    const std::unique_ptr<QuickToolkit::PackedRealArray> array(view.getSamples(offset, count));
    EXPECT_EQ(array->parent(), nullptr);
    return array->unpack();
}

TEST(ConverterTest, ScalesEachStoredFormat) {
    // Int16 divides by 32767: ±32767 map to ±1, and -32768 lands just below -1, about -1.00003.
    EXPECT_DOUBLE_EQ(converted<qint16>(QAudioFormat::Int16, -32767), -1.0);
    EXPECT_DOUBLE_EQ(converted<qint16>(QAudioFormat::Int16, 32767), 1.0);
    EXPECT_DOUBLE_EQ(converted<qint16>(QAudioFormat::Int16, -32768), -32768 / 32767.0);
    EXPECT_NEAR(converted<qint16>(QAudioFormat::Int16, -32768), -1.00003, 1e-5);
    EXPECT_DOUBLE_EQ(converted<qint16>(QAudioFormat::Int16, 0), 0.0);
    // UInt8 subtracts 128 and divides by 127, so 255 gives 1 and 0 gives about -1.008. Float
    // passes through unscaled, even past 1.
    EXPECT_DOUBLE_EQ(converted<quint8>(QAudioFormat::UInt8, 0), -128 / 127.0);
    EXPECT_DOUBLE_EQ(converted<quint8>(QAudioFormat::UInt8, 255), 1.0);
    EXPECT_DOUBLE_EQ(converted<quint8>(QAudioFormat::UInt8, 128), 0.0);
    EXPECT_DOUBLE_EQ(converted<float>(QAudioFormat::Float, -0.25f), -0.25);
    EXPECT_DOUBLE_EQ(converted<float>(QAudioFormat::Float, 3.5f), 3.5);
}

TEST(ConverterTest, NoneForInt32UnknownOrAnIncompleteFormat) {
    // There is no converter for Int32 or Unknown, nor for a zero rate or a channel count of zero
    // or less.
    EXPECT_EQ(AudioKit::converterFor(format(1, 48000, QAudioFormat::Int32)), nullptr);
    EXPECT_EQ(AudioKit::converterFor(format(1, 48000, QAudioFormat::Unknown)), nullptr);
    EXPECT_EQ(AudioKit::converterFor(format(1, 0, QAudioFormat::Int16)), nullptr);
    EXPECT_EQ(AudioKit::converterFor(format(0, 48000, QAudioFormat::Int16)), nullptr);
    EXPECT_EQ(AudioKit::converterFor(format(-1, 48000, QAudioFormat::Float)), nullptr);
}

TEST(SampleViewProviderTest, ViewsOnlyClipsThatConvert) {
    const AudioKit::SampleViewProvider provider;
    // A null clip, or one whose format has no converter, gives no view.
    EXPECT_EQ(provider.fromClip(nullptr), nullptr);
    AudioClip int32(QByteArray(8, '\0'), format(1, 48000, QAudioFormat::Int32));
    EXPECT_EQ(provider.fromClip(&int32), nullptr);
    AudioClip noRate(QByteArray(8, '\0'), format(1, 0, QAudioFormat::Int16));
    EXPECT_EQ(provider.fromClip(&noRate), nullptr);

    AudioClip int16(bytesOf<qint16>({1, 2, 3}), format(1, 48000, QAudioFormat::Int16));
    const std::unique_ptr<SampleView> view(provider.fromClip(&int16));
    ASSERT_TRUE(view);
    EXPECT_EQ(view->parent(), nullptr);
    EXPECT_EQ(view->sampleCount(), 3);
    // The view shares the clip's bytes rather than copying them.
    EXPECT_EQ(view->data().constData(), int16.data().constData());
}

TEST(SampleViewTest, ReadsTheRangeThatLiesInTheClip) {
    // Two stereo frames and an odd trailing byte, which is no sample.
    QByteArray data = bytesOf<qint16>({32767, -32767, 0, 16384});
    data.append('\x7f');
    const AudioClip clip(data, format(2, 48000, QAudioFormat::Int16));
    const SampleView view(clip);
    // Nine bytes hold four whole Int16 samples. The count is in samples, not stereo frames.
    ASSERT_EQ(view.sampleCount(), 4);
    EXPECT_EQ(samplesOf(view, 0, 4), (QList<qreal>{1.0, -1.0, 0.0, 16384 / 32767.0}));
    EXPECT_EQ(samplesOf(view, 1, 2), (QList<qreal>{-1.0, 0.0}));
    // Ranges are clipped to the four samples: from 3 one remains, from 4 on nothing does, and a
    // count of zero or less gives nothing. -1 for 3 covers samples 0 and 1.
    EXPECT_EQ(samplesOf(view, 3, 100), (QList<qreal>{16384 / 32767.0}));
    EXPECT_EQ(samplesOf(view, 4, 1), QList<qreal>());
    EXPECT_EQ(samplesOf(view, 400, 1), QList<qreal>());
    EXPECT_EQ(samplesOf(view, 0, 0), QList<qreal>());
    EXPECT_EQ(samplesOf(view, 0, -3), QList<qreal>());
    EXPECT_EQ(samplesOf(view, -1, 3), (QList<qreal>{1.0, -1.0}));
    // A count of int max must not wrap; two samples remain from 2.
    EXPECT_EQ(samplesOf(view, 2, std::numeric_limits<int>::max()).size(), 2);
}

TEST(SampleViewTest, ReadsUInt8AndFloatClips) {
    // UInt8 and Float mono clips read with the same scaling as their converters.
    const AudioClip bytes(bytesOf<quint8>({0, 128, 255}), format(1, 8000, QAudioFormat::UInt8));
    EXPECT_EQ(samplesOf(SampleView(bytes), 0, 3), (QList<qreal>{-128 / 127.0, 0.0, 1.0}));
    const AudioClip floats(bytesOf<float>({0.5f, -2.0f}), format(1, 8000, QAudioFormat::Float));
    EXPECT_EQ(samplesOf(SampleView(floats), 0, 2), (QList<qreal>{0.5, -2.0}));
}

class TrimmerTest : public testing::Test {
protected:
    // frames stereo Int16 frames whose samples count up from 0.
    static AudioClip stereoClip(int frames) {
        // frames * 2 samples valued 0, 1, 2 and so on, so a trimmed clip's bytes show which frames
        // it kept.
        std::vector<qint16> samples(size_t(frames * 2));
        for (size_t i = 0; i < samples.size(); ++i) {
            samples[i] = qint16(i);
        }
        return AudioClip(bytesOf(samples), format(2, 44100, QAudioFormat::Int16));
    }

    // Takes ownership of the trimmed clip.
    std::unique_ptr<AudioClip> trim(AudioClip* clip, int offset, int count) const {
        return std::unique_ptr<AudioClip>(trimmer.trim(clip, offset, count));
    }

    const AudioKit::Trimmer trimmer;
};

TEST_F(TrimmerTest, CutsTheFramesOfTheRangeAtTheClipsEnd) {
    AudioClip clip = stereoClip(50);
    // Trimmer offsets and counts are in frames of 4 bytes. 10 for 100 on 50 frames keeps frames 10
    // to 49, which are the bytes from 40 on.
    const auto trimmed = trim(&clip, 10, 100);
    ASSERT_TRUE(trimmed);
    EXPECT_EQ(trimmed->parent(), nullptr);
    EXPECT_EQ(trimmed->format(), clip.format());
    EXPECT_EQ(trimmed->frameCount(), 40);
    EXPECT_EQ(trimmed->data(), clip.data().mid(10 * 4));

    // Frames 3 and 4 hold samples 6 to 9.
    const auto middle = trim(&clip, 3, 2);
    EXPECT_EQ(middle->data(), bytesOf<qint16>({6, 7, 8, 9}));
}

TEST_F(TrimmerTest, RangesOutsideTheClipGiveEmptyClips) {
    AudioClip clip = stereoClip(50);
    // Each range lies past the end, is empty or has a negative count. Each still gives a clip,
    // empty but in the clip's format.
    for (const auto& [offset, count] : std::vector<std::pair<int, int>>{
             {50, 10}, {60, 1}, {0, 0}, {5, -1}, {std::numeric_limits<int>::max(), 1}}) {
        const auto trimmed = trim(&clip, offset, count);
        ASSERT_TRUE(trimmed);
        EXPECT_EQ(trimmed->frameCount(), 0) << offset << " " << count;
        EXPECT_EQ(trimmed->format(), clip.format());
    }
    // -5 for 10 keeps frames 0 to 4, and 49 with a count of int max keeps the last frame.
    EXPECT_EQ(trim(&clip, -5, 10)->frameCount(), 5);
    EXPECT_EQ(trim(&clip, 49, std::numeric_limits<int>::max())->frameCount(), 1);
    EXPECT_EQ(trim(nullptr, 0, 10), nullptr);

    // A clip of Unknown format trims to no bytes.
    AudioClip invalid(QByteArray(16, '\1'), format(2, 44100, QAudioFormat::Unknown));
    EXPECT_EQ(trim(&invalid, 0, 10)->data(), QByteArray());
}

} // namespace
