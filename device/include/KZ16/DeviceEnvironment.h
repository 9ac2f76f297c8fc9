#pragma once

#include "KZ16/KZ16Device.h"
#include "Tavo/DeviceRegistry.h"
#include "TavoUsbBulkLib/BulkLibDeviceDiscovery.h"

#include <memory>

class QObject;

namespace SoundPadIO {
class SoundDataList;
}

namespace KZ16 {

class DeviceHost;

// The one place that starts and stops device handling for the whole process: the USB driver
// proxy, the device discovery (filtered to the KZ16's USB ids), the device registry and the
// KZ16 registrar. Once started, the registry holds the virtual device at once; a unit already
// plugged in is reported about 100 ms later and replaces it on the application thread.
//
// A DeviceHost owns it, together with the USB driver it runs on, and stops it when it goes.
// Application (GUI) thread only; start and stop are idempotent.
class DeviceEnvironment {
public:
    // The environment of the DeviceHost alive now. Without one, an idle environment: it is
    // never started (start does nothing) and its registry is null.
    static DeviceEnvironment& instance();

    DeviceEnvironment(const DeviceEnvironment&) = delete;
    DeviceEnvironment& operator=(const DeviceEnvironment&) = delete;

    // application: the object whose thread runs the device layer's queued calls (null: the
    // application instance); pads: the sound pads. Neither is owned. timings go to every
    // connected device.
    void start(QObject* application, SoundPadIO::SoundDataList* pads,
               const KZ16DeviceTimings& timings = {});
    // Joins the discovery thread, destroys the registry (its observers are told, then the
    // registrar and the devices go) and the discovery, and releases the driver.
    void stop();

    bool isStarted() const { return m_started; }
    // Null while not started.
    Tavo::DeviceRegistry* registry() const { return m_registry.get(); }
    TavoUsbBulkLib::BulkLibDeviceDiscovery* discovery() const { return m_discovery.get(); }

private:
    friend class DeviceHost;
    struct Idle {};

    // The environment instance() answers, until it goes; made by its host.
    DeviceEnvironment();
    explicit DeviceEnvironment(Idle);
    ~DeviceEnvironment();

    const bool m_idle;
    bool m_started = false;
    std::unique_ptr<TavoUsbBulkLib::BulkLibDeviceDiscovery> m_discovery;
    std::unique_ptr<Tavo::DeviceRegistry> m_registry;
};

} // namespace KZ16
