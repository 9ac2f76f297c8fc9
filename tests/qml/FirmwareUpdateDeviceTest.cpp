// The firmware update page on the real device framework with a simulated KZ16 on the stand-in
// USB driver: an older unit is updated through the updater's status texts with a growing bar;
// a unit gone silent in the middle of the transfer fails and Retry finishes the update; an
// unplug in the middle keeps the page and the update goes on when the unit returns; without a
// unit the page asks for one with Update disabled, on an up-to-date unit it offers no Update;
// an update starts only once confirmed. Short time-outs keep each case quick.
#include "FIRMWAREUPDATE/FirmwareUpdaterAPI.h"
#include "KZ16/KZ16Messages.h"
#include "KZ16/Simulator/InProcessKZ16.h"
#include "support/FindItem.h"
#include "support/ProgramWindow.h"

#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

using namespace std::chrono_literals;
using FIRMWAREUPDATE::FirmwareUpdaterAPI;

namespace {

// The ID the simulated unit is created with in plugUnit.
const QString kUnit = QStringLiteral("kz16-simulated-1");
constexpr int kPatience = 20'000; // ms; only reached when a test fails

using Versions = std::vector<std::pair<std::string, std::string>>;
// V1.00 is older than the offered image, so the page offers an update for it.
const Versions kOlderFirmware{{"MAIN", "V1.00"}};
// Matches the version the page offers (offeredMain shows V2.00), so a unit plugged with it is up
// to date.
const Versions kImageFirmware{{"MAIN", "V2.00"}};

// Waits well above what the in-process stack takes for a reply.
KZ16::KZ16DeviceTimings timings() {
    // Only the fields set below differ from the defaults.
    KZ16::KZ16DeviceTimings timings;
    timings.versionRetryDelay = 10ms;
    auto& update = timings.firmwareUpdate;
    update.tickInterval = 5ms;
    // The resume and reboot waits of 4 s are far above the simulator's 150 ms restartDelay set in
    // plugUnit, so a restart of the unit does not in itself run out of time.
    update.modelInfoTimeout = 2s;
    update.modelInfoResumeTimeout = 4s;
    update.metadataTimeout = 1s;
    update.targetSectorTimeout = 1s;
    update.updateDataTimeout = 1s;
    update.targetStatusTimeout = 1s;
    update.programSectorTimeout = 1s;
    update.verifyChecksumTimeout = 1s;
    update.rebootTimeout = 4s;
    return timings;
}

// Every value an item's property takes, in order, the one it had first included.
class PropertyLog : public QObject {
    Q_OBJECT
public:
    // name must be a property of item that has a notify signal; record() is connected to that
    // signal by index.
    PropertyLog(QObject* item, const char* name)
        : m_item(item)
        , m_name(name) {
        const QMetaProperty property =
            item->metaObject()->property(item->metaObject()->indexOfProperty(name));
        connect(item, property.notifySignal(), this,
                metaObject()->method(metaObject()->indexOfSlot("record()")));
        // Recording at construction makes the first entry the starting value, e.g. the bar's 0.0.
        record();
    }
    QVariantList values;

public slots:
    // A notification that repeats the last value adds nothing, so two equal entries only appear
    // with another value between them, as the two "Rebooting..." in the expected road.
    void record() {
        const QVariant value = m_item->property(m_name);
        if (values.isEmpty() || values.constLast() != value)
            values.append(value);
    }

private:
    // Not owned; each log in the tests is a local that dies before the page does.
    QObject* m_item;
    const char* m_name;
};

} // namespace

// init and cleanup run around each case, so each starts on the firmware page with no unit plugged.
class FirmwareUpdateDeviceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void withoutAUnitThePageAsksForOne();
    void anUpdateStartsOnlyOnceConfirmed();
    void anOlderUnitIsUpdatedThroughTheStatusTextsWithAGrowingBar();
    void aUnitSilentMidTransferFailsAndRetryFinishesTheUpdate();
    void anUnplugMidTransferKeepsThePageAndTheUpdateGoesOnWhenTheUnitReturns();
    void aRefusedUpdateLeavesThePageFreeAfterAReplug();

private:
    // Unlike held(), an error in the script fails the test through QVERIFY2.
    void run(const QString& script);
    void plugUnit(const Versions& versions,
                  std::vector<KZ16::Simulator::UpdateFaultSwitch> faults = {});
    // Needs a unit plugged by plugUnit; m_unit is empty otherwise.
    KZ16::Simulator::SimulatedKZ16& unit() { return m_unit->kz16(); }
    QQuickItem* item(const char* objectName) const {
        return findItem(m_page, QString::fromLatin1(objectName));
    }
    QString hint() const { return item("statusHint")->property("text").toString(); }
    QString statusLine() const { return item("statusLine")->property("text").toString(); }
    // Waits for the page to offer the update, clicks its button by keyboard and confirms.
    void startUpdate(const char* button);
    bool asking() const {
        QQuickItem* ask = item("firmwareAsk");
        return ask && ask->isVisible();
    }
    bool held();
    // The count of update data requests the unit got, used to tell that a transfer is well under
    // way.
    std::size_t dataBlocksReceived() {
        return unit().receivedCount(KZ16::KZ16UpdateDataRequestMessage::Kind);
    }

    ProgramWindow m_program;
    QQuickWindow* m_window = nullptr;
    QQuickItem* m_page = nullptr;
    // Optional so plugUnit can emplace a fresh unit and reset() can unplug it.
    std::optional<KZ16::Simulator::InProcessKZ16> m_unit;
};

void FirmwareUpdateDeviceTest::initTestCase() {
    // The short timings are given when the window opens, so they apply to every case.
    m_window = m_program.open(timings());
    QVERIFY(m_window);
}

void FirmwareUpdateDeviceTest::cleanupTestCase() {
    m_program.closeWindow();
    m_program.stopDevices();
}

void FirmwareUpdateDeviceTest::init() {
    run(QStringLiteral("Navigation.open('firmware')"));
    QQuickItem* loader = nullptr;
    // The loader is looked up inside the retried condition, so the check passes once it exists and
    // is visible.
    QTRY_VERIFY((loader = findItem(m_window->contentItem(), QStringLiteral("page_firmware"))) &&
                loader->isVisible());
    QTRY_VERIFY((m_page = findItem(loader, QStringLiteral("firmwareUpdate"))));
    // The in-process update takes about a second: the bar is read often enough to grow.
    m_page->setProperty("progressInterval", 20);
}

// The unit is unplugged first, then the page must stop being held before Navigation.back can leave
// it; the final wait for the no-unit hint makes the next case start unplugged.
void FirmwareUpdateDeviceTest::cleanup() {
    m_unit.reset();
    QTRY_VERIFY_WITH_TIMEOUT(!held(), kPatience);
    run(QStringLiteral("Navigation.back()"));
    FirmwareUpdaterAPI::instance()->setResumeUpdate(false);
    QTRY_COMPARE_WITH_TIMEOUT(
        hint(), QStringLiteral("Connect a KZ16 by USB to update its firmware."), kPatience);
}

void FirmwareUpdateDeviceTest::run(const QString& script) {
    QQmlExpression expression(qmlContext(m_window), m_window, script);
    expression.evaluate();
    QVERIFY2(!expression.hasError(), qPrintable(expression.error().toString()));
}

bool FirmwareUpdateDeviceTest::held() {
    // No error check here: a failing script reads as false.
    QQmlExpression expression(qmlContext(m_window), m_window, QStringLiteral("Navigation.held"));
    return expression.evaluate().toBool();
}

void FirmwareUpdateDeviceTest::plugUnit(const Versions& versions,
                                        std::vector<KZ16::Simulator::UpdateFaultSwitch> faults) {
    KZ16::Simulator::SimulatorOptions options;
    options.versions = versions;
    options.updateFaults = std::move(faults);
    options.restartDelay = 150ms; // long enough for the discovery to see the unit go
    // emplace destroys any earlier unit before the new one joins the endpoint.
    m_unit.emplace(m_program.endpoint(), ProgramWindow::kz16(kUnit), std::move(options));
}

void FirmwareUpdateDeviceTest::startUpdate(const char* button) {
    QQuickItem* update = item(button);
    QVERIFY(update);
    QTRY_VERIFY_WITH_TIMEOUT(update->isVisible() && update->isEnabled(), kPatience);
    update->forceActiveFocus();
    // Space on the focused button opens the question only; the page must not yet be held.
    QTest::keyClick(m_window, Qt::Key_Space);
    QVERIFY(asking());
    QVERIFY(!held());
    // Return confirms, and the question must be gone right after it.
    QTest::keyClick(m_window, Qt::Key_Return);
    QVERIFY(!asking());
}

void FirmwareUpdateDeviceTest::withoutAUnitThePageAsksForOne() {
    // No unit is plugged yet, since cleanup leaves none.
    QCOMPARE(hint(), QStringLiteral("Connect a KZ16 by USB to update its firmware."));
    QVERIFY(item("updateButton")->isVisible());
    QVERIFY(!item("updateButton")->isEnabled());
    QVERIFY(item("updateReason")->isVisible());
    QCOMPARE(item("updateReason")->property("text").toString(),
             QStringLiteral("No unit is connected."));
    const QImage shot = m_window->grabWindow();
    QVERIFY(shot.save(QStringLiteral(KZ16_SCREENSHOT_DIR "/firmware-no-unit.png")));
    QVERIFY(!item("progressBar")->isVisible());
    QCOMPARE(item("currentMain")->property("text").toString(), QStringLiteral("----"));

    // With an up-to-date unit the page reports Already updated and hides Update and its reason.
    plugUnit(kImageFirmware);
    QTRY_COMPARE_WITH_TIMEOUT(statusLine(), QStringLiteral("Already updated."), kPatience);
    QTRY_COMPARE_WITH_TIMEOUT(item("currentMain")->property("text").toString(),
                              QStringLiteral("V2.00"), kPatience);
    QCOMPARE(item("offeredMain")->property("text").toString(), QStringLiteral("Up to date"));
    QTRY_VERIFY_WITH_TIMEOUT(!item("updateButton")->isVisible(), kPatience);
    QVERIFY(!item("updateReason")->isVisible());
}

void FirmwareUpdateDeviceTest::anUpdateStartsOnlyOnceConfirmed() {
    plugUnit(kOlderFirmware);
    QQuickItem* update = item("updateButton");
    QTRY_VERIFY_WITH_TIMEOUT(update->isVisible() && update->isEnabled(), kPatience);
    QVERIFY(!item("updateReason")->isVisible());
    update->forceActiveFocus();
    QTest::keyClick(m_window, Qt::Key_Space);
    QVERIFY(asking());
    QVERIFY(!held());
    const QImage shot = m_window->grabWindow();
    QVERIFY(shot.save(QStringLiteral(KZ16_SCREENSHOT_DIR "/firmware-confirm.png")));

    // Escape drops the question, and the update with it.
    QTest::keyClick(m_window, Qt::Key_Escape);
    QVERIFY(!asking());
    QVERIFY(!held());
    QVERIFY(update->isVisible() && update->hasActiveFocus());
    // No data block reached the unit, so Escape started nothing.
    QCOMPARE(dataBlocksReceived(), std::size_t{0});

    startUpdate("updateButton");
    QVERIFY(held());
    QTRY_COMPARE_WITH_TIMEOUT(hint(), QStringLiteral("The unit runs the new firmware."), kPatience);
    QVERIFY(!item("updateButton")->isVisible());
    QVERIFY(!item("updateReason")->isVisible());
}

void FirmwareUpdateDeviceTest::anOlderUnitIsUpdatedThroughTheStatusTextsWithAGrowingBar() {
    // Both logs start before the unit is plugged, so they hold every value from the start.
    const PropertyLog texts(item("statusLine"), "text");
    const PropertyLog bar(item("progressBar"), "value");
    plugUnit(kOlderFirmware);
    QTRY_COMPARE_WITH_TIMEOUT(item("offeredMain")->property("text").toString(),
                              QStringLiteral("V2.00"), kPatience);
    QCOMPARE(item("currentMain")->property("text").toString(), QStringLiteral("V1.00"));
    startUpdate("updateButton");
    QVERIFY(held());
    QVERIFY(item("unplugWarning")->isVisible());
    QVERIFY(item("progressBar")->isVisible());
    // Nothing moves away from the page while the update runs.
    run(QStringLiteral("Navigation.showView(Navigation.simpleView)"));
    QTest::keyClick(m_window, Qt::Key_Escape);
    // Neither the view change nor Escape leaves the page.
    QVERIFY(findItem(m_window->contentItem(), QStringLiteral("page_firmware"))->isVisible());

    QTRY_COMPARE_WITH_TIMEOUT(hint(), QStringLiteral("The unit runs the new firmware."), kPatience);
    QVERIFY(!held());
    QVERIFY(!item("unplugWarning")->isVisible());
    QCOMPARE(unit().versions(), kImageFirmware);
    QTRY_COMPARE_WITH_TIMEOUT(statusLine(), QStringLiteral("Already updated."), kPatience);
    QTRY_COMPARE_WITH_TIMEOUT(item("currentMain")->property("text").toString(),
                              QStringLiteral("V2.00"), kPatience);

    QStringList seen;
    for (const QVariant& text : texts.values)
        seen.append(text.toString());
    const QStringList road{"Ready.", "Rebooting...", "Executing...", "Rebooting...",
                           "Already updated."};
    // Each text is searched from where the one before was found, so other texts may come between
    // but the order must hold: the second "Rebooting..." only matches after "Executing...".
    qsizetype at = 0;
    for (const QString& text : road) {
        at = seen.indexOf(text, at);
        QVERIFY2(at >= 0, qPrintable(seen.join(QStringLiteral(" | "))));
    }
    // The bar only grows, from empty through values between to full.
    QVERIFY(bar.values.size() >= 3);
    // Each value must be strictly above the one before.
    for (qsizetype i = 1; i < bar.values.size(); ++i)
        QVERIFY(bar.values[i].toDouble() > bar.values[i - 1].toDouble());
    QCOMPARE(bar.values.constFirst().toDouble(), 0.0);
    QCOMPARE(bar.values.constLast().toDouble(), 1.0);

    const QImage shot = m_window->grabWindow();
    QVERIFY(shot.save(QStringLiteral(KZ16_SCREENSHOT_DIR "/firmware-updated.png")));
}

void FirmwareUpdateDeviceTest::aUnitSilentMidTransferFailsAndRetryFinishesTheUpdate() {
    plugUnit(kOlderFirmware);
    startUpdate("updateButton");
    // Past 200 data blocks the silence falls in the middle of the transfer.
    QTRY_VERIFY_WITH_TIMEOUT(dataBlocksReceived() > 200, kPatience);
    unit().setSilent(true);
    QTRY_VERIFY_WITH_TIMEOUT(item("retryButton")->isVisible(), kPatience);
    QCOMPARE(statusLine(), QStringLiteral("Failed."));
    QCOMPARE(hint(),
             QStringLiteral("The update did not finish. Check the USB cable, then try again."));
    QVERIFY(!held());
    QVERIFY(!item("updateButton")->isVisible());
    const QImage shot = m_window->grabWindow();
    QVERIFY(shot.save(QStringLiteral(KZ16_SCREENSHOT_DIR "/firmware-failed.png")));

    // With the unit answering again, Retry goes through the same confirmation as Update.
    unit().setSilent(false);
    startUpdate("retryButton");
    QVERIFY(held());
    QTRY_COMPARE_WITH_TIMEOUT(hint(), QStringLiteral("The unit runs the new firmware."), kPatience);
    QCOMPARE(unit().versions(), kImageFirmware);
}

void FirmwareUpdateDeviceTest::
    anUnplugMidTransferKeepsThePageAndTheUpdateGoesOnWhenTheUnitReturns() {
    plugUnit(kOlderFirmware);
    startUpdate("updateButton");
    QTRY_VERIFY_WITH_TIMEOUT(dataBlocksReceived() > 200, kPatience);
    // The unit leaves the bus mid-transfer; the page must stay held and open, waiting for it.
    unit().dropOffBus();
    QTRY_COMPARE_WITH_TIMEOUT(
        hint(), QStringLiteral("Waiting for the unit. The update goes on when it is back."),
        kPatience);
    QVERIFY(held());
    QVERIFY(findItem(m_window->contentItem(), QStringLiteral("page_firmware"))->isVisible());
    QVERIFY(item("unplugWarning")->isVisible());
    // What the unit ran when the update started stays in view.
    QCOMPARE(item("currentMain")->property("text").toString(), QStringLiteral("V1.00"));
    const QImage shot = m_window->grabWindow();
    QVERIFY(shot.save(QStringLiteral(KZ16_SCREENSHOT_DIR "/firmware-unplugged.png")));

    // Back on the bus, the same update goes on to the end without a new confirmation.
    unit().returnToBus();
    QTRY_COMPARE_WITH_TIMEOUT(hint(), QStringLiteral("The unit runs the new firmware."), kPatience);
    QCOMPARE(unit().versions(), kImageFirmware);
    QVERIFY(!held());
}

void FirmwareUpdateDeviceTest::aRefusedUpdateLeavesThePageFreeAfterAReplug() {
    // The unit refuses at the update-mode step, which ends in the Retry button and a page no
    // longer held.
    plugUnit(kOlderFirmware,
             {{KZ16::Simulator::UpdateStep::UpdateMode, KZ16::Simulator::UpdateFault::Refusal}});
    startUpdate("updateButton");
    QTRY_VERIFY_WITH_TIMEOUT(item("retryButton")->isVisible(), kPatience);
    QVERIFY(!held());

    // Unplugging and plugging an older unit again must bring back an offer of the update.
    m_unit.reset();
    QTRY_COMPARE_WITH_TIMEOUT(
        hint(), QStringLiteral("Connect a KZ16 by USB to update its firmware."), kPatience);
    plugUnit(kOlderFirmware);
    QTRY_COMPARE_WITH_TIMEOUT(item("offeredMain")->property("text").toString(),
                              QStringLiteral("V2.00"), kPatience);
    const auto offered = [&](const char* button) {
        return item(button)->isVisible() && item(button)->isEnabled();
    };
    // Either button counts as an offer after the replug.
    QTRY_VERIFY_WITH_TIMEOUT(offered("updateButton") || offered("retryButton"), kPatience);
    QVERIFY(!held());
}

QTEST_MAIN(FirmwareUpdateDeviceTest)
#include "FirmwareUpdateDeviceTest.moc"
