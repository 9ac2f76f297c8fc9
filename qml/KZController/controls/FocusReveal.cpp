/*
 * Installs itself as an event filter on the application and looks at each FocusIn that a pointer
 * did not cause. For such an event it walks up from the focused item to the child of parts that
 * holds it. It grows that part by margin, maps it into the flickable's contentItem and moves
 * contentX and contentY just far enough to show it. Each position is held within the scrollable
 * range. Nothing happens until both flickable and parts are set.
 */
#include "FocusReveal.h"

#include <QCoreApplication>
#include <QFocusEvent>

#include <algorithm>

namespace KZController {
namespace {

// The scroll position along one axis that shows start to end (start first when both cannot
// show), or position where they already show.
qreal scrolledTo(qreal position, qreal viewSize, qreal contentSize, qreal start, qreal end) {
    // Scrolls only as far as needed. For example, with position 0, view 100, content 500, start
    // 150 and end 220, end - 0 > 100 sets 120; start is not above 120, so the part ends at the
    // view's bottom edge. A start above the result overrides it, so the top shows first.
    qreal wanted = position;
    if (end - wanted > viewSize)
        wanted = end - viewSize;
    if (start < wanted)
        wanted = start;
    // Held to 0 ... contentSize - viewSize; content smaller than the view gives 0.
    return std::max<qreal>(0, std::min(wanted, contentSize - viewSize));
}

// Focus from a click, a popup, window activation or the menu bar leaves the scroll alone.
bool movedByPointer(Qt::FocusReason reason) {
    return reason == Qt::MouseFocusReason || reason == Qt::PopupFocusReason ||
           reason == Qt::ActiveWindowFocusReason || reason == Qt::MenuBarFocusReason;
}

} // namespace

FocusReveal::FocusReveal(QObject* parent)
    : QObject(parent) {
    QCoreApplication::instance()->installEventFilter(this);
}

void FocusReveal::setFlickable(QQuickItem* flickable) {
    if (flickable == m_flickable)
        return;
    m_flickable = flickable;
    emit flickableChanged();
}

void FocusReveal::setParts(QQuickItem* parts) {
    if (parts == m_parts)
        return;
    m_parts = parts;
    emit partsChanged();
}

void FocusReveal::setMargin(qreal margin) {
    if (margin == m_margin)
        return;
    m_margin = margin;
    emit marginChanged();
}

bool FocusReveal::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn &&
        !movedByPointer(static_cast<QFocusEvent*>(event)->reason())) {
        if (QQuickItem* part = partOf(qobject_cast<QQuickItem*>(watched)))
            reveal(part);
    }
    // Returns false for every event, so each one still reaches its target; the filter only
    // observes.
    return false;
}

QQuickItem* FocusReveal::partOf(QQuickItem* item) const {
    if (!m_parts)
        return nullptr;
    // Walks up the ancestors to the one whose parent is m_parts. An item outside parts, or parts
    // itself, climbs past the root and gives null.
    for (; item; item = item->parentItem()) {
        if (item->parentItem() == m_parts)
            return item;
    }
    return nullptr;
}

void FocusReveal::reveal(QQuickItem* part) {
    if (!m_flickable)
        return;
    // The flickable is reached only through its properties: contentItem, contentX/Y and
    // contentWidth/Height.
    auto* content = m_flickable->property("contentItem").value<QQuickItem*>();
    if (!content)
        return;
    // The part's rectangle grows by margin on every side and is mapped into content coordinates,
    // the space that contentX and contentY measure.
    const QRectF area =
        part->mapRectToItem(content, QRectF(-m_margin, -m_margin, part->width() + 2 * m_margin,
                                            part->height() + 2 * m_margin));
    const auto scroll = [this, &area](const char* position, qreal viewSize, const char* size,
                                      bool horizontal) {
        const qreal now = m_flickable->property(position).toReal();
        const qreal wanted = scrolledTo(now, viewSize, m_flickable->property(size).toReal(),
                                        horizontal ? area.left() : area.top(),
                                        horizontal ? area.right() : area.bottom());
        // Writes only on change, so a part already in view sets no property.
        if (wanted != now)
            m_flickable->setProperty(position, wanted);
    };
    scroll("contentX", m_flickable->width(), "contentWidth", true);
    scroll("contentY", m_flickable->height(), "contentHeight", false);
}

} // namespace KZController
