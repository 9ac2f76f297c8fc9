/*
 * Draws a level meter as a Qt Quick scene-graph item. It paints two images, the unlit well and the
 * fully lit bar, once per size, look, pixel ratio and window. After that, a reading only changes
 * which window of the lit image shows and where two hold rectangles sit. Readings come through
 * poll(), either from QML or from the clock's ticked() signal while polling. poll() finds the
 * accessor's current and peak invokables by meta-object and calls them dynamically. take() turns a
 * reading into level, hold and peaking state. showChanges() asks for a frame only when the result
 * differs from m_shown, which updatePaintNode alone writes.
 */
#include "MeterBar.h"

#include <QHash>
#include <QImage>
#include <QLinearGradient>
#include <QMetaMethod>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>

#include <algorithm>
#include <array>
#include <cmath>

namespace KZController {
namespace {

// How far the hold line falls back on each reading once its hold time is over.
constexpr qreal holdFall = 0.015;
// The hold line's height, in rows of one logical pixel.
constexpr int holdRows = 2;

// The bar's nodes: the well's image (rim, unlit segments, gaps), the lit part of the lit
// image above it, then the hold line's rows.
struct MeterBarNode : QSGNode {
    // Appended as children in this order, so the lit image and the hold rows draw over the well.
    QSGImageNode* well = nullptr;
    QSGImageNode* lit = nullptr;
    std::array<QSGRectangleNode*, holdRows> hold{};
};

// colour with a gap's colour laid over it.
QColor underGap(const QColor& colour, const QColor& gap) {
    // Blends the gap over colour by the gap's alpha but keeps colour's own alpha. For example,
    // black at alpha 0.5 over pure red gives red 0.5.
    const qreal a = gap.alphaF();
    return QColor::fromRgbF(colour.redF() * (1 - a) + gap.redF() * a,
                            colour.greenF() * (1 - a) + gap.greenF() * a,
                            colour.blueF() * (1 - a) + gap.blueF() * a, colour.alphaF());
}

// The invokables of an accessor type that give its readings, found once per type.
struct AccessorMethods {
    QMetaMethod current; // current(type)
    QMetaMethod peak;    // peak()
};
// Cached by meta-object, so the method scan runs once per accessor class. A class that lacks a
// method stores an invalid QMetaMethod for it, which poll skips. When several methods match, the
// last one wins. The static cache ties this to one thread.
const AccessorMethods& methodsOf(const QObject* accessor) {
    static const AccessorMethods none;
    static QHash<const QMetaObject*, AccessorMethods> known;
    if (!accessor)
        return none;
    const QMetaObject* type = accessor->metaObject();
    const auto found = known.constFind(type);
    if (found != known.cend())
        return *found;
    AccessorMethods methods;
    for (int i = 0; i < type->methodCount(); ++i) {
        const QMetaMethod method = type->method(i);
        if (method.name() == "current" && method.parameterCount() == 1)
            methods.current = method;
        else if (method.name() == "peak" && method.parameterCount() == 0)
            methods.peak = method;
    }
    return *known.insert(type, methods);
}

// VQMeterDataAccessor::Normalized, the reading as a share of the printed scale.
constexpr int VQMeterNormalized = 0;

// What method gives, called on accessor with the argument type where it takes one: an
// expression type, as an enum, an int or (for a QML function) a variant.
QVariant invoked(QObject* accessor, const QMetaMethod& method, int type = 0) {
    QVariant variantType = type;
    // typeName is kept in a local because QGenericArgument holds only a pointer to the type name,
    // which must last through the invoke calls.
    const QByteArray typeName = method.parameterCount() == 1 ? method.parameterTypeName(0) : "";
    const QGenericArgument argument =
        method.parameterCount() == 0 ? QGenericArgument()
        : method.parameterMetaType(0) == QMetaType::fromType<QVariant>()
            ? QGenericArgument("QVariant", &variantType)
            : QGenericArgument(typeName.constData(), &type);
    // Only QVariant and bool returns are read. Any other return type gives an invalid QVariant,
    // which poll reads as 0 or as no peak.
    const QMetaType returned = method.returnMetaType();
    if (returned == QMetaType::fromType<QVariant>()) {
        QVariant result;
        method.invoke(accessor, Qt::DirectConnection, Q_RETURN_ARG(QVariant, result), argument);
        return result;
    }
    if (returned == QMetaType::fromType<bool>()) {
        bool result = false;
        method.invoke(accessor, Qt::DirectConnection, Q_RETURN_ARG(bool, result), argument);
        return result;
    }
    return {};
}

} // namespace

MeterBar::MeterBar(QQuickItem* parent)
    : QQuickItem(parent) {
    // ItemHasContents makes Qt Quick call updatePaintNode. Any change to the look marks the images
    // for repainting.
    setFlag(ItemHasContents);
    connect(this, &MeterBar::lookChanged, this, &MeterBar::lookOutdated);
}

MeterBar::~MeterBar() {
    // Clearing polling first lets followClock disconnect the tick and take the bar out of the
    // clock's timers count before the item is destroyed.
    m_polling = false;
    followClock();
}

void MeterBar::setClock(QObject* clock) {
    if (clock == m_clock)
        return;
    // Polling is switched off against the old clock and back on against the new one, so the timers
    // count moves from one clock to the other.
    const bool polling = m_polling;
    setPolling(false);
    m_clock = clock;
    emit clockChanged();
    setPolling(polling);
}

void MeterBar::setAccessor(QObject* accessor) {
    if (accessor == m_accessor)
        return;
    m_accessor = accessor;
    emit accessorChanged();
}

void MeterBar::setPolling(bool polling) {
    if (polling == m_polling)
        return;
    m_polling = polling;
    followClock();
    emit pollingChanged();
}

void MeterBar::followClock() {
    // m_counted records whether the bar has been added, so each switch changes the timers count by
    // exactly one and a repeated call changes nothing.
    const bool counted = m_polling && m_clock;
    if (counted == m_counted)
        return;
    m_counted = counted;
    if (!counted) {
        disconnect(m_tick);
        // Gone with the engine's singletons at the end: nothing left to count out of.
        if (m_clock)
            m_clock->setProperty("timers", m_clock->property("timers").toInt() - 1);
        return;
    }
    const QMetaObject* type = m_clock->metaObject();
    // Connected by signature strings through the clock's meta-object, so no clock C++ type is
    // needed. The timers count is read and written as an int property.
    m_tick = connect(m_clock, type->method(type->indexOfSignal("ticked()")), this,
                     staticMetaObject.method(staticMetaObject.indexOfSlot("tick()")));
    m_clock->setProperty("timers", m_clock->property("timers").toInt() + 1);
}

void MeterBar::tick() {
    poll(m_accessor);
}

void MeterBar::setGainReduction(bool gainReduction) {
    if (gainReduction == m_gainReduction)
        return;
    m_gainReduction = gainReduction;
    emit gainReductionChanged();
    lookOutdated();
}

void MeterBar::setPeaking(bool peaking) {
    if (peaking == m_peaking)
        return;
    m_peaking = peaking;
    // Clearing m_peakLeft stops take's countdown from running on after peaking is switched off
    // from outside.
    if (!peaking)
        m_peakLeft = 0;
    emit peakingChanged();
}

void MeterBar::setLevel(qreal level) {
    if (level == m_level)
        return;
    m_level = level;
    emit levelChanged();
}

void MeterBar::setHoldLevel(qreal holdLevel) {
    if (holdLevel == m_holdLevel)
        return;
    m_holdLevel = holdLevel;
    emit holdLevelChanged();
}

void MeterBar::poll(QObject* accessor) {
    const AccessorMethods& methods = methodsOf(accessor);
    const QVariant reading = methods.current.isValid()
                                 ? invoked(accessor, methods.current, VQMeterNormalized)
                                 : QVariant();
    // A gain-reduction bar does not call peak() at all.
    const bool peak =
        !m_gainReduction && methods.peak.isValid() && invoked(accessor, methods.peak).toBool();
    bool isNumber = false;
    const qreal value = reading.toReal(&isNumber);
    // A missing or non-numeric reading, and NaN, count as silence. take(0) still runs, so the hold
    // line keeps falling.
    take(isNumber && !std::isnan(value) ? value : 0, peak);
}

void MeterBar::take(qreal reading, bool peak) {
    // With holdPolls 30, a reading of 0.8 over a hold of 0.5 lifts the hold to 0.8 and restarts
    // the count. The next 30 lower readings only count down. From the 31st on, each reading lowers
    // the hold by 0.015, but never below the current level.
    const qreal level = std::clamp<qreal>(reading, 0, 1);
    setLevel(level);
    if (level >= m_holdLevel) {
        setHoldLevel(level);
        m_holdLeft = m_holdPolls;
    } else if (m_holdLeft > 0) {
        --m_holdLeft;
    } else {
        setHoldLevel(std::max(level, m_holdLevel - holdFall));
    }
    // A peak restarts the countdown. With the default of 40, peaking turns false on the 40th
    // reading in a row without a peak, when the count reaches 0.
    if (!m_gainReduction && peak) {
        setPeaking(true);
        m_peakLeft = m_peakPolls;
    } else if (m_peakLeft > 0 && --m_peakLeft == 0) {
        setPeaking(false);
    }
    // Asks for a frame only if the rounded rows or the hold colour changed, so small level changes
    // cost no render.
    showChanges();
}

void MeterBar::clear() {
    setLevel(0);
    setHoldLevel(0);
    m_holdLeft = 0;
    setPeaking(false);
    showChanges();
}

MeterBar::Shown MeterBar::shown() const {
    // The inner height leaves out the one-pixel rim above and below. For example, height 52 gives
    // 50, and a level of 0.5 lights 25 rows from y 26 down to the bottom rim at 51. Gain reduction
    // grows from y 1 instead.
    const qreal innerHeight = std::max<qreal>(0, height() - 2);
    Shown shown;
    shown.litHeight = std::round(innerHeight * m_level);
    shown.litTop = m_gainReduction ? 1 : height() - 1 - shown.litHeight;
    // The hold line hides at 1% or below and never shows for gain reduction. Its top is held at
    // height - 3 or above, so both of its rows stay above the bottom rim. For example, a hold of
    // 0.02 on height 52 rounds to row 50 and is moved up to 49.
    shown.holdShown = !m_gainReduction && m_holdLevel > 0.01;
    if (shown.holdShown) {
        shown.holdTop =
            std::min(height() - 3, height() - 1 - std::round(innerHeight * m_holdLevel));
        // The hold line takes the colour of the band its level falls in.
        shown.holdColor = m_holdLevel >= m_highPosition  ? m_highColor
                          : m_holdLevel >= m_midPosition ? m_midColor
                                                         : m_lowColor;
    }
    return shown;
}

void MeterBar::showChanges() {
    if (shown() != m_shown)
        update();
}

void MeterBar::lookOutdated() {
    // Makes the next updatePaintNode rebuild both images and all nodes.
    m_imagesOutdated = true;
    update();
}

void MeterBar::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        lookOutdated();
}

void MeterBar::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    // A new pixel ratio needs textures at a new resolution, and a new window needs textures
    // created from that window.
    if (change == ItemDevicePixelRatioHasChanged || change == ItemSceneChange)
        lookOutdated();
}

bool MeterBar::isGapRow(qreal y) const {
    // Gap rows start at 1 + innerHeight - 3k (k >= 1) while below the inner top.
    const qreal fromBottom = height() - 1 - y;
    const qreal k = std::round(fromBottom / 3);
    return k >= 1 && std::abs(fromBottom - 3 * k) < 0.5 && y > 1;
}

QSGNode* MeterBar::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<MeterBarNode*>(old);
    const QSizeF size = this->size();
    // Below 3 × 3 there is no inner area. The node is deleted and m_shown is reset, so the next
    // drawable size starts from nothing.
    if (size.width() < 3 || size.height() < 3) {
        delete node;
        m_shown = {};
        return nullptr;
    }
    // Remade on any change to the look, size, pixel ratio or window, and on the first frame.
    if (m_imagesOutdated || !node) {
        delete node;
        m_imagesOutdated = false;
        const qreal ratio = window()->effectiveDevicePixelRatio();
        // Painted in device pixels and rounded up. For example, 10 × 52.5 at ratio 1.5 gives 15 ×
        // 79 pixels.
        const QSize pixels(int(std::ceil(size.width() * ratio)),
                           int(std::ceil(size.height() * ratio)));
        const QRectF inner(1, 1, size.width() - 2, size.height() - 2);
        const bool opaque =
            m_wellColor.alpha() == 255 && m_rimColor.alpha() == 255 &&
            (m_gainReduction ? m_reductionColor.alpha() == 255
                             : m_lowColor.alpha() == 255 && m_midColor.alpha() == 255 &&
                                   m_highColor.alpha() == 255);
        const auto paint = [&](bool lit) {
            // Opaque where the look is: Qt Quick then draws nothing beneath the bar again.
            QImage image(pixels,
                         opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(opaque ? m_wellColor : QColor(Qt::transparent));
            QPainter painter(&image);
            // The well image is the rim, the well and the bars at unlitOpacity. The lit image is
            // the bars alone at full strength, on transparent, or on the well colour when opaque.
            if (!lit) {
                painter.fillRect(QRectF(QPointF(0, 0), size), m_rimColor);
                painter.fillRect(inner, m_wellColor);
                painter.setOpacity(m_unlitOpacity);
            }
            if (m_gainReduction) {
                painter.fillRect(inner, m_reductionColor);
            } else {
                // As a Rectangle's gradient: hard steps between the bands, the low band
                // shading darker towards the bottom.
                QLinearGradient bands(inner.topLeft(), inner.bottomLeft());
                // Gradient stops run from the top (0) to the bottom (1), so the band positions,
                // counted from the bottom, are flipped. The 0.0001 offsets make hard edges. For
                // example, midPosition 0.6 and highPosition 0.85 put high above 0.15 and mid down
                // to 0.4.
                const qreal highAt = 1 - m_highPosition;
                const qreal midAt = 1 - m_midPosition;
                bands.setColorAt(0, m_highColor);
                bands.setColorAt(highAt, m_highColor);
                bands.setColorAt(highAt + 0.0001, m_midColor);
                bands.setColorAt(midAt, m_midColor);
                bands.setColorAt(midAt + 0.0001, m_lowColor.lighter(110));
                bands.setColorAt(1, m_lowColor.darker(125));
                painter.fillRect(inner, bands);
            }
            painter.setOpacity(1);
            // Antialiased: on a bar of fractional height the gaps fall between pixel rows.
            painter.setRenderHint(QPainter::Antialiasing);
            // Both images carry the gaps, so the lit part shows them too.
            for (qreal y = inner.height() - 3; y > 0; y -= 3)
                painter.fillRect(QRectF(inner.left(), inner.top() + y, inner.width(), 1),
                                 m_gapColor);
            painter.end();
            QSGImageNode* imageNode = window()->createImageNode();
            imageNode->setTexture(window()->createTextureFromImage(image));
            // The node frees the texture. Nearest filtering samples texels without blending their
            // neighbours.
            imageNode->setOwnsTexture(true);
            imageNode->setFiltering(QSGTexture::Nearest);
            return imageNode;
        };
        node = new MeterBarNode;
        node->well = paint(false);
        // The well covers the whole item and never moves; the lit node's rectangles are set below.
        node->well->setRect(QRectF(QPointF(0, 0), size));
        node->well->setSourceRect(QRectF(QPointF(0, 0), pixels));
        node->appendChildNode(node->well);
        node->lit = paint(true);
        node->appendChildNode(node->lit);
        for (QSGRectangleNode*& row : node->hold) {
            row = window()->createRectangleNode();
            node->appendChildNode(row);
        }
        m_shown = {};
        m_shown.litTop = -1; // so that the lit part is placed below
    }

    const Shown shown = this->shown();
    if (shown.litTop != m_shown.litTop || shown.litHeight != m_shown.litHeight) {
        const qreal ratio = window()->effectiveDevicePixelRatio();
        // The lit node takes the same area from the lit image, scaled to pixels, so only the
        // visible window changes. For example, litTop 26 and height 25 at ratio 2 sample pixel
        // rows 52 to 102.
        const QRectF lit(1, shown.litTop, size.width() - 2, shown.litHeight);
        node->lit->setRect(lit);
        node->lit->setSourceRect(QRectF(lit.topLeft() * ratio, lit.size() * ratio));
    }
    if (shown.holdTop != m_shown.holdTop || shown.holdShown != m_shown.holdShown ||
        shown.holdColor != m_shown.holdColor) {
        // Each row is coloured on its own, so a gap darkens only the row it crosses. A hidden hold
        // line gets empty rectangles.
        for (int i = 0; i < holdRows; ++i) {
            const qreal top = shown.holdTop + i;
            node->hold[i]->setRect(shown.holdShown ? QRectF(1, top, size.width() - 2, 1)
                                                   : QRectF());
            node->hold[i]->setColor(isGapRow(top) ? underGap(shown.holdColor, m_gapColor)
                                                  : shown.holdColor);
        }
    }
    // Recorded only once the nodes match it, so showChanges compares against what is drawn.
    m_shown = shown;
    return node;
}

} // namespace KZController
