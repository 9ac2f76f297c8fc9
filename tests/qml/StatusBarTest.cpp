// The window's top against stand-in device types: the views keep their place when a unit comes
// and goes, whatever the window's width (the offline banner keeps its room); the status bar
// shows a badge while the unit's updater offers an update (a mark in a narrow window, where the
// bar still holds everything), and the sound-pad transfer's progress while the sample
// synchroniser reports one.
#include "standin/StandInVQFramework.h"
#include "support/FindItem.h"
#include "support/IsolatedSettings.h"
#include "support/ProgramModules.h"

#include "VQ/VQLanguageSelector.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQuickTest>
#include <QtTest>

#include <memory>

using StandIn::DeviceModel;

namespace {

const QString kVirtual = QStringLiteral("kz16-virtual-device");
// The unit is not listed at start; connectUnit adds it to the model and takes it away again.
const QString kUnit = QStringLiteral("kz16-unit-1");

// Stands in for the sample synchroniser's API: the share of a transfer the test sets.
class SynchronizerStandIn : public QObject {
    Q_OBJECT
public:
    // Q_INVOKABLE so QML can call it; share is a plain field with no change signal, so QML sees a
    // new value only when it calls progress() again, which is why the tests use QTRY.
    Q_INVOKABLE double progress() const { return share; }
    double share = 0;
};

} // namespace

// Unlike the pad screen test, each test loads main.qml afresh in init and drops it in cleanup,
// while the settings and the synchroniser outlive the engines.
class StatusBarTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void theViewsStayInPlaceWhenTheUnitComesAndGoes_data();
    void theViewsStayInPlaceWhenTheUnitComesAndGoes();
    void aBadgeShowsWhileTheUnitHasAnUpdate();
    void thePadTransferShowsWhileOneRuns();

private:
    QQuickItem* item(const QString& objectName) const {
        return findItem(m_window->contentItem(), objectName);
    }
    QString deviceState() const {
        return item(QStringLiteral("deviceStateText"))->property("text").toString();
    }
    void connectUnit(bool connected);

    IsolatedSettings m_settings;
    SynchronizerStandIn m_synchronizer;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Not owning: the window is the engine's root object and goes with the engine.
    QQuickWindow* m_window = nullptr;
};

void StatusBarTest::initTestCase() {
    QVERIFY(m_settings.isValid());
    StandIn::registerTypes();
    registerProgramModules();
    VQLanguageSelector::initialize(QStringLiteral("en_US"), QStringLiteral(":/Language"),
                                   {{QStringLiteral("en_US"), QStringLiteral("English")}});
    SynchronizerStandIn* synchronizer = &m_synchronizer;
    qmlRegisterSingletonType<SynchronizerStandIn>(
        "com.quorin.kz16", 1, 0, "AudioSampleSynchronizerAPI",
        [synchronizer](QQmlEngine*, QJSEngine*) -> QObject* {
            // CppOwnership stops each engine, as it is destroyed, from deleting the member that
            // the next test's engine gets again.
            QQmlEngine::setObjectOwnership(synchronizer, QQmlEngine::CppOwnership);
            return synchronizer;
        });
}

void StatusBarTest::init() {
    IsolatedSettings::clear();
    IsolatedSettings::acceptAgreements(QString(), QString());
    m_synchronizer.share = 0;
    DeviceModel::instance().reset();
    DeviceModel::instance().setVersion(kUnit, QStringLiteral("V1.00"));
    // Only the virtual device is listed, so the window starts Offline, as checked below.
    DeviceModel::instance().setDeviceIDs({kVirtual});
    m_engine = std::make_unique<QQmlApplicationEngine>();
    // Set before load so that main.qml's references to QML_DEBUG resolve.
    m_engine->rootContext()->setContextProperty(QStringLiteral("QML_DEBUG"), false);
    m_engine->load(QUrl(QStringLiteral("qrc:/KZController/main.qml")));
    QCOMPARE(m_engine->rootObjects().size(), 1);
    m_window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().first());
    QVERIFY(m_window);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // The window is checked only after it reports drawn, since the view shown at start comes after
    // the window is exposed.
    QTRY_VERIFY(m_window->property("drawn").toBool()); // the view shown at start comes after
    QCOMPARE(deviceState(), QStringLiteral("Offline"));
}

void StatusBarTest::cleanup() {
    // Cleared first, because resetting the engine deletes the window.
    m_window = nullptr;
    m_engine.reset();
}

void StatusBarTest::connectUnit(bool connected) {
    // kVirtual stays listed either way; the wait on the state text makes each caller see the
    // change applied.
    DeviceModel::instance().setDeviceIDs(connected ? QStringList{kVirtual, kUnit}
                                                   : QStringList{kVirtual});
    QTRY_COMPARE(deviceState(),
                 connected ? QStringLiteral("KZ16 connected") : QStringLiteral("Offline"));
}

void StatusBarTest::theViewsStayInPlaceWhenTheUnitComesAndGoes_data() {
    QTest::addColumn<int>("width");
    QTest::newRow("narrowest") << 720;
    QTest::newRow("wide") << 1600;
}

void StatusBarTest::theViewsStayInPlaceWhenTheUnitComesAndGoes() {
    QFETCH(int, width);
    m_window->resize(width, 700);
    // The view shown at start.
    QQuickItem* views = nullptr;
    // The assignment inside the double parentheses repeats until the console view exists.
    QTRY_VERIFY((views = item(QStringLiteral("console"))));
    QTRY_COMPARE(views->width(), qreal(width));
    QQuickItem* message = item(QStringLiteral("offlineMessage"));
    QVERIFY(message->isVisible());
    // The views' scene rectangle while offline, which both later states must match exactly.
    const QRectF offline(views->mapToScene(QPointF(0, 0)), views->size());

    connectUnit(true);
    QVERIFY(!message->isVisible());
    QCOMPARE(QRectF(views->mapToScene(QPointF(0, 0)), views->size()), offline);

    connectUnit(false);
    QVERIFY(message->isVisible());
    QCOMPARE(QRectF(views->mapToScene(QPointF(0, 0)), views->size()), offline);
}

void StatusBarTest::aBadgeShowsWhileTheUnitHasAnUpdate() {
    // Wide first, so the badge shows its full text before the narrow case.
    m_window->resize(1280, 800);
    QQuickItem* badge = item(QStringLiteral("updateBadge"));
    QVERIFY(badge);
    QVERIFY(!badge->isVisible());
    connectUnit(true);
    QTRY_VERIFY(badge->isVisible());
    QTRY_COMPARE(item(QStringLiteral("updateBadgeText"))->property("text").toString(),
                 QStringLiteral("UPDATE AVAILABLE"));
    // In the narrowest window it shrinks to a mark, and the bar still holds everything with a
    // transfer running.
    m_window->resize(720, 560);
    m_synchronizer.share = 0.5;
    QTRY_VERIFY(item(QStringLiteral("transfer"))->isVisible());
    QTRY_COMPARE(item(QStringLiteral("updateBadgeText"))->property("text").toString(),
                 QStringLiteral("\u2191"));
    QQuickItem* views = item(QStringLiteral("viewSwitch"));
    QVERIFY(QQuickTest::qWaitForPolish(m_window));
    // The view switch's right edge must stay at least 10 pixels inside the 720-pixel window.
    QVERIFY(views->mapToScene(QPointF(views->width(), 0)).x() <= 720 - 10);
    QVERIFY(m_window->grabWindow().save(QStringLiteral(KZ16_SCREENSHOT_DIR "/status-bar-720.png")));
    m_synchronizer.share = 0;
    connectUnit(false);
    QVERIFY(!badge->isVisible());
}

void StatusBarTest::thePadTransferShowsWhileOneRuns() {
    QQuickItem* transfer = item(QStringLiteral("transfer"));
    QVERIFY(transfer);
    connectUnit(true);
    QVERIFY(!transfer->isVisible());
    m_synchronizer.share = 0.4;
    QTRY_VERIFY(transfer->isVisible());
    QQuickItem* detail = item(QStringLiteral("deviceStateDetail"));
    QCOMPARE(detail->property("text").toString(), QStringLiteral("Pad transfer 40 %"));
    // The bar spans the share of the window's width: 0.4 of a 1000-pixel window is 400 pixels.
    QCOMPARE(transfer->width(), 0.4 * m_window->width());
    m_synchronizer.share = 0;
    QTRY_VERIFY(!transfer->isVisible());
    // With no transfer running, the detail shows the unit's ID.
    QCOMPARE(detail->property("text").toString(), kUnit);
}

QTEST_MAIN(StatusBarTest)
#include "StatusBarTest.moc"
