/*
 * Runs posted callbacks on one worker thread, in the order they were posted. post queues a Job
 * only while its token is open. run pops jobs, drops those whose token was closed in the meantime,
 * and records the running token so closeToken can wait for that callback to finish.
 */
#include "CallbackDispatcher.h"

#include <utility>

namespace UsbBulkStandIn {

// m_state must be initialized before m_thread, which copies it; the declaration order guarantees
// this.
CallbackDispatcher::CallbackDispatcher()
    : m_state(std::make_shared<State>())
    , m_thread(&CallbackDispatcher::run, m_state) {}

CallbackDispatcher::~CallbackDispatcher() {
    std::deque<Job> dropped; // destroyed without the mutex
    {
        std::lock_guard lock(m_state->mutex);
        m_state->stopping = true;
        m_state->open.clear();
        dropped.swap(m_state->jobs);
    }
    m_state->changed.notify_all();
    // The last reference can be dropped from inside a callback, on the worker thread itself. A
    // thread cannot join itself, so it is detached instead and exits once that callback returns.
    if (m_thread.get_id() == std::this_thread::get_id()) {
        m_thread.detach();
    } else {
        m_thread.join();
    }
}

CallbackDispatcher::Token CallbackDispatcher::openToken() {
    std::lock_guard lock(m_state->mutex);
    // Tokens start at 1, so a value of 0 in running always means that no callback is running.
    const Token token = ++m_state->lastToken;
    m_state->open.insert(token);
    return token;
}

void CallbackDispatcher::closeToken(Token token) {
    std::unique_lock lock(m_state->mutex);
    m_state->open.erase(token);
    if (m_thread.get_id() == std::this_thread::get_id()) {
        return;
    }
    // run notifies after every callback, which re-checks this wait.
    m_state->changed.wait(lock, [&] { return m_state->running != token; });
}

void CallbackDispatcher::post(Token token, std::function<void()> call) {
    {
        std::lock_guard lock(m_state->mutex);
        if (m_state->stopping || !m_state->open.contains(token)) {
            return;
        }
        m_state->jobs.push_back(Job{token, std::move(call)});
    }
    m_state->changed.notify_all();
}

// The thread's own reference keeps the state alive once the dispatcher object is gone.
void CallbackDispatcher::run(std::shared_ptr<State> state) {
    std::unique_lock lock(state->mutex);
    for (;;) {
        state->changed.wait(lock, [&] { return state->stopping || !state->jobs.empty(); });
        if (state->stopping) {
            return;
        }
        Job job = std::move(state->jobs.front());
        state->jobs.pop_front();
        // A job whose token was closed after it was posted is destroyed with the mutex released,
        // because its callable may call back into the dispatcher.
        if (!state->open.contains(job.token)) {
            lock.unlock();
            job = {};
            lock.lock();
            continue;
        }
        state->running = job.token;
        lock.unlock();
        job.call();
        job = {};
        lock.lock();
        // Clearing running and notifying lets any closeToken waiting on this token return.
        state->running = 0;
        state->changed.notify_all();
    }
}

} // namespace UsbBulkStandIn
