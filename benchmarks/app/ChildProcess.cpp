/*
 * Starts a program with posix_spawn, with its stdout and stderr both duplicated onto the write end
 * of one pipe, and runs a reader thread that appends everything from the read end to m_output
 * under m_mutex. For each read the reader also records the time and the output size after it,
 * which lets waitFor map a match back to the read that delivered it. occurrences and waitForQuiet
 * count matches in the same buffer. finish sends SIGTERM, reaps the child with wait4 and then
 * joins the reader, which stops at end of file or on a read error.
 */
#include "ChildProcess.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <thread>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                           char* const* environment) {
    int output[2];
    if (::pipe(output) != 0)
        return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    // Taken before the spawn, so startTime is never later than the launch.
    m_start = Clock::now();
    const int spawned =
        ::posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv.data(), environment);
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    if (spawned != 0) {
        m_pid = -1;
        ::close(output[0]);
        return;
    }
    // The thread is started only after a successful spawn, so a failed start leaves nothing to
    // join.
    m_reader = std::thread([this, fd = output[0]] { readOutput(fd); });
}

ChildProcess::~ChildProcess() {
    finish();
}

void ChildProcess::readOutput(int fd) {
    char buffer[8192];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        const Clock::time_point now = Clock::now();
        const std::lock_guard lock(m_mutex);
        // Both end of file (0) and a failed read (-1) set m_ended, so waitFor stops waiting
        // instead of running to its timeout.
        if (count <= 0) {
            m_ended = true;
            m_changed.notify_all();
            break;
        }
        m_output.append(buffer, std::size_t(count));
        m_arrivals.push_back(now);
        // Every appended read has count > 0, so m_ends is strictly increasing, which upper_bound
        // in waitFor relies on.
        m_ends.push_back(m_output.size());
        m_changed.notify_all();
    }
    ::close(fd);
}

std::optional<ChildProcess::Clock::time_point>
ChildProcess::waitFor(const std::string& text, std::chrono::milliseconds timeout) {
    std::unique_lock lock(m_mutex);
    std::size_t found = std::string::npos;
    // The predicate searches the whole output again on each notification, and is checked once more
    // when the timeout expires.
    m_changed.wait_for(lock, timeout, [&] {
        found = m_output.find(text);
        return found != std::string::npos || m_ended;
    });
    if (found == std::string::npos)
        return std::nullopt;
    // The read that brought the text's last byte.
    const auto read = std::upper_bound(m_ends.begin(), m_ends.end(), found + text.size() - 1);
    return m_arrivals[std::size_t(read - m_ends.begin())];
}

std::size_t ChildProcess::occurrences(const std::string& text) {
    const std::lock_guard lock(m_mutex);
    std::size_t count = 0;
    for (std::size_t at = m_output.find(text); at != std::string::npos;
         at = m_output.find(text, at + text.size()))
        ++count;
    return count;
}

bool ChildProcess::waitForQuiet(const std::string& text, std::chrono::milliseconds quiet,
                                std::chrono::milliseconds timeout) {
    const auto until = Clock::now() + timeout;
    std::size_t count = occurrences(text);
    while (Clock::now() < until) {
        std::this_thread::sleep_for(quiet);
        const std::size_t now = occurrences(text);
        // One quiet interval with no new match is enough, and the last sleep can run past timeout
        // by up to quiet.
        if (now == count)
            return true;
        count = now;
    }
    return false;
}

double ChildProcess::finish() {
    // After a first call m_pid is -1, so a repeat call, such as the destructor's after an explicit
    // finish, returns 0 at once.
    if (m_pid <= 0)
        return 0;
    ::kill(m_pid, SIGTERM);
    int status = 0;
    rusage usage{};
    while (::wait4(m_pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    m_pid = -1;
    if (m_reader.joinable())
        m_reader.join();
    // On Linux ru_maxrss is in KiB.
    return double(usage.ru_maxrss) / 1024.0;
}
