#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace QuickGadget {

// A row of 12-pixel ticks along the top edge, markInterval pixels apart; every
// majorMarkSteps-th tick (tick 0 always) in primaryColor, the others in secondaryColor.
// A markInterval that is not a positive number draws nothing; majorMarkSteps of 0 or less
// makes every tick minor. Setters run on the GUI thread.
class Ruler : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        QColor primaryColor READ primaryColor WRITE setPrimaryColor NOTIFY primaryColorChanged)
    Q_PROPERTY(QColor secondaryColor READ secondaryColor WRITE setSecondaryColor NOTIFY
                   secondaryColorChanged)
    Q_PROPERTY(
        double markInterval READ markInterval WRITE setMarkInterval NOTIFY markIntervalChanged)
    Q_PROPERTY(
        int majorMarkSteps READ majorMarkSteps WRITE setMajorMarkSteps NOTIFY majorMarkStepsChanged)

public:
    explicit Ruler(QQuickItem* parent = nullptr);

    QColor primaryColor() const { return m_primaryColor; }
    void setPrimaryColor(const QColor& color);
    QColor secondaryColor() const { return m_secondaryColor; }
    void setSecondaryColor(const QColor& color);
    double markInterval() const { return m_markInterval; }
    void setMarkInterval(double interval);
    int majorMarkSteps() const { return m_majorMarkSteps; }
    void setMajorMarkSteps(int steps);

    void paint(QPainter* painter) override;

signals:
    void primaryColorChanged();
    void secondaryColorChanged();
    void markIntervalChanged();
    void majorMarkStepsChanged();

private:
    QColor m_primaryColor{0x58, 0x58, 0x58};
    QColor m_secondaryColor{0x33, 0x33, 0x33};
    double m_markInterval = 10.0;
    int m_majorMarkSteps = 5;
};

} // namespace QuickGadget
