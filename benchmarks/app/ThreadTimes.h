#pragma once

#include <map>
#include <string>

#include <sys/types.h>

// CPU time of each thread of a process, read from /proc: nanoseconds on a CPU by thread id,
// with the thread's name. Threads that have ended are missing.
struct ThreadTime {
    std::string name;
    double seconds = 0;
};
std::map<pid_t, ThreadTime> threadTimes(pid_t process);

// Where each thread's time goes in a Qt Quick program.
struct ThreadShares {
    double gui = 0;        // the process's main thread
    double render = 0;     // Qt Quick's render threads
    double rasteriser = 0; // the software OpenGL rasteriser's threads
    double other = 0;
    double all() const { return gui + render + rasteriser + other; }
};
// The CPU time each group used from before to after, over seconds of wall time: the share of
// one core. Threads that started in between count from zero.
ThreadShares sharesOfOneCore(pid_t process, const std::map<pid_t, ThreadTime>& before,
                             const std::map<pid_t, ThreadTime>& after, double seconds);
