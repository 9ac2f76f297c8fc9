#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <sys/types.h>

// A program started as a child process whose stdout and stderr go to one pipe that a thread of
// this object reads to the end, so that the child never blocks on its output. waitFor tells
// when a text first appeared in that output. The object ends the child (SIGTERM) at the
// latest when it goes. All members are for one thread, the reader's state excepted (m_mutex).
class ChildProcess {
public:
    using Clock = std::chrono::steady_clock;

    // Starts program with arguments (without the program's own name) and environment (execve
    // form). started() is false when it could not be started.
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                 char* const* environment);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return m_pid > 0; }
    pid_t pid() const { return m_pid; }
    // The moment just before the process was started.
    Clock::time_point startTime() const { return m_start; }

    // When text first appeared in the output, waiting up to timeout for it; nothing when it did
    // not appear in time or the output ended without it.
    std::optional<Clock::time_point> waitFor(const std::string& text,
                                             std::chrono::milliseconds timeout);

    // How often text has appeared in the output so far.
    std::size_t occurrences(const std::string& text);

    // Waits (up to timeout) until text has not appeared in the output for a stretch of quiet;
    // false when it kept appearing.
    bool waitForQuiet(const std::string& text, std::chrono::milliseconds quiet,
                      std::chrono::milliseconds timeout);

    // Ends the child with SIGTERM and waits for it; its peak resident set in MiB (0 when it
    // was not started or already collected).
    double finish();

private:
    void readOutput(int fd);

    pid_t m_pid = -1;
    Clock::time_point m_start;
    std::thread m_reader;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::string m_output;                      // guarded by m_mutex
    std::vector<Clock::time_point> m_arrivals; // per read, guarded by m_mutex
    std::vector<std::size_t> m_ends;           // output size after each read, by m_mutex
    bool m_ended = false;                      // guarded by m_mutex
};
