/*
 * Exposes a clip's bytes read according to its sample format; getSamples copies a clamped range
 * into a new packed real array.
 */
#include "AudioKit/SampleView.h"

#include "AudioKit/AudioClip.h"

#include "HandOver.h"
#include "SampleRange.h"
#include "StoredSamples.h"

#include <algorithm>

namespace AudioKit {

SampleView::SampleView(const AudioClip& clip, QObject* parent)
    : QObject(parent)
    , m_data(clip.data())
    , m_sampleFormat(clip.format().sampleFormat())
    , m_converter(converterFor(clip.format()))
    , m_bytesPerSample(std::max(clip.format().bytesPerSample(), 1)) {}

QuickToolkit::PackedRealArray* SampleView::getSamples(int offsetSamples, int maxSamples) const {
    const internal::SampleRange range(offsetSamples, maxSamples, sampleCount());
    // Example: offset -5, maxSamples 10 over 100 samples gives [0, 5), so 5 values.
    QList<qreal> values(range.length());
    internal::withSamples(m_sampleFormat, [&](auto samples) {
        using Samples = decltype(samples);
        const char* bytes = m_data.constData();
        for (qint64 i = 0; i < range.length(); ++i) {
            values[i] = Samples::toReal(internal::load<Samples>(bytes, range.begin + i));
        }
    });
    return internal::handOver(new QuickToolkit::PackedRealArray(std::move(values)), *this);
}

} // namespace AudioKit
