#pragma once

#include "Com/IUnknown.h"
#include "USBBULK/IUsbBulkPortObserver.h"

#include <cstdint>

namespace USBBULK {

// One open bulk port of a device.
//
// Write modes:
//   1  the bytes are copied; S_OK; a WriteCompleted event without a record follows.
//   2  the bytes are copied; S_OK; no event (the caller may free them on return).
//   3  the driver keeps the caller's buffer: E_PENDING, and a WriteCompleted event with
//      the buffer's record hands it back; the caller frees it then.
// Failures: E_INVALIDARG (bad mode, no bytes), DriverResult::Busy (the device takes no
// bytes now; try again), DriverResult::DeviceGone.
class IUsbBulkPort : public Com::IUnknown {
public:
    // mask: the events to be told of (IUsbBulkPortObserver bits); 0 unregisters sink.
    // Advising a sink again changes its mask. No event reaches the sink once an
    // unregistering call has returned.
    virtual Com::HRESULT advise(std::uint32_t mask, IUsbBulkPortObserver* sink) = 0;
    virtual Com::HRESULT write(std::uint32_t mode, std::uint32_t length, const void* data,
                               void* argument) = 0;

protected:
    ~IUsbBulkPort() = default;
};

} // namespace USBBULK
