#pragma once

#include <QObject>

// The events QML pieces send each other through VQSystem. None is defined: QML passes plain
// integers.
class VQSystemEventID : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Of fixed type, so any integer QML passes is a value.
    enum ID : int {
        InvalidID = -1,
        NumberOfIDs = 0,
    };
    Q_ENUM(ID)
};
