/*
 * A QML-facing meter reader that forwards to an implementation shared per device ID and meter ID,
 * and keeps a channel of its own that it passes into each query. Changing either ID swaps the
 * implementation through attachImpl and emits the signals whose values may change. Without an
 * implementation, every query returns its default.
 */
#include "VQ/VQMeterDataAccessor.h"

#include "VQ/VQMeterDataAccessorAbstractImpl.h"
#include "VQ/VQSharedImpl.h"

VQMeterDataAccessor::VQMeterDataAccessor(QObject* parent)
    : QObject(parent) {}

VQMeterDataAccessor::~VQMeterDataAccessor() = default;

std::shared_ptr<VQMeterDataAccessorAbstractImpl>
VQMeterDataAccessor::sharedImpl(const QString& deviceID, int meterID) {
    // The registry is nested first by device ID and then by meter number, so each pair has its own
    // entry.
    static VQSharedImpl::ByDeviceAndNumber<VQMeterDataAccessorAbstractImpl> registry;
    return VQSharedImpl::lockOrCreate(registry[deviceID][meterID], [&] {
        return createVQMeterDataAccessorImpl(deviceID, meterID);
    });
}

void VQMeterDataAccessor::setDeviceID(const QString& deviceID) {
    if (deviceID == m_deviceID) {
        return;
    }
    m_deviceID = deviceID;
    attachImpl(sharedImpl(m_deviceID, m_meterID));
    emit deviceIDChanged();
    emit availableChanged();
    emit channelMaxChanged();
}

void VQMeterDataAccessor::setMeterID(VQMeterID::ID meterID) {
    if (meterID == m_meterID) {
        return;
    }
    m_meterID = meterID;
    attachImpl(sharedImpl(m_deviceID, m_meterID));
    emit meterIDChanged();
    emit availableChanged();
    emit channelMaxChanged();
}

void VQMeterDataAccessor::attachImpl(std::shared_ptr<VQMeterDataAccessorAbstractImpl> impl) {
    // The previous implementation is released before the new one is stored. The new one's signals
    // are then relayed as the facade's own.
    VQSharedImpl::release(this, m_impl);
    m_impl = std::move(impl);
    if (m_impl) {
        connect(m_impl.get(), &VQMeterDataAccessorAbstractImpl::channelMaxChanged, this,
                &VQMeterDataAccessor::channelMaxChanged);
        connect(m_impl.get(), &VQMeterDataAccessorAbstractImpl::availableChanged, this,
                &VQMeterDataAccessor::availableChanged);
    }
}

void VQMeterDataAccessor::setChannel(int channel) {
    // The channel belongs to this facade alone; the shared implementation receives it only as an
    // argument.
    if (channel != m_channel) {
        m_channel = channel;
        emit channelChanged();
    }
}

bool VQMeterDataAccessor::available() const {
    return m_impl ? m_impl->available(m_channel) : false;
}

int VQMeterDataAccessor::channelMax() const {
    return m_impl ? m_impl->channelMax() : 0;
}

QVariant VQMeterDataAccessor::current(ExpressionType type) const {
    return m_impl ? m_impl->current(type, m_channel) : QVariant();
}

bool VQMeterDataAccessor::peak() const {
    return m_impl ? m_impl->peak(m_channel) : false;
}

bool VQMeterDataAccessor::over() const {
    return m_impl ? m_impl->over(m_channel) : false;
}
