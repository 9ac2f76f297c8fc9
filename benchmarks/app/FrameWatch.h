#pragma once

#include <QObject>

#include <atomic>
#include <chrono>

class QQuickWindow;

// Tells when a change reached the screen: moved() (a slot, for a property's notify signal, on
// the GUI thread) marks a change; the window's next synchronisation takes it into a frame,
// and the swap of that frame is the moment it was shown. Set up on the GUI thread; the render
// thread's part touches only the atomics.
class FrameWatch : public QObject {
    Q_OBJECT

public:
    using Clock = std::chrono::steady_clock;

    explicit FrameWatch(QQuickWindow& window);

    // Forgets the last change; call before making the next.
    void reset() { m_state = Idle; }
    bool shown() const { return m_state == Shown; }
    Clock::time_point shownAt() const { return Clock::time_point(Clock::duration(m_shownAt)); }

public slots:
    void moved();

private:
    enum State { Idle, Moved, Synchronised, Shown };
    std::atomic<int> m_state{Idle};
    std::atomic<Clock::rep> m_shownAt{0};
};
