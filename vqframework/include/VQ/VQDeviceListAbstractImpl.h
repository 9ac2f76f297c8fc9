#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantMap>

// The back end of every VQDeviceList facade, one for the whole process. Lives on the GUI
// thread; its signals reach the facades by automatic connections.
class VQDeviceListAbstractImpl : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual QStringList deviceIDs() const = 0;
    virtual bool scanning() const = 0;
    virtual bool startScan(QVariantMap options) = 0;
    virtual void stopScan() = 0;

signals:
    void deviceIDsChanged();
    void scanningChanged();
};

// A new implementation over the device environment's registry, owned by the caller.
// GUI thread.
VQDeviceListAbstractImpl* createVQDeviceListImpl();
