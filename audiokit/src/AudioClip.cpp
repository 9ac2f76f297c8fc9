/*
 * Keeps PCM bytes with their QAudioFormat and converts between frames and microseconds for them;
 * frameCount and framesForDuration answer 0 when the format is invalid.
 */
#include "AudioKit/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace AudioKit {

AudioClip::AudioClip(const QByteArray& data, const QAudioFormat& format, QObject* parent)
    : QObject(parent)
    , m_data(data)
    , m_format(format) {}

int AudioClip::frameCount() const {
    const int frameBytes = m_format.bytesPerFrame();
    if (!m_format.isValid() || frameBytes <= 0) {
        return 0;
    }
    const qsizetype frames = m_data.size() / frameBytes;
    // The division drops a trailing partial frame; a count beyond int's range is reported as int's
    // maximum instead of wrapping.
    return int(std::min<qsizetype>(frames, std::numeric_limits<int>::max()));
}

double AudioClip::durationForFrames(int frameCount) const {
    return double(m_format.durationForFrames(frameCount));
}

int AudioClip::framesForDuration(double microseconds) const {
    if (!m_format.isValid() || std::isnan(microseconds)) {
        return 0;
    }
    // Keeps both the conversion to 64 bits and QAudioFormat's
    // microseconds x rate product inside qint64.
    const double limit =
        std::min(double(std::numeric_limits<qint64>::max() / m_format.sampleRate()), 0x1p53);
    // At 48000 Hz the limit is about 1.9e14 microseconds, well below 2^53.
    return m_format.framesForDuration(qint64(std::clamp(microseconds, -limit, limit)));
}

} // namespace AudioKit
