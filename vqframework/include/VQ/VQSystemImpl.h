#pragma once

#include "VQ/VQSystemAbstractImpl.h"
#include "VQ/VQSystemStatus.h"

// Hands every event sent to it back to all system facades; its status stays InvalidStatus.
class VQSystemImpl final : public VQSystemAbstractImpl {
    Q_OBJECT

public:
    using VQSystemAbstractImpl::VQSystemAbstractImpl;

    // Emits eventReceived(eventID, options); true.
    bool sendEvent(VQSystemEventID::ID eventID, QVariantMap options) override;
    int status() const override { return VQSystemStatus::InvalidStatus; }
};
