#pragma once

#include "VQ/VQSystemEventID.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

// The back end of every VQSystem facade, one for the whole process. GUI thread.
class VQSystemAbstractImpl : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool sendEvent(VQSystemEventID::ID eventID, QVariantMap options) = 0;
    // A VQSystemStatus::Status value.
    virtual int status() const = 0;

signals:
    void databaseRefreshed(QString deviceID, QVariantMap options = {});
    void statusChanged();
    void eventReceived(VQSystemEventID::ID eventID, QVariantMap options = {});
};

// A new implementation, owned by the caller.
VQSystemAbstractImpl* createVQSystemImpl();
