#pragma once

#include <QtGlobal>

#include <vector>

struct SRC_STATE_tag;

namespace AudioKit::internal {

// Streaming sample-rate conversion of interleaved float frames with libsamplerate. One thread
// at a time; the converter of the last one to end on a thread is reset for that thread's next
// resampler of as many channels.
class Resampler {
public:
    Resampler(int channels, int inputRate, int outputRate);
    ~Resampler();
    Resampler(const Resampler&) = delete;
    Resampler& operator=(const Resampler&) = delete;

    // False when the converter could not be made or the rates are more than 256 times apart.
    bool isValid() const { return m_state != nullptr; }

    // Converts frames input frames, appending the frames produced to out. False on a
    // converter error.
    bool process(const float* input, qint64 frames, std::vector<float>& out);
    // Ends the stream, appending the converter's remaining frames to out.
    bool finish(std::vector<float>& out);

private:
    bool run(const float* input, qint64 frames, bool last, std::vector<float>& out);

    SRC_STATE_tag* m_state = nullptr;
    int m_channels;
    double m_ratio;
};

} // namespace AudioKit::internal
