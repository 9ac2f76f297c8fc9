// Lookups, snapping and text conversions of the KZ16 scales as the parameter accessor uses them.
#include "KZ16/ParameterScales.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

void BM_IndexOfFloatTable(benchmark::State& state) {
    float value = -18.0f;
    for (auto _ : state) {
        // The value sweeps from -18 to just past 18 in steps of 0.37 and wraps, so lookups hit
        // many different entries.
        benchmark::DoNotOptimize(KZ16::kz16EqGainExpr.indexOf(VVariant(value)));
        value = value > 18.0f ? -18.0f : value + 0.37f;
    }
}
BENCHMARK(BM_IndexOfFloatTable);

void BM_SnapInRange(benchmark::State& state) {
    std::int32_t value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(KZ16::kz16OutputDelayTimeExpr.step(VVariant(value), 1, 0));
        // Steps of 7919 modulo 50001 visit scattered values within 0..50000.
        value = (value + 7919) % 50001;
    }
}
BENCHMARK(BM_SnapInRange);

// The same text value is stepped by one on every iteration.
void BM_StepTextTable(benchmark::State& state) {
    const VVariant speaker("VC 4x12", 64);
    for (auto _ : state) {
        benchmark::DoNotOptimize(KZ16::kz16AmpSpeakerExpr.step(speaker, 1, 0));
    }
}
BENCHMARK(BM_StepTextTable);

void BM_LevelToText(benchmark::State& state) {
    int index = 0;
    for (auto _ : state) {
        const VVariant value = KZ16::kz16MonitorLevelExpr.valueAt(index);
        benchmark::DoNotOptimize(KZ16::kz16MonitorLevelExpr.toText(value));
        // The index wraps at the scale's count, so every level is converted in turn.
        index = (index + 1) % KZ16::kz16MonitorLevelExpr.count();
    }
}
BENCHMARK(BM_LevelToText);

void BM_FrequencyFromText(benchmark::State& state) {
    // Text carrying a unit prefix, parsed on every iteration.
    const std::string text = "1.06kHz";
    for (auto _ : state) {
        benchmark::DoNotOptimize(KZ16::kz16EqFreqExpr.fromText(text));
    }
}
BENCHMARK(BM_FrequencyFromText);

} // namespace
