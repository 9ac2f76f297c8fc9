#pragma once

#include "Com/IUnknown.h"

#include <cstdint>

namespace USBBULK {

// An open device's sink (IUsbBulkDevice::advise). Called on a driver thread.
class IUsbBulkDevObserver : public Com::IUnknown {
public:
    static constexpr std::uint32_t DeviceRemoved = 0x1;

    virtual Com::HRESULT onEvent(std::uint32_t events) = 0;

protected:
    ~IUsbBulkDevObserver() = default;
};

} // namespace USBBULK
