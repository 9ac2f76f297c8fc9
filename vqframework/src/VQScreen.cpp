/*
 * Tracks a QQuickWindow's orientation and safe-area margins for QML. setWindow hooks width and
 * height changes to updateWindowMetrics, which derives landscape or portrait and, only when that
 * flips, refreshes the four margins, each emitting its own signal only on change.
 * optimizePointSize scales a point size by the primary screen's logical DPI.
 */
#include "VQ/VQScreen.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

// Safe areas (notches, rounded corners, system bars over the window) belong to mobile
// platforms; desktop windows have none.
QMargins platformSafeAreaMargins() {
    return {};
}

// Stores value in cached and emits changed when they differ.
void updateMargin(VQScreen* screen, int& cached, int value, void (VQScreen::*changed)()) {
    if (cached == value)
        return;
    cached = value;
    emit(screen->*changed)();
}

} // namespace

VQScreen::VQScreen(QObject* parent)
    : QObject(parent) {}

QQuickWindow* VQScreen::window() const {
    return m_window;
}

void VQScreen::setWindow(QQuickWindow* window) {
    if (window == m_window)
        return;
    // Drops every link from the old window to this object, so resizes of the old window no longer
    // reach updateWindowMetrics.
    if (m_window)
        m_window->disconnect(this);

    m_window = window;
    if (window) {
        // Run at once so orientation reflects the new window before its first resize.
        updateWindowMetrics();
        connect(window, &QWindow::widthChanged, this, &VQScreen::updateWindowMetrics);
        connect(window, &QWindow::heightChanged, this, &VQScreen::updateWindowMetrics);
        connect(window, &QObject::destroyed, this, &VQScreen::windowChanged);
    }
    emit windowChanged();
}

double VQScreen::optimizePointSize(double pointSize, int baseDpi) const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 0.0;
    // No screen, or a zero, negative, NaN or infinite DPI, leaves pointSize unscaled but at least
    // 1.
    if (!(dpi > 0.0) || !std::isfinite(dpi))
        return std::max(1.0, pointSize);
    // For example, baseDpi 96 on a 144 DPI screen turns 12 points into 96 / 144 * 12 = 8; results
    // below 1 become 1.
    return std::max(1.0, baseDpi / dpi * pointSize);
}

void VQScreen::refreshSafeArea() {
    const QMargins margins = m_window ? platformSafeAreaMargins() : QMargins();
    updateMargin(this, m_top, margins.top(), &VQScreen::safeAreaTopMarginChanged);
    updateMargin(this, m_left, margins.left(), &VQScreen::safeAreaLeftMarginChanged);
    updateMargin(this, m_bottom, margins.bottom(), &VQScreen::safeAreaBottomMarginChanged);
    updateMargin(this, m_right, margins.right(), &VQScreen::safeAreaRightMarginChanged);
}

void VQScreen::updateWindowMetrics() {
    if (!m_window)
        return;
    // A square window, such as 800 by 800, counts as landscape.
    const Orientation orientation = m_window->width() >= m_window->height() ? Landscape : Portrait;
    if (orientation == m_orientation)
        return;
    m_orientation = orientation;
    refreshSafeArea();
    emit orientationChanged();
}
