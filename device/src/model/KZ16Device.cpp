#include "KZ16/KZ16Device.h"

#include "DeviceContext.h"
#include "FIRMWAREUPDATE/FirmwareUpdater.h"
#include "FIRMWAREUPDATE/FirmwareUpdaterAPI.h"
#include "FIRMWAREUPDATE/UpdateImageResource.h"
#include "KZ16/KZ16ActiveSenseNotificationMessage.h"
#include "KZ16/KZ16FirmwareVersionRequestMessage.h"
#include "KZ16/KZ16FirmwareVersionResponseMessage.h"
#include "KZ16/KZ16MessageTranslator.h"
#include "KZ16/KZ16SyncRequestMessage.h"
#include "TavoUsbBulkLib/UsbBulkLibSession.h"

#include <QCoreApplication>
#include <QTimer>

#include <utility>

namespace KZ16 {

using Tavo::Communication::AbstractDeviceInfo;
using Tavo::Communication::AbstractMessage;
using Tavo::Communication::AbstractSession;
using TavoUsbBulkLib::UsbBulkLibDeviceInfo;

namespace {

// A session to the unit, or none when it does not open (the unit is gone or refuses).
std::unique_ptr<AbstractSession> openSession(const UsbBulkLibDeviceInfo& info) {
    auto session = std::make_unique<TavoUsbBulkLib::UsbBulkLibSession>(
        info, std::make_shared<KZ16MessageTranslator>());
    if (!session->isOpen()) {
        return nullptr;
    }
    return session;
}

constexpr const char* ApplicationStateSignal = "applicationStateChanged(Qt::ApplicationState)";

} // namespace

void DeviceContext::onApplicationStateChanged(Qt::ApplicationState state) {
    m_device.onApplicationSuspended(state == Qt::ApplicationSuspended);
}

const std::int32_t* KZ16Device::staticTypeId() {
    static const std::int32_t typeId = Tavo::nextDeviceTypeId();
    return &typeId;
}

KZ16Device::KZ16Device(const std::string& deviceId, const UsbBulkLibDeviceInfo& info,
                       SoundPadIO::SoundDataList* pads, Tavo::AbstractDeviceDiscovery* discovery,
                       QObject* application, const KZ16DeviceTimings& timings)
    : KZ16AbstractDevice(deviceId, staticTypeId())
    , m_pads(pads)
    , m_discovery(discovery)
    , m_timings(timings)
    , m_meterUpdater(&meterTable())
    , m_synchronizer(std::make_unique<ParameterSynchronizer>(&db(), timings.echoTimeout))
    , m_context(std::make_unique<DeviceContext>(*this))
    , m_firmwareUpdater(std::make_unique<FIRMWAREUPDATE::FirmwareUpdater>(timings.firmwareUpdate)) {
    if (application == nullptr) {
        application = QCoreApplication::instance();
    }
    if (application != nullptr) {
        m_context->moveToThread(application->thread());
        if (application->metaObject()->indexOfSignal(ApplicationStateSignal) >= 0) {
            QObject::connect(application, SIGNAL(applicationStateChanged(Qt::ApplicationState)),
                             m_context.get(),
                             SLOT(onApplicationStateChanged(Qt::ApplicationState)));
        }
    }

    // The firmware update goes on across the unit's restarts: the updater of a unit that comes
    // back in update mode waits longer for its model name. Launched before the session opens,
    // so that the session reaches it with the synchroniser and the meter updater.
    m_firmwareUpdater->initialize(FIRMWAREUPDATE::readUpdateImage(),
                                  FIRMWAREUPDATE::FirmwareUpdaterAPI::instance()->resumeUpdate());

    // Sync request, then meter stream, then (below) the version request.
    setSession(openSession(info));
    // The sample synchroniser follows the unit's pads from the first session on.
    m_sampleSynchronizer =
        std::make_unique<AudioSampleSynchronizer>(m_pads, m_timings.sampleTransfer);
    m_sampleSynchronizer->start();
    {
        std::lock_guard lock(m_sessionMutex);
        m_sampleSynchronizer->setSession(m_session.get());
    }
    m_sampleSynchronizer->setParameterDB(&db());

    requestFirmwareVersion();
    // Armed after the version request, so that no keep-alive can overtake it; a later session's
    // keep-alives wait for its own (m_versionRequestDue).
    m_keepAlive.postAt(
        TimedJobQueue::Clock::now() + m_timings.keepAlivePeriod,
        [this](TimedJobQueue::SlotId) {
            std::lock_guard lock(m_sessionMutex);
            if (!m_session || m_versionRequestDue) {
                return; // a session that has not asked for the versions yet
            }
            auto keepAlive = std::make_unique<KZ16ActiveSenseNotificationMessage>();
            keepAlive->value = 0;
            m_session->postMessage(std::move(keepAlive));
        },
        m_timings.keepAlivePeriod);

    if (m_discovery != nullptr) {
        m_discovery->addObserver(this); // replays the devices listed now
    }
    // Unplugged again before this device observed the discovery: nobody will report it.
    const bool gone = !hasSession() || (m_discovery != nullptr && !m_listed.load());
    if (gone) {
        m_status.store(Lost);
        setSession(nullptr);
    }
}

KZ16Device::~KZ16Device() {
    m_status.store(Closing);
    leaveDiscovery();
    {
        // The device stops observing first: no version list reaches the updater once it goes.
        std::lock_guard lock(m_sessionMutex);
        if (m_session) {
            m_session->removeObserver(this);
        }
        m_firmwareUpdater->setSession(nullptr);
    }
    m_firmwareUpdater->finalize(); // joins its worker: without the session mutex
    m_firmwareUpdater.reset();
    m_sampleSynchronizer->setParameterDB(nullptr);
    {
        std::lock_guard lock(m_sessionMutex);
        m_sampleSynchronizer->setSession(nullptr);
    }
    m_sampleSynchronizer->stop(); // joins its worker: without the session mutex
    m_sampleSynchronizer.reset();
    m_context.reset(); // queued calls and timers die with it
    m_keepAlive.stop();
    m_synchronizer.reset();
    std::unique_ptr<AbstractSession> session;
    {
        std::lock_guard lock(m_sessionMutex);
        m_meterUpdater.setSession(nullptr);
        session = std::move(m_session);
    }
    session.reset();
}

void KZ16Device::setStatus(int status) {
    if (m_status.exchange(status) == status) {
        return;
    }
    m_observers.notify(
        [&](IKZ16DeviceObserver& observer) { observer.onDeviceStatusChanged(this, status); });
}

void KZ16Device::setSession(std::unique_ptr<AbstractSession> session) {
    std::unique_ptr<AbstractSession> old;
    {
        std::lock_guard lock(m_sessionMutex);
        if (session == m_session) {
            return; // both none
        }
        if (m_session) {
            m_session->removeObserver(this);
            m_firmwareUpdater->setSession(nullptr);
        }
        if (session) {
            m_firmwareUpdater->setSession(session.get()); // before the requests go out
        }
        if (m_sampleSynchronizer && m_session) {
            m_sampleSynchronizer->setSession(nullptr);
        }
        m_synchronizer->setSession(nullptr);
        m_meterUpdater.setSession(nullptr);
        old = std::exchange(m_session, std::move(session));
        m_versionRequestDue = m_session != nullptr;
        if (m_session) {
            std::lock_guard versionLock(m_versionMutex);
            m_versionAnswered = false;
        }
        m_synchronizer->setSession(m_session.get());
        m_meterUpdater.setSession(m_session.get());
        if (m_sampleSynchronizer && m_session) {
            m_sampleSynchronizer->setSession(m_session.get());
        }
        if (m_session) {
            m_session->addObserver(this);
        }
    }
    old.reset(); // joins its worker: without the session mutex
}

bool KZ16Device::hasSession() const {
    std::lock_guard lock(m_sessionMutex);
    return m_session != nullptr;
}

Tavo::Status KZ16Device::postMessage(std::unique_ptr<AbstractMessage> message) {
    std::lock_guard lock(m_sessionMutex);
    if (!m_session) {
        return Tavo::StatusCode::Failure;
    }
    return m_session->postMessage(std::move(message));
}

void KZ16Device::requestFirmwareVersion() {
    sendVersionRequest(++m_versionRound);
}

void KZ16Device::sendVersionRequest(std::uint64_t round) {
    if (round != m_versionRound) {
        return; // a newer chain runs
    }
    {
        std::lock_guard lock(m_versionMutex);
        if (m_versionAnswered) {
            return;
        }
    }
    {
        std::lock_guard lock(m_sessionMutex);
        if (!m_session) {
            return;
        }
        const Tavo::Status posted =
            m_session->postMessage(std::make_unique<KZ16FirmwareVersionRequestMessage>());
        m_versionRequestDue = false;
        if (Tavo::failed(posted)) {
            return;
        }
    }
    QTimer::singleShot(m_timings.versionRetryDelay, m_context.get(),
                       [this, round] { sendVersionRequest(round); });
}

void KZ16Device::leaveDiscovery() {
    if (m_discovery != nullptr) {
        m_discovery->removeObserver(this);
        m_discovery = nullptr;
    }
}

std::unordered_map<std::string, std::string> KZ16Device::versions() const {
    std::lock_guard lock(m_versionMutex);
    return m_versions;
}

bool KZ16Device::isThisUnit(std::int32_t kind, const AbstractDeviceInfo& info) const {
    return kind == UsbBulkLibDeviceInfo::DiscoveryKind && info.deviceId == deviceId() &&
           dynamic_cast<const UsbBulkLibDeviceInfo*>(&info) != nullptr;
}

void KZ16Device::onDeviceAdded(std::int32_t kind, const AbstractDeviceInfo& info) {
    if (!isThisUnit(kind, info)) {
        return;
    }
    m_listed.store(true);
    m_context->post(
        [this, copy = static_cast<const UsbBulkLibDeviceInfo&>(info)] { arrive(copy); });
}

void KZ16Device::onDeviceRemoved(std::int32_t kind, const AbstractDeviceInfo& info) {
    if (!isThisUnit(kind, info)) {
        return;
    }
    m_listed.store(false);
    m_context->post([this] { lose(); });
}

void KZ16Device::reconnect(const UsbBulkLibDeviceInfo& info) {
    arrive(info);
}

void KZ16Device::arrive(const UsbBulkLibDeviceInfo& info) {
    if (status() != Lost) {
        return;
    }
    std::unique_ptr<AbstractSession> session = openSession(info);
    if (!session) {
        return; // gone again before it could be opened: stays lost
    }
    setSession(std::move(session));
    setStatus(Active);
    requestFirmwareVersion();
}

void KZ16Device::lose() {
    if (status() != Active) {
        return;
    }
    // The session goes first, so the state observers take over is the unit's last.
    setSession(nullptr);
    setStatus(Lost);
}

void KZ16Device::onMessageReceived(const AbstractMessage& message) {
    if (message.kind() != KZ16FirmwareVersionResponseMessage::Kind) {
        return;
    }
    const auto& response = static_cast<const KZ16FirmwareVersionResponseMessage&>(message);
    {
        std::lock_guard lock(m_versionMutex);
        m_versions.clear();
        for (const auto& [part, version] : response.versions) {
            m_versions[part] = version;
        }
        m_versionAnswered = true;
        m_firmwareUpdater->setDeviceVersions(&m_versions);
    }
    m_context->post([this] {
        m_observers.notify(
            [this](IKZ16DeviceObserver& observer) { observer.onDeviceVersionChanged(this); });
    });
}

void KZ16Device::onApplicationSuspended(bool suspended) {
    if (suspended == m_suspended) {
        return;
    }
    if (!suspended) {
        QTimer::singleShot(m_timings.resumeSyncDelay, m_context.get(),
                           [this] { postMessage(std::make_unique<KZ16SyncRequestMessage>()); });
    }
    m_suspended = suspended;
}

} // namespace KZ16
