/*
 * Checks that VQSystem objects share one implementation that lives while any of them exists, and
 * that an event sent through one reaches all of them. Checks that VQFirmwareUpdater, with no back
 * end, shows defaults for any device ID and ignores setters and update calls. Also checks that
 * setDeviceID emits its change signals in a fixed order, and only for a new value.
 */
#include "SignalLog.h"
#include "StandInEnvironment.h"

#include "VQ/VQFirmwareUpdater.h"
#include "VQ/VQSystem.h"

#include "KZ16/KZ16VirtualDevice.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

class VQSystemTest : public QObject {
    Q_OBJECT

private slots:
    void anEventReachesEverySystemObject();
    void theImplementationLivesWithTheLastSystemObject();
    void firmwareUpdaterWithoutBackEndShowsDefaults_data();
    void firmwareUpdaterWithoutBackEndShowsDefaults();
    void firmwareUpdaterSetDeviceIDEmitsInOrder();
};

// Both a and b must get the event with the same ID and options, although it is sent through a
// only, and the status stays InvalidStatus.
void VQSystemTest::anEventReachesEverySystemObject() {
    VQSystem a;
    VQSystem b;
    QSignalSpy aReceived(&a, &VQSystem::eventReceived);
    QSignalSpy bReceived(&b, &VQSystem::eventReceived);
    const QVariantMap options{{"page", "mixer"}, {"count", 2}};

    QVERIFY(a.sendEvent(static_cast<VQSystemEventID::ID>(5), options));

    QCOMPARE(aReceived.count(), 1);
    QCOMPARE(bReceived.count(), 1);
    QCOMPARE(bReceived.at(0).at(0).value<VQSystemEventID::ID>(), 5);
    QCOMPARE(bReceived.at(0).at(1).toMap(), options);
    QCOMPARE(aReceived.at(0).at(1).toMap(), options);
    QCOMPARE(a.status(), VQSystemStatus::InvalidStatus);
    QCOMPARE(b.status(), VQSystemStatus::InvalidStatus);
}

// A weak_ptr does not keep the implementation alive, so it expires once a and b are gone, and a
// later VQSystem gets a new one that still delivers events.
void VQSystemTest::theImplementationLivesWithTheLastSystemObject() {
    std::weak_ptr<VQSystemAbstractImpl> shared;
    {
        VQSystem a;
        shared = VQSystem::sharedImpl();
        VQSystem b;
        QCOMPARE(VQSystem::sharedImpl(), shared.lock());
    }
    QVERIFY(shared.expired());

    VQSystem later;
    QSignalSpy received(&later, &VQSystem::eventReceived);
    QVERIFY(later.sendEvent(VQSystemEventID::InvalidID));
    QCOMPARE(received.count(), 1);
    // An event sent without options arrives with an empty map.
    QCOMPARE(received.at(0).at(1).toMap(), QVariantMap());
}

void VQSystemTest::firmwareUpdaterWithoutBackEndShowsDefaults_data() {
    QTest::addColumn<QString>("deviceID");
    QTest::newRow("no device") << QString();
    QTest::newRow("unknown device") << "no-such-device";
    QTest::newRow("virtual device") << QString::fromLatin1(KZ16::KZ16VirtualDevice::DeviceId);
}

void VQSystemTest::firmwareUpdaterWithoutBackEndShowsDefaults() {
    QFETCH(QString, deviceID);
    // The environment is kept for the whole test.
    const StandInEnvironment environment;
    VQFirmwareUpdater updater;
    updater.setDeviceID(deviceID);
    QSignalSpy started(&updater, &VQFirmwareUpdater::updateStarted);

    QVERIFY(!updater.available());
    QVERIFY(!updater.updateAvailable());
    QVERIFY(!updater.updating());
    QCOMPARE(updater.updateProgress(), -1.0);
    QCOMPARE(updater.updateSize(), -1.0);
    QCOMPARE(updater.options(), QVariantMap());
    QCOMPARE(updater.updateVersion(), QVariantMap());
    QCOMPARE(updater.availableVersions(), QVariantMap());
    QCOMPARE(updater.updateStatusMessage(), QString());
    // These calls change nothing: options stay empty and updateStarted never fires.
    updater.setOptions({{"force", true}});
    updater.setUpdateVersion({{"MAIN", "V2.00"}});
    updater.update();
    updater.cancelUpdate();
    QCOMPARE(updater.options(), QVariantMap());
    QCOMPARE(started.count(), 0);
}

void VQSystemTest::firmwareUpdaterSetDeviceIDEmitsInOrder() {
    VQFirmwareUpdater updater;
    SignalLog log(&updater);

    updater.setDeviceID("unit");
    // The repeated ID adds nothing, so each name appears in the log once, in the order listed.
    updater.setDeviceID("unit");

    QCOMPARE(log.names,
             (QStringList{"deviceIDChanged", "optionsChanged", "updateStatusMessageChanged",
                          "updateVersionChanged", "availableVersionsChanged",
                          "updateAvailableChanged", "updatingChanged", "availableChanged",
                          "updateProgressChanged", "updateSizeChanged"}));
}

QTEST_MAIN(VQSystemTest)
#include "VQSystemTest.moc"
