#pragma once

#include <cstdint>

namespace USBBULK {

// Told by UsbBulkPortProxy of its port's events; on a driver thread with the proxy's
// observer list locked (an observer may add or remove observers of that proxy).
class IUsbBulkPortProxyObserver {
public:
    // Received bytes, valid during the call only.
    virtual void onDataReceived(const std::uint8_t* bytes, std::uint32_t length) = 0;
    virtual void onPortEvent() = 0;
    // A write completed; noRecord when the driver handed back no buffer.
    virtual void onSendCompleted(bool noRecord, void* argument) = 0;

protected:
    ~IUsbBulkPortProxyObserver() = default;
};

} // namespace USBBULK
