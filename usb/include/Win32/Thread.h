#pragma once

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace Win32 {

// The priority class a thread asks for, in five steps. It is recorded only: this system's
// threads all run at the scheduler's one priority.
enum class ThreadPriority { Lowest = 1, BelowNormal = 2, Normal = 3, AboveNormal = 4, Highest = 5 };

// A platform thread: a std::thread with a name and a recorded priority, entered in a
// process-wide list from its start until it has been joined. Start, join and destroy it on
// one thread; priority() and running() may be called from any.
class Thread {
public:
    // Starts body on a new thread.
    Thread(std::string name, std::function<void()> body,
           ThreadPriority priority = ThreadPriority::Normal);
    // Joins the thread.
    ~Thread();

    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    const std::string& name() const { return m_name; }
    ThreadPriority priority() const;
    void setPriority(ThreadPriority priority);

    // Waits for the body to return; then the thread leaves the list. Idempotent; never
    // from the thread itself.
    void join();

    // The name and priority of every thread in the list, in the order they started.
    struct Entry {
        std::string name;
        ThreadPriority priority;
    };
    static std::vector<Entry> running();

private:
    const std::string m_name;
    ThreadPriority m_priority; // guarded by the list's mutex
    std::thread m_thread;
};

} // namespace Win32
