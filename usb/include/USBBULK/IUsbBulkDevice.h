#pragma once

#include "Com/IUnknown.h"
#include "USBBULK/IUsbBulkDevObserver.h"
#include "USBBULK/IUsbBulkPort.h"

#include <cstdint>

namespace USBBULK {

// One open device. The driver returns the same object for a device as long as it stays
// plugged in; once unplugged every call fails with DriverResult::DeviceGone.
class IUsbBulkDevice : public Com::IUnknown {
public:
    virtual Com::HRESULT getPortCount(std::uint32_t* count) = 0;
    // The same port object for an index while the device stays plugged in.
    virtual Com::HRESULT openPort(std::uint32_t index, IUsbBulkPort** port) = 0;
    // enable 1 registers sink, 0 unregisters it; no event reaches the sink once the
    // unregistering call has returned.
    virtual Com::HRESULT advise(int enable, IUsbBulkDevObserver* sink) = 0;

protected:
    ~IUsbBulkDevice() = default;
};

} // namespace USBBULK
