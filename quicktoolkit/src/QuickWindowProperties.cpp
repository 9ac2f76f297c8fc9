/*
 * Relays a QQuickWindow's geometry and frame to QML through a guarded pointer. While it is null,
 * every getter returns an empty QRect or 0. setTarget moves the four position and size connections
 * from the old window to the new one.
 */
#include "QuickToolkit/QuickWindowProperties.h"

namespace QuickToolkit {

QuickWindowProperties::QuickWindowProperties(QObject* parent)
    : QObject(parent) {}

QQuickWindow* QuickWindowProperties::target() const {
    return window.data();
}

void QuickWindowProperties::setTarget(QQuickWindow* newWindow) {
    // Setting the same window again emits nothing.
    if (newWindow == window)
        return;
    // Cuts every connection from the old window, so its moves and its destruction no longer signal
    // here.
    if (window)
        disconnect(window, nullptr, this, nullptr);
    window = newWindow;
    if (window) {
        connect(window, &QWindow::xChanged, this, &QuickWindowProperties::geometryChanged);
        connect(window, &QWindow::yChanged, this, &QuickWindowProperties::geometryChanged);
        connect(window, &QWindow::widthChanged, this, &QuickWindowProperties::geometryChanged);
        connect(window, &QWindow::heightChanged, this, &QuickWindowProperties::geometryChanged);
        // The guarded pointer is already null when this runs.
        connect(window, &QObject::destroyed, this, &QuickWindowProperties::targetChanged);
    }
    // Also emitted when the target is set to null, so bindings reread the empty values.
    emit targetChanged();
}

QRect QuickWindowProperties::geometry() const {
    return window ? window->geometry() : QRect();
}

QRect QuickWindowProperties::frameGeometry() const {
    // frameGeometry has no notify signal, so a binding keeps its first value until something else
    // makes it reevaluate.
    return window ? window->frameGeometry() : QRect();
}

QMargins QuickWindowProperties::frameMargins() const {
    return window ? window->frameMargins() : QMargins();
}

double QuickWindowProperties::leftFrameMargin() const {
    // Each margin is an integer from QMargins, widened to double for QML.
    return frameMargins().left();
}

double QuickWindowProperties::rightFrameMargin() const {
    return frameMargins().right();
}

double QuickWindowProperties::topFrameMargin() const {
    return frameMargins().top();
}

double QuickWindowProperties::bottomFrameMargin() const {
    return frameMargins().bottom();
}

} // namespace QuickToolkit
