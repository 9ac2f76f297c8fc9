#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace KZController {

// Keeps the keyboard focus in view in a Flickable: the QML type "FocusReveal" of
// KZController.controls, declared inside the flickable. When the focus moves by keys or by the
// program to an item in parts (the item whose children are the parts, such as the strips of a
// console row) and the part holding it is scrolled out of view, the flickable scrolls so that
// the whole part shows, margin beyond it. Focus taken by a pointer press scrolls nothing, so a
// control never slides away under the pointer.
//
// It watches the focus events of the whole application while it lives. GUI thread only.
class FocusReveal : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        QQuickItem* flickable READ flickable WRITE setFlickable NOTIFY flickableChanged REQUIRED)
    Q_PROPERTY(QQuickItem* parts READ parts WRITE setParts NOTIFY partsChanged REQUIRED)
    Q_PROPERTY(qreal margin READ margin WRITE setMargin NOTIFY marginChanged)

public:
    explicit FocusReveal(QObject* parent = nullptr);

    QQuickItem* flickable() const { return m_flickable; }
    void setFlickable(QQuickItem* flickable);
    QQuickItem* parts() const { return m_parts; }
    void setParts(QQuickItem* parts);
    qreal margin() const { return m_margin; }
    void setMargin(qreal margin);

signals:
    void flickableChanged();
    void partsChanged();
    void marginChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The child of parts that holds item, or null.
    QQuickItem* partOf(QQuickItem* item) const;
    void reveal(QQuickItem* part);

    QPointer<QQuickItem> m_flickable;
    QPointer<QQuickItem> m_parts;
    qreal m_margin = 0;
};

} // namespace KZController
