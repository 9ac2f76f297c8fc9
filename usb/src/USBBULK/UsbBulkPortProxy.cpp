/*
 * Wraps one port of a USB bulk device. The constructor opens the first port the device will open,
 * remembers its index and the device name, and subscribes to all of that port's events. Writes go
 * straight to the port with the current write mode, and port events arrive through onEvent and are
 * passed on to the registered observers. m_open is set only when a port opened; observer
 * registration and event delivery both require it, and the destructor unsubscribes before
 * releasing the port.
 */
#include "USBBULK/UsbBulkPortProxy.h"

namespace USBBULK {

using Tavo::Status;
using Tavo::StatusCode::Busy;
using Tavo::StatusCode::Failure;
using Tavo::StatusCode::Ok;

// On a null device, a failed port count or no port that opens, the constructor returns with m_open
// false and no port, so later writes and observer calls fail.
UsbBulkPortProxy::UsbBulkPortProxy(IUsbBulkDevice* device, const std::string& deviceName) {
    if (device == nullptr) {
        return;
    }
    std::uint32_t count = 0;
    if (Com::FAILED(device->getPortCount(&count))) {
        return;
    }
    for (std::uint32_t index = 0; index < count; ++index) {
        if (Com::SUCCEEDED(device->openPort(index, m_port.put())) && m_port) {
            m_portIndex = index;
            m_name = deviceName;
            break;
        }
    }
    if (!m_port) {
        return;
    }
    m_open = true; // before advising, so that no event finds it closed
    m_port->advise(AllEvents, this);
}

UsbBulkPortProxy::~UsbBulkPortProxy() {
    if (m_port) {
        m_port->advise(0, this);
        m_port.reset();
    }
}

Status UsbBulkPortProxy::write(const std::uint8_t* bytes, std::uint32_t length, void* argument) {
    if (bytes == nullptr || length == 0 || !m_port) {
        return Failure;
    }
    const Com::HRESULT result = m_port->write(m_writeMode.load(), length, bytes, argument);
    // Any failing HRESULT is reported as Busy, while success codes pass through unchanged as the
    // status.
    return Com::FAILED(result) ? Busy : result;
}

Status UsbBulkPortProxy::setWriteMode(std::uint32_t mode) {
    // Only modes 1 to 3 are accepted; for example, 0 or 4 fails and leaves the previous mode in
    // place.
    if (mode < 1 || mode > 3) {
        return Failure;
    }
    m_writeMode = mode;
    return Ok;
}

Status UsbBulkPortProxy::addObserver(IUsbBulkPortProxyObserver* observer) {
    if (!m_open || observer == nullptr) {
        return Failure;
    }
    m_observers.add(observer);
    return Ok;
}

Status UsbBulkPortProxy::removeObserver(IUsbBulkPortProxyObserver* observer) {
    if (!m_open || observer == nullptr) {
        return Failure;
    }
    m_observers.remove(observer);
    return Ok;
}

Com::HRESULT UsbBulkPortProxy::QueryInterface(const Com::IID&, void** object) {
    if (object != nullptr) {
        *object = nullptr;
    }
    return Com::E_FAIL;
}

Com::HRESULT UsbBulkPortProxy::onEvent(IUsbBulkPort* port, std::uint32_t event,
                                       const UsbBulkDataRecord* record, void* argument) {
    // Events from any other port are acknowledged and ignored.
    if (!m_open || port != m_port.get()) {
        return Com::S_OK;
    }
    // One event may carry several flags, and each observer then gets each matching callback in
    // this order: data, then port event, then send completion.
    m_observers.notify([&](IUsbBulkPortProxyObserver& observer) {
        if ((event & DataReceived) != 0 && record != nullptr) {
            observer.onDataReceived(record->bytes, record->length);
        }
        if ((event & PortEvent) != 0) {
            observer.onPortEvent();
        }
        if ((event & WriteCompleted) != 0) {
            // The first argument tells whether the event came without a record.
            observer.onSendCompleted(record == nullptr, argument);
        }
    });
    return Com::S_OK;
}

} // namespace USBBULK
