/*
 * Reduces a range of samples to peaks with extractPeaks, reading either a packed real array or a
 * SampleView's bytes in their stored format. The peaks go back into outPeaks when one is given,
 * reusing its list's storage, or into a new packed array handed over to this extractor's thread.
 */
#include "AudioKit/PeakExtractor.h"

#include "HandOver.h"
#include "PeakExtraction.h"
#include "StoredSamples.h"

#include <utility>

namespace AudioKit {
namespace {

// outPeaks's list, taken out of it so that it is not shared and its storage can be reused.
QList<qreal> takeStorage(QuickToolkit::PackedRealArray* outPeaks) {
    if (!outPeaks) {
        return {};
    }
    QList<qreal> peaks = outPeaks->unpack();
    outPeaks->pack({});
    return peaks;
}

} // namespace

PeakExtractor::PeakExtractor(QObject* parent)
    : QObject(parent) {}

QObject* PeakExtractor::extractFromPackedArray(QuickToolkit::PackedRealArray* samples,
                                               int offsetSamples, int maxSamples, int step,
                                               int maxPeaks,
                                               QuickToolkit::PackedRealArray* outPeaks) {
    // Taken first: outPeaks may be samples itself.
    const QList<qreal> values = samples ? samples->unpack() : QList<qreal>();
    QList<qreal> peaks = takeStorage(outPeaks);
    // For example, offset 10 and maxSamples 100 over 50 values select [10, 50). A maxSamples of 0
    // or less selects nothing, so no peaks come out.
    const internal::SampleRange range(offsetSamples, maxSamples, values.size());
    internal::extractPeaks<internal::RealSamples>(reinterpret_cast<const char*>(values.constData()),
                                                  range, step, maxPeaks, peaks);
    if (outPeaks) {
        outPeaks->pack(peaks);
        return outPeaks;
    }
    // Made without a parent on the calling thread, then moved to this extractor's thread.
    return internal::handOver(new QuickToolkit::PackedRealArray(std::move(peaks)), *this);
}

QObject* PeakExtractor::extractFromSampleView(SampleView* sampleView, int offsetSamples,
                                              int maxSamples, int step, int maxPeaks,
                                              QuickToolkit::PackedRealArray* outPeaks) {
    QList<qreal> peaks = takeStorage(outPeaks);
    // Emptied here because, with a null sampleView, extractPeaks never runs to resize it; outPeaks
    // then comes back empty rather than holding its old peaks.
    peaks.clear();
    if (sampleView) {
        const internal::SampleRange range(offsetSamples, maxSamples, sampleView->sampleCount());
        // The lambda's argument type alone chooses the Samples type that extractPeaks is
        // instantiated with.
        internal::withSamples(sampleView->sampleFormat(), [&](auto samples) {
            internal::extractPeaks<decltype(samples)>(sampleView->data().constData(), range, step,
                                                      maxPeaks, peaks);
        });
    }
    if (outPeaks) {
        outPeaks->pack(peaks);
        return outPeaks;
    }
    return internal::handOver(new QuickToolkit::PackedRealArray(std::move(peaks)), *this);
}

} // namespace AudioKit
