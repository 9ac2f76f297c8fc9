// Parsing the built-in image's layout (785,752 bytes, four sections of 4,096-byte sectors): the
// CRC-32 over the whole image and the copies of every section.
#include "FIRMWAREUPDATE/UpdateImage.h"

#include "FIRMWAREUPDATE/UpdateImageBuilder.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ParseUpdateImage(benchmark::State& state) {
    using namespace FIRMWAREUPDATE::ImageBuilder;
    const std::vector<std::uint8_t> bytes = build(builtInLayout());
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::uint8_t> copy = bytes;
        FIRMWAREUPDATE::UpdateImage image;
        state.ResumeTiming();
        benchmark::DoNotOptimize(image.parse(std::move(copy)));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ParseUpdateImage)->Unit(benchmark::kMicrosecond);

} // namespace
