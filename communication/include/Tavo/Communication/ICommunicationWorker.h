#pragma once

#include "Tavo/Status.h"

namespace Tavo::Communication {

class AbstractSession;

// The work a worker is woken for; in one round it runs service, send, dispatch.
enum class WorkerEvent {
    Send = 0,             // drain the outgoing queue, then write the send buffer
    Dispatch = 1,         // decode and dispatch received bytes
    ServiceTransport = 2, // let the transport run its pending callbacks
};

// The thread that drives one session.
class ICommunicationWorker {
public:
    virtual ~ICommunicationWorker() = default;

    // Not owned. 0x80000000 when the worker is not started or session is null.
    virtual Status attachSession(AbstractSession* session) = 0;
    virtual Status detachSession() = 0;
    // Raises the event and wakes the worker; never waits for a running round. Any thread.
    virtual Status notify(WorkerEvent event) = 0;
};

} // namespace Tavo::Communication
