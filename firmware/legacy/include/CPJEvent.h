#pragma once

#include <chrono>
#include <memory>
#include <string>

class CEventImp;

// An event of the legacy update path; every operation goes to the platform's CEventImp that
// CPJFactory makes. Thread-safety as CWin32EventImp's.
class CPJEvent {
public:
    CPJEvent();
    ~CPJEvent();

    CPJEvent(const CPJEvent&) = delete;
    CPJEvent& operator=(const CPJEvent&) = delete;

    bool create(const std::string& name, bool manualReset);
    bool open(const std::string& name);
    void close();
    bool set();
    bool reset();
    bool wait(std::chrono::milliseconds timeout);
    bool wait();

private:
    std::unique_ptr<CEventImp> m_imp;
};
