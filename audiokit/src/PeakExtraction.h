#pragma once

#include "SampleRange.h"
#include "StoredSamples.h"

#include <QList>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace AudioKit::internal {

template <typename T>
bool unordered(T magnitude) {
    if constexpr (std::is_floating_point_v<T>) {
        return std::isnan(magnitude);
    } else {
        return false;
    }
}

// The value of largest magnitude among values [first, last) of bytes (the first of equal
// magnitudes, with its sign); the first value when none compares (all not a number).
template <typename Samples>
double peakOf(const char* bytes, qint64 first, qint64 last) {
    auto best = load<Samples>(bytes, first);
    auto bestMagnitude = Samples::magnitude(best);
    for (qint64 i = first + 1; i < last; ++i) {
        const auto value = load<Samples>(bytes, i);
        const auto magnitude = Samples::magnitude(value);
        if (magnitude > bestMagnitude || unordered(bestMagnitude)) {
            best = value;
            bestMagnitude = magnitude;
        }
    }
    return Samples::toReal(best);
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
