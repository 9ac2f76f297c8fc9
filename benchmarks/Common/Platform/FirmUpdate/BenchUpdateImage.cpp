// Parsing an image of the built-in image's size and layout (785,752 bytes, four sections of
// 4,096-byte sectors): the CRC-32 over the whole image and the copies of every section.
#include "FIRMWAREUPDATE/UpdateImage.h"

#include "UpdateImageBuilder.h"

#include <benchmark/benchmark.h>

namespace {

using namespace FirmUpdateTest;

std::vector<TestSection> productionLayout() {
    const auto run = [](std::uint32_t firstId, std::uint32_t count) {
        std::vector<TestSector> sectors;
        for (std::uint32_t i = 0; i < count; ++i) {
            sectors.push_back({firstId + i, 100, 100, 4096});
        }
        return sectors;
    };
    return {
        {"MAIN", "V2.00", 256, run(80, 9), std::nullopt, 1},
        {"MAIN", "V2.00", 256, run(110, 1), std::nullopt, 2},
        {"MAIN", "V2.00", 256, run(112, 180), std::nullopt, 3},
        {"MAIN", "V2.00", 256, run(382, 1), std::nullopt, 4},
    };
}

void BM_ParseUpdateImage(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = build(productionLayout());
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
