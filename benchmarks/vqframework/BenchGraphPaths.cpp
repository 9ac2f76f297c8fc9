// The curves the channel screens repaint on every parameter change: the EQ graph's summed
// response of the bands the screen uses, and the compressor curve, on a 600-unit-wide canvas.
#include "VQ/VQCompGraphCalc.h"
#include "VQ/VQEQGraphCalc.h"

#include <benchmark/benchmark.h>

namespace {

// Paths are counted as canvasWidth + 1 = 601 items per generated path.
constexpr double canvasWidth = 600;

// Sets the ranges, the canvas and five bands, all switched on, so that BandAll sums every band's
// filter.
void configureEQ(VQEQGraphCalc& calc, VQEQGraphCalc::MusicalType musicalType) {
    calc.setProperty("freqMin", 20);
    calc.setProperty("freqMax", 20000);
    calc.setProperty("gainMin", -20);
    calc.setProperty("gainMax", 20);
    calc.setProperty("canvasWidth", canvasWidth);
    calc.setProperty("canvasHeight", 200);
    // The musical type is the variant the benchmark compares; it is cast from the registered
    // argument.
    calc.setMusicalType(musicalType);
    const struct {
        VQEQGraphCalc::BandID band;
        VQEQGraphCalc::FilterType type;
        double f, g, q;
    } bands[] = {
        {VQEQGraphCalc::Band1, VQEQGraphCalc::LowShelf, 100, 4, 2.3},
        {VQEQGraphCalc::Band2, VQEQGraphCalc::PEQ, 400, -3, 1.4},
        {VQEQGraphCalc::Band3, VQEQGraphCalc::PEQ, 2500, 5, 0.8},
        {VQEQGraphCalc::Band4, VQEQGraphCalc::HighShelf, 8000, -2, 1.7},
        {VQEQGraphCalc::Band5, VQEQGraphCalc::HPF_12dBSlope, 80, 0, 1},
    };
    for (const auto& b : bands) {
        calc.setBandFilterType(b.band, b.type);
        calc.setBandFilterParam(b.band, VQEQGraphCalc::F, b.f);
        calc.setBandFilterParam(b.band, VQEQGraphCalc::G, b.g);
        calc.setBandFilterParam(b.band, VQEQGraphCalc::Q, b.q);
        calc.setBandOnOff(b.band, true);
    }
}

void BM_EQAllBandsPath(benchmark::State& state) {
    VQEQGraphCalc calc;
    configureEQ(calc, static_cast<VQEQGraphCalc::MusicalType>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(calc.generateGraphPath(VQEQGraphCalc::BandAll));
    }
    // Counts 601 items per iteration, the same figure BM_CompressorPath uses.
    state.SetItemsProcessed(state.iterations() * (static_cast<int>(canvasWidth) + 1));
}
// Runs once with Precise and once with Legacy; both values come back through state.range(0).
BENCHMARK(BM_EQAllBandsPath)->Arg(VQEQGraphCalc::Precise)->Arg(VQEQGraphCalc::Legacy);

void BM_CompressorPath(benchmark::State& state) {
    VQCompGraphCalc calc;
    // All setup is done once, before the loop, so only generateGraphPath is timed.
    calc.setProperty("inputMin", -80);
    calc.setProperty("inputMax", 20);
    calc.setProperty("outputMin", -80);
    calc.setProperty("outputMax", 20);
    calc.setProperty("canvasWidth", canvasWidth);
    calc.setProperty("canvasHeight", 300);
    calc.setCompParam(VQCompGraphCalc::Threshold, -20);
    calc.setCompParam(VQCompGraphCalc::Ratio, 0.75);
    calc.setCompParam(VQCompGraphCalc::Knee, 15);
    for (auto _ : state) {
        benchmark::DoNotOptimize(calc.generateGraphPath());
    }
    state.SetItemsProcessed(state.iterations() * (static_cast<int>(canvasWidth) + 1));
}
BENCHMARK(BM_CompressorPath);

} // namespace
