/*
 * A session over USB bulk proxies. openDevice builds a device proxy and a port proxy from the
 * process-wide driver and registers the session as their observer. The proxies' callbacks queue
 * received bytes or set completion flags, then wake the owner after releasing m_mutex. disconnect,
 * close and the destructor drop the proxies, and each callback does nothing once they are gone.
 */
#include "VCOM/VComUsbBulkLibSession.h"

#include "USBBULK/UsbBulkProxy.h"

#include <utility>

namespace VCOM {

using Tavo::Status;
using Tavo::StatusCode::Failure;
using Tavo::StatusCode::Ok;

VComUsbBulkLibSession::~VComUsbBulkLibSession() {
    dropProxies();
}

Status VComUsbBulkLibSession::openDevice(const std::string& deviceName,
                                         IVComWakeupFunction* wakeup) {
    // A quick check before the lock is taken; the state is checked again under the mutex, since
    // the proxies are built without it.
    if (wakeup == nullptr || !isNotOpen()) {
        return Failure;
    }
    // The proxies are made and joined without the session mutex: their callbacks take it
    // with the proxies' observer lists locked.
    const Com::ComPtr<USBBULK::IUsbBulkDriver> driver = USBBULK::UsbBulkProxy::instance().driver();
    if (!driver) {
        return Failure;
    }
    auto deviceProxy = std::make_unique<USBBULK::UsbBulkDeviceProxy>(driver.get(), deviceName);
    if (!deviceProxy->isOpen()) {
        return Failure;
    }
    auto portProxy = std::make_unique<USBBULK::UsbBulkPortProxy>(deviceProxy->device(), deviceName);
    portProxy->setWriteMode(2);
    USBBULK::UsbBulkDeviceProxy* const device = deviceProxy.get();
    USBBULK::UsbBulkPortProxy* const port = portProxy.get();
    {
        std::lock_guard lock(m_mutex);
        if (stateLocked() != Closed) {
            // Another open got in first; the new proxies are destroyed as this returns.
            return Failure;
        }
        m_deviceProxy = std::move(deviceProxy);
        m_portProxy = std::move(portProxy);
        setOwnerLocked(0, wakeup);
        setStateLocked(Open);
    }
    // Observers are added only after both proxies are stored and the state is Open, so the first
    // callback finds them in place.
    device->addObserver(this);
    port->addObserver(this);
    return Ok;
}

Status VComUsbBulkLibSession::write(const std::uint8_t* bytes, std::uint32_t length,
                                    std::uint32_t& written) {
    written = 0;
    std::lock_guard lock(m_mutex);
    if (!m_portProxy) {
        return Tavo::StatusCode::SessionNotOpen;
    }
    // written becomes length only on success; otherwise it stays 0.
    const Status status = m_portProxy->write(bytes, length, nullptr);
    if (Tavo::succeeded(status)) {
        written = length;
    }
    return status;
}

Status VComUsbBulkLibSession::disconnect() {
    {
        std::lock_guard lock(m_mutex);
        if (stateLocked() != Open) {
            return Failure;
        }
        setStateLocked(Disconnected);
        // The wakeup is cleared before the proxies go, so a callback arriving in between wakes no
        // one.
        setOwnerLocked(0, nullptr);
    }
    dropProxies();
    return Ok;
}

Status VComUsbBulkLibSession::close() {
    // The base close accepts only Disconnected, so an open session is disconnected first.
    if (isOpen()) {
        disconnect();
    }
    return VComAbstractSession::close();
}

void VComUsbBulkLibSession::onDeviceEvent() {
    IVComWakeupFunction* wakeup;
    {
        std::lock_guard lock(m_mutex);
        if (!m_deviceProxy) {
            return;
        }
        wakeup = wakeupLocked();
    }
    // The wakeup runs with m_mutex released, so a wakeup that calls back into the session does not
    // find it held.
    wake(wakeup);
}

void VComUsbBulkLibSession::onDataReceived(const std::uint8_t* bytes, std::uint32_t length) {
    if (bytes == nullptr || length == 0) {
        return;
    }
    IVComWakeupFunction* wakeup;
    {
        std::lock_guard lock(m_mutex);
        if (!m_deviceProxy) {
            return;
        }
        appendReceivedLocked(bytes, length);
        m_dataAvailable = true;
        wakeup = wakeupLocked();
    }
    wake(wakeup);
}

void VComUsbBulkLibSession::onSendCompleted(bool noRecord, void*) {
    IVComWakeupFunction* wakeup;
    {
        std::lock_guard lock(m_mutex);
        if (!m_portProxy) {
            return;
        }
        (noRecord ? m_writeCompletedWithoutBuffer : m_writeCompleted) = true;
        wakeup = wakeupLocked();
    }
    wake(wakeup);
}

void VComUsbBulkLibSession::dropProxies() {
    std::unique_ptr<USBBULK::UsbBulkDeviceProxy> deviceProxy;
    std::unique_ptr<USBBULK::UsbBulkPortProxy> portProxy;
    {
        // The proxies are moved out under the mutex but destroyed after it is released, for the
        // same reason openDevice makes them without it.
        std::lock_guard lock(m_mutex);
        deviceProxy = std::move(m_deviceProxy);
        portProxy = std::move(m_portProxy);
    }
    // Port first: it was opened from the device.
    portProxy.reset();
    deviceProxy.reset();
}

void VComUsbBulkLibSession::wake(IVComWakeupFunction* wakeup) {
    if (wakeup != nullptr) {
        wakeup->wakeup();
    }
}

} // namespace VCOM
