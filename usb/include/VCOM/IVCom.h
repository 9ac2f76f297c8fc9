#pragma once

#include "Tavo/Status.h"
#include "VCOM/IVComCallback.h"
#include "VCOM/IVComWakeupFunction.h"

#include <cstdint>

namespace VCOM {

// A byte stream to one device. States: closed -> open -> disconnected -> closed.
class IVCom {
public:
    // Opens a closed stream; 0x80000000 otherwise.
    virtual Tavo::Status open(int id, IVComWakeupFunction* wakeup) = 0;
    // Closes a disconnected stream; 0x80000000 otherwise.
    virtual Tavo::Status close() = 0;
    virtual int id() const = 0;
    virtual bool isOpen() const = 0;
    virtual bool isNotOpen() const = 0;
    // Moves up to maximum received bytes into buffer: 2 when more bytes wait, else 0;
    // count 0 when none waited.
    virtual Tavo::Status read(std::uint8_t* buffer, std::uint32_t maximum,
                              std::uint32_t& count) = 0;
    // Writes length bytes; written = length on success.
    virtual Tavo::Status write(const std::uint8_t* bytes, std::uint32_t length,
                               std::uint32_t& written) = 0;
    // Makes an open stream disconnected.
    virtual Tavo::Status disconnect() = 0;
    // Clears each pending callback flag and runs its callback; 0x80000081 when not open.
    virtual Tavo::Status dispatchCallbacks(IVComCallback& callback) = 0;
    virtual ~IVCom() = default;
};

} // namespace VCOM
