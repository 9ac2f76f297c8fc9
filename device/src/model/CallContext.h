#pragma once

#include <QObject>

#include <deque>
#include <functional>
#include <mutex>

namespace KZ16 {

// An object on the application thread that runs calls posted from any thread, one after
// another in posting order; calls not yet run die with it. The calls cross threads
// through its own mutex, so they may carry copies of the poster's data.
class CallContext : public QObject {
    Q_OBJECT

public:
    CallContext() = default;

    // Any thread; not while the context is being destroyed.
    void post(std::function<void()> call);

private slots:
    void runPosted();

private:
    std::mutex m_mutex;
    std::deque<std::function<void()>> m_posted; // guarded by m_mutex
};

} // namespace KZ16
