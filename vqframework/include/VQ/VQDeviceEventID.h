#pragma once

#include <QObject>

// The events QML can send to or receive from a device (VQDevice.sendEvent, eventReceived).
// No event is defined.
class VQDeviceEventID : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Of fixed type, so any integer QML passes is a value.
    enum ID : int {
        InvalidID = 0,
        NumberOfIDs = 1,
    };
    Q_ENUM(ID)
};
