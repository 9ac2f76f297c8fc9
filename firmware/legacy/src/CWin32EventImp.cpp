/*
 * Implements the event calls on top of a Win32::Event, which is held while the event is created or
 * opened.
 */
#include "CWin32EventImp.h"

#include "Win32/Event.h"

// A failed create or open leaves no event held. Every later call then returns false.
bool CWin32EventImp::create(const std::string& name, bool manualReset) {
    m_event = Win32::Event::create(name, manualReset, false);
    return m_event != nullptr;
}

bool CWin32EventImp::open(const std::string& name) {
    m_event = Win32::Event::open(name);
    return m_event != nullptr;
}

void CWin32EventImp::close() {
    m_event.reset();
}

bool CWin32EventImp::set() {
    if (!m_event) {
        return false;
    }
    m_event->set();
    return true;
}

bool CWin32EventImp::reset() {
    if (!m_event) {
        return false;
    }
    m_event->reset();
    return true;
}

bool CWin32EventImp::wait(std::chrono::milliseconds timeout) {
    return m_event && m_event->wait(timeout);
}

// The unbounded wait reports true once it returns, while the timed wait passes on the event's own
// result.
bool CWin32EventImp::wait() {
    if (!m_event) {
        return false;
    }
    m_event->wait();
    return true;
}
