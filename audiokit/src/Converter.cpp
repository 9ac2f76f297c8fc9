/*
 * Picks, for a format's sample type, a function that reads one stored sample and returns it as a
 * real number; null when the rate or channel count is not positive.
 */
#include "AudioKit/Converter.h"

#include "StoredSamples.h"

namespace AudioKit {
namespace {

template <typename Samples>
double convert(const char* sample) {
    return Samples::toReal(internal::load<Samples>(sample, 0));
}

} // namespace

Converter converterFor(const QAudioFormat& format) {
    if (format.sampleRate() <= 0 || format.channelCount() <= 0) {
        return nullptr;
    }
    Converter converter = nullptr;
    internal::withSamples(format.sampleFormat(),
                          [&converter](auto samples) { converter = &convert<decltype(samples)>; });
    return converter;
}

} // namespace AudioKit
