/*
 * A QML-facing firmware updater that forwards property reads, property writes and the update and
 * cancel commands to an implementation object shared by every facade with the same device ID.
 * setDeviceID swaps that implementation, relays its change signals as the facade's own, and then
 * emits every change signal so that bindings read the values again. When there is no
 * implementation, the getters return defaults and the commands do nothing. The defaults are false,
 * an empty map, an empty string, and -1.0 for progress and size.
 */
#include "VQ/VQFirmwareUpdater.h"

#include "VQ/VQFirmwareUpdaterAbstractImpl.h"
#include "VQ/VQSharedImpl.h"

VQFirmwareUpdater::VQFirmwareUpdater(QObject* parent)
    : QObject(parent) {}

VQFirmwareUpdater::~VQFirmwareUpdater() = default;

std::shared_ptr<VQFirmwareUpdaterAbstractImpl>
VQFirmwareUpdater::sharedImpl(const QString& deviceID) {
    // The function-local static registry is built on the first call and shared by all facades.
    // lockOrCreate gets this ID's entry together with a factory that is run only through that
    // call.
    static VQSharedImpl::ByKey<VQFirmwareUpdaterAbstractImpl> registry;
    return VQSharedImpl::lockOrCreate(
        registry[deviceID], [&deviceID] { return createVQFirmwareUpdaterImpl(deviceID); });
}

void VQFirmwareUpdater::setDeviceID(const QString& deviceID) {
    // Setting the same ID again leaves the connections and the signals untouched.
    if (deviceID == m_deviceID) {
        return;
    }
    m_deviceID = deviceID;
    // The old implementation is released before the new one is fetched, so the facade never holds
    // two implementations at once.
    VQSharedImpl::release(this, m_impl);
    m_impl = sharedImpl(m_deviceID);
    // The implementation is null when createVQFirmwareUpdaterImpl finds no KZ16 device for the ID;
    // the facade then relays nothing.
    if (const VQFirmwareUpdaterAbstractImpl* impl = m_impl.get()) {
        using Impl = VQFirmwareUpdaterAbstractImpl;
        using Facade = VQFirmwareUpdater;
        connect(impl, &Impl::availableChanged, this, &Facade::availableChanged);
        connect(impl, &Impl::optionsChanged, this, &Facade::optionsChanged);
        connect(impl, &Impl::updateStatusMessageChanged, this, &Facade::updateStatusMessageChanged);
        connect(impl, &Impl::updateProgressChanged, this, &Facade::updateProgressChanged);
        connect(impl, &Impl::updateSizeChanged, this, &Facade::updateSizeChanged);
        connect(impl, &Impl::updateVersionChanged, this, &Facade::updateVersionChanged);
        connect(impl, &Impl::availableVersionsChanged, this, &Facade::availableVersionsChanged);
        connect(impl, &Impl::updateAvailableChanged, this, &Facade::updateAvailableChanged);
        connect(impl, &Impl::updatingChanged, this, &Facade::updatingChanged);
        connect(impl, &Impl::updateStarted, this, &Facade::updateStarted);
        connect(impl, &Impl::updateFinished, this, &Facade::updateFinished);
    }
    // These signals are emitted whether or not an implementation was found, because after the swap
    // any getter may return a different value, including the defaults.
    emit deviceIDChanged();
    emit optionsChanged();
    emit updateStatusMessageChanged();
    emit updateVersionChanged();
    emit availableVersionsChanged();
    emit updateAvailableChanged();
    emit updatingChanged();
    emit availableChanged();
    emit updateProgressChanged();
    emit updateSizeChanged();
}

bool VQFirmwareUpdater::available() const {
    return m_impl ? m_impl->available() : false;
}

QVariantMap VQFirmwareUpdater::options() const {
    return m_impl ? m_impl->options() : QVariantMap();
}

void VQFirmwareUpdater::setOptions(const QVariantMap& options) {
    if (m_impl) {
        m_impl->setOptions(options);
    }
}

QVariantMap VQFirmwareUpdater::updateVersion() const {
    return m_impl ? m_impl->updateVersion() : QVariantMap();
}

void VQFirmwareUpdater::setUpdateVersion(const QVariantMap& version) {
    if (m_impl) {
        m_impl->setUpdateVersion(version);
    }
}

QVariantMap VQFirmwareUpdater::availableVersions() const {
    return m_impl ? m_impl->availableVersions() : QVariantMap();
}

bool VQFirmwareUpdater::updateAvailable() const {
    return m_impl ? m_impl->updateAvailable() : false;
}

bool VQFirmwareUpdater::updating() const {
    return m_impl ? m_impl->updating() : false;
}

double VQFirmwareUpdater::updateProgress() const {
    // Without an implementation, -1.0 stands for no progress value, as it does for updateSize.
    return m_impl ? m_impl->updateProgress() : -1.0;
}

double VQFirmwareUpdater::updateSize() const {
    return m_impl ? m_impl->updateSize() : -1.0;
}

QString VQFirmwareUpdater::updateStatusMessage() const {
    return m_impl ? m_impl->updateStatusMessage() : QString();
}

void VQFirmwareUpdater::update() {
    if (m_impl) {
        m_impl->update();
    }
}

void VQFirmwareUpdater::cancelUpdate() {
    if (m_impl) {
        m_impl->cancelUpdate();
    }
}
