#pragma once

#include "AudioKit/SampleView.h"

#include "QuickToolkit/PackedRealArray.h"

#include <QObject>

namespace AudioKit {

// The QML singleton PeakExtractor: reduces a run of samples to a fixed number of peaks for a
// waveform display.
//
// The range is the values from offsetSamples to offsetSamples + maxSamples, cut at the
// source's end (a negative offset counts from 0 but shortens the range by as much). It is cut
// into n = length / step groups of step consecutive values; min(maxPeaks, n) peaks come out,
// spread evenly over the groups: each the value of largest magnitude (the first of equal
// ones, with its sign) from the group that closed the previous peak to the group that closes
// this one. An empty range, a null source, a step or maxPeaks below 1 give no peaks.
//
// Both return outPeaks when given (its contents replaced, its storage reused) and otherwise a
// new array without parent on the extractor's thread, as a QObject* because that is the
// object result QuickConcurrent hands to QML. Each reads its source in place.
//
// Thread: any. Holds no state; extractFromSampleView runs on a pool thread through
// QuickConcurrent while QML leaves the view and outPeaks alone until the result arrives.
class PeakExtractor : public QObject {
    Q_OBJECT

public:
    explicit PeakExtractor(QObject* parent = nullptr);

    Q_INVOKABLE QObject* extractFromPackedArray(QuickToolkit::PackedRealArray* samples,
                                                int offsetSamples, int maxSamples, int step,
                                                int maxPeaks,
                                                QuickToolkit::PackedRealArray* outPeaks = nullptr);
    Q_INVOKABLE QObject* extractFromSampleView(AudioKit::SampleView* sampleView, int offsetSamples,
                                               int maxSamples, int step, int maxPeaks,
                                               QuickToolkit::PackedRealArray* outPeaks = nullptr);
};

} // namespace AudioKit
