#pragma once

#include "Com/IUnknown.h"
#include "USBBULK/IUsbBulkDevice.h"
#include "USBBULK/IUsbBulkObserver.h"
#include "USBBULK/UsbBulkDeviceEntry.h"

#include <cstdint>

namespace USBBULK {

// The USB bulk driver object, made by CoCreateInstance of UsbBulkDriverClassId. Its
// callbacks come on the driver's own thread, never from inside one of its calls and never
// with a driver lock held.
class IUsbBulkDriver : public Com::IUnknown {
public:
    // The devices plugged in now. The entries stay valid until the calling thread asks
    // this driver object again, or releases it.
    virtual Com::HRESULT getDeviceList(UsbBulkDeviceList* list) = 0;
    // Opens the device at index of the current list (E_INVALIDARG past its end).
    virtual Com::HRESULT openDevice(std::uint32_t index, IUsbBulkDevice** device) = 0;
    // enable 1 registers sink for list changes, 0 unregisters it; no event reaches the
    // sink once the unregistering call has returned.
    virtual Com::HRESULT advise(int enable, IUsbBulkObserver* sink) = 0;

protected:
    ~IUsbBulkDriver() = default;
};

} // namespace USBBULK
