#pragma once

#include "Resampler.h"

#include <QAudioFormat>
#include <QByteArray>

#include <memory>
#include <vector>

namespace AudioKit::internal {

class SoundFileReader;

// Reads a file's frames and appends them to an output in a requested format: the sample
// format, the channel count (a mono source is copied to every channel, extra source channels
// are averaged into the ones kept) and the sample rate (libsamplerate). Without a rate change
// the samples are read straight into the output whenever the layouts agree. One thread at a
// time; the reader must outlive the converter.
class FrameConverter {
public:
    // target must be valid. isValid() is false when the rates cannot be converted.
    FrameConverter(SoundFileReader& reader, const QAudioFormat& target);

    bool isValid() const { return !m_resampler || m_resampler->isValid(); }

    // The frames that inputFrames frames at inputRate give at outputRate:
    // floor(inputFrames x outputRate / inputRate).
    static qint64 outputFrames(qint64 inputFrames, int inputRate, int outputRate);

    // Reserves output for the frames a file declares, as far as its size makes them plausible.
    void reserveOutput(qint64 declaredFrames, QByteArray& output) const;

    // Reads up to frames frames and appends their conversion to output; the number of frames
    // read, fewer than asked only at the end of the file or on an error. Throws what the
    // output's allocation throws.
    qint64 pull(qint64 frames, QByteArray& output);
    // After the last pull, with every frame read: drains the resampler and makes output hold
    // exactly outputFrames(inputFrames) frames. False on a converter error.
    bool finish(qint64 inputFrames, QByteArray& output);

private:
    enum class ReadAs { Short, Int, Float };

    template <typename R>
    qint64 pullAs(qint64 frames, QByteArray& output);
    template <typename R>
    qint64 read(R* out, qint64 frames);
    template <typename R>
    std::vector<R>& scratch();
    void appendResampled(QByteArray& output);

    SoundFileReader& m_reader;
    QAudioFormat m_target;
    int m_inputChannels;
    int m_outputChannels;
    int m_inputRate;
    ReadAs m_readAs;
    bool m_failed = false;
    // Channels resampled: the fewer of input and output, so a mix-down comes first and a
    // copy to more channels last.
    int m_resampledChannels;
    std::unique_ptr<Resampler> m_resampler;
    std::vector<short> m_shorts;
    std::vector<int> m_ints;
    std::vector<float> m_floats;
    std::vector<float> m_mixed;
    std::vector<float> m_resampled;
};

} // namespace AudioKit::internal
