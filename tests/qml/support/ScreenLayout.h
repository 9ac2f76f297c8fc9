#pragma once

#include "VQ/KZ16ParamIDTable.h"
#include "VQ/VQParamID.h"

#include <QFont>
#include <QFontMetricsF>
#include <QMetaEnum>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>

// What a user sees wrong on a screen, found by walking its items: a text cut short or running
// out of its box, a selector that does not offer every setting of its parameter, a control out
// of its panel, and anything the window cannot show, not even by scrolling. Each finding is
// one line naming the item; an empty list is a screen in order.
namespace ScreenLayout {

// A pixel either way is rounding, not overflow.
constexpr double kSlack = 1.0;

// The QML type name of an item ("Selector" for Selector_QMLTYPE_12), or its C++ class name.
inline QString typeName(const QQuickItem* item) {
    const QString name = QString::fromLatin1(item->metaObject()->className());
    const qsizetype cut = name.indexOf(QLatin1String("_QML"));
    return cut < 0 ? name : name.left(cut);
}

// Whether the item is of the QML type or C++ class type, or of one made from it.
inline bool isOfType(const QQuickItem* item, const char* type) {
    for (const QMetaObject* meta = item->metaObject(); meta != nullptr; meta = meta->superClass()) {
        const QString name = QString::fromLatin1(meta->className());
        if (name == QLatin1String(type) ||
            name.startsWith(QLatin1String(type) + QLatin1String("_QML")))
            return true;
    }
    return false;
}

// The nearest ancestor of item of the type, or null.
inline QQuickItem* ancestorOfType(QQuickItem* item, const char* type) {
    for (QQuickItem* up = item->parentItem(); up != nullptr; up = up->parentItem()) {
        if (isOfType(up, type))
            return up;
    }
    return nullptr;
}

// The item's name for a finding: its objectName, else its type, with its text if it has one.
inline QString describe(QQuickItem* item) {
    QString name = item->objectName().isEmpty() ? typeName(item) : item->objectName();
    for (QQuickItem* up = item->parentItem(); up != nullptr && name.count(u'/') < 2;
         up = up->parentItem()) {
        if (!up->objectName().isEmpty())
            name = up->objectName() + u'/' + name;
    }
    const QVariant text = item->property("text");
    if (text.isValid() && !text.toString().isEmpty())
        name += QStringLiteral(" \"%1\"").arg(text.toString());
    return name;
}

inline bool contains(const QRectF& outer, const QRectF& inner) {
    return inner.left() >= outer.left() - kSlack && inner.top() >= outer.top() - kSlack &&
           inner.right() <= outer.right() + kSlack && inner.bottom() <= outer.bottom() + kSlack;
}

// The part of a text item its glyphs cover, in its own coordinates.
inline QRectF paintedRect(QQuickItem* text) {
    const double width = text->property("contentWidth").toDouble();
    const double height = text->property("contentHeight").toDouble();
    const int hAlign = text->property("effectiveHorizontalAlignment").toInt();
    const int vAlign = text->property("verticalAlignment").toInt();
    double x = 0;
    if (hAlign & Qt::AlignRight)
        x = text->width() - width;
    else if (hAlign & Qt::AlignHCenter)
        x = (text->width() - width) / 2;
    double y = 0;
    if (vAlign & Qt::AlignBottom)
        y = text->height() - height;
    else if (vAlign & Qt::AlignVCenter)
        y = (text->height() - height) / 2;
    return QRectF(x, y, width, height);
}

// Whether rect (in item's coordinates) can be brought into the window: it lies inside every
// clipping ancestor up to root and inside root itself, where the content of a Flickable counts
// as far as it scrolls, and root lies in the window. An item larger than a Flickable's view
// counts once its corner scrolls in.
inline bool reachable(QQuickItem* item, QRectF rect, QQuickItem* root) {
    QQuickItem* current = item;
    for (QQuickItem* up = item->parentItem(); up != nullptr; up = up->parentItem()) {
        rect = current->mapRectToItem(up, rect);
        current = up;
        QQuickItem* owner = up->parentItem();
        if (owner != nullptr && isOfType(owner, "QQuickFlickable") &&
            owner->property("contentItem").value<QQuickItem*>() == up) {
            const QRectF extent(
                0, 0, std::max(owner->property("contentWidth").toDouble(), owner->width()),
                std::max(owner->property("contentHeight").toDouble(), owner->height()));
            if (!contains(extent, rect))
                return false;
            // Scrolled to, it shows at the view's corner.
            rect = QRectF(0, 0, std::min(rect.width(), owner->width()),
                          std::min(rect.height(), owner->height()));
            current = owner;
            up = owner;
        } else if ((up->clip() || up == root) && !contains(up->boundingRect(), rect)) {
            return false;
        }
        if (up == root)
            break;
    }
    QQuickWindow* window = item->window();
    const QRectF inWindow = current->mapRectToScene(rect);
    return window != nullptr && contains(QRectF(0, 0, window->width(), window->height()), inWindow);
}

inline QString textProblem(QQuickItem* text, QQuickItem* root) {
    const bool fixedSize = text->property("fontSizeMode").toInt() == 0;
    const bool noElide = text->property("elide").toInt() == Qt::ElideNone;
    const bool noWrap = text->property("wrapMode").toInt() == 0;
    if (fixedSize && text->property("truncated").toBool())
        return QStringLiteral("cut short: ");
    // A text that shrinks to fit is cut when it does not fit at its smallest size (its
    // truncated flag tells of the sizes it tried).
    if (!fixedSize && noWrap) {
        QFont font = text->property("font").value<QFont>();
        font.setPixelSize(text->property("minimumPixelSize").toInt());
        const double needed =
            QFontMetricsF(font).horizontalAdvance(text->property("text").toString());
        if (needed > text->width() + kSlack)
            return QStringLiteral("cut short (%1 > %2 px at its smallest): ")
                .arg(std::ceil(needed))
                .arg(text->width());
    }
    if (fixedSize && noElide && noWrap && text->implicitWidth() > text->width() + kSlack)
        return QStringLiteral("runs past its box (%1 > %2 px): ")
            .arg(std::ceil(text->implicitWidth()))
            .arg(text->width());
    if (fixedSize && noElide && text->implicitHeight() > text->height() + kSlack)
        return QStringLiteral("runs below its box (%1 > %2 px): ")
            .arg(std::ceil(text->implicitHeight()))
            .arg(text->height());
    if (!reachable(text, paintedRect(text), root))
        return QStringLiteral("out of view: ");
    return {};
}

// The settings of paramID the parameter table names, or -1 for a parameter without a scale.
inline int settingsOf(int paramID) {
    if (paramID < 0 || paramID >= VQParamID::NumberOfIDs)
        return -1;
    const KZ16ParamIDEntry& entry = KZ16ParamIDTable[static_cast<std::size_t>(paramID)];
    return entry.expression != nullptr ? entry.expression->count() : -1;
}

// Calls visit on every item under root, depth first.
template <typename Visit>
void forEachItem(QQuickItem* root, const Visit& visit) {
    for (QQuickItem* child : root->childItems()) {
        visit(child);
        forEachItem(child, visit);
    }
}

inline QQuickItem* descendantOfType(QQuickItem* item, const char* type) {
    for (QQuickItem* child : item->childItems()) {
        if (isOfType(child, type))
            return child;
        if (QQuickItem* found = descendantOfType(child, type))
            return found;
    }
    return nullptr;
}

inline QString selectorProblem(QQuickItem* selector) {
    auto* accessor = selector->property("accessor").value<QObject*>();
    if (accessor == nullptr || !accessor->property("available").toBool())
        return {};
    const int paramID = accessor->property("paramID").toInt();
    const int settings = settingsOf(paramID);
    QQuickItem* repeater = descendantOfType(selector, "QQuickRepeater");
    const int shown = repeater != nullptr ? repeater->property("count").toInt() : 0;
    QStringList blank;
    for (int i = 0; i < shown; ++i) {
        QQuickItem* segment = nullptr;
        QMetaObject::invokeMethod(repeater, "itemAt", Q_RETURN_ARG(QQuickItem*, segment),
                                  Q_ARG(int, i));
        if (segment == nullptr)
            continue;
        bool labelled = false;
        for (QQuickItem* part : segment->childItems()) {
            if (isOfType(part, "QQuickText") && !part->property("text").toString().isEmpty())
                labelled = true;
        }
        if (!labelled)
            blank << QString::number(i);
    }
    // Every named setting, and every one the unit takes (a unit may take one the table does
    // not name).
    QVariant minimum, maximum;
    QMetaObject::invokeMethod(accessor, "minimum", Q_RETURN_ARG(QVariant, minimum));
    QMetaObject::invokeMethod(accessor, "maximum", Q_RETURN_ARG(QVariant, maximum));
    const int expected = std::max(settings, maximum.toInt() - minimum.toInt() + 1);
    const QString key =
        QString::fromLatin1(QMetaEnum::fromType<VQParamID::ID>().valueToKey(paramID));
    if (settings >= 0 && shown != expected)
        return QStringLiteral("offers %1 of the %2 settings of %3: ")
            .arg(shown)
            .arg(expected)
            .arg(key);
    if (!blank.isEmpty())
        return QStringLiteral("settings %1 of %2 have no text: ").arg(blank.join(u','), key);
    return {};
}

// A parameter control or anything Tab reaches.
inline bool isControl(QQuickItem* item) {
    return item->activeFocusOnTab() ||
           (item->property("accessor").isValid() && item->property("home").isValid());
}

inline QString controlProblem(QQuickItem* control, QQuickItem* root) {
    QQuickItem* panel = ancestorOfType(control, "Panel");
    QQuickItem* flick = ancestorOfType(control, "QQuickFlickable");
    // A panel's own scrolling content leaves its frame as it scrolls.
    const bool scrolledInPanel =
        flick != nullptr && panel != nullptr && ancestorOfType(flick, "Panel") == panel;
    if (panel != nullptr && !scrolledInPanel &&
        !contains(panel->boundingRect(), control->mapRectToItem(panel, control->boundingRect())))
        return QStringLiteral("out of its panel %1: ").arg(describe(panel));
    if (!reachable(control, control->boundingRect(), root))
        return QStringLiteral("out of view: ");
    return {};
}

inline void collect(QQuickItem* item, QQuickItem* root, QStringList& problems) {
    for (QQuickItem* child : item->childItems()) {
        if (!child->isVisible() || child->opacity() <= 0)
            continue;
        QString problem;
        if (isOfType(child, "QQuickText") &&
            !child->property("text").toString().trimmed().isEmpty())
            problem = textProblem(child, root);
        if (problem.isEmpty() && isOfType(child, "Selector"))
            problem = selectorProblem(child);
        if (problem.isEmpty() && isControl(child))
            problem = controlProblem(child, root);
        if (!problem.isEmpty())
            problems << problem + describe(child);
        collect(child, root, problems);
    }
}

// Every finding on the screen under root, as it shows now.
inline QStringList problems(QQuickItem* root) {
    QStringList found;
    collect(root, root, found);
    return found;
}

} // namespace ScreenLayout
