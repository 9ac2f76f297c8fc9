#pragma once

#include "KZ16/AudioSampleSynchronizer.h"
#include "KZ16/IKZ16DeviceObserver.h"
#include "KZ16/KZ16AbstractDevice.h"
#include "KZ16/KZ16DeviceTimings.h"
#include "KZ16/MeterDataUpdater.h"
#include "KZ16/ParameterSynchronizer.h"
#include "KZ16/TimedJobQueue.h"
#include "Tavo/AbstractDeviceDiscovery.h"
#include "Tavo/Communication/AbstractSession.h"
#include "Tavo/Communication/ISessionObserver.h"
#include "Tavo/IDeviceDiscoveryObserver.h"
#include "Tavo/ObserverList.h"
#include "Tavo/Status.h"
#include "TavoUsbBulkLib/UsbBulkLibDeviceInfo.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

class QObject;

namespace FIRMWAREUPDATE {
class FirmwareUpdater;
}

namespace SoundPadIO {
class SoundDataList;
}

namespace KZ16 {

class DeviceContext;

// A connected KZ16. Owns the USB session to the unit and keeps it alive (a keep-alive
// every second from its own job queue), keeps its parameter database in step with the
// unit (ParameterSynchronizer), fills its meter table (MeterDataUpdater), learns the
// unit's firmware versions, drives the firmware update of the unit (a FirmwareUpdater over
// the built-in update image), and follows the unit's arrival and removal on the bus. Every
// new session asks, in this order, for the unit's whole state, its meter stream and its
// firmware versions; the version request repeats until the unit answers. The pads' samples
// move to and from the unit through the device's AudioSampleSynchronizer.
//
// Threads: the application (GUI) thread constructs and destroys the device and runs every
// queued call (arrival, loss, version notification, timers), so observers hear of status
// and version changes there. Discovery callbacks only record and queue; session messages
// arrive on the session's worker thread.
// Locks: the session mutex guards the session pointer and is taken before the
// synchroniser's mutex and the session's own; the version mutex guards the version map;
// the observer list has its own (recursive) mutex, held while observers run. No lock of
// the device is held while a session or a job queue is destroyed.
class KZ16Device final : public KZ16AbstractDevice,
                         public Tavo::IDeviceDiscoveryObserver,
                         public Tavo::Communication::ISessionObserver {
public:
    enum Status : int {
        Active = 0, // the unit is connected
        Lost = 1,   // the unit is gone; a new arrival reconnects
        Closing = 2 // the device is being destroyed (never reported)
    };

    static const std::int32_t* staticTypeId();

    // Opens a session to the unit the info names and starts talking to it. pads and
    // discovery are not owned (discovery may be null: then only the session's opening
    // tells whether the unit is there); application is the object whose thread runs the
    // queued calls and whose applicationStateChanged(Qt::ApplicationState) signal, when it
    // has one, is followed (null: the application instance). A unit that cannot be opened,
    // or that the discovery no longer lists once the device observes it, leaves the
    // device Lost from the start (no observer is told; there is none yet).
    KZ16Device(const std::string& deviceId, const TavoUsbBulkLib::UsbBulkLibDeviceInfo& info,
               SoundPadIO::SoundDataList* pads, Tavo::AbstractDeviceDiscovery* discovery,
               QObject* application, const KZ16DeviceTimings& timings = {});
    // On the application thread. Status Closing (untold); pending queued calls and jobs
    // never run.
    ~KZ16Device() override;

    int status() const { return m_status.load(); }
    // Stores a different status and tells every observer. Application thread.
    void setStatus(int status);

    // Replaces the session (null: none); the old one is destroyed. The synchroniser, the
    // meter updater and the device move to the new session, which is asked for the unit's
    // state and meters. Application thread.
    void setSession(std::unique_ptr<Tavo::Communication::AbstractSession> session);
    bool hasSession() const;
    // Posts on the current session: its status, or 0x80000000 without one. Any thread but
    // a session's worker (a session observer hands its message to a job queue instead).
    Tavo::Status postMessage(std::unique_ptr<Tavo::Communication::AbstractMessage> message);

    // Asks the unit for its firmware versions, again every versionRetryDelay until it has
    // answered on the current session or the session is gone. Application thread.
    void requestFirmwareVersion();
    // Firmware part name to version ("MAIN": the main firmware); empty until the unit first
    // answers, kept across a reconnection until the new session's answer replaces it.
    std::unordered_map<std::string, std::string> versions() const;

    // Stops following the unit on the bus, before the discovery goes. Application thread.
    void leaveDiscovery();
    // A Lost device opens a new session to the unit the info names and, when it opens,
    // becomes Active, as its own arrival call does; nothing in another status. Application
    // thread.
    void reconnect(const TavoUsbBulkLib::UsbBulkLibDeviceInfo& info);

    Tavo::ObserverList<IKZ16DeviceObserver>& observers() { return m_observers; }
    SoundPadIO::SoundDataList* pads() const { return m_pads; }
    // Started with the device, given every session under the session mutex; stopped in the
    // destructor.
    AudioSampleSynchronizer* sampleSynchronizer() const { return m_sampleSynchronizer.get(); }

    // This unit's arrival (kind 1 only) is handled on the application thread.
    void onDeviceAdded(std::int32_t kind,
                       const Tavo::Communication::AbstractDeviceInfo& info) override;
    // This unit's removal (kind 1 only) is handled on the application thread.
    void onDeviceRemoved(std::int32_t kind,
                         const Tavo::Communication::AbstractDeviceInfo& info) override;
    // KZ16FirmwareVersionResponseMessage replaces the version map.
    void onMessageReceived(const Tavo::Communication::AbstractMessage& message) override;

private:
    friend class DeviceContext;

    bool isThisUnit(std::int32_t kind, const Tavo::Communication::AbstractDeviceInfo& info) const;
    void arrive(const TavoUsbBulkLib::UsbBulkLibDeviceInfo& info);
    void lose();
    void sendVersionRequest(std::uint64_t round);
    void onApplicationSuspended(bool suspended);

    SoundPadIO::SoundDataList* const m_pads;
    Tavo::AbstractDeviceDiscovery* m_discovery; // application thread
    const KZ16DeviceTimings m_timings;
    std::atomic<int> m_status{Active};
    std::atomic<bool> m_listed{false}; // the discovery lists the unit
    bool m_suspended = false;          // application thread
    Tavo::ObserverList<IKZ16DeviceObserver> m_observers;

    mutable std::mutex m_sessionMutex;
    std::unique_ptr<Tavo::Communication::AbstractSession> m_session; // guarded by m_sessionMutex
    // A new session's version request is not posted yet: its keep-alives wait for it. Guarded by
    // m_sessionMutex.
    bool m_versionRequestDue = false;
    MeterDataUpdater m_meterUpdater;
    std::unique_ptr<ParameterSynchronizer> m_synchronizer;
    // Given every session under m_sessionMutex; made once the first session is opened.
    std::unique_ptr<AudioSampleSynchronizer> m_sampleSynchronizer;

    mutable std::mutex m_versionMutex;
    std::unordered_map<std::string, std::string> m_versions; // guarded by m_versionMutex
    bool m_versionAnswered = false;   // on the current session; guarded by m_versionMutex
    std::uint64_t m_versionRound = 0; // the running request chain; application thread

    TimedJobQueue m_keepAlive;
    std::unique_ptr<DeviceContext> m_context;
    // Launched in the constructor, finalized in the destructor; given every session under
    // m_sessionMutex and every version list under m_versionMutex.
    std::unique_ptr<FIRMWAREUPDATE::FirmwareUpdater> m_firmwareUpdater;
};

} // namespace KZ16
