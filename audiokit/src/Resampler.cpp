#include "Resampler.h"

#include <samplerate.h>

#include <cmath>
#include <limits>
#include <memory>

namespace AudioKit::internal {
namespace {

struct StateDeleter {
    void operator()(SRC_STATE* state) const { src_delete(state); }
};

// libsamplerate allocates a large filter buffer for every converter it makes, so each thread
// keeps the converter of its last resampler and the next one of as many channels resets and
// takes it. Kept only for a few channels: the buffer grows with them.
constexpr int kMaxSpareChannels = 8;
thread_local std::unique_ptr<SRC_STATE, StateDeleter> spare;
thread_local int spareChannels = 0;

} // namespace

Resampler::Resampler(int channels, int inputRate, int outputRate)
    : m_channels(channels)
    , m_ratio(double(outputRate) / double(inputRate)) {
    if (channels <= 0 || inputRate <= 0 || outputRate <= 0 || !src_is_valid_ratio(m_ratio)) {
        return;
    }
    if (spare && spareChannels == channels && src_reset(spare.get()) == 0) {
        m_state = spare.release();
        return;
    }
    int error = 0;
    m_state = src_new(SRC_SINC_FASTEST, channels, &error);
}

Resampler::~Resampler() {
    if (!m_state) {
        return;
    }
    // One that failed is not trusted to start clean again.
    if (m_channels <= kMaxSpareChannels && src_error(m_state) == 0) {
        spare.reset(m_state);
        spareChannels = m_channels;
    } else {
        src_delete(m_state);
    }
}

bool Resampler::process(const float* input, qint64 frames, std::vector<float>& out) {
    return run(input, frames, false, out);
}

bool Resampler::finish(std::vector<float>& out) {
    return run(nullptr, 0, true, out);
}

bool Resampler::run(const float* input, qint64 frames, bool last, std::vector<float>& out) {
    if (!m_state) {
        return false;
    }
    // Room for this call's share plus the filter's delay; the loop goes round again while the
    // converter fills it.
    const long room = long(std::ceil(double(std::min<qint64>(frames, 1 << 16)) * m_ratio)) + 256;
    // The converter wants an input pointer even when it is given no frames.
    static const float noInput = 0.0f;
    SRC_DATA data{};
    data.data_in = input ? input : &noInput;
    data.input_frames = long(frames);
    data.src_ratio = m_ratio;
    data.end_of_input = last ? 1 : 0;
    for (;;) {
        const size_t used = out.size();
        out.resize(used + size_t(room) * size_t(m_channels));
        data.data_out = out.data() + used;
        data.output_frames = room;
        if (src_process(m_state, &data) != 0) {
            out.resize(used);
            return false;
        }
        out.resize(used + size_t(data.output_frames_gen) * size_t(m_channels));
        data.data_in += data.input_frames_used * m_channels;
        data.input_frames -= data.input_frames_used;
        if (data.input_frames == 0 && (!last || data.output_frames_gen == 0)) {
            return true;
        }
        if (data.input_frames_used == 0 && data.output_frames_gen == 0 && !last) {
            return true;
        }
    }
}

} // namespace AudioKit::internal
