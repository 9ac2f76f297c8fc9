#pragma once

#include "Com/ComPtr.h"
#include "Tavo/ObserverList.h"
#include "Tavo/Status.h"
#include "USBBULK/IUsbBulkDevObserver.h"
#include "USBBULK/IUsbBulkDevice.h"
#include "USBBULK/IUsbBulkDeviceProxyObserver.h"
#include "USBBULK/IUsbBulkDriver.h"

#include <atomic>
#include <string>

namespace USBBULK {

// One device of the driver, opened by its name, with its device events fanned out to
// observers. Observers are called on the driver's thread with the observer list's own
// (recursive) mutex held, so one may add or remove observers from inside the call; adding
// or removing one from another thread waits for a running call.
class UsbBulkDeviceProxy final : public IUsbBulkDevObserver {
public:
    // Opens the first entry of driver's list named deviceName (UTF-8, converted strictly;
    // text that is not valid UTF-8 names no device) and registers for its events. Stays
    // closed without a driver, a matching entry, or when opening or registering fails.
    UsbBulkDeviceProxy(IUsbBulkDriver* driver, const std::string& deviceName);
    // Unregisters from the device (waiting out a running callback) and releases it.
    virtual ~UsbBulkDeviceProxy();

    UsbBulkDeviceProxy(const UsbBulkDeviceProxy&) = delete;
    UsbBulkDeviceProxy& operator=(const UsbBulkDeviceProxy&) = delete;

    bool isOpen() const { return m_open.load(); }
    // The open device, or null.
    IUsbBulkDevice* device() const { return m_device.get(); }
    // The name it was opened by; empty while closed.
    const std::string& deviceName() const { return m_name; }

    // 0x80000000 while closed or for a null observer; adding one present or removing one
    // absent succeeds. Not owned.
    Tavo::Status addObserver(IUsbBulkDeviceProxyObserver* observer);
    Tavo::Status removeObserver(IUsbBulkDeviceProxyObserver* observer);

    // Owned by whoever made it; counts no references.
    Com::HRESULT QueryInterface(const Com::IID& iid, void** object) override;
    Com::ULONG AddRef() override { return 1; }
    Com::ULONG Release() override { return 0; }
    Com::HRESULT onEvent(std::uint32_t events) override;

private:
    std::atomic<bool> m_open{false};
    Com::ComPtr<IUsbBulkDevice> m_device;
    std::string m_name;
    Tavo::ObserverList<IUsbBulkDeviceProxyObserver> m_observers;
};

} // namespace USBBULK
