#pragma once

#include <mutex>

namespace Win32 {

// A Win32 critical section: a recursive mutex, so the thread that holds it may enter it
// again (it leaves as often as it entered). Also a Lockable for std::lock_guard.
class CriticalSection {
public:
    void enter() { m_mutex.lock(); }
    bool tryEnter() { return m_mutex.try_lock(); }
    void leave() { m_mutex.unlock(); }

    void lock() { enter(); }
    bool try_lock() { return tryEnter(); }
    void unlock() { leave(); }

private:
    std::recursive_mutex m_mutex;
};

} // namespace Win32
