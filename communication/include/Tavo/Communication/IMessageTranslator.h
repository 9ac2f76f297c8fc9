#pragma once

#include "Tavo/Communication/AbstractMessage.h"
#include "Tavo/Status.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Tavo::Communication {

// Encodes outgoing messages into frames and cuts received bytes into messages.
// A session calls encode on its worker thread without its mutex, decode with it held.
class IMessageTranslator {
public:
    virtual ~IMessageTranslator() = default;

    // Appends the frame of message to out.
    virtual Status encode(const AbstractMessage& message, std::vector<std::uint8_t>& out) = 0;
    // Returns 0x80000000; nothing calls it.
    virtual Status unsupported() = 0;
    // Consumes complete frames from the front of received and appends one message per
    // frame to messages. Incomplete bytes stay in received for the next call.
    virtual Status decode(std::vector<std::uint8_t>& received,
                          std::vector<std::unique_ptr<AbstractMessage>>& messages) = 0;
};

} // namespace Tavo::Communication
