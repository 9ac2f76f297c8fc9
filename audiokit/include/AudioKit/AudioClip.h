#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QObject>

namespace AudioKit {

// An immutable piece of PCM audio: interleaved samples in the machine's byte
// order as format describes them. Safe to read from any thread.
class AudioClip : public QObject {
    Q_OBJECT
    Q_PROPERTY(int sampleRate READ sampleRate CONSTANT)
    Q_PROPERTY(int channelCount READ channelCount CONSTANT)
    Q_PROPERTY(int frameCount READ frameCount CONSTANT)
    Q_PROPERTY(double duration READ duration CONSTANT)

public:
    AudioClip(const QByteArray& data, const QAudioFormat& format, QObject* parent = nullptr);

    const QByteArray& data() const { return m_data; }
    const QAudioFormat& format() const { return m_format; }

    int sampleRate() const { return m_format.sampleRate(); }
    int channelCount() const { return m_format.channelCount(); }
    // Whole frames only; 0 for an invalid format.
    int frameCount() const;
    // Microseconds of the whole frames.
    double duration() const { return durationForFrames(frameCount()); }

    // Microseconds of frameCount frames; 0 for an invalid format.
    Q_INVOKABLE double durationForFrames(int frameCount) const;
    // Frames in the microseconds (truncated towards zero); 0 for an invalid
    // format or a value that is not a number.
    Q_INVOKABLE int framesForDuration(double microseconds) const;

private:
    const QByteArray m_data;
    const QAudioFormat m_format;
};

} // namespace AudioKit
