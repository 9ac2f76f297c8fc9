/*
 * Converts frames read from a sound file into a target QAudioFormat, resampling when the rates
 * differ, copying or averaging channels when the counts differ and converting the sample type. The
 * constructor fixes the type frames are read in and whether a resampler runs; each pull reads a
 * block, converts it and appends the bytes to the output; finish flushes the resampler and cuts or
 * pads the output to the length the two rates imply. Scratch vectors live in the converter between
 * pulls.
 */
#include "FrameConverter.h"

#include "SoundFileReader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

namespace AudioKit::internal {
namespace {

// A value in [-1, 1]; not a number counts as silence.
float unitRange(float x) {
    if (std::isnan(x)) {
        return 0.0f;
    }
    return std::clamp(x, -1.0f, 1.0f);
}

// Integer samples scale by powers of two both ways, as libsndfile scales them to float, so a
// sample read as float and written back as the same integer type is unchanged.
template <typename O>
O convertSample(short s) {
    if constexpr (std::is_same_v<O, float>) {
        // Example: -32768 gives -1.0 and 32767 gives about 0.99997.
        return float(s) / 32768.0f;
    } else if constexpr (std::is_same_v<O, quint8>) {
        // The high byte moved to unsigned: -32768 gives 0, 0 gives 128, 32767 gives 255.
        return quint8((s >> 8) + 128);
    } else if constexpr (std::is_same_v<O, qint32>) {
        // The 16 bits land in the upper half, so converting back with >> 16 restores them.
        return qint32(s) * 65536;
    } else {
        return s;
    }
}

template <typename O>
O convertSample(int s) {
    if constexpr (std::is_same_v<O, float>) {
        // Divided in double, so the result is rounded only once, to float.
        return float(double(s) / 2147483648.0);
    } else if constexpr (std::is_same_v<O, quint8>) {
        return quint8((s >> 24) + 128);
    } else if constexpr (std::is_same_v<O, qint16>) {
        return qint16(s >> 16);
    } else {
        return s;
    }
}

template <typename O>
O convertSample(float x) {
    if constexpr (std::is_same_v<O, float>) {
        return x;
    } else if constexpr (std::is_same_v<O, quint8>) {
        // Full scale 1.0 would give 256 and is capped at 255; -1.0 gives 0.
        return quint8(std::min(std::lrintf(unitRange(x) * 128.0f) + 128, 255L));
    } else if constexpr (std::is_same_v<O, qint16>) {
        // 1.0 would give 32768 and is capped at 32767; -1.0 gives -32768.
        return qint16(std::min(std::lrintf(unitRange(x) * 32768.0f), 32767L));
    } else {
        // The product is formed in double, where scaling a float by 2^31 is exact; 1.0 is capped
        // at 2147483647.
        return qint32(std::min(std::llrint(double(unitRange(x)) * 2147483648.0), 2147483647LL));
    }
}

// Accumulator for averaging a frame's channels: shorts add up in int and ints in qint64, floats in
// float.
template <typename R>
using Sum = std::conditional_t<std::is_same_v<R, float>, float,
                               std::conditional_t<std::is_same_v<R, short>, int, qint64>>;

template <typename O>
void store(char* at, O value) {
    // memcpy stores at any byte offset without needing the address to be aligned for O.
    std::memcpy(at, &value, sizeof(O));
}

// Writes frames frames of inputChannels channels as outputChannels channels of O: the same
// channels, a copy of input channel (k mod inputChannels) for output channel k when there
// are more outputs, or the average of the input channels j with j mod outputChannels = k when
// there are fewer.
template <typename O, typename R>
void mixInto(const R* in, qint64 frames, int inputChannels, int outputChannels, char* out) {
    if (inputChannels == outputChannels) {
        const qint64 samples = frames * inputChannels;
        for (qint64 i = 0; i < samples; ++i) {
            store(out + i * qint64(sizeof(O)), convertSample<O>(in[i]));
        }
        return;
    }
    for (qint64 f = 0; f < frames; ++f) {
        const R* frame = in + f * inputChannels;
        char* target = out + f * outputChannels * qint64(sizeof(O));
        for (int k = 0; k < outputChannels; ++k) {
            R value;
            if (inputChannels < outputChannels) {
                value = frame[k % inputChannels];
            } else {
                Sum<R> sum = 0;
                int count = 0;
                // Example: six inputs into two outputs average inputs 0, 2, 4 for output 0 and 1,
                // 3, 5 for output 1, with count 3.
                for (int j = k; j < inputChannels; j += outputChannels, ++count) {
                    sum += frame[j];
                }
                // Integer averages truncate toward zero.
                value = R(sum / Sum<R>(count));
            }
            store(target + k * qint64(sizeof(O)), convertSample<O>(value));
        }
    }
}

template <typename R>
void appendMixed(const R* in, qint64 frames, int inputChannels, const QAudioFormat& target,
                 QByteArray& output) {
    // Grows output by whole target frames and writes them after the bytes already there.
    const qsizetype used = output.size();
    output.resize(used + frames * target.bytesPerFrame());
    char* out = output.data() + used;
    const int channels = target.channelCount();
    switch (target.sampleFormat()) {
    case QAudioFormat::UInt8:
        return mixInto<quint8>(in, frames, inputChannels, channels, out);
    case QAudioFormat::Int16:
        return mixInto<qint16>(in, frames, inputChannels, channels, out);
    case QAudioFormat::Int32:
        return mixInto<qint32>(in, frames, inputChannels, channels, out);
    default:
        return mixInto<float>(in, frames, inputChannels, channels, out);
    }
}

// Maps a read type to the sample format whose layout it matches, for the in-place test in pullAs.
template <typename R>
constexpr QAudioFormat::SampleFormat formatOf() {
    if constexpr (std::is_same_v<R, short>) {
        return QAudioFormat::Int16;
    } else if constexpr (std::is_same_v<R, int>) {
        return QAudioFormat::Int32;
    } else {
        return QAudioFormat::Float;
    }
}

} // namespace

FrameConverter::FrameConverter(SoundFileReader& reader, const QAudioFormat& target)
    : m_reader(reader)
    , m_target(target)
    , m_inputChannels(reader.channels())
    , m_outputChannels(target.channelCount())
    , m_inputRate(reader.sampleRate())
    , m_readAs(ReadAs::Float)
    , m_resampledChannels(std::min(m_inputChannels, m_outputChannels)) {
    // A resampler keeps reads in float, the only type pullAs resamples; without one, integer files
    // into integer targets are read as integers so same-width copies stay exact, and UInt8 targets
    // read shorts.
    if (m_inputRate != target.sampleRate()) {
        m_resampler =
            std::make_unique<Resampler>(m_resampledChannels, m_inputRate, target.sampleRate());
    } else if (reader.samplesAreIntegers()) {
        if (target.sampleFormat() == QAudioFormat::Int16 ||
            target.sampleFormat() == QAudioFormat::UInt8) {
            m_readAs = ReadAs::Short;
        } else if (target.sampleFormat() == QAudioFormat::Int32) {
            m_readAs = ReadAs::Int;
        }
    }
}

// Frames the target rate yields: the product is formed in 128 bits and truncated, so 1000 frames
// from 44100 to 48000 Hz give 1088, and the result is capped at qint64's maximum.
qint64 FrameConverter::outputFrames(qint64 inputFrames, int inputRate, int outputRate) {
    if (inputFrames <= 0 || inputRate <= 0 || outputRate <= 0) {
        return 0;
    }
    if (inputRate == outputRate) {
        return inputFrames;
    }
    const auto frames = __int128(inputFrames) * outputRate / inputRate;
    return qint64(std::min<__int128>(frames, std::numeric_limits<qint64>::max()));
}

void FrameConverter::reserveOutput(qint64 declaredFrames, QByteArray& output) const {
    // A header may announce far more than the file holds: trust it only as far as the file's
    // size makes plausible, and let the output grow past that if the frames really come.
    const qint64 plausible = m_reader.fileSize() * 16 + (1 << 20);
    const qint64 frames = outputFrames(declaredFrames, m_inputRate, m_target.sampleRate());
    const qint64 bytesPerFrame = m_target.bytesPerFrame();
    output.reserve(qsizetype(std::min(frames, plausible / bytesPerFrame) * bytesPerFrame));
}

qint64 FrameConverter::pull(qint64 frames, QByteArray& output) {
    switch (m_readAs) {
    case ReadAs::Short:
        return pullAs<short>(frames, output);
    case ReadAs::Int:
        return pullAs<int>(frames, output);
    case ReadAs::Float:
        return pullAs<float>(frames, output);
    }
    return 0;
}

template <typename R>
qint64 FrameConverter::read(R* out, qint64 frames) {
    if constexpr (std::is_same_v<R, short>) {
        return m_reader.readShort(out, frames);
    } else if constexpr (std::is_same_v<R, int>) {
        return m_reader.readInt(out, frames);
    } else {
        return m_reader.readFloat(out, frames);
    }
}

template <typename R>
std::vector<R>& FrameConverter::scratch() {
    if constexpr (std::is_same_v<R, short>) {
        return m_shorts;
    } else if constexpr (std::is_same_v<R, int>) {
        return m_ints;
    } else {
        return m_floats;
    }
}

template <typename R>
qint64 FrameConverter::pullAs(qint64 frames, QByteArray& output) {
    if (frames <= 0) {
        return 0;
    }
    const qint64 bytesPerFrame = m_target.bytesPerFrame();
    // Fast path: no resampling, the same channel count, and the read type is the target's sample
    // type.
    if (!m_resampler && m_inputChannels == m_outputChannels &&
        m_target.sampleFormat() == formatOf<R>()) {
        // The output's layout is the file's: read in place. The array's storage is aligned
        // for any sample type and every frame starts at a multiple of the sample size.
        const qsizetype used = output.size();
        output.resize(used + frames * bytesPerFrame);
        const qint64 got =
            std::max<qint64>(read(reinterpret_cast<R*>(output.data() + used), frames), 0);
        // A negative read result counts as no frames; the unused tail of the space grown above is
        // cut off again.
        output.resize(used + got * bytesPerFrame);
        return got;
    }
    std::vector<R>& buffer = scratch<R>();
    buffer.resize(size_t(frames) * size_t(m_inputChannels));
    const qint64 got = std::max<qint64>(read(buffer.data(), frames), 0);
    // Nothing read ends here with 0, which decode takes as the last block.
    if (got == 0) {
        return 0;
    }
    if constexpr (std::is_same_v<R, float>) {
        if (m_resampler) {
            const float* source = buffer.data();
            // More inputs than outputs are averaged down before resampling, so the resampler runs
            // on the smaller channel count; extra output channels are copied after it by
            // appendMixed.
            if (m_inputChannels > m_resampledChannels) {
                m_mixed.resize(size_t(got) * size_t(m_resampledChannels));
                mixInto<float>(source, got, m_inputChannels, m_resampledChannels,
                               reinterpret_cast<char*>(m_mixed.data()));
                source = m_mixed.data();
            }
            // The call comes first so it always runs; once a block fails, m_failed stays true
            // until finish reports it.
            m_failed = !m_resampler->process(source, got, m_resampled) || m_failed;
            appendResampled(output);
            // Returns the input frames read, not the output frames appended.
            return got;
        }
    }
    appendMixed(buffer.data(), got, m_inputChannels, m_target, output);
    return got;
}

void FrameConverter::appendResampled(QByteArray& output) {
    // m_resampled holds interleaved floats of m_resampledChannels channels; they are spread to the
    // target's channels and cleared for the next block.
    const qint64 frames = qint64(m_resampled.size()) / m_resampledChannels;
    appendMixed(m_resampled.data(), frames, m_resampledChannels, m_target, output);
    m_resampled.clear();
}

bool FrameConverter::finish(qint64 inputFrames, QByteArray& output) {
    if (m_resampler) {
        // Flushes what the resampler still holds, with the same sticky failure flag.
        m_failed = !m_resampler->finish(m_resampled) || m_failed;
        appendResampled(output);
    }
    if (m_failed) {
        return false;
    }
    const qint64 bytesPerFrame = m_target.bytesPerFrame();
    // output must hold only this converter's frames, as its whole size is compared: 1000 input
    // frames from 44100 to 48000 Hz stereo Int16 make 1088 × 4 = 4352 bytes, anything beyond is
    // cut and anything short is padded.
    const qint64 wanted =
        outputFrames(inputFrames, m_inputRate, m_target.sampleRate()) * bytesPerFrame;
    if (output.size() > wanted) {
        output.truncate(qsizetype(wanted));
    } else if (output.size() < wanted) {
        // The converter's last few frames: silence.
        const char silence = m_target.sampleFormat() == QAudioFormat::UInt8 ? char(0x80) : 0;
        output.append(qsizetype(wanted - output.size()), silence);
    }
    return true;
}

} // namespace AudioKit::internal
