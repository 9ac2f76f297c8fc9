// Start-up of kz16-controller to its first rendered frame, and its peak resident memory,
// against a bare Qt Quick window: each iteration starts both programs as processes (same
// environment, same machine), times them from the start of the process to the scene
// graph's first "frame rendered" report, then ends them with SIGTERM and reads their peak
// resident set. Counters: milliseconds and MiB of each, and the controller's ratios.
//
// The programs run as a temporary user, on the offscreen platform when there is no display.

#include "ChildProcess.h"
#include "TemporaryUser.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace {

struct Run {
    double milliseconds;
    double peakMiB;
};

// Starts program, waits (up to 60 s) for its first frame report, ends it and collects its
// peak resident set. Nothing when it could not be started or rendered no frame.
std::optional<Run> runToFirstFrame(const char* program, TemporaryUser& user) {
    ChildProcess child(program, {}, user.environment().data());
    const auto firstFrame = child.waitFor("rame rendered", std::chrono::seconds(60));
    const double peakMiB = child.finish();
    if (!firstFrame)
        return std::nullopt;
    return Run{std::chrono::duration<double, std::milli>(*firstFrame - child.startTime()).count(),
               peakMiB};
}

void BM_StartupToFirstFrame(benchmark::State& state) {
    TemporaryUser user;
    Run bare{}, controller{};
    for (auto _ : state) {
        const std::optional<Run> bareRun = runToFirstFrame(BARE_QUICK_WINDOW, user);
        const std::optional<Run> controllerRun = runToFirstFrame(KZ16_CONTROLLER, user);
        if (!bareRun || !controllerRun) {
            state.SkipWithError(bareRun ? "kz16-controller rendered no frame"
                                        : "the bare Qt Quick window rendered no frame");
            return;
        }
        state.SetIterationTime(controllerRun->milliseconds / 1000.0);
        bare.milliseconds += bareRun->milliseconds;
        bare.peakMiB += bareRun->peakMiB;
        controller.milliseconds += controllerRun->milliseconds;
        controller.peakMiB += controllerRun->peakMiB;
    }
    using benchmark::Counter;
    state.counters["bare_ms"] = Counter(bare.milliseconds, Counter::kAvgIterations);
    state.counters["controller_ms"] = Counter(controller.milliseconds, Counter::kAvgIterations);
    state.counters["time_ratio"] = controller.milliseconds / bare.milliseconds;
    state.counters["bare_peak_MiB"] = Counter(bare.peakMiB, Counter::kAvgIterations);
    state.counters["controller_peak_MiB"] = Counter(controller.peakMiB, Counter::kAvgIterations);
    state.counters["memory_ratio"] = controller.peakMiB / bare.peakMiB;
}

BENCHMARK(BM_StartupToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
