// The sound-pad view on the real device framework with a simulated KZ16 on the stand-in USB
// driver: Ctrl+3 opens it on the plugged unit, a pad's level moved by keyboard reaches the unit's
// memory, a change made on the unit moves the knob, and it leaves a screenshot with the unit's
// own texts and colours in the build folder.
#include "KZ16/AudioSampleSynchronizerAPI.h"
#include "KZ16/ParameterIndex.h"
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

} // namespace

class SoundPadsDeviceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void padLevelsFollowASimulatedKZ16();

private:
    ProgramWindow m_program;
    QQuickWindow* m_window = nullptr;
};

void SoundPadsDeviceTest::initTestCase() {
    // As the program registers it.
    KZ16::AudioSampleSynchronizerAPI* api = KZ16::AudioSampleSynchronizerAPI::instance();
    QQmlEngine::setObjectOwnership(api, QQmlEngine::CppOwnership);
    qmlRegisterSingletonInstance("com.quorin.kz16", 1, 0, "AudioSampleSynchronizerAPI", api);
    m_window = m_program.open();
    QVERIFY(m_window);
}

void SoundPadsDeviceTest::cleanupTestCase() {
    m_program.closeWindow();
    m_program.stopDevices();
}

void SoundPadsDeviceTest::padLevelsFollowASimulatedKZ16() {
    const UsbBulkStandIn::DeviceDescription description = ProgramWindow::kz16(kUnit);
    auto unit = std::make_unique<KZ16::Simulator::InProcessKZ16>(m_program.endpoint(), description);

    m_window->requestActivate();
    QTest::keyClick(m_window, Qt::Key_3, Qt::ControlModifier);
    QQuickItem* screen = nullptr;
    QTRY_VERIFY((screen = findItem(m_window->contentItem(), QStringLiteral("soundPadsScreen"))));
    QTRY_COMPARE_WITH_TIMEOUT(screen->property("deviceID").toString(), kUnit, 10000);

    // The unit's pad state by name.
    QQuickItem* state = findItem(screen, QStringLiteral("padState"));
    QVERIFY(state);
    QTRY_COMPARE_WITH_TIMEOUT(state->property("text").toString(), QStringLiteral("Idle"), 10000);

    QQuickItem* level = findItem(findItem(screen, QStringLiteral("pad1")), QStringLiteral("level"));
    QVERIFY(level);
    auto& kz16 = unit->kz16();
    constexpr std::uint16_t padLevel = KZ16::ParameterIndex::SoundpadLevel;
    const std::optional<std::int32_t> start = kz16.value(padLevel, 0);
    QVERIFY(start.has_value());
    QTRY_COMPARE_WITH_TIMEOUT(level->property("index").toInt(), *start, 10000);

    level->forceActiveFocus();
    QTest::keyClick(m_window, Qt::Key_Down);
    QCOMPARE(level->property("index").toInt(), *start - 1);
    QTRY_COMPARE_WITH_TIMEOUT(kz16.value(padLevel, 0).value_or(-1), *start - 1, 10000);

    QVERIFY(!Tavo::failed(kz16.changeParameter(padLevel, 0, *start - 10)));
    QTRY_COMPARE_WITH_TIMEOUT(level->property("index").toInt(), *start - 10, 10000);

    const QImage shot = m_window->grabWindow();
    QVERIFY(shot.save(QStringLiteral(KZ16_SCREENSHOT_DIR "/sound-pads-device.png")));

    unit.reset();
    QTRY_COMPARE_WITH_TIMEOUT(screen->property("deviceID").toString(), kVirtual, 10000);
}

QTEST_MAIN(SoundPadsDeviceTest)
#include "SoundPadsDeviceTest.moc"
