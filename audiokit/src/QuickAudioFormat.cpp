/*
 * Converts between QAudioFormat and a plain value of channel count, sample rate and sample-format
 * number.
 */
#include "AudioKit/QuickAudioFormat.h"

namespace AudioKit {

QuickAudioFormat::QuickAudioFormat(int channelCount, int sampleRate, int sampleFormat)
    : channelCount(channelCount)
    , sampleRate(sampleRate)
    , sampleFormat(sampleFormat) {}

QuickAudioFormat QuickAudioFormat::fromAudioFormat(const QAudioFormat& format) {
    return {format.channelCount(), format.sampleRate(), format.sampleFormat()};
}

QAudioFormat QuickAudioFormat::toAudioFormat() const {
    QAudioFormat format;
    format.setChannelCount(channelCount);
    format.setSampleRate(sampleRate);
    // A number outside Unknown..Float becomes QAudioFormat::Unknown instead of being cast to an
    // out-of-range enum value.
    const bool known = sampleFormat >= Unknown && sampleFormat <= Float;
    format.setSampleFormat(known ? QAudioFormat::SampleFormat(sampleFormat)
                                 : QAudioFormat::Unknown);
    return format;
}

} // namespace AudioKit
