#pragma once

#include "VQ/VQDeviceListAbstractImpl.h"

#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <memory>

// The ids of the registered devices as QML sees them (the QML type "VQDeviceList").
// deviceIDsChanged follows every registration and removal; QML then reads deviceIDs again.
// Every list shares the one process-wide implementation. GUI thread only.
class VQDeviceList : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList deviceIDs READ deviceIDs NOTIFY deviceIDsChanged)
    Q_PROPERTY(bool scanning READ scanning NOTIFY scanningChanged)

public:
    explicit VQDeviceList(QObject* parent = nullptr);
    ~VQDeviceList() override;

    // The live implementation, or a new one from createVQDeviceListImpl.
    static std::shared_ptr<VQDeviceListAbstractImpl> sharedImpl();

    QStringList deviceIDs() const;
    bool scanning() const;

    // Discovery runs by itself: startScan returns false, stopScan does nothing.
    Q_INVOKABLE bool startScan(QVariantMap options = {});
    Q_INVOKABLE void stopScan();

signals:
    void deviceIDsChanged();
    void scanningChanged();

private:
    const std::shared_ptr<VQDeviceListAbstractImpl> m_impl;
};
