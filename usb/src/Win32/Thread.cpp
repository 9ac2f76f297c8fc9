/*
 * A process-wide registry of threads in start order, with their names and priorities. running()
 * takes a snapshot of it. The registry's mutex also guards each m_priority. A thread is registered
 * before it starts and removed on join or when starting it fails.
 */
#include "Win32/Thread.h"

#include <algorithm>
#include <mutex>

namespace Win32 {

namespace {

struct ThreadList {
    std::mutex mutex;
    std::vector<const Thread*> threads; // guarded by mutex, in start order
};

ThreadList& threadList() {
    static ThreadList list;
    return list;
}

} // namespace

Thread::Thread(std::string name, std::function<void()> body, ThreadPriority priority)
    : m_name(std::move(name))
    , m_priority(priority) {
    ThreadList& list = threadList();
    {
        std::lock_guard lock(list.mutex);
        // Registered before the thread starts. If std::thread throws, the entry is removed and the
        // exception rethrown.
        list.threads.push_back(this);
    }
    try {
        m_thread = std::thread(std::move(body));
    } catch (...) {
        std::lock_guard lock(list.mutex);
        std::erase(list.threads, this);
        throw;
    }
}

Thread::~Thread() {
    // Destroying a Thread blocks until its body returns.
    join();
}

ThreadPriority Thread::priority() const {
    std::lock_guard lock(threadList().mutex);
    return m_priority;
}

void Thread::setPriority(ThreadPriority priority) {
    std::lock_guard lock(threadList().mutex);
    m_priority = priority;
}

void Thread::join() {
    // A thread already joined is not joinable, so a second join returns without touching the list.
    if (!m_thread.joinable()) {
        return;
    }
    m_thread.join();
    ThreadList& list = threadList();
    std::lock_guard lock(list.mutex);
    std::erase(list.threads, this);
}

std::vector<Thread::Entry> Thread::running() {
    ThreadList& list = threadList();
    std::lock_guard lock(list.mutex);
    std::vector<Entry> entries;
    entries.reserve(list.threads.size());
    for (const Thread* thread : list.threads) {
        entries.push_back({thread->m_name, thread->m_priority});
    }
    return entries;
}

} // namespace Win32
