#pragma once

#include "CallContext.h"

namespace KZ16 {

class KZ16Device;

// The device's call context, which also follows the application's state.
class DeviceContext final : public CallContext {
    Q_OBJECT

public:
    explicit DeviceContext(KZ16Device& device)
        : m_device(device) {}

public slots:
    void onApplicationStateChanged(Qt::ApplicationState state);

private:
    KZ16Device& m_device;
};

} // namespace KZ16
