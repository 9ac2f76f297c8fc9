/*
 * Forwards each event call (create or open by name, close, set, reset, and the timed or unbounded
 * wait) to the implementation the factory supplies at construction. Each call returns that
 * implementation's result unchanged.
 */
#include "CPJEvent.h"

#include "CEventImp.h"
#include "CPJFactory.h"

CPJEvent::CPJEvent()
    : m_imp(CPJFactory::createEventImp()) {}

CPJEvent::~CPJEvent() = default;

bool CPJEvent::create(const std::string& name, bool manualReset) {
    return m_imp->create(name, manualReset);
}

bool CPJEvent::open(const std::string& name) {
    return m_imp->open(name);
}

void CPJEvent::close() {
    m_imp->close();
}

bool CPJEvent::set() {
    return m_imp->set();
}

bool CPJEvent::reset() {
    return m_imp->reset();
}

bool CPJEvent::wait(std::chrono::milliseconds timeout) {
    return m_imp->wait(timeout);
}

bool CPJEvent::wait() {
    return m_imp->wait();
}
