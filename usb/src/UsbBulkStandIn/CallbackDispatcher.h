#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_set>

namespace UsbBulkStandIn {

// The driver's own thread: runs sink callbacks one at a time, in the order they were
// posted, with none of the driver's locks held.
//
// Each sink registration owns a token; a callback runs only while its token is open, and
// close(token) returns once no callback of that token runs (at once when called from a
// callback, which would otherwise wait for itself). The state mutex guards the queue and
// the tokens; it is never held while a callback runs or is destroyed, so callbacks may
// call back into the driver and post or close tokens.
class CallbackDispatcher {
public:
    using Token = std::uint64_t;

    CallbackDispatcher();
    // Drops the callbacks not yet run and ends the thread (joined, or, when the last
    // reference goes from inside a callback, left to end once that callback returns).
    ~CallbackDispatcher();

    CallbackDispatcher(const CallbackDispatcher&) = delete;
    CallbackDispatcher& operator=(const CallbackDispatcher&) = delete;

    Token openToken();
    void closeToken(Token token);
    // Queues call to run on the dispatcher thread if token is still open then.
    void post(Token token, std::function<void()> call);

private:
    struct Job {
        Token token;
        std::function<void()> call;
    };
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        std::deque<Job> jobs;
        std::unordered_set<Token> open;
        Token running = 0; // the token whose callback runs now, or 0
        Token lastToken = 0;
        bool stopping = false;
    };

    static void run(std::shared_ptr<State> state);

    // Shared with the thread, which may outlive this object by the callback it is in.
    std::shared_ptr<State> m_state;
    std::thread m_thread;
};

} // namespace UsbBulkStandIn
