// Arbitrary bytes decoded as an audio file in memory, through the worker that AudioDecoder
// runs.
//
// libsndfile and its codecs are not instrumented, so the fuzzer cannot find their magic
// numbers by itself: the first byte picks what the rest becomes: the bytes alone, or the
// body of a WAV, FLAC or MP3 file behind a header made from the next bytes. The second byte
// picks the format asked for, resampling included.

#include "AudioDecodeWorker.h"
#include "AudioKit/AudioDecoder.h"

#include <QBuffer>
#include <QByteArray>
#include <QThread>
#include <QtEndian>

#include <cstdint>

namespace {

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size)
        : m_data(data)
        , m_size(size) {}

    std::uint8_t byte() { return m_offset < m_size ? m_data[m_offset++] : 0; }
    QByteArray rest() const {
        return QByteArray(reinterpret_cast<const char*>(m_data + m_offset),
                          qsizetype(m_size - m_offset));
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_offset = 0;
};

template <typename T>
void appendLE(QByteArray& bytes, T value) {
    char le[sizeof(T)];
    qToLittleEndian(value, le);
    bytes.append(le, sizeof(T));
}

template <typename T>
void appendBE(QByteArray& bytes, T value) {
    char be[sizeof(T)];
    qToBigEndian(value, be);
    bytes.append(be, sizeof(T));
}

constexpr std::uint32_t kRates[] = {8000, 11025, 22050, 44100, 48000, 96000, 1, 200};

QByteArray wavFile(Input& input) {
    const std::uint8_t shape = input.byte();
    const quint16 channels = quint16(1 + shape % 3);
    const quint16 bits = (shape >> 2) % 3 == 0 ? 8 : (shape >> 2) % 3 == 1 ? 16 : 32;
    const quint16 tag = (shape & 0x40) ? 3 : 1;
    const std::uint32_t rate = kRates[input.byte() % std::size(kRates)];
    const QByteArray body = input.rest();
    // The declared data size: the body's, or one that claims more than there is.
    const std::uint32_t dataSize =
        (shape & 0x80) ? std::uint32_t(body.size()) * 2 + 1 : std::uint32_t(body.size());
    QByteArray bytes("RIFF");
    appendLE<quint32>(bytes, dataSize + 36);
    bytes.append("WAVEfmt ");
    appendLE<quint32>(bytes, 16);
    appendLE<quint16>(bytes, tag);
    appendLE<quint16>(bytes, channels);
    appendLE<quint32>(bytes, rate);
    appendLE<quint32>(bytes, rate * channels * bits / 8);
    appendLE<quint16>(bytes, quint16(channels * bits / 8));
    appendLE<quint16>(bytes, bits);
    bytes.append("data");
    appendLE<quint32>(bytes, dataSize);
    return bytes + body;
}

QByteArray flacFile(Input& input) {
    // fLaC, then a last-block STREAMINFO of 34 bytes taken from the input.
    QByteArray bytes("fLaC");
    appendBE<quint32>(bytes, 0x80000000u | 34u);
    QByteArray info;
    for (int i = 0; i < 34; ++i) {
        info.append(char(input.byte()));
    }
    // Block sizes 4096, a rate of 44100, stereo, 16 bits; total samples from the input.
    info[0] = 0x10, info[1] = 0x00, info[2] = 0x10, info[3] = 0x00;
    info[10] = char(0x0A), info[11] = char(0xC4), info[12] = char(0x42);
    info[13] = char(0xF0 | (info[13] & 0x0F));
    return bytes + info + input.rest();
}

QByteArray mp3File(Input& input) {
    // An MPEG-1 layer III frame header (44100 Hz, 128 kbit/s, stereo), then the input.
    QByteArray bytes;
    appendBE<quint32>(bytes, 0xFFFB9000u | input.byte());
    return bytes + input.rest();
}

QAudioFormat askedFormat(std::uint8_t choice) {
    static constexpr QAudioFormat::SampleFormat kFormats[] = {
        QAudioFormat::Int16, QAudioFormat::UInt8, QAudioFormat::Int32, QAudioFormat::Float};
    QAudioFormat format;
    format.setSampleFormat(kFormats[choice % 4]);
    format.setChannelCount(1 + (choice >> 2) % 3);
    format.setSampleRate((choice & 0x20) ? 44100 : 48000);
    return format;
}

// The worker and what it reported of the decode that runs, made once per process.
struct Decode {
    static Decode& instance() {
        // Never destroyed: Qt may be gone by the time static objects are.
        static Decode* const decode = new Decode;
        return *decode;
    }

    Decode() {
        using AudioKit::internal::AudioDecodeWorker;
        QObject::connect(&worker, &AudioDecodeWorker::progressChanged, [this](double progress) {
            // Progress never goes back and never passes 1.
            if (progress < lastProgress || progress > 1.0) {
                __builtin_trap();
            }
            lastProgress = progress;
        });
        QObject::connect(&worker, &AudioDecodeWorker::finished, [this](AudioKit::AudioClip* clip) {
            ++outcomes;
            // Whole frames of the format asked for, after progress reached 1.
            if (clip->format() != format || clip->data().size() % format.bytesPerFrame() != 0 ||
                lastProgress != 1.0) {
                __builtin_trap();
            }
            delete clip;
        });
        QObject::connect(&worker, &AudioDecodeWorker::error,
                         [this](const QString&) { ++outcomes; });
    }

    AudioKit::internal::AudioDecodeWorker worker{QThread::currentThread()};
    QAudioFormat format;
    int outcomes = 0;
    double lastProgress = -1.0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input input(data, size);
    const std::uint8_t kind = input.byte();
    const QAudioFormat format = askedFormat(input.byte());
    QByteArray file;
    switch (kind % 4) {
    case 1:
        file = wavFile(input);
        break;
    case 2:
        file = flacFile(input);
        break;
    case 3:
        file = mp3File(input);
        break;
    default:
        file = input.rest();
    }
    {
        QBuffer bytes;
        bytes.setData(file);
        bytes.open(QIODevice::ReadOnly);
        (void)AudioKit::AudioDecoder::probeDuration(bytes);
    }

    Decode& decode = Decode::instance();
    decode.format = format;
    decode.outcomes = 0;
    decode.lastProgress = -1.0;
    decode.worker.noteRequest();
    decode.worker.doWorkData(file, format);
    // Every decode ends exactly once.
    if (decode.outcomes != 1) {
        __builtin_trap();
    }
    return 0;
}
