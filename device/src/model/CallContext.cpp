#include "CallContext.h"

#include <QMetaObject>

#include <utility>

namespace KZ16 {

void CallContext::post(std::function<void()> call) {
    std::lock_guard lock(m_mutex);
    m_posted.push_back(std::move(call));
    if (m_posted.size() == 1) {
        // Posted under the mutex that runPosted takes: everything the poster did, the
        // event's making included, comes before the calls run.
        QMetaObject::invokeMethod(this, "runPosted", Qt::QueuedConnection);
    }
}

void CallContext::runPosted() {
    std::deque<std::function<void()>> calls;
    {
        std::lock_guard lock(m_mutex);
        calls.swap(m_posted);
    }
    for (std::function<void()>& call : calls) {
        call();
    }
}

} // namespace KZ16
