/*
 * Stands in for a communication session in tests: it is always open, reports nothing pending to
 * send, and keeps every message posted to it instead of sending it. Posting stores the message
 * under a mutex and wakes any thread blocked in waitFor, so a test can wait on one thread for a
 * message that another thread posts. The test feeds incoming traffic through deliver, which calls
 * each observer's onMessageReceived on the caller's thread. posted, kinds and clear read or reset
 * the stored list under the same mutex.
 */
#pragma once

#include "Tavo/Communication/ISession.h"
#include "Tavo/ObserverList.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace KZ16::test {

// A session that keeps what is posted to it and hands the test's messages to its
// observers on the calling thread, as a worker's dispatch would. Any thread.
class FakeSession final : public Tavo::Communication::ISession {
public:
    const std::string& name() const override { return m_name; }
    std::int32_t kind() const override { return 1; }
    Tavo::Status
    postMessage(std::unique_ptr<Tavo::Communication::AbstractMessage> message) override {
        {
            std::lock_guard lock(m_mutex);
            m_posted.push_back(std::move(message));
        }
        // Notified after the lock is released; a waiter still sees the new message because waitFor
        // rechecks its predicate under the mutex.
        m_changed.notify_all();
        return 0;
    }
    void addObserver(Tavo::Communication::ISessionObserver* observer) override {
        m_observers.add(observer);
    }
    void removeObserver(Tavo::Communication::ISessionObserver* observer) override {
        m_observers.remove(observer);
    }
    bool isOpen() const override { return true; }
    std::uint32_t pendingSendBytes() const override { return 0; }

    void deliver(const Tavo::Communication::AbstractMessage& message) {
        m_observers.notify([&](Tavo::Communication::ISessionObserver& observer) {
            observer.onMessageReceived(message);
        });
    }
    std::size_t observerCount() const { return m_observers.size(); }

    // Waits until some posted message satisfies found; false after a few seconds.
    template <typename Found>
    bool waitFor(Found found) const {
        std::unique_lock lock(m_mutex);
        // The predicate runs before any wait, so a message posted before the call already counts,
        // and each wake rescans the whole list.
        return m_changed.wait_for(lock, std::chrono::seconds(5), [&] {
            for (const auto& message : m_posted) {
                if (found(*message)) {
                    return true;
                }
            }
            return false;
        });
    }
    // The posted messages of class M, in posting order, as copies.
    template <typename M>
    std::vector<M> posted() const {
        std::lock_guard lock(m_mutex);
        std::vector<M> result;
        for (const auto& message : m_posted) {
            // Matches by kind and then casts, so this relies on M::Kind belonging only to class M;
            // the copies stay valid after clear.
            if (message->kind() == M::Kind) {
                result.push_back(static_cast<const M&>(*message));
            }
        }
        return result;
    }
    std::vector<std::int32_t> kinds() const {
        std::lock_guard lock(m_mutex);
        std::vector<std::int32_t> result;
        for (const auto& message : m_posted) {
            result.push_back(message->kind());
        }
        return result;
    }
    void clear() {
        std::lock_guard lock(m_mutex);
        m_posted.clear();
    }

private:
    const std::string m_name = "fake";
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::vector<std::unique_ptr<Tavo::Communication::AbstractMessage>> m_posted;
    Tavo::ObserverList<Tavo::Communication::ISessionObserver> m_observers;
};

} // namespace KZ16::test
