#pragma once

#include "Tavo/Communication/AbstractMessage.h"
#include "Tavo/Communication/ISessionObserver.h"
#include "Tavo/Status.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Tavo::Communication {

// A message session with one device: messages go out through postMessage, decoded
// messages come back to the observers. Every operation may be called from any thread.
class ISession {
public:
    virtual ~ISession() = default;

    // The device id of the device the session was built for.
    virtual const std::string& name() const = 0;
    // The discovery kind that found the device.
    virtual std::int32_t kind() const = 0;
    // Hands message over for good, whatever the status: 0x80000000 for a null message or
    // a session that is not open; otherwise the message is queued and sent in order.
    virtual Status postMessage(std::unique_ptr<AbstractMessage> message) = 0;
    // Not owned. Waits for a dispatch running on another thread; removal takes effect
    // for the next observer call. Null and duplicate additions are ignored.
    virtual void addObserver(ISessionObserver* observer) = 0;
    virtual void removeObserver(ISessionObserver* observer) = 0;
    virtual bool isOpen() const = 0;
    // Encoded bytes not yet handed to the transport.
    virtual std::uint32_t pendingSendBytes() const = 0;
};

} // namespace Tavo::Communication
