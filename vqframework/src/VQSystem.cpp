/*
 * Exposes system status and events to QML through an implementation shared among VQSystem objects.
 * The constructor forwards the implementation's three signals, and status and sendEvent fall back
 * to InvalidStatus and false when there is no implementation.
 */
#include "VQ/VQSystem.h"

#include "VQ/VQSharedImpl.h"

VQSystem::VQSystem(QObject* parent)
    : QObject(parent)
    , m_impl(sharedImpl()) {
    if (const VQSystemAbstractImpl* impl = m_impl.get()) {
        connect(impl, &VQSystemAbstractImpl::databaseRefreshed, this, &VQSystem::databaseRefreshed);
        connect(impl, &VQSystemAbstractImpl::statusChanged, this, &VQSystem::statusChanged);
        connect(impl, &VQSystemAbstractImpl::eventReceived, this, &VQSystem::eventReceived);
    }
}

VQSystem::~VQSystem() = default;

std::shared_ptr<VQSystemAbstractImpl> VQSystem::sharedImpl() {
    // Being weak, this pointer keeps no implementation alive by itself; the VQSystem objects hold
    // the ownership.
    static std::weak_ptr<VQSystemAbstractImpl> shared;
    return VQSharedImpl::lockOrCreate(shared, [] { return createVQSystemImpl(); });
}

VQSystemStatus::Status VQSystem::status() const {
    return m_impl ? static_cast<VQSystemStatus::Status>(m_impl->status())
                  : VQSystemStatus::InvalidStatus;
}

bool VQSystem::sendEvent(VQSystemEventID::ID eventID, QVariantMap options) {
    return m_impl ? m_impl->sendEvent(eventID, std::move(options)) : false;
}
