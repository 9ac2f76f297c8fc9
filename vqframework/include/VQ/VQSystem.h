#pragma once

#include "VQ/VQSystemAbstractImpl.h"
#include "VQ/VQSystemEventID.h"
#include "VQ/VQSystemStatus.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <memory>

// The system as QML sees it (the QML type "VQSystem"): its status, and events that QML pieces
// send each other. Every VQSystem shares the one process-wide implementation, so an event sent
// through any of them is received by all. Without implementation status is InvalidStatus and
// sendEvent returns false. GUI thread only.
class VQSystem : public QObject {
    Q_OBJECT
    Q_PROPERTY(VQSystemStatus::Status status READ status NOTIFY statusChanged)

public:
    explicit VQSystem(QObject* parent = nullptr);
    ~VQSystem() override;

    // The live implementation, or a new one from createVQSystemImpl.
    static std::shared_ptr<VQSystemAbstractImpl> sharedImpl();

    VQSystemStatus::Status status() const;

    // Every VQSystem emits eventReceived(eventID, options).
    Q_INVOKABLE bool sendEvent(VQSystemEventID::ID eventID, QVariantMap options = {});

signals:
    void databaseRefreshed(QString deviceID, QVariantMap options);
    void statusChanged();
    void eventReceived(VQSystemEventID::ID eventID, QVariantMap options);

private:
    const std::shared_ptr<VQSystemAbstractImpl> m_impl;
};
