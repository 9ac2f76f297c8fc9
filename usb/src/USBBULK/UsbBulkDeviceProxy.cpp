/*
 * Opens one driver device by its name and passes its removal on to observers. The constructor
 * converts the UTF-8 name strictly, then scans the driver's device list for a matching entry. It
 * opens that entry by index and advises this object for events. If any step fails the proxy stays
 * closed, and then adding or removing observers fails. onEvent passes on only DeviceRemoved events
 * of an open proxy.
 */
#include "USBBULK/UsbBulkDeviceProxy.h"

#include "StrictUtf8.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace USBBULK {

using Tavo::Status;
using Tavo::StatusCode::Failure;
using Tavo::StatusCode::Ok;

namespace {

// The name ends at its first NUL, or spans all TextUnits units when it has none.
std::u16string_view entryName(const UsbBulkDeviceEntry& entry) {
    const char16_t* const end =
        std::find(entry.deviceName, entry.deviceName + UsbBulkDeviceEntry::TextUnits, u'\0');
    return {entry.deviceName, static_cast<std::size_t>(end - entry.deviceName)};
}

} // namespace

UsbBulkDeviceProxy::UsbBulkDeviceProxy(IUsbBulkDriver* driver, const std::string& deviceName) {
    const std::optional<std::u16string> name = strictUtf8ToUtf16(deviceName);
    if (driver == nullptr || !name) {
        return;
    }
    UsbBulkDeviceList list;
    // A failed call or null entries counts as an empty list, which leaves the proxy closed.
    if (Com::FAILED(driver->getDeviceList(&list)) || list.entries == nullptr) {
        list.count = 0;
    }
    for (std::uint32_t index = 0; index < list.count; ++index) {
        const UsbBulkDeviceEntry& entry = list.entries[index];
        if (entry.deviceNamePresent == 0 || entryName(entry) != *name) {
            continue;
        }
        // Only the first matching entry is tried; if it fails to open, the scan stops.
        if (Com::FAILED(driver->openDevice(index, m_device.put())) || !m_device) {
            return;
        }
        m_open = true; // before advising, so that no event finds it closed
        if (Com::FAILED(m_device->advise(1, this))) {
            m_open = false;
            m_device.reset();
            return;
        }
        m_name = deviceName;
        return;
    }
}

UsbBulkDeviceProxy::~UsbBulkDeviceProxy() {
    if (m_device) {
        // Undoes the constructor's advise before the device reference is dropped.
        m_device->advise(0, this);
        m_device.reset();
    }
}

Status UsbBulkDeviceProxy::addObserver(IUsbBulkDeviceProxyObserver* observer) {
    if (!m_open || observer == nullptr) {
        return Failure;
    }
    m_observers.add(observer);
    return Ok;
}

Status UsbBulkDeviceProxy::removeObserver(IUsbBulkDeviceProxyObserver* observer) {
    if (!m_open || observer == nullptr) {
        return Failure;
    }
    m_observers.remove(observer);
    return Ok;
}

Com::HRESULT UsbBulkDeviceProxy::QueryInterface(const Com::IID&, void** object) {
    if (object != nullptr) {
        *object = nullptr;
    }
    return Com::E_FAIL;
}

Com::HRESULT UsbBulkDeviceProxy::onEvent(std::uint32_t events) {
    if (!m_open || (events & DeviceRemoved) == 0) {
        return Com::S_OK;
    }
    m_observers.notify([](IUsbBulkDeviceProxyObserver& observer) { observer.onDeviceEvent(); });
    return Com::S_OK;
}

} // namespace USBBULK
