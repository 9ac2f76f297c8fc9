/*
 * Recording observers for the driver tests. SinkRecorder stores every callback as a SinkEvent
 * under a mutex, stamps it with the calling thread and wakes any waiter. The Sink template joins
 * it with reference counting for a given observer interface. ListSink, DeviceSink and PortSink
 * turn their interface's onEvent into recorded events, and make wraps a new sink with
 * ComPtr::adopt. Tests read events() as a copy and call waitFor, bounded by Patience, to wait for
 * callbacks made on the driver's thread.
 */
#pragma once

#include "Com/ComPtr.h"
#include "Com/RefCounted.h"
#include "USBBULK/IUsbBulkDevObserver.h"
#include "USBBULK/IUsbBulkObserver.h"
#include "USBBULK/IUsbBulkPortObserver.h"
#include "UsbTestSupport.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace UsbTest {

// One callback a sink received.
struct SinkEvent {
    std::uint32_t event = 0;
    std::vector<std::uint8_t> bytes;
    bool hadRecord = false;
    // Keeps the record's pointer itself, so a test can check identity with the caller's buffer
    // rather than content.
    const void* recordBytes = nullptr;
    void* argument = nullptr;
    // Lets tests check which thread the callback ran on.
    std::thread::id thread;
};

// Counts nothing (the driver keeps its references) and records every callback; an
// optional reaction runs inside the callback.
class SinkRecorder {
public:
    // Returns a copy, so callers can index it without holding the lock.
    std::vector<SinkEvent> events() const {
        std::lock_guard lock(m_mutex);
        return m_events;
    }
    // Returns false if fewer than count events have arrived within Patience.
    bool waitFor(std::size_t count) const {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, Patience, [&] { return m_events.size() >= count; });
    }
    // Set before advising. It runs on the callback thread before the event is stored, so a
    // reaction that blocks also delays the record.
    std::function<void()> reaction;

protected:
    void record(std::uint32_t event) {
        SinkEvent seen;
        seen.event = event;
        record(std::move(seen));
    }
    void record(SinkEvent event) {
        // The reaction runs first, so a waitFor that sees this event knows the reaction has
        // already finished.
        if (reaction) {
            reaction();
        }
        event.thread = std::this_thread::get_id();
        {
            std::lock_guard lock(m_mutex);
            m_events.push_back(std::move(event));
        }
        // Notifies after the lock is released, so woken waiters can take the mutex at once.
        m_changed.notify_all();
    }

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::vector<SinkEvent> m_events;
};

// A sink held by the test and, while advised, by the driver.
template <typename Interface>
class Sink : public Com::RefCounted<Interface>, public SinkRecorder {
public:
    // Answers every query with no interface and a null object.
    Com::HRESULT QueryInterface(const Com::IID&, void** object) override {
        *object = nullptr;
        return Com::E_NOINTERFACE;
    }
};

template <typename T>
Com::ComPtr<T> make() {
    // Adopts the new sink's initial reference, so the test's ComPtr is its owner.
    return Com::ComPtr<T>::adopt(new T);
}

class ListSink final : public Sink<USBBULK::IUsbBulkObserver> {
public:
    Com::HRESULT onEvent(std::uint32_t events) override {
        record(events);
        return Com::S_OK;
    }
};

class DeviceSink final : public Sink<USBBULK::IUsbBulkDevObserver> {
public:
    Com::HRESULT onEvent(std::uint32_t events) override {
        record(events);
        return Com::S_OK;
    }
};

class PortSink final : public Sink<USBBULK::IUsbBulkPortObserver> {
public:
    Com::HRESULT onEvent(USBBULK::IUsbBulkPort*, std::uint32_t event,
                         const USBBULK::UsbBulkDataRecord* data, void* argument) override {
        SinkEvent seen;
        seen.event = event;
        seen.hadRecord = data != nullptr;
        if (data != nullptr) {
            seen.recordBytes = data->bytes;
            // Copies the payload only for received data. A write completion's bytes belong to the
            // caller, so only their pointer is kept.
            if (event == DataReceived) {
                seen.bytes.assign(data->bytes, data->bytes + data->length);
            }
        }
        seen.argument = argument;
        record(std::move(seen));
        return Com::S_OK;
    }
};

} // namespace UsbTest
