/*
 * Builds the QAudioFormat values and raw little-endian bytes that the AudioKit tests feed in.
 * format fills three fields of a format. Builder appends fields in call order. header starts a WAV
 * stream up to the end of the "fmt " chunk's PCM fields, and callers chain further chunks onto it.
 * tenSamples gives the Int16 payload that the wave file tests write and load.
 */
#pragma once

#include "AudioKit/AudioClip.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QtEndian>

#include <initializer_list>

namespace WaveBytes {

// Sets just these three fields, so tests can build formats with zero or negative channel counts
// and rates to see them rejected.
inline QAudioFormat format(int channels, int rate, QAudioFormat::SampleFormat sampleFormat) {
    QAudioFormat result;
    result.setChannelCount(channels);
    result.setSampleRate(rate);
    result.setSampleFormat(sampleFormat);
    return result;
}

// Little-endian fields appended in order.
class Builder {
public:
    Builder& text(const char* id) {
        // Appends exactly four bytes of id, the length of a RIFF chunk id.
        m_bytes.append(id, 4);
        return *this;
    }
    Builder& u16(quint16 value) {
        char le[2];
        qToLittleEndian(value, le);
        m_bytes.append(le, 2);
        return *this;
    }
    Builder& u32(quint32 value) {
        char le[4];
        qToLittleEndian(value, le);
        m_bytes.append(le, 4);
        return *this;
    }
    Builder& bytes(const QByteArray& value) {
        m_bytes.append(value);
        return *this;
    }
    QByteArray take() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// RIFF, WAVE and a "fmt " chunk of fmtSize carrying PCM fields for the format.
inline Builder header(quint32 fmtSize, quint16 tag, quint16 channels, quint32 rate, quint16 bits) {
    Builder builder;
    // The RIFF size is left 0. Byte rate and block align follow from the other fields: 48,000 Hz
    // mono 16-bit gives 96,000 and 2.
    builder.text("RIFF").u32(0).text("WAVE").text("fmt ").u32(fmtSize).u16(tag).u16(channels);
    builder.u32(rate).u32(rate * channels * bits / 8).u16(channels * bits / 8).u16(bits);
    return builder;
}

// Ten Int16 samples of 48,000 Hz mono.
inline QByteArray tenSamples() {
    Builder samples;
    // 0x8000 and 0xffff read back as -32768 and -1 in Int16.
    for (quint16 value : {0, 1, 2, 0x7fff, 0x8000, 0xffff, 5, 6, 7, 8}) {
        samples.u16(value);
    }
    return samples.take();
}

} // namespace WaveBytes
