#pragma once

#include "VQ/VQFirmwareUpdater.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <utility>

// The back end of the VQFirmwareUpdater facades of one device id, shared by all of them.
// Lives on the GUI thread; its signals reach the facades by automatic connections.
class VQFirmwareUpdaterAbstractImpl : public QObject {
    Q_OBJECT

public:
    explicit VQFirmwareUpdaterAbstractImpl(QString deviceID)
        : m_deviceID(std::move(deviceID)) {}

    const QString& deviceID() const { return m_deviceID; }

    virtual bool available() const = 0;
    virtual const QVariantMap& options() const = 0;
    virtual void setOptions(QVariantMap options) = 0;
    virtual const QVariantMap& updateVersion() const = 0;
    virtual void setUpdateVersion(QVariantMap version) = 0;
    virtual const QVariantMap& availableVersions() const = 0;
    virtual bool updateAvailable() const = 0;
    virtual bool updating() const = 0;
    virtual double updateProgress() const = 0;
    virtual int updateSize() const = 0;
    virtual void update() = 0;
    virtual void cancelUpdate() = 0;
    virtual const QString& updateStatusMessage() const = 0;

signals:
    void availableChanged();
    void optionsChanged();
    void updateStatusMessageChanged();
    void updateVersionChanged();
    void availableVersionsChanged();
    void updateAvailableChanged();
    void updatingChanged();
    void updateStarted();
    void updateFinished(VQFirmwareUpdater::UpdateResult result);
    void updateProgressChanged();
    void updateSizeChanged();

private:
    const QString m_deviceID;
};

// A new VQFirmwareUpdaterImpl_KZ16 for the registered KZ16Device deviceID, owned by the caller;
// null for an empty id, an id the registry does not hold, or any other device (the virtual
// device has no firmware to update). GUI thread.
VQFirmwareUpdaterAbstractImpl* createVQFirmwareUpdaterImpl(const QString& deviceID);
