#pragma once

// Audio files for the tests, written by libsndfile at run time.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sndfile.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace SoundFixtures {

constexpr int kWav16 = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
constexpr int kWavFloat = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
constexpr int kFlac16 = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
constexpr int kMp3 = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;

// Writes interleaved samples (frames x channels) to path in format; false when libsndfile
// cannot.
template <typename T>
bool write(const QString& path, int format, int channels, int rate, const std::vector<T>& samples) {
    SF_INFO info{};
    info.channels = channels;
    info.samplerate = rate;
    info.format = format;
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!file) {
        return false;
    }
    const sf_count_t frames = sf_count_t(samples.size()) / channels;
    sf_count_t written = 0;
    if constexpr (sizeof(T) == sizeof(short)) {
        written = sf_writef_short(file, samples.data(), frames);
    } else {
        written = sf_writef_float(file, samples.data(), frames);
    }
    return sf_close(file) == 0 && written == frames;
}

// frames x channels samples of a quiet sine per channel (a different pitch each) as 16-bit
// values, so that channels are told apart and a lossy codec keeps the signal.
inline std::vector<short> tone(qint64 frames, int channels, int rate) {
    std::vector<short> samples(size_t(frames * channels));
    for (qint64 f = 0; f < frames; ++f) {
        for (int c = 0; c < channels; ++c) {
            const double phase = 2.0 * std::numbers::pi * 220.0 * (c + 1) * double(f) / rate;
            samples[size_t(f * channels + c)] = short(std::lround(8000.0 * std::sin(phase)));
        }
    }
    return samples;
}

inline bool writeTone(const QString& path, int format, int channels, int rate, qint64 frames) {
    return write(path, format, channels, rate, tone(frames, channels, rate));
}

// The frames libsndfile says path holds; -1 when it cannot open it.
inline qint64 framesOf(const QString& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file) {
        return -1;
    }
    sf_close(file);
    return info.frames;
}

// Cuts path to its first size bytes.
inline bool truncate(const QString& path, qint64 size) {
    return QFile::resize(path, size);
}

} // namespace SoundFixtures
