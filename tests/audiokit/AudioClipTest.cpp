/*
 * Tests AudioClip's arithmetic between bytes, frames and microseconds, and QuickAudioFormat's
 * conversion to and from QAudioFormat. A clip counts only whole frames of its bytes, and durations
 * drop any fraction of a microsecond. An unknown sample format, zero channels or a zero rate gives
 * 0 frames and 0 duration. framesForDuration truncates the microseconds to a whole number before
 * converting, and it gives 0 for NaN or a zero rate. QuickAudioFormat's sample-format numbers
 * equal QAudioFormat's, and a number outside them converts to Unknown.
 */
#include "AudioKit/AudioClip.h"
#include "AudioKit/QuickAudioFormat.h"

#include "WaveBytes.h"

#include <QVariant>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using AudioKit::AudioClip;
using AudioKit::QuickAudioFormat;
using WaveBytes::format;

// Each case is one clip of silent bytes with its format, plus the frame count expected from those
// bytes and the duration expected in microseconds.
struct FrameCase {
    const char* name;
    QAudioFormat format;
    qsizetype bytes;
    int frames;
    double durationUs;
};

class AudioClipFramesTest : public testing::TestWithParam<FrameCase> {};

TEST_P(AudioClipFramesTest, FrameCountAndDurationCountWholeFrames) {
    const FrameCase& c = GetParam();
    const AudioClip clip(QByteArray(c.bytes, '\0'), c.format);
    EXPECT_EQ(clip.frameCount(), c.frames);
    EXPECT_DOUBLE_EQ(clip.duration(), c.durationUs);
}

INSTANTIATE_TEST_SUITE_P(
    Clips, AudioClipFramesTest,
    testing::Values(
        FrameCase{"int16Mono", format(1, 48000, QAudioFormat::Int16), 96000, 48000, 1e6},
        FrameCase{"int16OddBytes", format(1, 48000, QAudioFormat::Int16), 21, 10, 208.0},
        FrameCase{"floatStereo", format(2, 8000, QAudioFormat::Float), 80, 10, 1250.0},
        FrameCase{"uint8Stereo", format(2, 44100, QAudioFormat::UInt8), 5, 2, 45.0},
        FrameCase{"empty", format(1, 48000, QAudioFormat::Int32), 0, 0, 0.0},
        FrameCase{"unknownFormat", format(1, 48000, QAudioFormat::Unknown), 100, 0, 0.0},
        FrameCase{"noChannels", format(0, 48000, QAudioFormat::Int16), 100, 0, 0.0},
        FrameCase{"rateZero", format(1, 0, QAudioFormat::Int16), 100, 0, 0.0}),
    [](const testing::TestParamInfo<FrameCase>& info) { return info.param.name; });

TEST(AudioClipTest, PropertiesReportTheFormat) {
    // 8 bytes of stereo Int16 make 2 frames of 4 bytes each.
    const AudioClip clip(QByteArray(8, '\0'), format(2, 44100, QAudioFormat::Int16));
    EXPECT_EQ(clip.property("sampleRate").toInt(), 44100);
    EXPECT_EQ(clip.property("channelCount").toInt(), 2);
    EXPECT_EQ(clip.property("frameCount").toInt(), 2);
    EXPECT_EQ(clip.parent(), nullptr);
}

TEST(AudioClipTest, DurationAndFramesConvertThroughTheRate) {
    const AudioClip clip(QByteArray(), format(1, 48000, QAudioFormat::Int16));
    EXPECT_DOUBLE_EQ(clip.durationForFrames(48000), 1e6);
    EXPECT_DOUBLE_EQ(clip.durationForFrames(1), 20.0);
    EXPECT_EQ(clip.framesForDuration(1e6), 48000);
    EXPECT_EQ(clip.framesForDuration(20.9), 0); // truncated to 20 us first
    // 41.7 us truncates to 41, and 41 * 48000 / 1e6 = 1.97 frames, which is cut to 1.
    EXPECT_EQ(clip.framesForDuration(41.7), 1);
}

TEST(AudioClipTest, FramesForDurationOfOutOfRangeValuesIsDefined) {
    const AudioClip clip(QByteArray(), format(1, 48000, QAudioFormat::Int16));
    EXPECT_EQ(clip.framesForDuration(std::nan("")), 0);
    for (double us : {1e300, -1e300, std::numeric_limits<double>::infinity()}) {
        clip.framesForDuration(us); // no overflow; the value itself is saturated
    }
    const AudioClip invalid(QByteArray(), format(1, 0, QAudioFormat::Int16));
    // A rate of 0 gives 0 in both directions.
    EXPECT_EQ(invalid.framesForDuration(1e6), 0);
    EXPECT_DOUBLE_EQ(invalid.durationForFrames(100), 0.0);
}

TEST(QuickAudioFormatTest, ConvertsTheThreeValuesBothWays) {
    const QuickAudioFormat quick(2, 44100, QuickAudioFormat::Int32);
    const QAudioFormat audio = quick.toAudioFormat();
    EXPECT_EQ(audio.channelCount(), 2);
    EXPECT_EQ(audio.sampleRate(), 44100);
    EXPECT_EQ(audio.sampleFormat(), QAudioFormat::Int32);
    // Only the channel count, rate and sample format carry over, so the channel configuration
    // stays unknown.
    EXPECT_EQ(audio.channelConfig(), QAudioFormat::ChannelConfigUnknown);
    EXPECT_EQ(QuickAudioFormat::fromAudioFormat(audio), quick);
    EXPECT_EQ(QuickAudioFormat::fromAudioFormat(QAudioFormat()), QuickAudioFormat());
}

TEST(QuickAudioFormatTest, SampleFormatNumbersMatchQAudioFormat) {
    EXPECT_EQ(QuickAudioFormat::Unknown, 0);
    EXPECT_EQ(QuickAudioFormat::UInt8, 1);
    EXPECT_EQ(QuickAudioFormat::Int16, 2);
    EXPECT_EQ(QuickAudioFormat::Int32, 3);
    EXPECT_EQ(QuickAudioFormat::Float, 4);
    // Numbers outside 0 to 4, here 9 and -1, become Unknown.
    EXPECT_EQ(QuickAudioFormat(1, 48000, 9).toAudioFormat().sampleFormat(), QAudioFormat::Unknown);
    EXPECT_EQ(QuickAudioFormat(1, 48000, -1).toAudioFormat().sampleFormat(), QAudioFormat::Unknown);
}

} // namespace
