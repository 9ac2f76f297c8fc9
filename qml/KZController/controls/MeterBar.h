#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace KZController {

// The bar of a meter (the QML type "MeterBar" of KZController.controls, inside LevelMeter): the
// well with its rim and faintly lit segments, the lit part, the hold line and the gaps between
// segments, drawn from two images of the bar made once per size and look and two one-row
// rectangles for the hold line, so that a reading moves a rectangle and nothing else is drawn
// again. poll() takes one reading of the meter clock; a reading that moves no row of the
// bar asks for no frame. The gaps are a row every third row counted from the bottom, and they
// darken the hold line where they cross it.
//
// GUI thread only, but for updatePaintNode on the render thread while the GUI thread waits.
class MeterBar : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // Grows downwards in one colour (reductionColor) instead of upwards through the bands.
    Q_PROPERTY(
        bool gainReduction READ gainReduction WRITE setGainReduction NOTIFY gainReductionChanged)
    // Readings of hold time for the hold line and for peaking.
    Q_PROPERTY(int holdPolls MEMBER m_holdPolls NOTIFY holdPollsChanged)
    Q_PROPERTY(int peakPolls MEMBER m_peakPolls NOTIFY peakPollsChanged)
    // The latest reading and the hold line as shares of the bar (0 to 1), and whether a peak
    // was read within peakPolls readings.
    Q_PROPERTY(qreal level READ level NOTIFY levelChanged)
    Q_PROPERTY(qreal holdLevel READ holdLevel NOTIFY holdLevelChanged)
    Q_PROPERTY(bool peaking READ peaking WRITE setPeaking NOTIFY peakingChanged)

    // The look, which LevelMeter sets from the Theme (transparent until set): the well and its
    // rim, the gaps, the bands (low up to midPosition, mid up to highPosition, high above, as
    // shares of the bar) and the gain-reduction colour.
    Q_PROPERTY(QColor wellColor MEMBER m_wellColor NOTIFY lookChanged)
    Q_PROPERTY(QColor rimColor MEMBER m_rimColor NOTIFY lookChanged)
    Q_PROPERTY(QColor gapColor MEMBER m_gapColor NOTIFY lookChanged)
    Q_PROPERTY(QColor lowColor MEMBER m_lowColor NOTIFY lookChanged)
    Q_PROPERTY(QColor midColor MEMBER m_midColor NOTIFY lookChanged)
    Q_PROPERTY(QColor highColor MEMBER m_highColor NOTIFY lookChanged)
    Q_PROPERTY(QColor reductionColor MEMBER m_reductionColor NOTIFY lookChanged)
    Q_PROPERTY(qreal midPosition MEMBER m_midPosition NOTIFY lookChanged)
    Q_PROPERTY(qreal highPosition MEMBER m_highPosition NOTIFY lookChanged)
    // How brightly the unlit segments show (0 to 1).
    Q_PROPERTY(qreal unlitOpacity MEMBER m_unlitOpacity NOTIFY lookChanged)

    // The meter clock (the MeterTick singleton: a ticked() signal and a timers count) and
    // what the bar reads on each of its ticks while polling. While polling on a clock the bar
    // counts itself among the clock's timers, as a MeterTimer does, and polls from C++.
    Q_PROPERTY(QObject* clock READ clock WRITE setClock NOTIFY clockChanged)
    Q_PROPERTY(QObject* accessor READ accessor WRITE setAccessor NOTIFY accessorChanged)
    Q_PROPERTY(bool polling READ polling WRITE setPolling NOTIFY pollingChanged)

public:
    explicit MeterBar(QQuickItem* parent = nullptr);
    ~MeterBar() override;

    bool gainReduction() const { return m_gainReduction; }
    void setGainReduction(bool gainReduction);
    qreal level() const { return m_level; }
    qreal holdLevel() const { return m_holdLevel; }
    bool peaking() const { return m_peaking; }
    void setPeaking(bool peaking);
    QObject* clock() const { return m_clock; }
    void setClock(QObject* clock);
    QObject* accessor() const { return m_accessor; }
    void setAccessor(QObject* accessor);
    bool polling() const { return m_polling; }
    void setPolling(bool polling);

    // One reading of the meter clock from accessor (a VQMeterDataAccessor or anything with
    // its current(type) and peak() invokables): the Normalized reading as the share of the bar
    // (anything not a number reads as 0; it is held to 0 ... 1) and, unless for gain
    // reduction, the peak flag. The hold line keeps a new maximum for holdPolls readings, then
    // falls back 0.015 a reading; peaking lasts peakPolls readings after the last peak. A null
    // accessor, or one without those invokables, reads as 0 without a peak.
    Q_INVOKABLE void poll(QObject* accessor);
    // Back to an empty bar: no level, no hold line, not peaking.
    Q_INVOKABLE void clear();

signals:
    void gainReductionChanged();
    void holdPollsChanged();
    void peakPollsChanged();
    void levelChanged();
    void holdLevelChanged();
    void peakingChanged();
    void lookChanged();
    void clockChanged();
    void accessorChanged();
    void pollingChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private slots:
    void tick();

private:
    // Counts the bar in or out of the clock's timers and connects its tick, as polling asks.
    void followClock();

    // What the nodes show, in the item's coordinates: a frame is asked for only when it moves.
    struct Shown {
        qreal litTop = 0;
        qreal litHeight = 0;
        qreal holdTop = 0;
        bool holdShown = false;
        QColor holdColor;
        friend bool operator==(const Shown&, const Shown&) = default;
    };
    Shown shown() const;
    void take(qreal reading, bool peak);
    void setLevel(qreal level);
    void setHoldLevel(qreal holdLevel);
    void showChanges();
    void lookOutdated();
    // Whether the gap row crosses the row of the bar starting at y.
    bool isGapRow(qreal y) const;

    bool m_gainReduction = false;
    int m_holdPolls = 30;
    int m_peakPolls = 40;
    qreal m_level = 0;
    qreal m_holdLevel = 0;
    bool m_peaking = false;
    int m_holdLeft = 0;
    int m_peakLeft = 0;

    QColor m_wellColor;
    QColor m_rimColor;
    QColor m_gapColor;
    QColor m_lowColor;
    QColor m_midColor;
    QColor m_highColor;
    QColor m_reductionColor;
    qreal m_midPosition = 0;
    qreal m_highPosition = 0;
    qreal m_unlitOpacity = 0;

    QPointer<QObject> m_clock;
    QPointer<QObject> m_accessor;
    bool m_polling = false;
    // Whether the bar counts among m_clock's timers and follows its ticks.
    bool m_counted = false;
    QMetaObject::Connection m_tick;

    Shown m_shown;
    // The images of the bar are made again on the next frame.
    bool m_imagesOutdated = true;
};

} // namespace KZController
