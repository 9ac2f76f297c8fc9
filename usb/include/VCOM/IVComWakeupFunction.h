#pragma once

namespace VCOM {

// How a byte stream wakes its owner when a callback is pending; called on a driver thread.
class IVComWakeupFunction {
public:
    virtual void wakeup() = 0;
    virtual ~IVComWakeupFunction() = default;
};

} // namespace VCOM
