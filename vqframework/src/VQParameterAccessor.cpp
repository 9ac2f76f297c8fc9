/*
 * Exposes one device parameter to QML by device ID, parameter ID and channel. Setting the device
 * or parameter fetches a matching implementation from a static registry and attaches it, then
 * emits every property signal whose value may now differ. Each getter and writer forwards to the
 * implementation with the current channel, and falls back to false, 0 or an invalid QVariant when
 * no implementation could be created. Once an implementation is attached, its channel-max and
 * availability signals are forwarded; its current-value signal is forwarded only while
 * notification is on, and only for the accessor's own channel.
 */
#include "VQ/VQParameterAccessor.h"

#include "VQ/VQParameterAccessorAbstractImpl.h"
#include "VQ/VQSharedImpl.h"

VQParameterAccessor::VQParameterAccessor(QObject* parent)
    : QObject(parent) {}

VQParameterAccessor::~VQParameterAccessor() = default;

std::shared_ptr<VQParameterAccessorAbstractImpl>
VQParameterAccessor::sharedImpl(const QString& deviceID, int paramID) {
    // Function-local static, built on first call and shared by every accessor. The factory may
    // yield null for an unknown device or an out-of-range parameter ID.
    static VQSharedImpl::ByDeviceAndNumber<VQParameterAccessorAbstractImpl> registry;
    return VQSharedImpl::lockOrCreate(registry[deviceID][paramID], [&] {
        return createVQParameterAccessorImpl(deviceID, paramID);
    });
}

void VQParameterAccessor::setDeviceID(const QString& deviceID) {
    if (deviceID == m_deviceID) {
        return;
    }
    m_deviceID = deviceID;
    // The implementation is looked up again from both IDs, so a device change keeps the parameter
    // and a parameter change keeps the device. The four emits follow because available, current
    // and channelMax all come from the new implementation.
    attachImpl(sharedImpl(m_deviceID, m_paramID));
    emit deviceIDChanged();
    emit availableChanged();
    emit currentChanged();
    emit channelMaxChanged();
}

void VQParameterAccessor::setParamID(VQParamID::ID paramID) {
    if (paramID == m_paramID) {
        return;
    }
    m_paramID = paramID;
    attachImpl(sharedImpl(m_deviceID, m_paramID));
    emit paramIDChanged();
    emit availableChanged();
    emit currentChanged();
    emit channelMaxChanged();
}

void VQParameterAccessor::attachImpl(std::shared_ptr<VQParameterAccessorAbstractImpl> impl) {
    VQSharedImpl::release(this, m_impl);
    m_impl = std::move(impl);
    if (m_impl) {
        connect(m_impl.get(), &VQParameterAccessorAbstractImpl::channelMaxChanged, this,
                &VQParameterAccessor::channelMaxChanged);
        connect(m_impl.get(), &VQParameterAccessorAbstractImpl::availableChanged, this,
                &VQParameterAccessor::availableChanged);
        // Checking the flag here means that switching implementations keeps the current-value link
        // in whatever state setNotification last chose.
        if (m_notification) {
            connectCurrentChanged();
        }
    }
}

// The implementation emits on the GUI thread with no lock of the device layer held, so QML
// handlers run directly and may write parameters or post to the device.
void VQParameterAccessor::connectCurrentChanged() {
    connect(m_impl.get(), &VQParameterAccessorAbstractImpl::currentChanged, this,
            &VQParameterAccessor::onImplCurrentChanged, Qt::AutoConnection);
}

void VQParameterAccessor::setChannel(int channel) {
    if (channel == m_channel) {
        return;
    }
    m_channel = channel;
    emit channelChanged();
    emit currentChanged();
}

void VQParameterAccessor::setNotification(bool notification) {
    if (notification == m_notification) {
        return;
    }
    m_notification = notification;
    if (m_impl) {
        if (m_notification) {
            connectCurrentChanged();
        } else {
            disconnect(m_impl.get(), &VQParameterAccessorAbstractImpl::currentChanged, this,
                       &VQParameterAccessor::onImplCurrentChanged);
        }
    }
    emit notificationChanged();
}

// Implementations report changes per channel, so a change on another channel is dropped and QML
// rereads current only for its own channel.
void VQParameterAccessor::onImplCurrentChanged(int channel) {
    if (channel == m_channel) {
        emit currentChanged();
    }
}

bool VQParameterAccessor::available() const {
    return m_impl ? m_impl->available(m_channel) : false;
}

int VQParameterAccessor::channelMax() const {
    return m_impl ? m_impl->channelMax() : 0;
}

QVariant VQParameterAccessor::current(ExpressionType type) const {
    return m_impl ? m_impl->current(type, m_channel) : QVariant();
}

QVariant VQParameterAccessor::initial(ExpressionType type) const {
    return m_impl ? m_impl->initial(type, m_channel) : QVariant();
}

QVariant VQParameterAccessor::minimum(ExpressionType type) const {
    return m_impl ? m_impl->minimum(type, m_channel) : QVariant();
}

QVariant VQParameterAccessor::maximum(ExpressionType type) const {
    return m_impl ? m_impl->maximum(type, m_channel) : QVariant();
}

void VQParameterAccessor::setCurrent(QVariant value, ExpressionType type, bool fineMode) {
    if (m_impl) {
        m_impl->setCurrent(std::move(value), type, m_channel, fineMode);
    }
}

void VQParameterAccessor::incDec(int incDecCount, bool fineMode) {
    if (m_impl) {
        m_impl->incDec(incDecCount, m_channel, fineMode);
    }
}
