/*
 * Converts between clips and WAV streams. readWave expects the RIFF header, then the fmt chunk,
 * then any chunks before "data". It accepts only integer PCM of 8, 16 or 32 bits and copies the
 * samples unchanged into a clip. waveHeader builds the fixed 44-byte header from a clip's format
 * and size. writeWave writes that header followed by the clip's bytes.
 */
#include "AudioKit/WaveIO.h"

#include <QtEndian>

#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <optional>

namespace AudioKit {
namespace {

// Samples are stored in the machine's byte order and copied unchanged.
static_assert(std::endian::native == std::endian::little, "WAV samples are little-endian");

constexpr int kRiffHeaderSize = 12;
constexpr int kChunkHeaderSize = 8;
constexpr int kFmtFieldsSize = 16;
// 12 + 8 + 16 + 8 = 44 bytes: the RIFF header, the fmt chunk header and its fields, and the data
// chunk header; the public kWaveHeaderSize must match.
constexpr int kHeaderSize = kRiffHeaderSize + kChunkHeaderSize + kFmtFieldsSize + kChunkHeaderSize;
static_assert(kHeaderSize == kWaveHeaderSize);
constexpr quint16 kTagPcm = 1;
constexpr quint16 kTagFloat = 3;

// Compares only the four id characters; the literal's terminating null is not compared.
bool hasId(const char* at, const char (&id)[5]) {
    return std::memcmp(at, id, 4) == 0;
}

template <typename T>
T readLE(const char* at) {
    return qFromLittleEndian<T>(at);
}

template <typename T>
void writeLE(char* at, T value) {
    qToLittleEndian(value, at);
}

// A short read fails as well as an error, because a -1 return also differs from size.
bool readExactly(QIODevice& device, char* out, qint64 size) {
    return device.read(out, size) == size;
}

// Chunks are padded to an even size.
bool skipChunkBody(QIODevice& device, quint32 size) {
    // An odd size of 5 skips 6 bytes; checking bytesAvailable first makes a declared size past the
    // end fail instead of skipping partially.
    const qint64 padded = qint64(size) + (size & 1);
    return padded <= device.bytesAvailable() && device.skip(padded) == padded;
}

// Any other width, 24 bits for example, makes readWave return null.
std::optional<QAudioFormat::SampleFormat> integerFormatForBits(quint16 bits) {
    switch (bits) {
    case 8:
        return QAudioFormat::UInt8;
    case 16:
        return QAudioFormat::Int16;
    case 32:
        return QAudioFormat::Int32;
    default:
        return std::nullopt;
    }
}

quint16 formatTag(QAudioFormat::SampleFormat format) {
    return format == QAudioFormat::Float ? kTagFloat : kTagPcm;
}

} // namespace

std::unique_ptr<AudioClip> readWave(QIODevice& device) {
    // 36 bytes: the RIFF header, the fmt chunk header and the 16 fmt fields, so fmt must be the
    // first chunk.
    std::array<char, kRiffHeaderSize + kChunkHeaderSize + kFmtFieldsSize> head;
    if (!readExactly(device, head.data(), head.size()) || !hasId(&head[0], "RIFF") ||
        !hasId(&head[8], "WAVE") || !hasId(&head[12], "fmt ")) {
        return nullptr;
    }
    // The byte rate at offset 28 and the block align at 32 are not read; the QAudioFormat derives
    // them from channels and sample format.
    const quint32 fmtSize = readLE<quint32>(&head[16]);
    const quint16 tag = readLE<quint16>(&head[20]);
    const quint16 channels = readLE<quint16>(&head[22]);
    const quint32 sampleRate = readLE<quint32>(&head[24]);
    const auto sampleFormat = integerFormatForBits(readLE<quint16>(&head[34]));
    // fmt bodies longer than 16 bytes have the extra bytes skipped; the rate must fit
    // setSampleRate's int.
    if (fmtSize < kFmtFieldsSize || tag != kTagPcm || !sampleFormat || channels == 0 ||
        sampleRate == 0 || sampleRate > quint32(std::numeric_limits<int>::max()) ||
        !skipChunkBody(device, fmtSize - kFmtFieldsSize)) {
        return nullptr;
    }

    QAudioFormat format;
    format.setChannelCount(channels);
    format.setSampleRate(int(sampleRate));
    format.setSampleFormat(*sampleFormat);

    std::array<char, kChunkHeaderSize> chunk;
    // Non-data chunks are skipped; reaching the end without a data chunk yields null.
    while (readExactly(device, chunk.data(), chunk.size())) {
        const quint32 declared = readLE<quint32>(&chunk[4]);
        if (!hasId(&chunk[0], "data")) {
            if (!skipChunkBody(device, declared)) {
                return nullptr;
            }
            continue;
        }
        // When dataRunsToEnd(declared) holds, the data is whatever remains on the device.
        const qint64 size = dataRunsToEnd(declared) ? device.bytesAvailable() : qint64(declared);
        // The frame count must fit the clip's int.
        if (size > device.bytesAvailable() ||
            size / format.bytesPerFrame() > std::numeric_limits<int>::max()) {
            return nullptr;
        }
        // Left uninitialised because readExactly overwrites every byte or the array is discarded.
        QByteArray data(qsizetype(size), Qt::Uninitialized);
        if (!readExactly(device, data.data(), size)) {
            return nullptr;
        }
        // Only the first data chunk is read; anything after it is ignored.
        return std::make_unique<AudioClip>(data, format);
    }
    return nullptr;
}

std::optional<std::array<char, kWaveHeaderSize>> waveHeader(const AudioClip& clip) {
    const QAudioFormat& format = clip.format();
    if (!format.isValid()) {
        return std::nullopt;
    }
    // Stereo 16-bit gives a block align of 2 × 2 = 4 and, at 48000 Hz, a byte rate of 192000.
    const qint64 blockAlign = qint64(format.bytesPerSample()) * format.channelCount();
    const qint64 byteRate = blockAlign * format.sampleRate();
    const qint64 dataSize = clip.data().size();
    constexpr qint64 u16Max = std::numeric_limits<quint16>::max();
    constexpr qint64 u32Max = std::numeric_limits<quint32>::max();
    // The RIFF size field holds dataSize + 36, so dataSize may be at most u32Max − 36.
    if (blockAlign > u16Max || byteRate > u32Max || dataSize > u32Max - (kHeaderSize - 8)) {
        return std::nullopt;
    }

    std::array<char, kHeaderSize> header;
    std::memcpy(&header[0], "RIFF", 4);
    // The RIFF size counts every byte after its own first 8.
    writeLE(&header[4], quint32(dataSize + kHeaderSize - 8));
    std::memcpy(&header[8], "WAVE", 4);
    std::memcpy(&header[12], "fmt ", 4);
    writeLE(&header[16], quint32(kFmtFieldsSize));
    // Float clips get tag 3, every other format tag 1.
    writeLE(&header[20], formatTag(format.sampleFormat()));
    writeLE(&header[22], quint16(format.channelCount()));
    writeLE(&header[24], quint32(format.sampleRate()));
    writeLE(&header[28], quint32(byteRate));
    writeLE(&header[32], quint16(blockAlign));
    writeLE(&header[34], quint16(format.bytesPerSample() * 8));
    std::memcpy(&header[36], "data", 4);
    writeLE(&header[40], quint32(dataSize));
    return header;
}

bool writeWave(QIODevice& device, const AudioClip& clip) {
    const auto header = waveHeader(clip);
    return header && device.write(header->data(), header->size()) == qint64(header->size()) &&
           device.write(clip.data()) == clip.data().size();
}

} // namespace AudioKit
