#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <memory>

class VQFirmwareUpdaterAbstractImpl;

// The firmware update of one device as QML sees it (the QML type "VQFirmwareUpdater"): set
// deviceID, then follow the available versions and run or cancel an update. All facades with
// the same deviceID share one implementation; without one the flags are false, maps and the
// status message empty, updateProgress and updateSize -1, and update and cancelUpdate do
// nothing. GUI thread only.
class VQFirmwareUpdater : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString deviceID READ deviceID WRITE setDeviceID NOTIFY deviceIDChanged)
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)
    Q_PROPERTY(QVariantMap options READ options WRITE setOptions NOTIFY optionsChanged)
    Q_PROPERTY(QVariantMap updateVersion READ updateVersion WRITE setUpdateVersion NOTIFY
                   updateVersionChanged)
    Q_PROPERTY(QVariantMap availableVersions READ availableVersions NOTIFY availableVersionsChanged)
    Q_PROPERTY(bool updateAvailable READ updateAvailable NOTIFY updateAvailableChanged)
    Q_PROPERTY(bool updating READ updating NOTIFY updatingChanged)
    Q_PROPERTY(double updateProgress READ updateProgress NOTIFY updateProgressChanged)
    Q_PROPERTY(double updateSize READ updateSize NOTIFY updateSizeChanged)
    Q_PROPERTY(
        QString updateStatusMessage READ updateStatusMessage NOTIFY updateStatusMessageChanged)

public:
    enum UpdateResult : int {
        InvalidUpdateResult = -1,
        UpdateSuccess = 0,
        UpdateFail = 1,
        UpdateUnavailable = 2,
        NumberOfUpdateResults = 3,
    };
    Q_ENUM(UpdateResult)

    explicit VQFirmwareUpdater(QObject* parent = nullptr);
    ~VQFirmwareUpdater() override;

    // The live implementation for deviceID, or a new one from createVQFirmwareUpdaterImpl
    // (null when none can be made).
    static std::shared_ptr<VQFirmwareUpdaterAbstractImpl> sharedImpl(const QString& deviceID);

    const QString& deviceID() const { return m_deviceID; }
    // A different id takes the shared implementation of the new id, then emits deviceIDChanged,
    // optionsChanged, updateStatusMessageChanged, updateVersionChanged,
    // availableVersionsChanged, updateAvailableChanged, updatingChanged, availableChanged,
    // updateProgressChanged and updateSizeChanged.
    void setDeviceID(const QString& deviceID);

    bool available() const;
    QVariantMap options() const;
    void setOptions(const QVariantMap& options);
    QVariantMap updateVersion() const;
    void setUpdateVersion(const QVariantMap& version);
    QVariantMap availableVersions() const;
    bool updateAvailable() const;
    bool updating() const;
    double updateProgress() const;
    double updateSize() const;
    QString updateStatusMessage() const;

    Q_INVOKABLE void update();
    Q_INVOKABLE void cancelUpdate();

signals:
    void deviceIDChanged();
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
    std::shared_ptr<VQFirmwareUpdaterAbstractImpl> m_impl;
    QString m_deviceID;
};
