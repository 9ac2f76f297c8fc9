#pragma once

#include <chrono>
#include <string>

// The platform side of a CPJEvent: one event object, made by CPJFactory.
class CEventImp {
public:
    virtual ~CEventImp() = default;

    // Creates the event of name (or opens it when it exists), initially not set; an empty
    // name makes an unnamed event. False when that fails.
    virtual bool create(const std::string& name, bool manualReset) = 0;
    // Opens the existing event of name; false when there is none.
    virtual bool open(const std::string& name) = 0;
    // Drops the event held; the other operations then fail.
    virtual void close() = 0;
    virtual bool set() = 0;
    virtual bool reset() = 0;
    // True when the event was set within timeout (an auto-reset event is cleared by it).
    virtual bool wait(std::chrono::milliseconds timeout) = 0;
    // Waits until the event is set; false when no event is held.
    virtual bool wait() = 0;
};
