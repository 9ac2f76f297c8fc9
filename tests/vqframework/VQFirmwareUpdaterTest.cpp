// The firmware update as QML sees it: VQFirmwareUpdater over the KZ16 back end, against a
// simulated KZ16 plugged into the stand-in driver, through the whole device stack.

#include "SignalLog.h"
#include "StandInEnvironment.h"

#include "VQ/VQFirmwareUpdater.h"
#include "VQ/VQFirmwareUpdaterImpl_KZ16.h"

#include "FIRMWAREUPDATE/FirmwareUpdaterAPI.h"
#include "KZ16/KZ16Device.h"
#include "KZ16/KZ16Messages.h"
#include "KZ16/KZ16VirtualDevice.h"
#include "KZ16/Simulator/InProcessKZ16.h"

#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using FIRMWAREUPDATE::FirmwareUpdaterAPI;
using KZ16::Simulator::UpdateFault;
using KZ16::Simulator::UpdateStep;

namespace {

// Device id used both for the simulated unit and for every registry lookup and back end the tests
// create.
const QString unitID = QStringLiteral("KZ16 updating unit");
// The virtual device's id, which the factory must answer no back end for.
const QString virtualID = QString::fromLatin1(KZ16::KZ16VirtualDevice::DeviceId);
// Every QTRY wait and the manual poll in reactionsToTheRelayedStates use this bound, so a passing
// run never waits this long.
constexpr int Patience = 60'000; // ms; only reached when a test fails

using Versions = std::vector<std::pair<std::string, std::string>>;
// A unit plugged with these versions is offered the update, and availableVersions reports V1.00 as
// current and V2.00 as target.
const Versions olderFirmware{{"MAIN", "V1.00"}};
// A unit already at these versions has nothing to offer ("Already updated."), and a finished
// update leaves the unit reporting exactly these.
const Versions imageFirmware{{"MAIN", "V2.00"}};

// Short int aliases of the API's status values, so they compare directly with the ints Relayed
// records and with FirmwareUpdaterAPI::state().
enum : int {
    Uninitialized = FirmwareUpdaterAPI::UpdaterStatus_Uninitialized,
    Initialized = FirmwareUpdaterAPI::UpdaterStatus_Initialized,
    WaitForVersion = FirmwareUpdaterAPI::UpdaterStatus_WaitForVersion,
    Connected = FirmwareUpdaterAPI::UpdaterStatus_Connected,
    WaitForModelInfo = FirmwareUpdaterAPI::UpdaterStatus_WaitForModelInfo,
    WaitForAction = FirmwareUpdaterAPI::UpdaterStatus_WaitForAction,
    Metadata = FirmwareUpdaterAPI::UpdaterStatus_WaitForMetaDataResponse,
    Data = FirmwareUpdaterAPI::UpdaterStatus_WaitForUpdateDataResponse,
    Checksum = FirmwareUpdaterAPI::UpdaterStatus_WaitForVerifyChecksum,
    Reboot = FirmwareUpdaterAPI::UpdaterStatus_WaitForReboot,
    TimeoutError = FirmwareUpdaterAPI::UpdaterStatus_TimeoutError,
    OtherErrors = FirmwareUpdaterAPI::UpdaterStatus_OtherErrors,
};

// Waits well above what the stand-in stack takes for a reply.
KZ16::KZ16DeviceTimings timings() {
    // The update-step timeouts are seconds, so a slow machine does not turn a normal reply into
    // TimeoutError, while the 5 ms tick and 10 ms version retry keep the tests quick.
    KZ16::KZ16DeviceTimings timings;
    timings.versionRetryDelay = 10ms;
    timings.firmwareUpdate.tickInterval = 5ms;
    timings.firmwareUpdate.modelInfoTimeout = 2s;
    timings.firmwareUpdate.modelInfoResumeTimeout = 4s;
    timings.firmwareUpdate.metadataTimeout = 4s;
    timings.firmwareUpdate.targetSectorTimeout = 4s;
    timings.firmwareUpdate.updateDataTimeout = 4s;
    timings.firmwareUpdate.targetStatusTimeout = 4s;
    timings.firmwareUpdate.programSectorTimeout = 4s;
    timings.firmwareUpdate.verifyChecksumTimeout = 4s;
    timings.firmwareUpdate.rebootTimeout = 4s;
    return timings;
}

// Every state and progress the API relays, on the updaters' threads, each updater's states
// starting with the Uninitialized that its launch relays.
class Relayed {
public:
    // Both connections are direct, so the lambdas run on whichever updater thread emits; that is
    // why every member is guarded by m_mutex.
    Relayed() {
        FirmwareUpdaterAPI* api = FirmwareUpdaterAPI::instance();
        m_state = QObject::connect(
            api, &FirmwareUpdaterAPI::stateChangedSignal, api,
            [this](FirmwareUpdaterAPI::FirmwareUpdaterStatus status) {
                const int state = status;
                std::lock_guard lock(m_mutex);
                // A new per-updater list starts on each Uninitialized, which a freshly launched
                // updater relays first, or on the very first relay if recording began mid-run. For
                // example, Reboot, Initialized, Uninitialized, WaitForVersion gives [[Reboot,
                // Initialized], [Uninitialized, WaitForVersion]].
                if (state == Uninitialized || m_updaters.empty()) {
                    m_updaters.emplace_back();
                }
                // Consecutive repeats of a state are dropped from the per-updater list only. Four
                // separate Metadata entries therefore mean four separate returns to that state.
                if (m_updaters.back().empty() || m_updaters.back().back() != state) {
                    m_updaters.back().push_back(state);
                }
                // m_all keeps every relay, repeats included, paired with the progress in force at
                // that moment; progressAt and saw read it.
                m_all.push_back({state, m_progress});
            },
            Qt::DirectConnection);
        // Progress is only stored here and is recorded with the next state relay, not on its own.
        m_progressConnection = QObject::connect(
            api, &FirmwareUpdaterAPI::progressChangedSignal, api,
            [this](double progress) {
                std::lock_guard lock(m_mutex);
                m_progress = progress;
            },
            Qt::DirectConnection);
    }
    // Disconnecting matters because the lambdas capture this, and updaters keep relaying after a
    // test's Relayed object is gone.
    ~Relayed() {
        QObject::disconnect(m_state);
        QObject::disconnect(m_progressConnection);
    }

    // The distinct states of each updater in turn.
    std::vector<std::vector<int>> updaters() const {
        std::lock_guard lock(m_mutex);
        return m_updaters;
    }
    // The progress relayed last before state was last entered.
    double progressAt(int state) const {
        std::lock_guard lock(m_mutex);
        double progress = -1;
        for (const auto& [relayed, at] : m_all) {
            if (relayed == state) {
                progress = at;
            }
        }
        return progress;
    }
    // Unlike updaters(), this checks every relay, so a state entered only as a repeat is still
    // found.
    bool saw(int state) const {
        std::lock_guard lock(m_mutex);
        return std::any_of(m_all.begin(), m_all.end(),
                           [&](const auto& relayed) { return relayed.first == state; });
    }

private:
    // Mutable so the const readers can lock it.
    mutable std::mutex m_mutex;
    std::vector<std::vector<int>> m_updaters;
    // One entry per state relay, in arrival order.
    std::vector<std::pair<int, double>> m_all; // state, progress then
    double m_progress = 0.0;
    QMetaObject::Connection m_state;
    QMetaObject::Connection m_progressConnection;
};

} // namespace

// Each test builds its own environment and unit. The FirmwareUpdaterAPI singleton outlives them
// all, so cleanup has to undo its shared state.
class VQFirmwareUpdaterTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_environment.emplace(timings()); }
    // The unit goes first, then posted events are delivered while the environment still exists,
    // then the environment. The resume flag is cleared last because it lives on the singleton and
    // would otherwise leak into the next test.
    void cleanup() {
        m_unit.reset();
        QCoreApplication::sendPostedEvents();
        m_environment.reset();
        FirmwareUpdaterAPI::instance()->setResumeUpdate(false);
    }

    void theFactoryAnswersABackEndForAConnectedKZ16Only();
    void anUpdateRunsEndToEndAcrossTheUnitsTwoRestarts();
    void anUnplugDuringTheTransferIsResumedWhenTheUnitReturns();
    void aFailedUpdateReachesQmlAndARetryFinishesIt();
    void aUnitBackWithItsOldFirmwareIsAFailure();
    void aFailedUpdateLeavesTheBackEndsOfTheNextConnectionIdle();
    void aBackEndMadeWhileTheUpdaterWaitsShowsWhatIsOffered();
    void updateWithoutAConnectedUnitChangesNothing();
    void reactionsToTheRelayedStates();
    void equalOptionsEmitNothing();

private:
    // Plugs a simulated KZ16 with the given versions and update faults, then blocks until
    // discovery has registered a KZ16Device under unitID. Back ends made after this call therefore
    // see a connected unit.
    void plugUnit(Versions versions, std::vector<KZ16::Simulator::UpdateFaultSwitch> faults = {}) {
        KZ16::Simulator::SimulatorOptions options;
        options.versions = std::move(versions);
        options.restartDelay = 150ms; // long enough for the discovery to see the unit go
        options.updateFaults = std::move(faults);
        m_unit.emplace(m_environment->endpoint(), StandInEnvironment::kz16(unitID.toStdString()),
                       std::move(options));
        QTRY_VERIFY_WITH_TIMEOUT(
            Tavo::device_pointer_cast<KZ16::KZ16Device>(
                StandInEnvironment::registry().findDevice(unitID.toStdString())) != nullptr,
            Patience);
    }
    // Only valid after plugUnit and before m_unit is reset.
    KZ16::Simulator::SimulatedKZ16& unit() { return m_unit->kz16(); }
    // Waits until the unit's updater is idle with an update to offer.
    static void waitUntilOffered(const VQFirmwareUpdater& updater) {
        QTRY_VERIFY_WITH_TIMEOUT(FirmwareUpdaterAPI::instance()->state() == WaitForAction &&
                                     updater.updateAvailable() &&
                                     !updater.availableVersions().isEmpty(),
                                 Patience);
    }

    // Held in optionals so init, cleanup and the tests can build and destroy them in a fixed
    // order.
    std::optional<StandInEnvironment> m_environment;
    std::optional<KZ16::Simulator::InProcessKZ16> m_unit;
};

// Before plugging, none of these ids yields a back end. This covers the empty id, the virtual
// device, a device of another type, and unitID itself, which is not yet connected.
void VQFirmwareUpdaterTest::theFactoryAnswersABackEndForAConnectedKZ16Only() {
    // Gives the registry a device that exists under this id but is not a KZ16.
    StandInEnvironment::registry().registerDevice<ForeignDevice>("foreign");
    for (const QString& id : {QString(), virtualID, QStringLiteral("foreign"), unitID}) {
        QVERIFY(!VQFirmwareUpdater::sharedImpl(id));
    }
    plugUnit(imageFirmware);
    VQFirmwareUpdater updater;
    updater.setDeviceID(unitID);
    QVERIFY(updater.available());
    QCOMPARE(updater.updateProgress(), 0.0);
    QCOMPARE(updater.updateSize(), 0.0);
    // Once the unit is connected, the shared back end for its id is the KZ16 one.
    QVERIFY(dynamic_cast<VQFirmwareUpdaterImpl_KZ16*>(VQFirmwareUpdater::sharedImpl(unitID).get()));
}

// The unit restarts twice, first to begin the update and then into the new firmware, so three
// device objects and three updaters take part.
void VQFirmwareUpdaterTest::anUpdateRunsEndToEndAcrossTheUnitsTwoRestarts() {
    plugUnit(olderFirmware);
    VQFirmwareUpdater updater;
    updater.setDeviceID(unitID);
    waitUntilOffered(updater);
    QCOMPARE(updater.availableVersions(),
             (QVariantMap{{"currentMainVersion", "V1.00"}, {"targetMainVersion", "V2.00"}}));
    QCOMPARE(updater.updateVersion(), updater.availableVersions());

    // Recording starts only now, so the first updater's list begins mid-run at Reboot, without an
    // Uninitialized.
    const Relayed relayed;
    QSignalSpy finished(&updater, &VQFirmwareUpdater::updateFinished);
    QStringList messages;
    connect(&updater, &VQFirmwareUpdater::updateStatusMessageChanged, this,
            [&] { messages.append(updater.updateStatusMessage()); });
    updater.update();
    QVERIFY(updater.updating());
    // The resume flag is set as soon as the update starts and is cleared when it finishes.
    QVERIFY(FirmwareUpdaterAPI::instance()->resumeUpdate());
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, Patience);
    QCOMPARE(finished.at(0).at(0).value<VQFirmwareUpdater::UpdateResult>(),
             VQFirmwareUpdater::UpdateSuccess);
    QVERIFY(!updater.updating());
    QVERIFY(!FirmwareUpdaterAPI::instance()->resumeUpdate());
    QCOMPARE(unit().versions(), imageFirmware);
    QTRY_COMPARE_WITH_TIMEOUT(updater.updateStatusMessage(), QStringLiteral("Already updated."),
                              Patience);
    QVERIFY(!updater.updateAvailable());

    // The device object of each connection has its own updater.
    const std::vector<std::vector<int>> updaters = relayed.updaters();
    // The first updater reboots the unit, the second carries the whole transfer, and the third
    // comes up idle on the new firmware.
    QCOMPARE(updaters.size(), 3u);
    QCOMPARE(updaters[0], (std::vector<int>{Reboot, Initialized}));
    const std::vector<int>& transfer = updaters[1];
    QCOMPARE(std::vector<int>(transfer.begin(), transfer.begin() + 6),
             (std::vector<int>{Uninitialized, WaitForVersion, Connected, WaitForModelInfo,
                               WaitForAction, Metadata}));
    // Four Metadata and four Checksum entries: each of the image's four sections is announced and
    // verified once, matching the four NotifyChecksum messages below.
    QCOMPARE(std::count(transfer.begin(), transfer.end(), Metadata), 4);
    QCOMPARE(std::count(transfer.begin(), transfer.end(), Checksum), 4);
    // The transfer updater ends by verifying, requesting the reboot, and then relaying
    // Initialized.
    QCOMPARE(std::vector<int>(transfer.end() - 3, transfer.end()),
             (std::vector<int>{Checksum, Reboot, Initialized}));
    QCOMPARE(updaters[2], (std::vector<int>{Uninitialized, WaitForVersion, Connected,
                                            WaitForModelInfo, WaitForAction}));
    QVERIFY(!relayed.saw(TimeoutError) && !relayed.saw(OtherErrors));
    // Everything is sent before the reboot request.
    QCOMPARE(relayed.progressAt(Reboot), 1.0);

    // Exact message counts the simulated unit must have received. A single extra or missing
    // request of any kind fails the test.
    const std::pair<std::int32_t, std::size_t> posts[] = {
        {KZ16::KZ16UpdateModeRequestMessage::Kind, 1},
        {KZ16::KZ16MetadataRequestMessage::Kind, 4},
        {KZ16::KZ16SetTargetSectorRequestMessage::Kind, 191},
        {KZ16::KZ16UpdateDataRequestMessage::Kind, 3'056},
        {KZ16::KZ16EraseAndProgramSectorRequestMessage::Kind, 191},
        {KZ16::KZ16NotifyChecksumRequestMessage::Kind, 4},
        {KZ16::KZ16RebootRequestMessage::Kind, 1},
    };
    for (const auto& [kind, count] : posts) {
        QCOMPARE(unit().receivedCount(kind), count);
    }
    // The first message comes from the reboot that starts the update; the second "Rebooting..."
    // comes from the final reboot.
    QCOMPARE(messages.first(), QStringLiteral("Rebooting..."));
    QVERIFY(messages.contains(QStringLiteral("Executing...")));
    QCOMPARE(messages.count(QStringLiteral("Rebooting...")), 2);
}

// The transfer is cut while data is flowing. The test expects the update to report success only
// after the returning unit has been sent everything again.
void VQFirmwareUpdaterTest::anUnplugDuringTheTransferIsResumedWhenTheUnitReturns() {
    plugUnit(olderFirmware);
    VQFirmwareUpdater updater;
    updater.setDeviceID(unitID);
    waitUntilOffered(updater);
    const Relayed relayed;
    QSignalSpy finished(&updater, &VQFirmwareUpdater::updateFinished);
    updater.update();
    // The transfer is well under way, but not all of the image has been sent.
    QTRY_VERIFY_WITH_TIMEOUT(unit().receivedCount(KZ16::KZ16UpdateDataRequestMessage::Kind) > 100,
                             Patience);
    unit().dropOffBus();
    // Read after the drop, so no further checksum request can be added to this count before the
    // unit returns.
    const std::size_t sectionsBefore =
        unit().receivedCount(KZ16::KZ16NotifyChecksumRequestMessage::Kind);
    QTRY_VERIFY_WITH_TIMEOUT(!StandInEnvironment::registry().findDevice(unitID.toStdString()),
                             Patience);
    // The page keeps reporting an update in progress while no unit is registered.
    QVERIFY(updater.updating());
    unit().returnToBus();

    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, Patience);
    QCOMPARE(finished.at(0).at(0).value<VQFirmwareUpdater::UpdateResult>(),
             VQFirmwareUpdater::UpdateSuccess);
    QCOMPARE(unit().versions(), imageFirmware);
    // The returning unit's updater sends every section again.
    QCOMPARE(unit().receivedCount(KZ16::KZ16NotifyChecksumRequestMessage::Kind),
             sectionsBefore + 4);
    // More data messages than one full transfer needs, since part of the image went out twice.
    QVERIFY(unit().receivedCount(KZ16::KZ16UpdateDataRequestMessage::Kind) > 3'056u);
    // Four updaters: the one already running when recording began (which asked the unit to
    // reboot), the interrupted transfer, the resumed transfer, and the idle one after the final
    // reboot.
    QCOMPARE(relayed.updaters().size(), 4u);
}

void VQFirmwareUpdaterTest::aFailedUpdateReachesQmlAndARetryFinishesIt() {
    // The unit refuses during the data transfer. The test expects the first update to fail and the
    // retry to succeed.
    plugUnit(olderFirmware, {{UpdateStep::UpdateData, UpdateFault::Refusal, 200}});
    VQFirmwareUpdater updater;
    updater.setDeviceID(unitID);
    waitUntilOffered(updater);
    QSignalSpy finished(&updater, &VQFirmwareUpdater::updateFinished);
    updater.update();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, Patience);
    QCOMPARE(finished.at(0).at(0).value<VQFirmwareUpdater::UpdateResult>(),
             VQFirmwareUpdater::UpdateFail);
    QVERIFY(!updater.updating());
    QCOMPARE(updater.updateStatusMessage(), QStringLiteral("Failed."));
    // A failure clears the resume flag, so a later reconnection does not pick the failed update up
    // again.
    QVERIFY(!FirmwareUpdaterAPI::instance()->resumeUpdate()); // until the next try

    // The retry reuses the same page object and sets the resume flag again.
    updater.update();
    QVERIFY(updater.updating());
    QVERIFY(FirmwareUpdaterAPI::instance()->resumeUpdate());
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, Patience);
    QCOMPARE(finished.at(1).at(0).value<VQFirmwareUpdater::UpdateResult>(),
             VQFirmwareUpdater::UpdateSuccess);
    QCOMPARE(unit().versions(), imageFirmware);
    QVERIFY(!FirmwareUpdaterAPI::instance()->resumeUpdate());
}

void VQFirmwareUpdaterTest::aUnitBackWithItsOldFirmwareIsAFailure() {
    // The unit refuses the final reboot, so it comes back still reporting V1.00.
    plugUnit(olderFirmware, {{UpdateStep::Reboot, UpdateFault::Refusal}});
    VQFirmwareUpdater updater;
    updater.setDeviceID(unitID);
    waitUntilOffered(updater);
    QSignalSpy finished(&updater, &VQFirmwareUpdater::updateFinished);
    updater.update();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, Patience);
    QCOMPARE(finished.at(0).at(0).value<VQFirmwareUpdater::UpdateResult>(),
             VQFirmwareUpdater::UpdateFail);
    // After the failure the page settles back to offering the update.
    QTRY_COMPARE_WITH_TIMEOUT(updater.updateStatusMessage(), QStringLiteral("Ready."), Patience);
    QVERIFY(updater.updateAvailable());
    QCOMPARE(unit().versions(), olderFirmware);
}

void VQFirmwareUpdaterTest::aFailedUpdateLeavesTheBackEndsOfTheNextConnectionIdle() {
    // A failure at the very first step and one at the very last must both leave the next
    // connection idle.
    for (const UpdateStep step : {UpdateStep::UpdateMode, UpdateStep::Reboot}) {
        plugUnit(olderFirmware, {{step, UpdateFault::Refusal}});
        {
            VQFirmwareUpdater updater;
            updater.setDeviceID(unitID);
            waitUntilOffered(updater);
            QSignalSpy finished(&updater, &VQFirmwareUpdater::updateFinished);
            updater.update();
            QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, Patience);
            QCOMPARE(finished.at(0).at(0).value<VQFirmwareUpdater::UpdateResult>(),
                     VQFirmwareUpdater::UpdateFail);
        }
        // Checked after the page is destroyed: a failure clears the resume flag whichever step
        // failed.
        QVERIFY(!FirmwareUpdaterAPI::instance()->resumeUpdate());

        // Unplugged and plugged in again, the unit is offered the update by an idle page.
        m_unit.reset();
        QTRY_VERIFY_WITH_TIMEOUT(!StandInEnvironment::registry().findDevice(unitID.toStdString()),
                                 Patience);
        plugUnit(olderFirmware);
        // A back end built directly for the returning unit is not updating on its own, before any
        // page exists.
        const VQFirmwareUpdaterImpl_KZ16 impl(unitID);
        QVERIFY(!impl.updating());
        VQFirmwareUpdater updater;
        updater.setDeviceID(unitID);
        waitUntilOffered(updater);
        QVERIFY(!updater.updating());
        m_unit.reset();
        QTRY_VERIFY_WITH_TIMEOUT(!StandInEnvironment::registry().findDevice(unitID.toStdString()),
                                 Patience);
    }
}

// Here the API's updater already waits for an action before the back end is made. The back end
// must take the offer from that state rather than from relays it never saw.
void VQFirmwareUpdaterTest::aBackEndMadeWhileTheUpdaterWaitsShowsWhatIsOffered() {
    for (const Versions& versions : {olderFirmware, imageFirmware}) {
        plugUnit(versions);
        QTRY_VERIFY_WITH_TIMEOUT(FirmwareUpdaterAPI::instance()->followsFirmwareUpdater() &&
                                     FirmwareUpdaterAPI::instance()->state() == WaitForAction,
                                 Patience);
        // Only the older firmware is offered an update; the unit with the image's versions is not.
        const bool offered = versions == olderFirmware;
        const VQFirmwareUpdaterImpl_KZ16 impl(unitID);
        QCOMPARE(impl.updateAvailable(), offered);
        // An offered update has no message yet; an up-to-date unit already says so.
        QCOMPARE(impl.updateStatusMessage(),
                 offered ? QString() : QStringLiteral("Already updated."));
        QCOMPARE(impl.availableVersions().value("currentMainVersion").toString(),
                 QString::fromStdString(versions.front().second));
        QCOMPARE(impl.availableVersions().contains("targetMainVersion"), offered);
        // The simulated unit reports only a MAIN version, so no boot version appears in the map.
        QVERIFY(!impl.availableVersions().contains("currentBootVersion"));
        QVERIFY(!impl.updating());
        m_unit.reset();
        QTRY_VERIFY_WITH_TIMEOUT(!StandInEnvironment::registry().findDevice(unitID.toStdString()),
                                 Patience);
    }
}

// No unit is plugged here, so the back end has no device to drive.
void VQFirmwareUpdaterTest::updateWithoutAConnectedUnitChangesNothing() {
    VQFirmwareUpdaterImpl_KZ16 impl(unitID);
    SignalLog log(&impl);
    impl.update();
    QVERIFY(!impl.updating());
    // Not even a status or progress signal is emitted.
    QVERIFY(log.names.isEmpty());
    QVERIFY(!FirmwareUpdaterAPI::instance()->resumeUpdate());
}

void VQFirmwareUpdaterTest::reactionsToTheRelayedStates() {
    // A unit that refuses the update mode once, so that its updater takes a request and then a
    // retry. The back end's queued relays are never delivered here: the states are handed to
    // it directly.
    plugUnit(olderFirmware, {{UpdateStep::UpdateMode, UpdateFault::Refusal}});
    // Waiting for pending sections as well ensures the updater has read the image before the test
    // drives the back end.
    QTRY_VERIFY_WITH_TIMEOUT(FirmwareUpdaterAPI::instance()->state() == WaitForAction &&
                                 FirmwareUpdaterAPI::instance()->hasPendingSections(),
                             Patience);
    VQFirmwareUpdaterImpl_KZ16 impl(unitID);
    QSignalSpy finished(&impl, &VQFirmwareUpdaterAbstractImpl::updateFinished);
    // A terminal state reaching a back end that is not updating must not emit updateFinished.
    impl.slotStateChanged(FirmwareUpdaterAPI::UpdaterStatus_TimeoutError);
    QCOMPARE(finished.count(), 0); // not updating: nothing to finish

    impl.update();
    QVERIFY(impl.updating());
    // Cancelling is ignored here: the back end stays in the updating state.
    impl.cancelUpdate();
    QVERIFY(impl.updating());
    impl.slotProgressChanged(0.5);
    QCOMPARE(impl.updateProgress(), 0.5);
    // Connected counts as an end only once all of the image has been sent. At 0.5 progress it is
    // taken as an intermediate reconnection.
    impl.slotStateChanged(FirmwareUpdaterAPI::UpdaterStatus_Connected);
    QCOMPARE(finished.count(), 0); // the update never reached its end
    impl.slotStateChanged(FirmwareUpdaterAPI::UpdaterStatus_WaitForReboot);
    QCOMPARE(impl.updateStatusMessage(), QStringLiteral("Rebooting..."));
    // Initialized clears the message but does not end the update.
    impl.slotStateChanged(FirmwareUpdaterAPI::UpdaterStatus_Initialized);
    QCOMPARE(impl.updateStatusMessage(), QString());
    QVERIFY(impl.updating());
    impl.slotStateChanged(FirmwareUpdaterAPI::UpdaterStatus_WaitForAction);
    QCOMPARE(impl.updateStatusMessage(), QStringLiteral("Executing..."));
    // The sector step keeps the same message as WaitForAction.
    impl.slotStateChanged(FirmwareUpdaterAPI::UpdaterStatus_WaitForUpdatingSector);
    QCOMPARE(impl.updateStatusMessage(), QStringLiteral("Executing..."));
    // Back after the whole image was sent, with sections still pending.
    impl.slotProgressChanged(1.0);
    // With progress at 1.0, Connected means the unit came back while sections were still pending,
    // which counts as a failure.
    impl.slotStateChanged(FirmwareUpdaterAPI::UpdaterStatus_Connected);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).value<VQFirmwareUpdater::UpdateResult>(),
             VQFirmwareUpdater::UpdateFail);
    QVERIFY(!impl.updating());
    QVERIFY(!FirmwareUpdaterAPI::instance()->resumeUpdate());

    // The unit refused the update mode: the updater takes a retry.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(Patience);
    while (FirmwareUpdaterAPI::instance()->state() != OtherErrors &&
           std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(1ms); // without the event loop, which would relay
    }
    // The real updater has failed the update-mode request that the earlier update() started, which
    // is the state a retry must accept.
    QCOMPARE(FirmwareUpdaterAPI::instance()->state(), int(OtherErrors));
    // Starting from OtherErrors, update() begins a retry and sets the resume flag again.
    impl.update();
    QVERIFY(impl.updating());
    QVERIFY(FirmwareUpdaterAPI::instance()->resumeUpdate());
    impl.slotProgressChanged(0.5);
    // OtherErrors during an update fails it at any progress, and resets progress to zero (0.5
    // becomes 0.0).
    impl.slotStateChanged(FirmwareUpdaterAPI::UpdaterStatus_OtherErrors);
    QCOMPARE(finished.count(), 2);
    QCOMPARE(finished.at(1).at(0).value<VQFirmwareUpdater::UpdateResult>(),
             VQFirmwareUpdater::UpdateFail);
    QVERIFY(!impl.updating());
    QCOMPARE(impl.updateProgress(), 0.0);
    QVERIFY(!FirmwareUpdaterAPI::instance()->resumeUpdate());
}

// Options are compared by value, so setting a map equal to the current one emits no
// optionsChanged.
void VQFirmwareUpdaterTest::equalOptionsEmitNothing() {
    VQFirmwareUpdaterImpl_KZ16 impl(unitID);
    QSignalSpy changed(&impl, &VQFirmwareUpdaterAbstractImpl::optionsChanged);
    // A fresh back end's options are already empty, so setting an empty map is no change.
    impl.setOptions({});
    QCOMPARE(changed.count(), 0);
    impl.setOptions({{"force", true}});
    impl.setOptions({{"force", true}});
    QCOMPARE(changed.count(), 1);
    QCOMPARE(impl.options(), (QVariantMap{{"force", true}}));
    // The version passed in is not adopted, and updateVersion stays empty for a back end without a
    // connected unit.
    impl.setUpdateVersion({{"targetMainVersion", "V9.99"}});
    QCOMPARE(impl.updateVersion(), QVariantMap());
}

// Generates main(), which creates the application object that the event-driven waits and the
// QSignalSpy instances need.
QTEST_MAIN(VQFirmwareUpdaterTest)
#include "VQFirmwareUpdaterTest.moc"
