/*
 * Watches for devices of one kind on its own thread and tells observers which ones came and went.
 * A scanner hands each full device list to postDeviceList. The thread takes the newest list,
 * compares it with the current one and reports departures, then arrivals, to every observer.
 * m_eventMutex guards the event bits, the pending list, the targets and the running flag. The
 * observer list's own mutex guards the current list, so replaying devices to a new observer and
 * running an update never interleave.
 */
#include "Tavo/AbstractDeviceDiscovery.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace Tavo {

AbstractDeviceDiscovery::AbstractDeviceDiscovery(std::int32_t kind)
    : m_kind(kind) {}

AbstractDeviceDiscovery::~AbstractDeviceDiscovery() {
    stopThread();
}

void AbstractDeviceDiscovery::addObserver(IDeviceDiscoveryObserver* observer) {
    if (observer == nullptr) {
        return;
    }
    // Holding the observer lock across the check, the add and the replay keeps an update from
    // running between them, so the new observer neither misses a device nor hears one twice.
    std::lock_guard lock(m_observers);
    if (m_observers.contains(observer)) {
        return;
    }
    m_observers.add(observer);
    for (const DiscoveredDevice& device : m_current) {
        observer->onDeviceAdded(m_kind, *device.info);
    }
}

void AbstractDeviceDiscovery::removeObserver(IDeviceDiscoveryObserver* observer) {
    m_observers.remove(observer);
}

bool AbstractDeviceDiscovery::isRunning() const {
    std::lock_guard lock(m_eventMutex);
    return m_running;
}

Status AbstractDeviceDiscovery::addTarget(std::int16_t vendorId, std::uint16_t productId) {
    std::lock_guard lock(m_eventMutex);
    // Targets change only while the thread is stopped. A product id may hold several vendor ids,
    // and a repeated pair is kept once.
    if (m_kind > 4 || m_running) {
        return StatusCode::Failure;
    }
    const auto [first, last] = m_targets.equal_range(productId);
    if (std::none_of(first, last,
                     [vendorId](const auto& target) { return target.second == vendorId; })) {
        m_targets.emplace(productId, vendorId);
    }
    return StatusCode::Ok;
}

bool AbstractDeviceDiscovery::isTarget(std::int16_t vendorId, std::uint16_t productId) const {
    std::lock_guard lock(m_eventMutex);
    const auto [first, last] = m_targets.equal_range(productId);
    return std::any_of(first, last,
                       [vendorId](const auto& target) { return target.second == vendorId; });
}

Status AbstractDeviceDiscovery::startThread(std::chrono::milliseconds firstUpdateDelay) {
    std::lock_guard lock(m_eventMutex);
    if (m_running) {
        return StatusCode::Ok;
    }
    if (m_kind != 1 && m_kind != 2) {
        return StatusCode::Failure;
    }
    m_events = 0;
    m_fresh.reset();
    m_thread = std::thread(&AbstractDeviceDiscovery::run, this, firstUpdateDelay);
    m_running = true;
    return StatusCode::Ok;
}

void AbstractDeviceDiscovery::stopThread() {
    {
        std::lock_guard lock(m_eventMutex);
        if (!m_running) {
            return;
        }
        // Joining from the discovery thread itself, as from an observer, would never return, so
        // this throws instead.
        if (std::this_thread::get_id() == m_thread.get_id()) {
            throw std::system_error(std::make_error_code(std::errc::resource_deadlock_would_occur),
                                    "AbstractDeviceDiscovery::stopThread on its own thread");
        }
        m_events |= QuitBit;
        m_wake.notify_one();
    }
    // The event lock is released before joining because run needs it to see the quit bit.
    m_thread.join();
    std::lock_guard lock(m_eventMutex);
    m_running = false;
}

void AbstractDeviceDiscovery::postDeviceList(std::vector<DiscoveredDevice> devices) {
    // Entries without info are dropped here because update dereferences every info.
    std::erase_if(devices, [](const DiscoveredDevice& device) { return !device.info; });
    std::lock_guard lock(m_eventMutex);
    m_fresh = std::move(devices);
    m_events |= ListChangedBit;
    m_wake.notify_one();
}

void AbstractDeviceDiscovery::run(std::chrono::milliseconds firstUpdateDelay) {
    std::unique_lock lock(m_eventMutex);
    // Events posted during the first delay stay set and are handled after it; only a quit cuts the
    // delay short.
    m_wake.wait_for(lock, firstUpdateDelay, [this] { return (m_events & QuitBit) != 0; });
    for (;;) {
        m_wake.wait(lock, [this] { return m_events != 0; });
        const int events = std::exchange(m_events, 0);
        if (events & QuitBit) {
            return;
        }
        if ((events & ListChangedBit) && m_fresh) {
            std::vector<DiscoveredDevice> fresh = std::move(*m_fresh);
            m_fresh.reset();
            // The lock is released for the observer calls, so postDeviceList never waits on them.
            // A list posted meanwhile replaces m_fresh, so only the newest one is reported.
            lock.unlock();
            update(std::move(fresh));
            lock.lock();
        }
    }
}

void AbstractDeviceDiscovery::update(std::vector<DiscoveredDevice> fresh) {
    std::lock_guard lock(m_observers);

    const auto [departures, arrivals] = compareDeviceLists(m_current, fresh);

    // The current list follows each report, so an observer that another observer adds
    // mid-update is replayed the devices as they stand and then hears only the rest.
    for (const DiscoveredDevice& departure : departures) {
        m_current.erase(std::find_if(
            m_current.begin(), m_current.end(),
            [&departure](const DiscoveredDevice& known) { return known.info == departure.info; }));
        m_observers.notify([this, &departure](IDeviceDiscoveryObserver& observer) {
            observer.onDeviceRemoved(m_kind, *departure.info);
        });
    }
    for (const DiscoveredDevice& arrival : arrivals) {
        m_current.push_back(arrival);
        m_observers.notify([this, &arrival](IDeviceDiscoveryObserver& observer) {
            observer.onDeviceAdded(m_kind, *arrival.info);
        });
    }
    // The fresh list then replaces the current one wholesale, so a device matched to an existing
    // entry silently takes that entry's place.
    m_current = std::move(fresh);
}

} // namespace Tavo
