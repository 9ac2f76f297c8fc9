#pragma once

#include "CEventImp.h"

#include <memory>

namespace Win32 {
class Event;
}

// A CEventImp over the platform's named events. Any thread, one at a time for create, open
// and close; set, reset and wait may run at once from several threads.
class CWin32EventImp : public CEventImp {
public:
    bool create(const std::string& name, bool manualReset) override;
    bool open(const std::string& name) override;
    void close() override;
    bool set() override;
    bool reset() override;
    bool wait(std::chrono::milliseconds timeout) override;
    bool wait() override;

private:
    std::shared_ptr<Win32::Event> m_event;
};
