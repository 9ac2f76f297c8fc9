#pragma once

#include "AudioKit/Converter.h"

#include "QuickToolkit/PackedRealArray.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QObject>

namespace AudioKit {

class AudioClip;

// A clip's samples read as reals through the converter of its sample format. A sample is one
// value of one channel (channels interleaved); sampleCount() is the data size over the bytes
// per sample, so a trailing partial sample does not count. Never changes after construction:
// safe to read from any thread.
class SampleView : public QObject {
    Q_OBJECT

public:
    // Over clip's data (shared, not copied). The clip's format must have a converter.
    explicit SampleView(const AudioClip& clip, QObject* parent = nullptr);

    qint64 sampleCount() const { return m_data.size() / m_bytesPerSample; }
    QAudioFormat::SampleFormat sampleFormat() const { return m_sampleFormat; }
    const QByteArray& data() const { return m_data; }
    Converter converter() const { return m_converter; }

    // A new array without parent, on this view's thread, holding the samples from
    // offsetSamples on, at most maxSamples of them and none past the last; empty when the
    // range holds none (an offset at or past the end, a count of 0 or less). A negative
    // offset counts from 0 but shortens the range by as much.
    Q_INVOKABLE QuickToolkit::PackedRealArray* getSamples(int offsetSamples, int maxSamples) const;

private:
    const QByteArray m_data;
    const QAudioFormat::SampleFormat m_sampleFormat;
    const Converter m_converter;
    const int m_bytesPerSample;
};

} // namespace AudioKit
