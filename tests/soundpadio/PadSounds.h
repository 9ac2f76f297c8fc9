#pragma once

#include "AudioKit/AudioClip.h"

#include <QAudioFormat>
#include <QByteArray>

// Pad sounds for the tests: formats and recognisable sample bytes.
namespace PadSounds {

inline QAudioFormat format(int channels, int rate, QAudioFormat::SampleFormat sampleFormat) {
    QAudioFormat result;
    result.setChannelCount(channels);
    result.setSampleRate(rate);
    result.setSampleFormat(sampleFormat);
    return result;
}

// size bytes counting up from first.
inline QByteArray ramp(int size, char first = 0) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(first + i);
    return bytes;
}

inline AudioKit::AudioClip clip(int size, QAudioFormat::SampleFormat sampleFormat, int rate = 44100,
                                int channels = 2, char first = 0) {
    return AudioKit::AudioClip(ramp(size, first), format(channels, rate, sampleFormat));
}

} // namespace PadSounds
