/*
 * Draws the waveform with QPainter. Setters store changed values and call update(), and paint
 * strokes one antialiased vertical line per sample with a pen as wide as a bar, moving right by
 * barStep each time.
 */
#include "QuickGadget/WaveformPainted.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace QuickGadget {

namespace {

// Square caps extend the line by half the pen width at each end, so a silent sample at barWidth 2
// is 1 + 2 = 3 pixels tall.
constexpr qreal kMinimumBarHeight = 1.0;

} // namespace

WaveformPainted::WaveformPainted(QQuickItem* parent)
    : QQuickPaintedItem(parent) {}

void WaveformPainted::setWaveColor(const QColor& color) {
    if (m_waveColor == color)
        return;
    m_waveColor = color;
    emit waveColorChanged();
    update();
}

void WaveformPainted::setBarWidth(int width) {
    if (m_barWidth == width)
        return;
    m_barWidth = width;
    emit barWidthChanged();
    update();
}

void WaveformPainted::setBarStep(double step) {
    if (m_barStep == step)
        return;
    m_barStep = step;
    emit barStepChanged();
    update();
}

void WaveformPainted::setSamples(QList<qreal> samples) {
    // Only an empty list replacing an empty list is skipped; any other call emits and repaints,
    // even when the new list equals the old one.
    if (m_samples.isEmpty() && samples.isEmpty())
        return;
    m_samples = std::move(samples);
    emit sampleCountChanged();
    update();
}

void WaveformPainted::paint(QPainter* painter) {
    // Clamped so a negative width becomes 0; QPainter draws a pen of width 0 as a cosmetic
    // one-pixel line.
    const int barWidth = std::max(m_barWidth, 0);
    painter->setPen(QPen(QBrush(m_waveColor, Qt::SolidPattern), barWidth, Qt::SolidLine,
                         Qt::SquareCap, Qt::BevelJoin));
    painter->setRenderHint(QPainter::Antialiasing, true);

    const qreal itemHeight = height();
    const qreal mid = itemHeight / 2.0;
    // Integer division: barWidth 3 starts at x = 1, not 1.5, and each later bar is barStep further
    // right.
    qreal x = barWidth / 2;
    for (const qreal sample : std::as_const(m_samples)) {
        const qreal half = std::max(kMinimumBarHeight, std::abs(itemHeight * sample)) / 2.0;
        painter->drawLine(QPointF(x, mid - half), QPointF(x, mid + half));
        x += m_barStep;
    }
}

} // namespace QuickGadget
