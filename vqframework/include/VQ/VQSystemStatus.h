#pragma once

#include <QObject>

// The states of the whole system as VQSystem.status reports them.
class VQSystemStatus : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    enum Status : int {
        InvalidStatus = -1,
        Initializing = 0,
        NormalMode = 1,
        DemoMode = 2,
        FirmwareUpdateMode = 3,
        NumberOfStatus = 4,
    };
    Q_ENUM(Status)
};
