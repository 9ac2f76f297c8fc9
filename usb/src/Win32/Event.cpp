/*
 * Events that live in this process, with auto or manual reset and an optional name. Named events
 * are shared through a process-local table of weak pointers: create returns the live event of that
 * name if there is one, open only looks one up, and a destructor erases its entry only while that
 * entry is expired.
 */
#include "Win32/Event.h"

#include <map>

namespace Win32 {

namespace {

// The process-local name table: every named event that a handle still holds.
struct NameTable {
    std::mutex mutex;
    std::map<std::string, std::weak_ptr<Event>, std::less<>> events; // guarded by mutex
};

NameTable& names() {
    static NameTable table;
    return table;
}

} // namespace

Event::Event(std::string name, bool manualReset, bool initiallySet)
    : m_name(std::move(name))
    , m_manualReset(manualReset)
    , m_set(initiallySet) {}

Event::~Event() {
    if (m_name.empty()) {
        return;
    }
    NameTable& table = names();
    std::lock_guard lock(table.mutex);
    // A new event of the same name may have taken the entry since this one lost its last
    // handle.
    const auto entry = table.events.find(m_name);
    if (entry != table.events.end() && entry->second.expired()) {
        table.events.erase(entry);
    }
}

std::shared_ptr<Event> Event::create(std::string_view name, bool manualReset, bool initiallySet,
                                     bool* existed) {
    if (existed) {
        *existed = false;
    }
    // Unnamed events never enter the table, so each call makes a new one.
    if (name.empty()) {
        return std::shared_ptr<Event>(new Event(std::string(), manualReset, initiallySet));
    }
    NameTable& table = names();
    std::lock_guard lock(table.mutex);
    const auto entry = table.events.find(name);
    if (entry != table.events.end()) {
        // An entry whose event has died but has not yet been erased is replaced by
        // insert_or_assign below.
        if (std::shared_ptr<Event> event = entry->second.lock()) {
            if (existed) {
                *existed = true;
            }
            return event;
        }
    }
    std::shared_ptr<Event> event(new Event(std::string(name), manualReset, initiallySet));
    table.events.insert_or_assign(std::string(name), event);
    return event;
}

std::shared_ptr<Event> Event::open(std::string_view name) {
    NameTable& table = names();
    std::lock_guard lock(table.mutex);
    const auto entry = table.events.find(name);
    return entry != table.events.end() ? entry->second.lock() : nullptr;
}

void Event::set() {
    {
        std::lock_guard lock(m_mutex);
        m_set = true;
    }
    // Manual reset wakes every waiter; auto reset wakes one, and that waiter's take clears the
    // flag.
    if (m_manualReset) {
        m_changed.notify_all();
    } else {
        m_changed.notify_one();
    }
}

void Event::reset() {
    std::lock_guard lock(m_mutex);
    m_set = false;
}

// Called with m_mutex held by wait. For auto reset it consumes the signal, so only one waiter
// returns true per set.
bool Event::take() {
    if (!m_set) {
        return false;
    }
    if (!m_manualReset) {
        m_set = false;
    }
    return true;
}

bool Event::wait(std::chrono::milliseconds timeout) {
    std::unique_lock lock(m_mutex);
    // On timeout m_set is still false, so take returns false.
    m_changed.wait_for(lock, timeout, [this] { return m_set; });
    return take();
}

void Event::wait() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_set; });
    take();
}

} // namespace Win32
