#pragma once

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace QuickToolkit {

// A list of numbers that passes between the program's objects and QML as one object, so a
// long list is not converted to a script array until QML unpacks it. Empty at construction.
// Thread: the GUI thread once handed to QML; producers may fill it on another thread first.
class PackedRealArray : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Declared constant: a binding reads it once; a fresh read after pack() gives the new count.
    Q_PROPERTY(int length READ length CONSTANT)
public:
    explicit PackedRealArray(QObject* parent = nullptr);
    explicit PackedRealArray(QList<qreal> values, QObject* parent = nullptr);

    int length() const;

    // The whole list, shared without copying its elements.
    Q_INVOKABLE QList<qreal> unpack() const;
    // Elements [start, min(end, length)); empty when start >= length or start >= end. A
    // negative start counts as 0.
    Q_INVOKABLE QList<qreal> unpack(int start, int end) const;
    // Replaces the held list with array (shared, no element copy).
    Q_INVOKABLE void pack(const QList<qreal>& array);

private:
    QList<qreal> values;
};

} // namespace QuickToolkit
