#pragma once

#include <QColor>
#include <QList>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace QuickGadget {

// A waveform drawn through a painter: one vertical line per sample, barWidth wide with square
// caps, centred on the horizontal mid-line, |height x sample| tall (at least 1 pixel before
// the caps), barStep pixels apart from x = barWidth / 2. A negative barWidth counts as 0.
// Setters and setSamples run on the GUI thread.
class WaveformPainted : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int sampleCount READ sampleCount NOTIFY sampleCountChanged)
    Q_PROPERTY(QColor waveColor READ waveColor WRITE setWaveColor NOTIFY waveColorChanged)
    Q_PROPERTY(int barWidth READ barWidth WRITE setBarWidth NOTIFY barWidthChanged)
    Q_PROPERTY(double barStep READ barStep WRITE setBarStep NOTIFY barStepChanged)

public:
    explicit WaveformPainted(QQuickItem* parent = nullptr);

    int sampleCount() const { return static_cast<int>(m_samples.size()); }
    QColor waveColor() const { return m_waveColor; }
    void setWaveColor(const QColor& color);
    int barWidth() const { return m_barWidth; }
    void setBarWidth(int width);
    double barStep() const { return m_barStep; }
    void setBarStep(double step);

    // Replaces the samples and emits sampleCountChanged; does nothing when both the current
    // and the new list are empty.
    Q_INVOKABLE void setSamples(QList<qreal> samples);

    void paint(QPainter* painter) override;

signals:
    void waveColorChanged();
    void barMaxHeightChanged();
    void barWidthChanged();
    void barStepChanged();
    void sampleCountChanged();

private:
    QList<qreal> m_samples;
    QColor m_waveColor{51, 122, 183, 255};
    int m_barWidth = 2;
    double m_barStep = 8.0;
};

} // namespace QuickGadget
