#pragma once

#include "CallbackDispatcher.h"
#include "Com/HResult.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <variant>
#include <vector>

namespace UsbBulkStandIn {

// The sinks advised on one object of the stand-in, in the order they were advised. Each
// holds a reference to its observer and a dispatcher token while listed; data is what the
// object keeps beside it (the port's event mask, the hub's driver object).
//
// Every member but remove and the destructor is called with the context mutex held; remove
// takes the mutex itself and closes the tokens after releasing it, and the destructor runs
// without it. The dispatcher must outlive the list.
template <typename Observer, typename Data = std::monostate>
class SinkList {
public:
    struct Sink {
        CallbackDispatcher::Token token;
        Observer* observer;
        Data data;
    };

    explicit SinkList(CallbackDispatcher& dispatcher)
        : m_dispatcher(dispatcher) {}
    ~SinkList() { close(m_sinks); }

    SinkList(const SinkList&) = delete;
    SinkList& operator=(const SinkList&) = delete;

    // The first sink that match accepts, or null.
    template <typename Match>
    Sink* find(Match match) {
        const auto found = std::find_if(m_sinks.begin(), m_sinks.end(), match);
        return found != m_sinks.end() ? &*found : nullptr;
    }
    Sink* find(Observer* observer) {
        return find([observer](const Sink& sink) { return sink.observer == observer; });
    }

    // Lists observer with a new token and a reference of its own.
    void add(Observer* observer, Data data = {}) {
        observer->AddRef();
        m_sinks.push_back(Sink{m_dispatcher.openToken(), observer, std::move(data)});
    }

    // Takes every sink that match accepts off the list under mutex, then closes their tokens
    // (waiting for a callback of theirs that runs on another thread) and releases them.
    // CONNECT_E_NOCONNECTION when there was none.
    template <typename Match>
    Com::HRESULT remove(std::mutex& mutex, Match match) {
        std::vector<Sink> removed;
        {
            std::lock_guard lock(mutex);
            const auto kept = std::stable_partition(m_sinks.begin(), m_sinks.end(),
                                                    [&](const Sink& sink) { return !match(sink); });
            removed.assign(kept, m_sinks.end());
            m_sinks.erase(kept, m_sinks.end());
        }
        close(removed);
        return removed.empty() ? Com::CONNECT_E_NOCONNECTION : Com::S_OK;
    }
    Com::HRESULT remove(std::mutex& mutex, Observer* observer) {
        return remove(mutex, [observer](const Sink& sink) { return sink.observer == observer; });
    }

    auto begin() const { return m_sinks.cbegin(); }
    auto end() const { return m_sinks.cend(); }

private:
    void close(const std::vector<Sink>& sinks) {
        for (const Sink& sink : sinks) {
            m_dispatcher.closeToken(sink.token);
            sink.observer->Release();
        }
    }

    CallbackDispatcher& m_dispatcher;
    std::vector<Sink> m_sinks;
};

} // namespace UsbBulkStandIn
