#pragma once

#include "Com/IUnknown.h"

#include <cstdint>

namespace USBBULK {

// The driver object's sink (IUsbBulkDriver::advise). Called on a driver thread.
class IUsbBulkObserver : public Com::IUnknown {
public:
    static constexpr std::uint32_t DeviceListChanged = 0x1;

    virtual Com::HRESULT onEvent(std::uint32_t events) = 0;

protected:
    ~IUsbBulkObserver() = default;
};

} // namespace USBBULK
