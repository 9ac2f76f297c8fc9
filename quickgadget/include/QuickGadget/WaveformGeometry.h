#pragma once

#include <QColor>
#include <QList>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace QuickGadget {

// A waveform drawn through the scene graph: one vertical bar per sample, centred on the
// horizontal mid-line, |height x sample| tall (at least 2 pixels) and barWidth wide, barStep
// pixels apart. barWidth 1 draws lines, 2 or more triangles, 0 or less nothing.
// Setters and setSamples run on the GUI thread; updatePaintNode runs on the render thread
// while the GUI thread is blocked, so it reads the members without a lock.
class WaveformGeometry : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int sampleCount READ sampleCount NOTIFY sampleCountChanged)
    Q_PROPERTY(QColor waveColor READ waveColor WRITE setWaveColor NOTIFY waveColorChanged)
    Q_PROPERTY(int barWidth READ barWidth WRITE setBarWidth NOTIFY barWidthChanged)
    Q_PROPERTY(double barStep READ barStep WRITE setBarStep NOTIFY barStepChanged)

public:
    explicit WaveformGeometry(QQuickItem* parent = nullptr);

    int sampleCount() const { return static_cast<int>(m_samples.size()); }
    QColor waveColor() const { return m_waveColor; }
    void setWaveColor(const QColor& color);
    int barWidth() const { return m_barWidth; }
    void setBarWidth(int width);
    double barStep() const { return m_barStep; }
    void setBarStep(double step);

    // Replaces the samples; emits sampleCountChanged even when the count stays the same.
    Q_INVOKABLE void setSamples(QList<qreal> samples);

public slots:
    void onHeightChanged();

signals:
    void waveColorChanged();
    void barMaxHeightChanged();
    void barWidthChanged();
    void barStepChanged();
    void sampleCountChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private:
    QList<qreal> m_samples;
    QColor m_waveColor{51, 122, 183, 255};
    int m_barWidth = 2;
    double m_barStep = 8.0;
    bool m_colorChanged = false;
};

} // namespace QuickGadget
