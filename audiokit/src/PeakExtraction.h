#pragma once

#include "SampleRange.h"
#include "StoredSamples.h"

#include <QList>
#include <QtGlobal>

#include <algorithm>

namespace AudioKit::internal {

// The largest magnitude among values [first, first + count) of bytes, ignoring values that
// are not a number; -1 when there is none. Without an index to track, the loop vectorises.
template <typename Samples>
auto largestMagnitude(const char* bytes, qint64 first, qint64 count) {
    using Magnitude = decltype(Samples::magnitude(typename Samples::Stored{}));
    Magnitude largest = -1;
    for (qint64 i = first; i < first + count; ++i) {
        const Magnitude magnitude = Samples::magnitude(load<Samples>(bytes, i));
        largest = magnitude > largest ? magnitude : largest;
    }
    return largest;
}

// The value of largest magnitude among values [first, last) of bytes (the first of equal
// magnitudes, with its sign); the first value when none compares (all not a number). Works
// through blocks: only a block whose largest magnitude beats the best so far is searched
// for the value that has it.
template <typename Samples>
double peakOf(const char* bytes, qint64 first, qint64 last) {
    constexpr qint64 kBlock = 256;
    qint64 best = first;
    auto bestMagnitude = largestMagnitude<Samples>(bytes, first, 0);
    for (qint64 block = first; block < last; block += kBlock) {
        const qint64 count = std::min(kBlock, last - block);
        const auto largest = count == kBlock ? largestMagnitude<Samples>(bytes, block, kBlock)
                                             : largestMagnitude<Samples>(bytes, block, count);
        if (largest > bestMagnitude) {
            bestMagnitude = largest;
            best = block;
            while (Samples::magnitude(load<Samples>(bytes, best)) != largest) {
                ++best;
            }
        }
    }
    return Samples::toReal(load<Samples>(bytes, best));
}

// Reduces the values [range.begin, range.end) of bytes to at most maxPeaks peaks in peaks
// (whose storage is reused): the range is cut into n = length / step groups of step values
// (a rest shorter than a group is left out), an accumulator gains maxPeaks per group, and
// each time it reaches n it gives up n and a peak closes: the value of largest magnitude from
// the start of the group that closed the previous peak (the range's start for the first) to
// the end of this group. So min(maxPeaks, n) peaks, spans that share one group. A step or
// maxPeaks below 1 gives no peaks.
//
// The k-th peak (from 0) closes at group max(k, ceil((k + 1) n / maxPeaks) - 1), which is
// where the accumulator reaches n for the (k + 1)-th time; the groups between are skipped
// without a step each.
template <typename Samples>
void extractPeaks(const char* bytes, SampleRange range, int step, int maxPeaks,
                  QList<qreal>& peaks) {
    const qint64 groups = step > 0 ? range.length() / step : 0;
    const qint64 count = maxPeaks > 0 ? std::min<qint64>(maxPeaks, groups) : 0;
    peaks.resize(count);
    qint64 spanStart = range.begin;
    for (qint64 k = 0; k < count; ++k) {
        const qint64 closing = std::max(k, ((k + 1) * groups + maxPeaks - 1) / maxPeaks - 1);
        const qint64 groupStart = range.begin + closing * step;
        peaks[k] = peakOf<Samples>(bytes, spanStart, groupStart + step);
        spanStart = groupStart;
    }
}

} // namespace AudioKit::internal
