#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

// The Win32 event objects of this program: a flag under a mutex with a condition to wait on.
namespace Win32 {

// A manual-reset event stays set until reset and releases every waiter; an auto-reset event
// releases one waiter per set and is cleared by the wait that took it. A named event is
// entered in a process-local name table for as long as a handle (shared pointer) holds it, so
// that creating or opening that name gives the same object. Any thread.
class Event {
public:
    // A new event, or the existing one of that name (its reset mode and state are kept, as
    // Win32 does, and existed tells so). An empty name makes an unnamed event.
    static std::shared_ptr<Event> create(std::string_view name, bool manualReset, bool initiallySet,
                                         bool* existed = nullptr);
    // The event of that name, or null when none exists.
    static std::shared_ptr<Event> open(std::string_view name);

    ~Event();
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    const std::string& name() const { return m_name; }
    bool isManualReset() const { return m_manualReset; }

    void set();
    void reset();
    // True when the event was set within timeout; a zero timeout only tests it.
    bool wait(std::chrono::milliseconds timeout);
    // Waits until the event is set.
    void wait();

private:
    Event(std::string name, bool manualReset, bool initiallySet);
    // With m_mutex held: takes the signal, clearing it for an auto-reset event.
    bool take();

    const std::string m_name;
    const bool m_manualReset;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_set; // guarded by m_mutex
};

} // namespace Win32
