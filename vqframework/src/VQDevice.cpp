/*
 * QML facade for one device: setting an ID attaches it to an implementation that facades with the
 * same ID can share, forwards that implementation's signals as its own and delegates each getter
 * and action to it. Without an implementation, getters return empty values, false or
 * InvalidDeviceStatus, and actions return false.
 */
#include "VQ/VQDevice.h"

#include "VQ/VQSharedImpl.h"

VQDevice::VQDevice(QObject* parent)
    : QObject(parent) {}

VQDevice::~VQDevice() = default;

std::shared_ptr<VQDeviceAbstractImpl> VQDevice::sharedImpl(const QString& deviceID) {
    // Function-local static, so one registry keyed by device ID serves the whole process;
    // createVQDeviceImpl is passed to lockOrCreate as the factory for that ID's entry.
    static VQSharedImpl::ByKey<VQDeviceAbstractImpl> registry;
    return VQSharedImpl::lockOrCreate(registry[deviceID],
                                      [&deviceID] { return createVQDeviceImpl(deviceID); });
}

void VQDevice::setDeviceID(const QString& deviceID) {
    // Setting the same ID again keeps the current implementation and emits nothing.
    if (deviceID == m_deviceID) {
        return;
    }
    m_deviceID = deviceID;
    // The old implementation is handed to VQSharedImpl::release with this facade before the new
    // one is looked up.
    VQSharedImpl::release(this, m_impl);
    m_impl = sharedImpl(m_deviceID);
    if (const VQDeviceAbstractImpl* impl = m_impl.get()) {
        using Impl = VQDeviceAbstractImpl;
        connect(impl, &Impl::deviceIDChanged, this, &VQDevice::deviceIDChanged);
        connect(impl, &Impl::availableChanged, this, &VQDevice::availableChanged);
        connect(impl, &Impl::deviceNameChanged, this, &VQDevice::deviceNameChanged);
        connect(impl, &Impl::modelIDChanged, this, &VQDevice::modelIDChanged);
        connect(impl, &Impl::versionChanged, this, &VQDevice::versionChanged);
        connect(impl, &Impl::metaDataChanged, this, &VQDevice::metaDataChanged);
        connect(impl, &Impl::statusChanged, this, &VQDevice::statusChanged);
        connect(impl, &Impl::statusOptionsChanged, this, &VQDevice::statusOptionsChanged);
        connect(impl, &Impl::found, this, &VQDevice::found);
        connect(impl, &Impl::connectSuccessed, this, &VQDevice::connectSuccessed);
        connect(impl, &Impl::connectFailed, this, &VQDevice::connectFailed);
        connect(impl, &Impl::lost, this, &VQDevice::lost);
        connect(impl, &Impl::eventReceived, this, &VQDevice::eventReceived);
    }
    // Every property may differ with the new implementation, so all property signals fire; the
    // event signals such as found and lost do not.
    emit deviceIDChanged();
    emit availableChanged();
    emit metaDataChanged();
    emit modelIDChanged();
    emit deviceNameChanged();
    emit versionChanged();
    emit statusChanged();
    emit statusOptionsChanged();
}

bool VQDevice::available() const {
    return m_impl ? m_impl->available() : false;
}

QVariantMap VQDevice::metaData() const {
    return m_impl ? m_impl->metaData() : QVariantMap();
}

void VQDevice::setMetaData(const QVariantMap& metaData) {
    if (m_impl) {
        m_impl->setMetaData(metaData);
    }
}

QString VQDevice::modelID() const {
    return m_impl ? m_impl->modelID() : QString();
}

QString VQDevice::deviceName() const {
    return m_impl ? m_impl->deviceName() : QString();
}

QString VQDevice::version() const {
    return m_impl ? m_impl->version() : QString();
}

VQDevice::DeviceStatus VQDevice::status() const {
    // The implementation's int status is cast straight to DeviceStatus, so both must use the same
    // values.
    return m_impl ? static_cast<DeviceStatus>(m_impl->status()) : InvalidDeviceStatus;
}

QVariantMap VQDevice::statusOptions() const {
    return m_impl ? m_impl->statusOptions() : QVariantMap();
}

bool VQDevice::requestConnect(QVariantMap options) {
    return m_impl ? m_impl->requestConnect(std::move(options)) : false;
}

bool VQDevice::disconnect() {
    return m_impl ? m_impl->disconnect() : false;
}

bool VQDevice::sendEvent(VQDeviceEventID::ID event, QVariantMap options) {
    return m_impl ? m_impl->sendEvent(event, std::move(options)) : false;
}
