#pragma once

#include "KZ16/IKZ16DeviceObserver.h"
#include "KZ16/KZ16Device.h"
#include "KZ16/KZ16VirtualDevice.h"
#include "Tavo/AbstractDeviceDiscovery.h"
#include "Tavo/DeviceRegistry.h"
#include "Tavo/IDeviceDiscoveryObserver.h"
#include "TavoUsbBulkLib/UsbBulkLibDeviceInfo.h"

#include <memory>
#include <vector>

class QObject;

namespace SoundPadIO {
class SoundDataList;
}

namespace KZ16 {

class CallContext;

// Decides which KZ16 device objects the registry holds: the virtual device while no unit
// is connected, else the one connected KZ16Device (further units are not served). A unit
// that discovery reports becomes a KZ16Device, registered before the virtual device is
// taken out; when it is lost, its parameter memory passes to the virtual device, which is
// registered again before the lost device is taken out and released on the application
// thread. A lost device still held elsewhere (by a QML facade) comes back from the registry
// when its unit is reported again and reconnects then, whichever of it and the registrar the
// discovery tells first. A unit found gone again by the time its device is made is dropped
// at once and the virtual device stays.
//
// Threads: discovery reports arrive on the discovery thread and are only copied and
// queued; everything else runs on the application (GUI) thread.
class KZDeviceRegistrar final : public Tavo::IDeviceDiscoveryObserver, public IKZ16DeviceObserver {
public:
    // Observes discovery (not started yet) and registers the virtual device. None of the
    // pointers is owned; application's thread runs the queued calls (null: the
    // application instance); timings go to every connected device.
    KZDeviceRegistrar(QObject* application, Tavo::AbstractDeviceDiscovery* discovery,
                      SoundPadIO::SoundDataList* pads, Tavo::DeviceRegistry* registry,
                      const KZ16DeviceTimings& timings = {});
    // Leaves the discovery and the connected device, makes every device it made that is
    // still alive leave the discovery, and releases both devices. Application thread.
    ~KZDeviceRegistrar() override;

    KZDeviceRegistrar(const KZDeviceRegistrar&) = delete;
    KZDeviceRegistrar& operator=(const KZDeviceRegistrar&) = delete;

    // Application thread.
    const std::shared_ptr<KZ16VirtualDevice>& virtualDevice() const { return m_virtualDevice; }
    const std::shared_ptr<KZ16Device>& connectedDevice() const { return m_connectedDevice; }

    // A KZ16 (kind 1, the KZ16's USB ids) is taken on on the application thread.
    void onDeviceAdded(std::int32_t kind,
                       const Tavo::Communication::AbstractDeviceInfo& info) override;
    void onDeviceRemoved(std::int32_t, const Tavo::Communication::AbstractDeviceInfo&) override {}
    // The connected device's loss hands its state to the virtual device.
    void onDeviceStatusChanged(KZ16Device* device, const int& status) override;
    void onDeviceVersionChanged(KZ16Device*) override {}

private:
    void arrive(const TavoUsbBulkLib::UsbBulkLibDeviceInfo& info);
    // Takes the connected device out; with handOver its memory passes to the virtual
    // device first. The device is released by a queued call.
    void dropConnectedDevice(bool handOver);

    QObject* const m_application;
    SoundPadIO::SoundDataList* const m_pads;
    Tavo::AbstractDeviceDiscovery* const m_discovery;
    Tavo::DeviceRegistry* const m_registry;
    const KZ16DeviceTimings m_timings;
    std::shared_ptr<KZ16VirtualDevice> m_virtualDevice;
    std::shared_ptr<KZ16Device> m_connectedDevice;
    std::vector<std::weak_ptr<KZ16Device>> m_madeDevices; // observe the discovery while alive
    std::unique_ptr<CallContext> m_context;               // runs the queued calls
};

} // namespace KZ16
