/*
 * QML facade for the device list: every instance shares one implementation held through a static
 * weak pointer, forwards its two change signals and delegates the list and scan calls. Without an
 * implementation the list is empty, scanning is false and startScan fails.
 */
#include "VQ/VQDeviceList.h"

#include "VQ/VQSharedImpl.h"

VQDeviceList::VQDeviceList(QObject* parent)
    : QObject(parent)
    , m_impl(sharedImpl()) {
    // Signals are connected once, at construction, since the list facade never changes
    // implementation.
    if (const VQDeviceListAbstractImpl* impl = m_impl.get()) {
        connect(impl, &VQDeviceListAbstractImpl::deviceIDsChanged, this,
                &VQDeviceList::deviceIDsChanged);
        connect(impl, &VQDeviceListAbstractImpl::scanningChanged, this,
                &VQDeviceList::scanningChanged);
    }
}

VQDeviceList::~VQDeviceList() = default;

std::shared_ptr<VQDeviceListAbstractImpl> VQDeviceList::sharedImpl() {
    static std::weak_ptr<VQDeviceListAbstractImpl> shared;
    return VQSharedImpl::lockOrCreate(shared, [] { return createVQDeviceListImpl(); });
}

QStringList VQDeviceList::deviceIDs() const {
    return m_impl ? m_impl->deviceIDs() : QStringList();
}

bool VQDeviceList::scanning() const {
    return m_impl ? m_impl->scanning() : false;
}

bool VQDeviceList::startScan(QVariantMap options) {
    return m_impl ? m_impl->startScan(std::move(options)) : false;
}

void VQDeviceList::stopScan() {
    if (m_impl) {
        m_impl->stopScan();
    }
}
