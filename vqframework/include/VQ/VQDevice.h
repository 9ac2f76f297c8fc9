#pragma once

#include "VQ/VQDeviceAbstractImpl.h"
#include "VQ/VQDeviceEventID.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <memory>

// One device as QML sees it (the QML type "VQDevice"): set deviceID, then read the device's
// model, version and status. All facades with the same deviceID share one implementation; a
// facade without implementation (empty or unknown id, another device type) answers the
// defaults: empty texts and maps, false, status InvalidDeviceStatus. GUI thread only.
class VQDevice : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString deviceID READ deviceID WRITE setDeviceID NOTIFY deviceIDChanged)
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)
    Q_PROPERTY(QVariantMap metaData READ metaData WRITE setMetaData NOTIFY metaDataChanged)
    Q_PROPERTY(QString modelID READ modelID NOTIFY modelIDChanged)
    Q_PROPERTY(QString deviceName READ deviceName NOTIFY deviceNameChanged)
    Q_PROPERTY(QString version READ version NOTIFY versionChanged)
    Q_PROPERTY(DeviceStatus status READ status NOTIFY statusChanged)
    Q_PROPERTY(QVariantMap statusOptions READ statusOptions NOTIFY statusOptionsChanged)

public:
    enum DeviceStatus : int {
        InvalidDeviceStatus = -1,
        Lost = 0,
        Found = 1,
        Connecting = 2,
        Connected = 3,
        NumberOfDeviceStatus = 4,
    };
    Q_ENUM(DeviceStatus)

    explicit VQDevice(QObject* parent = nullptr);
    ~VQDevice() override;

    // The live implementation for deviceID, or a new one from createVQDeviceImpl (null when
    // none can be made).
    static std::shared_ptr<VQDeviceAbstractImpl> sharedImpl(const QString& deviceID);

    const QString& deviceID() const { return m_deviceID; }
    // A different id (exact comparison) drops the held implementation, takes the shared one
    // of the new id, then emits deviceIDChanged, availableChanged, metaDataChanged,
    // modelIDChanged, deviceNameChanged, versionChanged, statusChanged and statusOptionsChanged.
    void setDeviceID(const QString& deviceID);

    bool available() const;
    QVariantMap metaData() const;
    void setMetaData(const QVariantMap& metaData);
    QString modelID() const;
    QString deviceName() const;
    QString version() const;
    DeviceStatus status() const;
    QVariantMap statusOptions() const;

    Q_INVOKABLE bool requestConnect(QVariantMap options = {});
    Q_INVOKABLE bool disconnect();
    Q_INVOKABLE bool sendEvent(VQDeviceEventID::ID event, QVariantMap options = {});

signals:
    void deviceIDChanged();
    void availableChanged();
    void metaDataChanged();
    void modelIDChanged();
    void deviceNameChanged();
    void versionChanged();
    void statusChanged();
    void statusOptionsChanged();
    void found();
    void connectSuccessed();
    void connectFailed(QVariantMap reason = {});
    void lost(QVariantMap reason = {});
    void eventReceived(VQDeviceEventID::ID eventID, QVariantMap options = {});

private:
    std::shared_ptr<VQDeviceAbstractImpl> m_impl;
    QString m_deviceID;
};
