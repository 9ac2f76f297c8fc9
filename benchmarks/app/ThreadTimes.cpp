/*
 * Reads the CPU time of each thread of a process from /proc and turns two such readings into
 * shares of one core per thread group. threadTimes walks the process's task folder and takes each
 * thread's name from comm and its seconds from secondsOnCpu. sharesOfOneCore is given two maps
 * taken at the start and end of a wall-clock interval, and sorts each thread's difference into the
 * main, render, rasteriser or other group.
 */
#include "ThreadTimes.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The first field of schedstat: nanoseconds on a CPU; else user + system ticks from stat.
double secondsOnCpu(const fs::path& task) {
    // When schedstat is missing or its first field does not parse, the extraction fails and the
    // function falls back to stat.
    std::ifstream schedstat(task / "schedstat");
    unsigned long long nanoseconds = 0;
    if (schedstat >> nanoseconds)
        return double(nanoseconds) / 1e9;
    std::ifstream stat(task / "stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The name in stat sits in parentheses and may itself contain ')' or spaces, so the last ')'
    // marks where the numbered fields begin.
    const auto close = text.rfind(')');
    if (close == std::string::npos)
        return 0;
    // Skipping ") " leaves field 3 (the state) first, which is why the loop counter starts at 3
    // and reaches utime and stime at 14 and 15.
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    unsigned long long user = 0, system = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14)
            user = std::stoull(field);
        else if (i == 15)
            system = std::stoull(field);
    }
    // Ticks are converted with the kernel's clock rate: 250 ticks at 100 ticks per second give 2.5
    // s.
    return double(user + system) / double(::sysconf(_SC_CLK_TCK));
}

} // namespace

// The error_code overload makes a process that is gone, or unreadable, give an empty map instead
// of an exception; each task entry's name is a thread id.
std::map<pid_t, ThreadTime> threadTimes(pid_t process) {
    std::map<pid_t, ThreadTime> times;
    std::error_code error;
    for (const auto& task :
         fs::directory_iterator("/proc/" + std::to_string(process) + "/task", error)) {
        ThreadTime time;
        std::ifstream comm(task.path() / "comm");
        std::getline(comm, time.name);
        time.seconds = secondsOnCpu(task.path());
        times[pid_t(std::stol(task.path().filename().string()))] = time;
    }
    return times;
}

ThreadShares sharesOfOneCore(pid_t process, const std::map<pid_t, ThreadTime>& before,
                             const std::map<pid_t, ThreadTime>& after, double seconds) {
    ThreadShares shares;
    for (const auto& [thread, time] : after) {
        const auto earlier = before.find(thread);
        // The loop runs over after only, so threads that ended in between add nothing; 0.5 s more
        // CPU over 2 s of wall time adds 0.25 of a core.
        const double used =
            (time.seconds - (earlier != before.end() ? earlier->second.seconds : 0)) / seconds;
        // The main thread's id equals the process id.
        if (thread == process)
            shares.gui += used;
        else if (time.name.starts_with("QSGRenderThread"))
            shares.render += used;
        else if (time.name.starts_with("llvmpipe"))
            shares.rasteriser += used;
        else
            shares.other += used;
    }
    return shares;
}
