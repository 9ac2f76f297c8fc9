#pragma once

#include "VQ/VQDeviceEventID.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <utility>

// The back end of the VQDevice facades of one device id, shared by all of them. Lives on the
// GUI thread; its signals reach the facades by automatic connections.
class VQDeviceAbstractImpl : public QObject {
    Q_OBJECT

public:
    explicit VQDeviceAbstractImpl(QString deviceID)
        : m_deviceID(std::move(deviceID)) {}

    const QString& deviceID() const { return m_deviceID; }

    virtual bool available() const = 0;
    virtual QString deviceName() const = 0;
    virtual QString modelID() const = 0;
    virtual QString version() const = 0;
    virtual QVariantMap metaData() const = 0;
    // A VQDevice::DeviceStatus value.
    virtual int status() const = 0;
    virtual QVariantMap statusOptions() const = 0;
    virtual void setMetaData(QVariantMap metaData) = 0;
    virtual bool requestConnect(QVariantMap options) = 0;
    virtual bool disconnect() = 0;
    virtual bool sendEvent(VQDeviceEventID::ID eventID, QVariantMap options) = 0;

signals:
    void deviceIDChanged();
    void availableChanged();
    void modelIDChanged();
    void deviceNameChanged();
    void versionChanged();
    void metaDataChanged();
    void statusChanged();
    void statusOptionsChanged();
    void found();
    void connectSuccessed();
    void connectFailed(QVariantMap reason = {});
    void lost(QVariantMap reason = {});
    void eventReceived(VQDeviceEventID::ID eventID, QVariantMap options = {});

private:
    const QString m_deviceID;
};

// A new implementation for the registered device deviceID, owned by the caller: for a KZ16Device
// or the KZ16VirtualDevice. Null for an empty id, an id the device registry does not hold, or a
// device of another type. GUI thread.
VQDeviceAbstractImpl* createVQDeviceImpl(const QString& deviceID);
