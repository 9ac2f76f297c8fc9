#pragma once

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace QuickToolkit {

// Makes PackedRealArray objects for QML (singleton NewPackedRealArray). The arrays have no
// parent; returned to QML, they belong to the calling script engine.
class PackedRealArrayProvider : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(NewPackedRealArray)
    QML_SINGLETON
public:
    explicit PackedRealArrayProvider(QObject* parent = nullptr);

    Q_INVOKABLE QObject* fromArray(const QList<qreal>& origin) const;
    // size zeros; a size of 0 or less gives an empty array.
    Q_INVOKABLE QObject* fromSize(int size) const;
};

} // namespace QuickToolkit
