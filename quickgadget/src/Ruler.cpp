/*
 * Paints the ruler's ticks with QPainter. Each setter stores a changed value, emits its signal and
 * asks for a repaint. paint then steps through tick indexes from x = 0 while they stay left of the
 * item's width, colouring each tick by its index.
 */
#include "QuickGadget/Ruler.h"

#include <QPainter>

#include <cmath>

namespace QuickGadget {

namespace {

constexpr qreal kTickLength = 12.0;

} // namespace

Ruler::Ruler(QQuickItem* parent)
    : QQuickPaintedItem(parent) {}

void Ruler::setPrimaryColor(const QColor& color) {
    if (m_primaryColor == color)
        return;
    m_primaryColor = color;
    emit primaryColorChanged();
    update();
}

void Ruler::setSecondaryColor(const QColor& color) {
    if (m_secondaryColor == color)
        return;
    m_secondaryColor = color;
    emit secondaryColorChanged();
    update();
}

void Ruler::setMarkInterval(double interval) {
    if (m_markInterval == interval)
        return;
    m_markInterval = interval;
    emit markIntervalChanged();
    update();
}

void Ruler::setMajorMarkSteps(int steps) {
    if (m_majorMarkSteps == steps)
        return;
    m_majorMarkSteps = steps;
    emit majorMarkStepsChanged();
    update();
}

void Ruler::paint(QPainter* painter) {
    const qreal itemWidth = width();
    // The negated comparisons also stop a NaN interval or width, because NaN > 0 is false; an
    // infinite interval is refused separately, and a width of 0 paints nothing.
    if (!(m_markInterval > 0.0) || !std::isfinite(m_markInterval) || !(itemWidth > 0.0))
        return;

    QPen pen(m_secondaryColor);
    pen.setWidth(1);
    // Ticks far closer than a pixel land on the same columns; a floor on the spacing bounds
    // the loop for tiny intervals.
    const qreal interval = std::max(m_markInterval, 1.0 / 16.0);
    // Positions are i × interval rather than a running sum, so rounding does not drift; interval
    // 10 on width 35 draws ticks at 0, 10, 20 and 30.
    for (qint64 i = 0; static_cast<qreal>(i) * interval < itemWidth; ++i) {
        // The > 0 test keeps the modulo from dividing by zero; with 5 steps, ticks 0, 5 and 10 are
        // major.
        const bool major = m_majorMarkSteps > 0 && i % m_majorMarkSteps == 0;
        pen.setColor(major ? m_primaryColor : m_secondaryColor);
        painter->setPen(pen);
        const qreal x = static_cast<qreal>(i) * interval;
        painter->drawLine(QPointF(x, 0.0), QPointF(x, kTickLength));
    }
}

} // namespace QuickGadget
