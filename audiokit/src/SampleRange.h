#pragma once

#include <QtGlobal>

#include <algorithm>

namespace AudioKit::internal {

// The part of [offset, offset + count) that lies in [0, size): what every range argument
// selects. A negative count selects nothing; the sum is taken in 64 bits.
struct SampleRange {
    SampleRange(qint64 offset, qint64 count, qint64 size)
        : begin(std::clamp<qint64>(offset, 0, size))
        , end(count <= 0 ? begin : std::clamp<qint64>(offset + count, begin, size)) {}

    qint64 length() const { return end - begin; }

    qint64 begin;
    qint64 end;
};

} // namespace AudioKit::internal
