/*
 * Qt Test cases for the VQDevice facade and VQDeviceList over a StandInEnvironment whose registry
 * holds the virtual device and a ForeignDevice named "foreign". init builds a fresh environment
 * for each case. plugUnit connects a simulated unit through the environment's endpoint and waits
 * until the registry holds its KZ16Device. Facades set to the same id share one implementation,
 * reachable through VQDevice::sharedImpl, that lives while any facade uses it. Status, version and
 * list changes are delivered from the event loop, so many checks spin it with QTRY_. cleanup drops
 * the unit, delivers posted events, then drops the environment.
 */
#include "SignalLog.h"
#include "StandInEnvironment.h"

#include "VQ/VQDevice.h"
#include "VQ/VQDeviceList.h"
#include "VQ/VQDeviceListImpl.h"

#include "KZ16/KZ16Device.h"
#include "KZ16/KZ16VirtualDevice.h"
#include "KZ16/Simulator/InProcessKZ16.h"

#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <memory>
#include <optional>

using namespace std::chrono_literals;

namespace {

const QString virtualID = QString::fromLatin1(KZ16::KZ16VirtualDevice::DeviceId);
const QString unitID = QStringLiteral("KZ16 unit");

// The expected signals of every id change; the whole list is compared, so both their count and
// their order matter.
const QStringList eightChanges{
    "deviceIDChanged",   "availableChanged", "metaDataChanged", "modelIDChanged",
    "deviceNameChanged", "versionChanged",   "statusChanged",   "statusOptionsChanged",
};

} // namespace

class VQDeviceTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        KZ16::KZ16DeviceTimings timings;
        // A 10 ms retry delay keeps repeated version requests inside the QTRY wait times.
        timings.versionRetryDelay = 10ms;
        m_environment.emplace(timings);
        // A registered device of a class the facades do not know, for the "another type" cases and
        // the list contents.
        StandInEnvironment::registry().registerDevice<ForeignDevice>("foreign");
    }
    void cleanup() {
        // This order follows the environment's rule: simulated units go first, and posted events
        // must run so devices are released before the environment goes.
        m_unit.reset();
        QCoreApplication::sendPostedEvents();
        m_environment.reset();
    }

    void virtualDeviceReadsAsConnected();
    void setDeviceIDEmitsTheEightChangesInOrder_data();
    void setDeviceIDEmitsTheEightChangesInOrder();
    void idsWithoutImplementationAnswerDefaults_data();
    void idsWithoutImplementationAnswerDefaults();
    void metaDataCannotBeWritten();
    void theLastFacadeTakesTheImplementationAlong();
    void aConnectedUnitShowsItsStatusAndVersion();
    void oneVersionChangeReachesEveryFacadeOnce();
    void aLostOrClosingUnitShowsItsStatus();
    void listShowsTheRegisteredDevices();
    void listFollowsRegistrations();
    void listWithoutRegistryIsEmpty();
    void listDoesNotScan();

private:
    // A simulated unit; with no versions it never answers a version request.
    std::shared_ptr<KZ16::KZ16Device> plugUnit(KZ16::Simulator::SimulatorOptions options = {}) {
        // emplace destroys any unit already plugged in this case before plugging the new one.
        m_unit.emplace(m_environment->endpoint(), StandInEnvironment::kz16(unitID.toStdString()),
                       std::move(options));
        std::shared_ptr<KZ16::KZ16Device> device;
        // QTRY_VERIFY returns from its function on failure, so it runs in a void lambda; on a
        // timeout plugUnit returns a null pointer.
        [&] {
            QTRY_VERIFY(device = Tavo::device_pointer_cast<KZ16::KZ16Device>(
                            StandInEnvironment::registry().findDevice(unitID.toStdString())));
        }();
        return device;
    }

    std::optional<StandInEnvironment> m_environment;
    std::optional<KZ16::Simulator::InProcessKZ16> m_unit;
};

void VQDeviceTest::virtualDeviceReadsAsConnected() {
    VQDevice device;
    device.setDeviceID(virtualID);

    QVERIFY(device.available());
    QCOMPARE(device.status(), VQDevice::Connected);
    QCOMPARE(device.version(), "----");
    QCOMPARE(device.modelID(), "KZ16");
    QCOMPARE(device.deviceName(), QString());
    QCOMPARE(device.metaData(), QVariantMap());
    QCOMPARE(device.statusOptions(), QVariantMap());
    // The virtual device refuses connect, disconnect and events.
    QVERIFY(!device.requestConnect());
    QVERIFY(!device.disconnect());
    QVERIFY(!device.sendEvent(VQDeviceEventID::InvalidID));
}

void VQDeviceTest::setDeviceIDEmitsTheEightChangesInOrder_data() {
    QTest::addColumn<QString>("deviceID");
    QTest::newRow("virtual device") << virtualID;
    QTest::newRow("unknown id") << "no-such-device";
    QTest::newRow("device of another type") << "foreign";
}

void VQDeviceTest::setDeviceIDEmitsTheEightChangesInOrder() {
    QFETCH(QString, deviceID);
    VQDevice device;
    SignalLog log(&device);

    device.setDeviceID(deviceID);
    // The same id again emits nothing, so the log still holds exactly one set of eight.
    device.setDeviceID(deviceID); // the same again: nothing
    QCOMPARE(log.names, eightChanges);

    log.names.clear();
    // Clearing the id emits all eight again and returns every property to its default.
    device.setDeviceID(QString());
    QCOMPARE(log.names, eightChanges);
    QCOMPARE(device.status(), VQDevice::InvalidDeviceStatus);
    QVERIFY(!device.available());
    QCOMPARE(device.modelID(), QString());
}

void VQDeviceTest::idsWithoutImplementationAnswerDefaults_data() {
    QTest::addColumn<QString>("deviceID");
    QTest::newRow("empty") << QString();
    QTest::newRow("unknown") << "no-such-device";
    QTest::newRow("another type") << "foreign";
    // Ids are matched with case, so the upper-cased virtual id finds nothing.
    QTest::newRow("case differs") << virtualID.toUpper();
}

void VQDeviceTest::idsWithoutImplementationAnswerDefaults() {
    QFETCH(QString, deviceID);
    VQDevice device;
    device.setDeviceID(deviceID);

    // No implementation is shared for an id that has none.
    QVERIFY(!VQDevice::sharedImpl(deviceID));
    QVERIFY(!device.available());
    QCOMPARE(device.status(), VQDevice::InvalidDeviceStatus);
    QCOMPARE(device.version(), QString());
    QCOMPARE(device.modelID(), QString());
    QCOMPARE(device.metaData(), QVariantMap());
    QVERIFY(!device.requestConnect({{"any", 1}}));
    QVERIFY(!device.disconnect());
    QVERIFY(!device.sendEvent(VQDeviceEventID::InvalidID, {{"any", 1}}));
}

void VQDeviceTest::metaDataCannotBeWritten() {
    VQDevice device;
    device.setDeviceID(virtualID);
    QSignalSpy changed(&device, &VQDevice::metaDataChanged);

    // The write is ignored and no change is signalled.
    device.setMetaData({{"name", "Studio"}});

    QCOMPARE(device.metaData(), QVariantMap());
    QCOMPARE(changed.count(), 0);
}

void VQDeviceTest::theLastFacadeTakesTheImplementationAlong() {
    auto first = std::make_unique<VQDevice>();
    auto second = std::make_unique<VQDevice>();
    first->setDeviceID(virtualID);
    second->setDeviceID(virtualID);
    // A weak_ptr, so the test itself does not keep the implementation alive.
    const std::weak_ptr<VQDeviceAbstractImpl> shared = VQDevice::sharedImpl(virtualID);
    QVERIFY(!shared.expired());

    first.reset();
    // The second facade still holds the implementation.
    QVERIFY(!shared.expired());
    second->setDeviceID(QString());
    // Clearing the last facade's id releases it at once.
    QVERIFY(shared.expired());

    VQDevice again;
    again.setDeviceID(virtualID);
    // A later facade gets a fresh implementation that reads as connected.
    QCOMPARE(again.status(), VQDevice::Connected);
}

void VQDeviceTest::aConnectedUnitShowsItsStatusAndVersion() {
    KZ16::Simulator::SimulatorOptions silentAboutVersions;
    // With no versions the unit never answers a version request, so the version stays at dashes.
    silentAboutVersions.versions.clear();
    const auto unit = plugUnit(silentAboutVersions);
    VQDevice device;
    device.setDeviceID(unitID);
    QSignalSpy versionChanged(&device, &VQDevice::versionChanged);

    QVERIFY(device.available());
    QCOMPARE(device.status(), VQDevice::Connected);
    QCOMPARE(device.modelID(), "KZ16");
    QCOMPARE(device.version(), "----"); // no answer yet

    m_unit->kz16().setVersions({{"BOOT", "V1.00"}, {"MAIN", "V2.01"}});
    // Of the two versions set, the facade shows the MAIN one, and the change is signalled once.
    QTRY_COMPARE(device.version(), "V2.01");
    QCOMPARE(versionChanged.count(), 1);
}

void VQDeviceTest::oneVersionChangeReachesEveryFacadeOnce() {
    KZ16::Simulator::SimulatorOptions silentAboutVersions;
    silentAboutVersions.versions.clear();
    const auto unit = plugUnit(silentAboutVersions);
    VQDevice first;
    VQDevice second;
    first.setDeviceID(unitID);
    second.setDeviceID(unitID);
    // Both facades share one implementation.
    QCOMPARE(VQDevice::sharedImpl(unitID), VQDevice::sharedImpl(unitID));
    QSignalSpy firstChanged(&first, &VQDevice::versionChanged);
    QSignalSpy secondChanged(&second, &VQDevice::versionChanged);

    m_unit->kz16().setVersions({{"MAIN", "V2.00"}});
    // One version change emits once on each facade.
    QTRY_COMPARE(firstChanged.count(), 1);
    QCOMPARE(secondChanged.count(), 1);
    QCOMPARE(second.version(), "V2.00");

    // Told again with the same version: nothing changes.
    unit->observers().notify(
        [&](KZ16::IKZ16DeviceObserver& observer) { observer.onDeviceVersionChanged(unit.get()); });
    QCOMPARE(firstChanged.count(), 1);

    // A new facade reads the version afresh.
    VQDevice later;
    later.setDeviceID(unitID);
    QCOMPARE(later.version(), "V2.00");
}

void VQDeviceTest::aLostOrClosingUnitShowsItsStatus() {
    const auto unit = plugUnit();
    VQDevice device;
    device.setDeviceID(unitID);
    QSignalSpy statusChanged(&device, &VQDevice::statusChanged);

    // Unplugged: the facade keeps the device and shows it lost.
    m_unit.reset();
    QTRY_COMPARE(device.status(), VQDevice::Lost);
    QTRY_COMPARE(statusChanged.count(), 1);
    QVERIFY(device.available());

    // Told from the event loop, not inside the device's notification.
    unit->setStatus(KZ16::KZ16Device::Closing);
    // The status reads as InvalidDeviceStatus at once, but its signal only arrives from the event
    // loop.
    QCOMPARE(device.status(), VQDevice::InvalidDeviceStatus);
    QCOMPARE(statusChanged.count(), 1);
    QTRY_COMPARE(statusChanged.count(), 2);
}

void VQDeviceTest::listShowsTheRegisteredDevices() {
    VQDeviceList list;
    QStringList ids = list.deviceIDs();
    // Sorted because the list order is not part of the check.
    ids.sort();
    QCOMPARE(ids, (QStringList{"foreign", virtualID}));
}

void VQDeviceTest::listFollowsRegistrations() {
    VQDeviceList list;
    VQDeviceList other;
    QSignalSpy changed(&list, &VQDeviceList::deviceIDsChanged);
    QSignalSpy otherChanged(&other, &VQDeviceList::deviceIDsChanged);

    // Changes are reported from the event loop, outside the registry's notification.
    StandInEnvironment::registry().removeDevice("foreign");
    // No signal is emitted inside removeDevice itself.
    QCOMPARE(changed.count(), 0);
    QTRY_COMPARE(changed.count(), 1);
    // Both lists get the one change.
    QCOMPARE(otherChanged.count(), 1);
    QCOMPARE(list.deviceIDs(), QStringList{virtualID});

    // A unit arrives: it is registered, then the virtual device goes.
    plugUnit();
    QTRY_COMPARE(list.deviceIDs(), QStringList{unitID});
    // Registering the unit and removing the virtual device are two more changes, three in all.
    QTRY_COMPARE(changed.count(), 3);
}

void VQDeviceTest::listWithoutRegistryIsEmpty() {
    auto registry = std::make_unique<Tavo::DeviceRegistry>();
    registry->registerDevice<ForeignDevice>("one");
    VQDeviceListImpl list(registry.get());
    QCOMPARE(list.deviceIDs(), QStringList{"one"});

    registry.reset();
    // Once the registry is destroyed the list reports no ids.
    QCOMPARE(list.deviceIDs(), QStringList());
}

void VQDeviceTest::listDoesNotScan() {
    VQDeviceList list;
    QSignalSpy scanningChanged(&list, &VQDeviceList::scanningChanged);
    // Scanning is refused, stays off, and stopping it emits nothing.
    QVERIFY(!list.startScan());
    QVERIFY(!list.scanning());
    list.stopScan();
    QCOMPARE(scanningChanged.count(), 0);
}

QTEST_MAIN(VQDeviceTest)
#include "VQDeviceTest.moc"
