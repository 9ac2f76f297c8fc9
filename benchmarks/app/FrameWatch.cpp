#include "FrameWatch.h"

#include <QQuickWindow>

FrameWatch::FrameWatch(QQuickWindow& window) {
    // Direct: with the threaded render loop these come on the render thread.
    connect(
        &window, &QQuickWindow::afterSynchronizing, this,
        [this] {
            int moved = Moved;
            m_state.compare_exchange_strong(moved, Synchronised);
        },
        Qt::DirectConnection);
    connect(
        &window, &QQuickWindow::frameSwapped, this,
        [this] {
            // Only this thread leaves Synchronised; the time is stored before the state says so.
            if (m_state == Synchronised) {
                m_shownAt = Clock::now().time_since_epoch().count();
                m_state = Shown;
            }
        },
        Qt::DirectConnection);
}

void FrameWatch::moved() {
    int idle = Idle;
    m_state.compare_exchange_strong(idle, Moved);
}
