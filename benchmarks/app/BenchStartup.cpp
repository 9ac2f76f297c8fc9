// Start-up of kz16-controller to its first rendered frame, and its peak resident memory,
// against a bare Qt Quick window: each iteration starts both programs as processes (same
// environment, same machine), times them from the start of the process to the scene
// graph's first "frame rendered" report, lets them finish what they do after it (no frame for
// half a second), then ends them with SIGTERM and reads their peak resident set. Counters: the
// medians over the iterations of the milliseconds and MiB of each, and the controller's ratios.
//
// Both programs choose their renderer the same way (QuickGraphicsBackend::choose), here told by
// the environment: BM_StartupToFirstFrame/software on Qt Quick's software adaptation (machines
// without a graphics device), BM_StartupToFirstFrame/opengl on OpenGL through QRhi (Mesa's CPU
// rasteriser where there is no graphics device). A run on another renderer is an error.
//
// The programs run as a temporary user, on the offscreen platform when there is no display.

#include "ChildProcess.h"
#include "TemporaryUser.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr char FrameReport[] = "rame rendered";
// What the software adaptation's render loop says in each frame report; the QRhi loops say
// otherwise.
constexpr char SoftwareFrameReport[] = "rendered with 'software' renderloop";

struct Renderer {
    const char* variable; // the environment variable that selects it
    const char* value;
    const char* other; // the variable that selects the other, removed
    bool software;
};
constexpr Renderer Software{"QT_QUICK_BACKEND", "software", "QSG_RHI_BACKEND", true};
constexpr Renderer OpenGL{"QSG_RHI_BACKEND", "opengl", "QT_QUICK_BACKEND", false};

struct Run {
    double milliseconds = 0;
    double peakMiB = 0;
    const char* failure = nullptr; // why there is no figure, else null
};

// Starts program, waits (up to 60 s) for its first frame report and then until it has rendered
// no frame for half a second (the work it left for after the first frame done), ends it and
// collects its peak resident set; a failure when it rendered no frame or rendered it on another
// renderer.
Run runToFirstFrame(const char* program, TemporaryUser& user, const Renderer& renderer) {
    using namespace std::chrono_literals;
    ChildProcess child(program, {}, user.environment().data());
    const auto firstFrame = child.waitFor(FrameReport, 60s);
    if (firstFrame)
        child.waitForQuiet(FrameReport, 500ms, 30s);
    const bool onSoftware = child.occurrences(SoftwareFrameReport) > 0;
    const double peakMiB = child.finish();
    if (!firstFrame)
        return {.failure = "rendered no frame"};
    if (onSoftware != renderer.software)
        return {.failure = "rendered on another renderer than the one asked for"};
    return {std::chrono::duration<double, std::milli>(*firstFrame - child.startTime()).count(),
            peakMiB};
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The medians over the iterations, which a busy machine disturbs less than the means.
struct Medians {
    std::vector<double> milliseconds, peakMiB;
    void add(const Run& run) {
        milliseconds.push_back(run.milliseconds);
        peakMiB.push_back(run.peakMiB);
    }
};

void BM_StartupToFirstFrame(benchmark::State& state, const Renderer& renderer) {
    TemporaryUser user;
    user.removeVariable(renderer.other);
    user.setVariable(renderer.variable, renderer.value);
    Medians bare, controller;
    for (auto _ : state) {
        const Run bareRun = runToFirstFrame(BARE_QUICK_WINDOW, user, renderer);
        const Run controllerRun = runToFirstFrame(KZ16_CONTROLLER, user, renderer);
        if (bareRun.failure || controllerRun.failure) {
            state.SkipWithError((bareRun.failure
                                     ? std::string("the bare Qt Quick window ") + bareRun.failure
                                     : std::string("kz16-controller ") + controllerRun.failure)
                                    .c_str());
            return;
        }
        state.SetIterationTime(controllerRun.milliseconds / 1000.0);
        bare.add(bareRun);
        controller.add(controllerRun);
    }
    const double bareMs = median(bare.milliseconds), controllerMs = median(controller.milliseconds);
    const double barePeak = median(bare.peakMiB), controllerPeak = median(controller.peakMiB);
    state.counters["bare_ms"] = bareMs;
    state.counters["controller_ms"] = controllerMs;
    state.counters["time_ratio"] = controllerMs / bareMs;
    state.counters["bare_peak_MiB"] = barePeak;
    state.counters["controller_peak_MiB"] = controllerPeak;
    state.counters["memory_ratio"] = controllerPeak / barePeak;
}

BENCHMARK_CAPTURE(BM_StartupToFirstFrame, software, Software)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartupToFirstFrame, opengl, OpenGL)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
