#pragma once

#include "VQ/VQFirmwareUpdaterAbstractImpl.h"

#include "FIRMWAREUPDATE/FirmwareUpdaterAPI.h"

#include <QMetaObject>

// The firmware update of the connected KZ16 as VQFirmwareUpdater shows it: the current and
// target versions of the "BOOT", "MAIN" and "SOUNDPAD" areas, whether an update is available,
// the progress, a status text and the update command. It follows FirmwareUpdaterAPI (so the
// updater of whichever KZ16 was launched last) through queued connections, and calls the
// updater through the API. An update runs across the unit's two restarts: `updating` holds
// from an accepted update() until the unit is back after its reboot request
// (updateFinished(UpdateSuccess), or UpdateFail when the unit still differs from the image), or
// until the updater ends in TimeoutError or OtherErrors (updateFinished(UpdateFail); update() tries
// again). GUI thread only.
class VQFirmwareUpdaterImpl_KZ16 final : public VQFirmwareUpdaterAbstractImpl {
    Q_OBJECT

public:
    explicit VQFirmwareUpdaterImpl_KZ16(const QString& deviceID);
    ~VQFirmwareUpdaterImpl_KZ16() override;

    bool available() const override { return !deviceID().isEmpty(); }
    const QVariantMap& options() const override { return m_options; }
    // Stores a map that differs in content and emits optionsChanged.
    void setOptions(QVariantMap options) override;
    const QVariantMap& updateVersion() const override { return m_versions; }
    void setUpdateVersion(QVariantMap) override {}
    const QVariantMap& availableVersions() const override { return m_versions; }
    bool updateAvailable() const override { return m_updateAvailable; }
    bool updating() const override { return m_updating; }
    double updateProgress() const override { return m_progress; }
    int updateSize() const override { return 0; }
    // Asks the updater to start; when it accepts, sets updating and the resume flag, so that
    // the update goes on after the restarts.
    void update() override;
    void cancelUpdate() override {}
    const QString& updateStatusMessage() const override { return m_statusMessage; }

    // Takes the API's slot calls only once it has emitted their signals.
    bool event(QEvent* event) override;

public slots:
    void slotProgressChanged(double progressRatio);
    void slotStateChanged(FIRMWAREUPDATE::FirmwareUpdaterAPI::FirmwareUpdaterStatus eStatus);

private:
    // Takes the device's and the image's versions of each area; keys no longer reported keep
    // their earlier values. Marks an update available.
    void refreshVersions();
    void setStatusMessage(const QString& message);
    // Ends a running update with result.
    void finishUpdate(VQFirmwareUpdater::UpdateResult result);

    bool m_updating = false;
    bool m_updateAvailable = false;
    double m_progress = 0.0;
    QVariantMap m_options;
    QString m_statusMessage;
    QVariantMap m_versions;
    QMetaObject::Connection m_progressConnection;
    QMetaObject::Connection m_stateConnection;
};
