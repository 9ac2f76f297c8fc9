// Decoding a 10-minute 48 kHz stereo file (16-bit WAV and FLAC, written here by libsndfile)
// with AudioDecoder, against libsndfile alone reading the same file into memory as floats
// (the anchor), and the peaks of the decoded clip.
//
// The decode benchmarks time the anchor and the decoder in every iteration, one after the
// other: the reported time is the decoder's (from construction to the clip arriving on this
// thread), the counters give both in milliseconds and speed_vs_anchor, the anchor's time over
// the decoder's (1.0: as fast; the target is at least 0.8 without conversion).

#include "AudioKit/AudioClip.h"
#include "AudioKit/AudioDecoder.h"
#include "AudioKit/PeakExtractor.h"
#include "AudioKit/SampleView.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sndfile.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {

using AudioKit::AudioClip;
using AudioKit::QuickAudioFormat;
using Clock = std::chrono::steady_clock;

constexpr int kRate = 48000;
constexpr int kChannels = 2;
constexpr qint64 kFrames = qint64(kRate) * 600;

// A tone with some noise in each channel, so that FLAC has real work to do.
bool writeTestFile(const QString& path, int format) {
    SF_INFO info{};
    info.channels = kChannels;
    info.samplerate = kRate;
    info.format = format;
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!file) {
        return false;
    }
    std::vector<short> second(size_t(kRate) * kChannels);
    quint32 noise = 1;
    bool written = true;
    for (qint64 start = 0; start < kFrames && written; start += kRate) {
        for (int f = 0; f < kRate; ++f) {
            for (int c = 0; c < kChannels; ++c) {
                noise = noise * 1664525u + 1013904223u;
                const double tone =
                    std::sin(2.0 * std::numbers::pi * 440.0 * (c + 1) * double(start + f) / kRate);
                second[size_t(f * kChannels + c)] =
                    short(std::lround(12000.0 * tone + double(noise >> 20) - 2048.0));
            }
        }
        written = sf_writef_short(file, second.data(), kRate) == kRate;
    }
    return sf_close(file) == 0 && written;
}

struct TestFiles {
    TestFiles() {
        wav = dir.filePath("ten-minutes.wav");
        flac = dir.filePath("ten-minutes.flac");
        valid = dir.isValid() && writeTestFile(wav, SF_FORMAT_WAV | SF_FORMAT_PCM_16) &&
                writeTestFile(flac, SF_FORMAT_FLAC | SF_FORMAT_PCM_16);
    }
    QTemporaryDir dir;
    QString wav;
    QString flac;
    bool valid = false;
};

const TestFiles& testFiles() {
    static const TestFiles files;
    return files;
}

const QString& fileFor(int index) {
    return index == 0 ? testFiles().wav : testFiles().flac;
}

// libsndfile alone: the whole file as floats into memory, no conversion.
qint64 anchorDecode(const QString& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file) {
        return -1;
    }
    const std::unique_ptr<float[]> samples(new float[size_t(info.frames * info.channels)]);
    const sf_count_t frames = sf_readf_float(file, samples.get(), info.frames);
    benchmark::DoNotOptimize(samples.get());
    sf_close(file);
    return frames;
}

std::unique_ptr<AudioClip> decoderDecode(const QString& path, const QuickAudioFormat& format) {
    AudioKit::AudioDecoder decoder;
    decoder.setDesiredFormat(format);
    decoder.setSource(QUrl::fromLocalFile(path));
    std::unique_ptr<AudioClip> clip;
    QEventLoop loop;
    QObject::connect(&decoder, &AudioKit::AudioDecoder::finished, &loop, [&](AudioClip* decoded) {
        clip.reset(decoded);
        loop.quit();
    });
    QObject::connect(&decoder, &AudioKit::AudioDecoder::error, &loop, &QEventLoop::quit);
    decoder.start();
    loop.exec();
    return clip;
}

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Arguments: file (0 WAV, 1 FLAC), desired sample format, channels, rate.
void BM_DecodeAgainstAnchor(benchmark::State& state) {
    const QString& path = fileFor(int(state.range(0)));
    const QuickAudioFormat format(int(state.range(2)), int(state.range(3)), int(state.range(1)));
    if (!testFiles().valid) {
        state.SkipWithError("could not write the test files");
        return;
    }
    double anchorMs = 0;
    double decoderMs = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        if (anchorDecode(path) != kFrames) {
            state.SkipWithError("the anchor failed");
            return;
        }
        const double anchor = millisecondsSince(start);
        start = Clock::now();
        const auto clip = decoderDecode(path, format);
        const double decoder = millisecondsSince(start);
        if (!clip) {
            state.SkipWithError("the decoder failed");
            return;
        }
        state.SetIterationTime(decoder / 1000.0);
        anchorMs += anchor;
        decoderMs += decoder;
    }
    const double iterations = double(state.iterations());
    state.counters["anchor_ms"] = anchorMs / iterations;
    state.counters["decoder_ms"] = decoderMs / iterations;
    state.counters["speed_vs_anchor"] = anchorMs / decoderMs;
}

void decodeArguments(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgNames({"flac", "format", "channels", "rate"});
    for (int file : {0, 1}) {
        // No conversion: the file's own layout, and the anchor's float samples.
        benchmark->Args({file, QuickAudioFormat::Int16, kChannels, kRate});
        benchmark->Args({file, QuickAudioFormat::Float, kChannels, kRate});
        // The pad's format: mixed down to mono.
        benchmark->Args({file, QuickAudioFormat::Int16, 1, kRate});
    }
    // Resampled.
    benchmark->Args({0, QuickAudioFormat::Int16, 1, 44100});
}
BENCHMARK(BM_DecodeAgainstAnchor)
    ->Apply(decodeArguments)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Peaks of the whole decoded file as the trim editor asks for them: 5,000 peaks, the
// channel count as step. Argument: channels of the clip (2: the file's, 1: the pad's).
void BM_PeaksOfTheWholeFile(benchmark::State& state) {
    const int channels = int(state.range(0));
    const auto clip =
        decoderDecode(testFiles().wav, QuickAudioFormat(channels, kRate, QuickAudioFormat::Int16));
    if (!clip) {
        state.SkipWithError("the decoder failed");
        return;
    }
    AudioKit::SampleView view(*clip);
    AudioKit::PeakExtractor extractor;
    QuickToolkit::PackedRealArray peaks;
    const int samples = int(view.sampleCount());
    // The anchor: one pass over the same 16-bit samples keeping their minimum and maximum.
    // The first pass over a freshly decoded clip costs far more than the next ones, whoever
    // reads: it is timed on its own.
    const auto* first = reinterpret_cast<const qint16*>(view.data().constData());
    const auto touched = Clock::now();
    benchmark::DoNotOptimize(std::minmax_element(first, first + samples));
    state.counters["first_pass_ms"] = millisecondsSince(touched);
    double peaksMs = 0;
    double scanMs = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        extractor.extractFromSampleView(&view, 0, samples, channels, 5000, &peaks);
        benchmark::DoNotOptimize(peaks.length());
        peaksMs += millisecondsSince(start);
        start = Clock::now();
        benchmark::DoNotOptimize(std::minmax_element(first, first + samples));
        scanMs += millisecondsSince(start);
    }
    state.SetItemsProcessed(state.iterations() * samples);
    state.counters["peaks_ms"] = peaksMs / double(state.iterations());
    state.counters["scan_ms"] = scanMs / double(state.iterations());
}
BENCHMARK(BM_PeaksOfTheWholeFile)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
