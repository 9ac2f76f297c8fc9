#pragma once

#include "Tavo/DiscoveredDevice.h"
#include "Tavo/IDeviceDiscoveryObserver.h"
#include "Tavo/ObserverList.h"
#include "Tavo/Status.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace Tavo {

// The device-independent part of every discovery: the filter of USB ids, the discovery
// thread, the list comparison and the observers. A source (the USB bulk discovery) starts
// the thread, collects the devices matching isTarget and hands each fresh list to
// postDeviceList; the thread compares it with the current list and reports the
// departures, then the arrivals, to every observer.
//
// Locks: the event mutex guards the filter, the list waiting for the thread and the event
// bits; it is never held while observers run. The observer list's recursive mutex guards
// the current list and is held for each whole update and for the replay to a new
// observer, so an update never overtakes a replay and no observer hears of a device twice.
class AbstractDeviceDiscovery {
public:
    virtual ~AbstractDeviceDiscovery(); // stops the thread

    AbstractDeviceDiscovery(const AbstractDeviceDiscovery&) = delete;
    AbstractDeviceDiscovery& operator=(const AbstractDeviceDiscovery&) = delete;

    // Adds the observer, then calls its onDeviceAdded once per current device, in list
    // order, on the calling thread. Not owned; null and duplicates are ignored.
    virtual void addObserver(IDeviceDiscoveryObserver* observer);
    // Waits for an update running on another thread; afterwards the observer is not called.
    virtual void removeObserver(IDeviceDiscoveryObserver* observer);

    std::int32_t kind() const { return m_kind; }
    bool isRunning() const;

    // Adds a vendor/product pair to the filter (a pair already present is kept once).
    // 0x80000000 when the kind is above 4 or the discovery runs.
    Status addTarget(std::int16_t vendorId, std::uint16_t productId);
    bool isTarget(std::int16_t vendorId, std::uint16_t productId) const;

protected:
    explicit AbstractDeviceDiscovery(std::int32_t kind);

    // Starts the thread, which makes its first update no sooner than firstUpdateDelay
    // after the call; drops any list not yet processed. 0 (also when running), or
    // 0x80000000 for a kind other than 1 and 2. A thread that cannot be created throws
    // std::system_error.
    Status startThread(std::chrono::milliseconds firstUpdateDelay);
    // Ends and joins the thread; nothing when it does not run. Called from the discovery
    // thread itself it throws std::system_error (resource_deadlock_would_occur).
    void stopThread();
    // Hands the thread a fresh list of matching devices, replacing one not yet processed.
    // Any thread; a source serialises its collecting and posting so that a list collected
    // earlier is never posted after a later one.
    void postDeviceList(std::vector<DiscoveredDevice> devices);

private:
    static constexpr int QuitBit = 1;
    static constexpr int ListChangedBit = 2;

    void run(std::chrono::milliseconds firstUpdateDelay);
    void update(std::vector<DiscoveredDevice> fresh);

    const std::int32_t m_kind;

    mutable std::mutex m_eventMutex;
    std::condition_variable m_wake;
    int m_events = 0;                                     // guarded by m_eventMutex
    bool m_running = false;                               // guarded by m_eventMutex
    std::optional<std::vector<DiscoveredDevice>> m_fresh; // guarded by m_eventMutex
    std::multimap<std::uint16_t, std::int16_t> m_targets; // product -> vendor; m_eventMutex
    std::thread m_thread;                                 // started and joined by the owner

    ObserverList<IDeviceDiscoveryObserver> m_observers;
    std::vector<DiscoveredDevice> m_current; // guarded by m_observers' mutex
};

} // namespace Tavo
