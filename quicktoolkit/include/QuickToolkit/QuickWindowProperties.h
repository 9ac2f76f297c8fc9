#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QRect>
#include <QtQml/qqmlregistration.h>

namespace QuickToolkit {

// The geometry and frame of a window for QML. Without target (also once the target is
// destroyed, which reads as setting it to null) the rectangles are empty and the margins 0.
// geometryChanged follows each change of the target's x, y, width and height; the frame
// values have no change signal. Thread: the GUI thread.
class QuickWindowProperties : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickWindow* target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(QRect geometry READ geometry NOTIFY geometryChanged)
    Q_PROPERTY(QRect frameGeometry READ frameGeometry)
    Q_PROPERTY(double leftFrameMargin READ leftFrameMargin)
    Q_PROPERTY(double rightFrameMargin READ rightFrameMargin)
    Q_PROPERTY(double topFrameMargin READ topFrameMargin)
    Q_PROPERTY(double bottomFrameMargin READ bottomFrameMargin)
public:
    explicit QuickWindowProperties(QObject* parent = nullptr);

    QQuickWindow* target() const;
    // Emits targetChanged for any other window, null included.
    void setTarget(QQuickWindow* window);

    QRect geometry() const;
    QRect frameGeometry() const;
    double leftFrameMargin() const;
    double rightFrameMargin() const;
    double topFrameMargin() const;
    double bottomFrameMargin() const;

signals:
    void targetChanged();
    void geometryChanged();

private:
    QMargins frameMargins() const;

    QPointer<QQuickWindow> window;
};

} // namespace QuickToolkit
