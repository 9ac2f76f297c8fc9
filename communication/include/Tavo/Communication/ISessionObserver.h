#pragma once

#include "Tavo/Communication/AbstractMessage.h"

namespace Tavo::Communication {

// Receives the messages a session decodes.
class ISessionObserver {
public:
    virtual ~ISessionObserver() = default;

    // Called on the session's worker thread with the session mutex held; the message is
    // the session's and valid only during the call. The observer may add or remove
    // session observers (itself included) and post to the session; anything slow or that
    // waits for another thread goes to a job queue or a queued call instead.
    virtual void onMessageReceived(const AbstractMessage& message) = 0;
};

} // namespace Tavo::Communication
