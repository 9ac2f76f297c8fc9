#pragma once

#include <QAudioFormat>
#include <QtGlobal>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace AudioKit::internal {

// How each sample format that has a converter is stored, read as a real, and compared by
// magnitude (the real's absolute value, in the stored type so that the comparison is cheap).
struct UInt8Samples {
    using Stored = quint8;
    static int magnitude(quint8 x) { return std::abs(int(x) - 128); }
    static double toReal(quint8 x) { return (int(x) - 128) / 127.0; }
};

struct Int16Samples {
    using Stored = qint16;
    static int magnitude(qint16 x) { return std::abs(int(x)); }
    static double toReal(qint16 x) { return x / 32767.0; }
};

struct FloatSamples {
    using Stored = float;
    static float magnitude(float x) { return std::fabs(x); }
    static double toReal(float x) { return x; }
};

struct RealSamples {
    using Stored = double;
    static double magnitude(double x) { return std::fabs(x); }
    static double toReal(double x) { return x; }
};

// Sample i of bytes; bytes need not be aligned.
template <typename Samples>
typename Samples::Stored load(const char* bytes, qint64 i) {
    typename Samples::Stored value;
    std::memcpy(&value, bytes + i * qint64(sizeof(value)), sizeof(value));
    return value;
}

// Calls f with the Samples type of a sample format that has a converter and returns true;
// false for the others.
template <typename F>
bool withSamples(QAudioFormat::SampleFormat format, F&& f) {
    switch (format) {
    case QAudioFormat::UInt8:
        std::forward<F>(f)(UInt8Samples{});
        return true;
    case QAudioFormat::Int16:
        std::forward<F>(f)(Int16Samples{});
        return true;
    case QAudioFormat::Float:
        std::forward<F>(f)(FloatSamples{});
        return true;
    default:
        return false;
    }
}

} // namespace AudioKit::internal
