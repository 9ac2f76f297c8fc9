// The console on the real device framework with a simulated KZ16 on the stand-in USB driver:
// it starts on the virtual device, follows the KZ16 when it is plugged in, a fader moved by
// keyboard reaches the unit's memory, a change made on the unit moves the fader, and it falls
// back to the virtual device when the unit is unplugged. Leaves a screenshot in the build
// folder.
#include "KZ16/Simulator/InProcessKZ16.h"
#include "UsbBulkStandIn/InProcessEndpoint.h"
#include "support/FindItem.h"
#include "support/ProgramWindow.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

const QString kVirtual = QStringLiteral("kz16-virtual-device");
const QString kUnit = QStringLiteral("kz16-simulated-1");
// MIC1_LEVEL lives at parameter 2, instance 0.
constexpr std::uint16_t kMic1Level = 2;

} // namespace

class ConsoleDeviceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void followsASimulatedKZ16PluggedInAndOut();

private:
    ProgramWindow m_program;
    QQuickWindow* m_window = nullptr;
    QQuickItem* m_console = nullptr;
};

void ConsoleDeviceTest::initTestCase() {
    m_window = m_program.open();
    QVERIFY(m_window);
    m_console = findItem(m_window->contentItem(), QStringLiteral("console"));
    QVERIFY(m_console);
}

void ConsoleDeviceTest::cleanupTestCase() {
    m_program.closeWindow();
    m_program.stopDevices();
}

void ConsoleDeviceTest::followsASimulatedKZ16PluggedInAndOut() {
    QCOMPARE(m_console->property("deviceID").toString(), kVirtual);
    QQuickItem* fader =
        findItem(findItem(m_console, QStringLiteral("mic1")), QStringLiteral("fader"));
    QVERIFY(fader);
    QVERIFY(fader->property("available").toBool());

    const UsbBulkStandIn::DeviceDescription description = ProgramWindow::kz16(kUnit);
    auto unit = std::make_unique<KZ16::Simulator::InProcessKZ16>(m_program.endpoint(), description);
    QTRY_COMPARE_WITH_TIMEOUT(m_console->property("deviceID").toString(), kUnit, 10000);
    auto& kz16 = unit->kz16();
    const std::optional<std::int32_t> start = kz16.value(kMic1Level, 0);
    QVERIFY(start.has_value());
    QTRY_COMPARE_WITH_TIMEOUT(fader->property("index").toInt(), *start, 10000);

    // The keyboard moves the fader and the write reaches the unit.
    fader->forceActiveFocus();
    QTest::keyClick(m_window, Qt::Key_Up);
    QCOMPARE(fader->property("index").toInt(), *start + 1);
    QTRY_COMPARE_WITH_TIMEOUT(kz16.value(kMic1Level, 0).value_or(-1), *start + 1, 10000);

    // A fader moved on the unit moves the fader on screen.
    QVERIFY(!Tavo::failed(kz16.changeParameter(kMic1Level, 0, 100)));
    QTRY_COMPARE_WITH_TIMEOUT(fader->property("index").toInt(), 100, 10000);

    const QImage shot = m_window->grabWindow();
    QVERIFY(shot.save(QStringLiteral(KZ16_SCREENSHOT_DIR "/console-device.png")));

    unit.reset();
    QTRY_COMPARE_WITH_TIMEOUT(m_console->property("deviceID").toString(), kVirtual, 10000);
    QVERIFY(fader->property("available").toBool());
}

QTEST_MAIN(ConsoleDeviceTest)
#include "ConsoleDeviceTest.moc"
