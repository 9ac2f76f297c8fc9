#pragma once

#include <algorithm>
#include <cstddef>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Tavo {

// The observers of one kind for one subject, called most recently added first.
//
// Every operation locks the list's recursive mutex, so an observer may add or remove
// observers (itself included) from inside a notification on the notifying thread, while
// a call from another thread waits until the running notification has ended. An observer
// removed during a walk is not called by the rest of it; one added during a walk is not
// called by it. Removed entries are compacted when the outermost notification ends.
//
// The list is BasicLockable: a subject may lock it to keep more of its own state under
// the same mutex as its observers (the lock is recursive, so the list's own calls nest).
// Observers are not owned; adding a null or an already present observer does nothing.
template <typename T>
class ObserverList {
public:
    ObserverList() = default;
    ObserverList(const ObserverList&) = delete;
    ObserverList& operator=(const ObserverList&) = delete;

    void add(T* observer) {
        std::lock_guard lock(m_mutex);
        if (observer == nullptr || m_positions.contains(observer)) {
            return;
        }
        m_positions.emplace(observer, m_observers.size());
        m_observers.push_back(observer);
    }

    void remove(T* observer) {
        std::lock_guard lock(m_mutex);
        const auto found = m_positions.find(observer);
        if (found == m_positions.end()) {
            return;
        }
        m_observers[found->second] = nullptr;
        m_positions.erase(found);
        if (m_notifying) {
            m_compactPending = true;
        } else {
            compact();
        }
    }

    // Removes every observer, as remove does one by one.
    void clear() {
        std::lock_guard lock(m_mutex);
        std::fill(m_observers.begin(), m_observers.end(), nullptr);
        m_positions.clear();
        if (m_notifying) {
            m_compactPending = true;
        } else {
            m_observers.clear();
        }
    }

    // Calls call(observer) on every observer, last added first, with the mutex held.
    template <typename Call>
    void notify(Call&& call) {
        std::lock_guard lock(m_mutex);
        const bool nested = std::exchange(m_notifying, true);
        const Walk walk{*this, nested};
        // Index-based: entries added during the walk may reallocate the vector.
        for (std::size_t i = m_observers.size(); i-- > 0;) {
            if (T* observer = m_observers[i]) {
                call(*observer);
            }
        }
    }

    bool contains(T* observer) const {
        std::lock_guard lock(m_mutex);
        return m_positions.contains(observer);
    }
    std::size_t size() const {
        std::lock_guard lock(m_mutex);
        return m_positions.size();
    }
    bool empty() const { return size() == 0; }

    void lock() const { m_mutex.lock(); }
    void unlock() const { m_mutex.unlock(); }

private:
    // Ends a walk, also when an observer throws: the outermost one compacts.
    struct Walk {
        ObserverList& list;
        bool nested;
        ~Walk() {
            if (nested) {
                return;
            }
            list.m_notifying = false;
            if (std::exchange(list.m_compactPending, false)) {
                list.compact();
            }
        }
    };

    // Drops the null entries, keeping the order, and rewrites every position.
    void compact() {
        std::size_t kept = 0;
        for (T* observer : m_observers) {
            if (observer != nullptr) {
                m_positions[observer] = kept;
                m_observers[kept++] = observer;
            }
        }
        m_observers.resize(kept);
    }

    mutable std::recursive_mutex m_mutex;
    std::vector<T*> m_observers; // in the order added; null once removed, until compacted
    std::unordered_map<T*, std::size_t> m_positions;
    bool m_notifying = false;
    bool m_compactPending = false;
};

} // namespace Tavo
