#include "StandInPort.h"

#include "Com/ComPtr.h"
#include "USBBULK/UsbBulkDriverIds.h"

#include <utility>

namespace UsbBulkStandIn {

using USBBULK::IUsbBulkPortObserver;

StandInPort::StandInPort(std::shared_ptr<StandInContext> context,
                         std::shared_ptr<DeviceState> device, std::uint32_t index)
    : m_context(std::move(context))
    , m_device(std::move(device))
    , m_index(index)
    , m_sinks(m_context->dispatcher) {}

Com::HRESULT StandInPort::QueryInterface(const Com::IID& iid, void** object) {
    if (object == nullptr) {
        return Com::E_POINTER;
    }
    // The caller gets its own reference, so AddRef comes before the pointer is handed out.
    if (iid == Com::IID_IUnknown || iid == USBBULK::IID_IUsbBulkPort) {
        AddRef();
        *object = static_cast<USBBULK::IUsbBulkPort*>(this);
        return Com::S_OK;
    }
    *object = nullptr;
    return Com::E_NOINTERFACE;
}

Com::HRESULT StandInPort::advise(std::uint32_t mask, IUsbBulkPortObserver* sink) {
    if (sink == nullptr) {
        return Com::E_POINTER;
    }
    // Any bit outside AllEvents rejects the whole call, even when the other bits are valid.
    if ((mask & ~IUsbBulkPortObserver::AllEvents) != 0) {
        return Com::E_INVALIDARG;
    }
    // A zero mask means unregister, so neither gone nor the backend is consulted.
    if (mask == 0) {
        return m_sinks.remove(m_context->mutex, sink);
    }
    std::shared_ptr<IDeviceBackend> backend;
    {
        std::lock_guard lock(m_context->mutex);
        if (m_device->gone) {
            return USBBULK::DriverResult::DeviceGone;
        }
        backend = m_device->backend;
    }
    // accepts runs after the lock is released, so the device may be unplugged meanwhile; that is
    // why gone is checked again below.
    if (!backend->accepts(DeviceRequest::AdvisePort)) {
        return Com::E_FAIL;
    }
    std::lock_guard lock(m_context->mutex);
    if (m_device->gone) {
        return USBBULK::DriverResult::DeviceGone;
    }
    // Advising a known sink again replaces its mask rather than adding a second entry.
    if (auto* known = m_sinks.find(sink)) {
        known->data = mask;
    } else {
        m_sinks.add(sink, mask);
    }
    return Com::S_OK;
}

Com::HRESULT StandInPort::write(std::uint32_t mode, std::uint32_t length, const void* data,
                                void* argument) {
    // Modes 1 to 3. Mode 1 queues WriteCompleted without a record and returns S_OK. Mode 2 returns
    // S_OK as soon as the backend accepts, with no event. Mode 3 queues WriteCompleted with a
    // record of length and data and returns E_PENDING.
    if (mode < 1 || mode > 3 || length == 0) {
        return Com::E_INVALIDARG;
    }
    if (data == nullptr) {
        return Com::E_POINTER;
    }
    std::shared_ptr<IDeviceBackend> backend;
    {
        std::lock_guard lock(m_context->mutex);
        if (m_device->gone) {
            return USBBULK::DriverResult::DeviceGone;
        }
        backend = m_device->backend;
    }
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    // The backend's refusals map to driver results, and nothing is queued for them.
    switch (backend->write(m_index, {bytes, length})) {
    case WriteResult::Busy:
        return USBBULK::DriverResult::Busy;
    case WriteResult::Gone:
        return USBBULK::DriverResult::DeviceGone;
    case WriteResult::Accepted:
        break;
    }
    if (mode == 2) {
        return Com::S_OK;
    }
    std::lock_guard lock(m_context->mutex);
    if (mode == 1) {
        post(IUsbBulkPortObserver::WriteCompleted, {}, std::nullopt, argument);
        return Com::S_OK;
    }
    post(IUsbBulkPortObserver::WriteCompleted, {}, USBBULK::UsbBulkDataRecord{length, bytes},
         argument);
    return Com::E_PENDING;
}

bool StandInPort::postData(const Bytes& bytes) {
    // The record points into the shared buffer that the queued event also holds.
    return post(
        IUsbBulkPortObserver::DataReceived, bytes,
        USBBULK::UsbBulkDataRecord{static_cast<std::uint32_t>(bytes->size()), bytes->data()},
        nullptr);
}

void StandInPort::postClosed() {
    post(IUsbBulkPortObserver::PortEvent, {}, std::nullopt, nullptr);
}

// Returns true when at least one sink's mask includes event. Each queued call holds a new port
// reference and a copy of bytes and record, so the port and the buffer last until the observer has
// run. The observer gets the address of the call's own record copy, or null.
bool StandInPort::post(std::uint32_t event, const Bytes& bytes,
                       std::optional<USBBULK::UsbBulkDataRecord> record, void* argument) {
    bool posted = false;
    for (const auto& sink : m_sinks) {
        if ((sink.data & event) == 0) {
            continue;
        }
        m_context->dispatcher.post(sink.token, [port = Com::ComPtr<StandInPort>::share(this),
                                                observer = sink.observer, event, bytes, record,
                                                argument] {
            observer->onEvent(port.get(), event, record ? &*record : nullptr, argument);
        });
        posted = true;
    }
    return posted;
}

} // namespace UsbBulkStandIn
