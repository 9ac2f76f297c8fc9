/*
 * Serves the device object handed to clients for one plugged-in device, sharing the hub's context
 * and the device's DeviceState. Methods that need the backend copy it under the context mutex, ask
 * it without the lock whether the request is accepted, then relock and check gone again, because
 * the device may have been unplugged meanwhile. Port objects are created on first open and kept by
 * index for later opens. The hub's unplug calls markGone with the mutex held. markGone flags the
 * state, queues DeviceRemoved to every observer and a closed notice to every opened port, and
 * returns the backend so it is released outside the lock.
 */
#include "StandInDevice.h"

#include "USBBULK/UsbBulkDriverIds.h"

#include <utility>

namespace UsbBulkStandIn {

using USBBULK::IUsbBulkDevObserver;

StandInDevice::StandInDevice(std::shared_ptr<StandInContext> context,
                             std::shared_ptr<DeviceState> state)
    : m_context(std::move(context))
    , m_state(std::move(state))
    , m_ports(m_state->portCount)
    , m_sinks(m_context->dispatcher) {}

Com::HRESULT StandInDevice::QueryInterface(const Com::IID& iid, void** object) {
    if (object == nullptr) {
        return Com::E_POINTER;
    }
    if (iid == Com::IID_IUnknown || iid == USBBULK::IID_IUsbBulkDevice) {
        AddRef();
        *object = static_cast<USBBULK::IUsbBulkDevice*>(this);
        return Com::S_OK;
    }
    *object = nullptr;
    return Com::E_NOINTERFACE;
}

std::shared_ptr<IDeviceBackend> StandInDevice::backend() const {
    std::lock_guard lock(m_context->mutex);
    return m_state->backend;
}

Com::HRESULT StandInDevice::getPortCount(std::uint32_t* count) {
    if (count == nullptr) {
        return Com::E_POINTER;
    }
    std::lock_guard lock(m_context->mutex);
    if (m_state->gone) {
        return USBBULK::DriverResult::DeviceGone;
    }
    *count = m_state->portCount;
    return Com::S_OK;
}

Com::HRESULT StandInDevice::openPort(std::uint32_t index, USBBULK::IUsbBulkPort** port) {
    if (port == nullptr) {
        return Com::E_POINTER;
    }
    *port = nullptr;
    // portCount is fixed at plug time, so it is read without the lock.
    if (index >= m_state->portCount) {
        return Com::E_INVALIDARG;
    }
    const std::shared_ptr<IDeviceBackend> plugged = backend();
    if (!plugged) {
        return USBBULK::DriverResult::DeviceGone;
    }
    // The backend is asked without the mutex held, as the context requires.
    if (!plugged->accepts(DeviceRequest::OpenPort)) {
        return Com::E_FAIL;
    }
    std::lock_guard lock(m_context->mutex);
    if (m_state->gone) {
        return USBBULK::DriverResult::DeviceGone;
    }
    Com::ComPtr<StandInPort>& slot = m_ports[index];
    if (!slot) {
        // The slot holds the created reference; the AddRef below gives the caller its own.
        slot = Com::ComPtr<StandInPort>::adopt(new StandInPort(m_context, m_state, index));
    }
    slot->AddRef();
    *port = slot.get();
    return Com::S_OK;
}

Com::HRESULT StandInDevice::advise(int enable, IUsbBulkDevObserver* sink) {
    if (sink == nullptr) {
        return Com::E_POINTER;
    }
    if (enable == 0) {
        // Removal works even after the device is gone, and it returns CONNECT_E_NOCONNECTION for a
        // sink that was never advised.
        return m_sinks.remove(m_context->mutex, sink);
    }
    if (enable != 1) {
        return Com::E_INVALIDARG;
    }
    const std::shared_ptr<IDeviceBackend> plugged = backend();
    if (!plugged) {
        return USBBULK::DriverResult::DeviceGone;
    }
    if (!plugged->accepts(DeviceRequest::AdviseDevice)) {
        return Com::E_FAIL;
    }
    std::lock_guard lock(m_context->mutex);
    if (m_state->gone) {
        return USBBULK::DriverResult::DeviceGone;
    }
    // Advising the same sink twice keeps a single entry.
    if (!m_sinks.find(sink)) {
        m_sinks.add(sink);
    }
    return Com::S_OK;
}

StandInPort* StandInDevice::openedPort(std::uint32_t index) const {
    // Null for an index out of range or a port never opened.
    return index < m_ports.size() ? m_ports[index].get() : nullptr;
}

std::shared_ptr<IDeviceBackend> StandInDevice::markGone() {
    m_state->gone = true;
    for (const auto& sink : m_sinks) {
        // The raw observer pointer is used only inside the posted callback; SinkList closes the
        // token before releasing the observer.
        m_context->dispatcher.post(sink.token, [observer = sink.observer] {
            observer->onEvent(IUsbBulkDevObserver::DeviceRemoved);
        });
    }
    for (const Com::ComPtr<StandInPort>& port : m_ports) {
        if (port) {
            port->postClosed();
        }
    }
    // Leaves the backend null, so later calls through backend() report DeviceGone.
    return std::exchange(m_state->backend, nullptr);
}

} // namespace UsbBulkStandIn
