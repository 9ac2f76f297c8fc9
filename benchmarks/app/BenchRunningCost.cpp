// What kz16-controller costs while it runs with the console on screen, as the share of one
// core its threads use over a stretch of wall time (KZ16_BENCH_SECONDS, default 1 s):
// - BM_MetersStreaming: kz16-simulator connected and streaming its meters, which the
//   console shows at the meter clock's 20 Hz; beside it, a bare Qt Quick window's idle cost.
// - BM_VirtualDeviceIdle: on the virtual device (no meters), with nothing changing.
// Counters are shares of one core (1 = one core busy): the GUI thread, Qt Quick's render
// thread, the software rasteriser's threads and the rest, and "one_core" as the anchor.
//
// The programs run as a temporary user, on the offscreen platform when there is no display.

#include "ChildProcess.h"
#include "TemporaryUser.h"
#include "ThreadTimes.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

std::chrono::duration<double> measuredStretch() {
    const char* seconds = std::getenv("KZ16_BENCH_SECONDS");
    return std::chrono::duration<double>(seconds ? std::atof(seconds) : 1.0);
}

constexpr char FrameReport[] = "rame rendered";

// The process's shares of one core over the measured stretch, from now, and the frames it
// rendered per second.
struct Watched {
    ThreadShares shares;
    double framesPerSecond = 0;
};
Watched watch(ChildProcess& process) {
    const auto stretch = measuredStretch();
    const std::size_t framesBefore = process.occurrences(FrameReport);
    const auto before = threadTimes(process.pid());
    const auto start = ChildProcess::Clock::now();
    std::this_thread::sleep_for(stretch);
    const auto after = threadTimes(process.pid());
    const double seconds =
        std::chrono::duration<double>(ChildProcess::Clock::now() - start).count();
    return {sharesOfOneCore(process.pid(), before, after, seconds),
            double(process.occurrences(FrameReport) - framesBefore) / seconds};
}

void report(benchmark::State& state, const Watched& watched) {
    const ThreadShares& shares = watched.shares;
    state.counters["gui_cores"] = shares.gui;
    state.counters["render_cores"] = shares.render;
    state.counters["gui_render_cores"] = shares.gui + shares.render;
    state.counters["rasteriser_cores"] = shares.rasteriser;
    state.counters["other_cores"] = shares.other;
    state.counters["all_cores"] = shares.all();
    state.counters["one_core"] = 1;
    state.counters["frames_per_s"] = watched.framesPerSecond;
}

void BM_MetersStreaming(benchmark::State& state) {
    TemporaryUser user;
    for (auto _ : state) {
        ChildProcess bare(BARE_QUICK_WINDOW, {}, user.environment().data());
        if (!bare.waitFor(FrameReport, 60s)) {
            state.SkipWithError("the bare Qt Quick window rendered no frame");
            return;
        }
        bare.waitForQuiet(FrameReport, 1s, 30s);
        const ThreadShares bareShares = watch(bare).shares;
        bare.finish();

        ChildProcess unit(KZ16_SIMULATOR,
                          {"--verbose", "--folder", (user.root() / "kz16").string()},
                          user.environment().data());
        ChildProcess controller(KZ16_CONTROLLER, {}, user.environment().data());
        if (!unit.waitFor("meter control", 60s)) {
            state.SkipWithError("kz16-controller did not start the simulated unit's meters");
            return;
        }
        // Past the sync and the first meter frames.
        std::this_thread::sleep_for(2s);
        const Watched watched = watch(controller);
        report(state, watched);
        state.counters["bare_cores"] = bareShares.all();
        state.SetIterationTime(watched.shares.gui + watched.shares.render);
    }
}
BENCHMARK(BM_MetersStreaming)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_VirtualDeviceIdle(benchmark::State& state) {
    TemporaryUser user;
    for (auto _ : state) {
        ChildProcess controller(KZ16_CONTROLLER, {}, user.environment().data());
        if (!controller.waitFor(FrameReport, 60s)) {
            state.SkipWithError("kz16-controller rendered no frame");
            return;
        }
        controller.waitForQuiet(FrameReport, 1s, 30s);
        const Watched watched = watch(controller);
        report(state, watched);
        state.SetIterationTime(watched.shares.gui + watched.shares.render);
    }
}
BENCHMARK(BM_VirtualDeviceIdle)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
