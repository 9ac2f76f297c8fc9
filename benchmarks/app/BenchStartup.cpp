// Start-up of kz16-controller to its first rendered frame, and its peak resident memory,
// against a bare Qt Quick window: each iteration starts both programs as processes (same
// environment, same machine), times them from the start of the process to the scene
// graph's first "frame rendered" report, then ends them with SIGTERM and reads their peak
// resident set. Counters: milliseconds and MiB of each, and the controller's ratios.
//
// The programs run as a temporary user (data, settings, cache and runtime folders of their
// own), on the offscreen platform when there is no display.

#include <benchmark/benchmark.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

// Folders of a throwaway user, and the logging rule that reports each rendered frame.
class TemporaryUser {
public:
    TemporaryUser() {
        std::string pattern = (fs::temp_directory_path() / "bench_startup.XXXXXX").string();
        m_root = ::mkdtemp(pattern.data());
        std::ofstream(m_root / "logging.ini")
            << "[Rules]\nqt.scenegraph.time.renderloop.debug=true\n";
        m_environment = {
            "XDG_DATA_HOME=" + (m_root / "data").string(),
            "XDG_CONFIG_HOME=" + (m_root / "config").string(),
            "XDG_CACHE_HOME=" + (m_root / "cache").string(),
            "XDG_RUNTIME_DIR=" + m_root.string(),
            "QT_LOGGING_CONF=" + (m_root / "logging.ini").string(),
        };
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
            m_environment.push_back("QT_QPA_PLATFORM=offscreen");
        for (char** variable = environ; *variable; ++variable) {
            const std::string entry = *variable;
            const std::string name = entry.substr(0, entry.find('='));
            if (name.starts_with("XDG_") || name.starts_with("QT_LOGGING") ||
                name == "QT_QPA_PLATFORM")
                continue;
            m_environment.push_back(entry);
        }
    }
    ~TemporaryUser() {
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }

    // The environment in execve form; valid while this object lives.
    std::vector<char*> environment() {
        std::vector<char*> pointers;
        for (std::string& entry : m_environment)
            pointers.push_back(entry.data());
        pointers.push_back(nullptr);
        return pointers;
    }

private:
    fs::path m_root;
    std::vector<std::string> m_environment;
};

struct Run {
    double milliseconds;
    double peakMiB;
};

// Starts program, waits (up to 60 s) for its first frame report on stderr, ends it with
// SIGTERM and collects its peak resident set. Nothing when it could not be started or
// rendered no frame.
std::optional<Run> runToFirstFrame(const char* program, TemporaryUser& user) {
    int output[2];
    if (::pipe(output) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    char* arguments[] = {const_cast<char*>(program), nullptr};
    std::vector<char*> environment = user.environment();

    const Clock::time_point start = Clock::now();
    pid_t child = -1;
    const int spawned =
        ::posix_spawn(&child, program, &actions, nullptr, arguments, environment.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    if (spawned != 0) {
        ::close(output[0]);
        return std::nullopt;
    }

    std::optional<Clock::time_point> firstFrame;
    std::string text;
    const Clock::time_point deadline = start + std::chrono::seconds(60);
    while (!firstFrame && Clock::now() < deadline) {
        pollfd ready{output[0], POLLIN, 0};
        if (::poll(&ready, 1, 100) <= 0)
            continue;
        char buffer[4096];
        const ssize_t count = ::read(output[0], buffer, sizeof buffer);
        if (count <= 0)
            break; // the program ended
        text.append(buffer, std::size_t(count));
        if (text.find("rame rendered") != std::string::npos)
            firstFrame = Clock::now();
    }
    ::kill(child, SIGTERM);
    char buffer[4096];
    while (::read(output[0], buffer, sizeof buffer) > 0) {
    }
    ::close(output[0]);
    int status = 0;
    rusage usage{};
    while (::wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    if (!firstFrame)
        return std::nullopt;
    return Run{std::chrono::duration<double, std::milli>(*firstFrame - start).count(),
               double(usage.ru_maxrss) / 1024.0};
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
