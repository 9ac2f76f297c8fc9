#pragma once

#include "Com/IUnknown.h"
#include "USBBULK/UsbBulkDataRecord.h"

#include <cstdint>

namespace USBBULK {

class IUsbBulkPort;

// An open port's sink (IUsbBulkPort::advise), told of the events of its mask. Called on a
// driver thread, one event at a time.
class IUsbBulkPortObserver : public Com::IUnknown {
public:
    static constexpr std::uint32_t DataReceived = 0x1;   // record: the received bytes
    static constexpr std::uint32_t PortEvent = 0x2;      // the port closed (device removed)
    static constexpr std::uint32_t WriteCompleted = 0x4; // record: a mode-3 buffer, or none
    static constexpr std::uint32_t AllEvents = 0x7;

    // record may be null; argument is the writer's argument for WriteCompleted.
    virtual Com::HRESULT onEvent(IUsbBulkPort* port, std::uint32_t event,
                                 const UsbBulkDataRecord* record, void* argument) = 0;

protected:
    ~IUsbBulkPortObserver() = default;
};

} // namespace USBBULK
