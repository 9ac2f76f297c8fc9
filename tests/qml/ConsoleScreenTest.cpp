// The console screen against stand-in device types: it follows the device list, mirrors
// device changes without writing them back, writes on keyboard and mouse gestures, polls its
// meters, and leaves a screenshot of itself in the build folder.
#include "standin/StandInVQFramework.h"
#include "support/FindItem.h"
#include "support/IsolatedSettings.h"
#include "support/ProgramModules.h"

#include "VQ/VQMeterID.h"
#include "VQ/VQParamID.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

using StandIn::DeviceModel;

namespace {

const QString kVirtual = QStringLiteral("kz16-virtual-device");
const QString kConnected = QStringLiteral("\\\\?\\usb#vid_0000&pid_0000#kz16-1");
const QString kPrivacyPolicy = QStringLiteral("3b0f3c52-6f0e-4f4e-9a56-2f1d1c1e7a01");
const QString kEula = QStringLiteral("9c7e2d10-4b5a-4c3e-8f21-6a0d5e4b3c02");

// Reads the device ID through the control's accessor, giving an empty string when no accessor is
// set, which is what the steps with an empty device list expect.
QString boundDevice(QQuickItem* control) {
    auto* accessor = control->property("accessor").value<QObject*>();
    return accessor ? accessor->property("deviceID").toString() : QString();
}

} // namespace

// QtTest runs these slots in declaration order, calling init() before each one. All tests share
// the engine and window made in initTestCase. Only DeviceModel is reset between tests, so focus
// and window size carry over from one test to the next.
class ConsoleScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // Listing only the virtual device after the reset binds every test to it at default values
    // first. The key and drag tests assume the Mic 1 fader starts at 64.
    void init();
    void cleanupTestCase();

    void comesAfterTheWindowsFirstFrame();
    void followsTheConnectedDeviceAndFallsBackToTheVirtualOne();
    void showsTheDeviceStateAndFirmware();
    void deviceChangeMovesTheFaderWithoutWritingBack();
    void arrowKeysStepTheFocusedFader();
    void draggingTheFaderWritesTheDevice();
    void metersFollowTheDeviceReadings();
    void tabBringsAStripOutOfViewIntoView();
    void savesAScreenshot();

private:
    QQuickItem* mic1Fader() const;
    int mic1Level() const;
    void saveScreenshot(const QString& name);

    IsolatedSettings m_settings;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow* m_window = nullptr;
    QQuickItem* m_console = nullptr;
};

void ConsoleScreenTest::initTestCase() {
    QVERIFY(m_settings.isValid());
    // Accepted before, so no agreement dialog covers the console.
    IsolatedSettings::acceptAgreements(kPrivacyPolicy, kEula);
    StandIn::registerTypes();
    registerProgramModules();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->rootContext()->setContextProperty(QStringLiteral("QML_DEBUG"), false);
    m_engine->rootContext()->setContextProperty(QStringLiteral("PRIVACY_POLICY"), kPrivacyPolicy);
    m_engine->rootContext()->setContextProperty(QStringLiteral("EULA"), kEula);
    m_engine->load(QUrl(QStringLiteral("qrc:/KZController/main.qml")));
    QCOMPARE(m_engine->rootObjects().size(), 1);
    m_window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().first());
    QVERIFY(m_window);
    // At 1180 wide every strip fits and the strip view does not scroll. The tab test narrows the
    // window to 720 to make it scroll, then restores this size.
    m_window->resize(1180, 720);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // The view shown at start is made after the window's first frame.
    QTRY_VERIFY(m_window->property("drawn").toBool());
    m_console = findItem(m_window->contentItem(), QStringLiteral("console"));
    QVERIFY(m_console);
}

void ConsoleScreenTest::init() {
    DeviceModel::instance().reset();
    DeviceModel::instance().setDeviceIDs({kVirtual});
}

void ConsoleScreenTest::cleanupTestCase() {
    m_engine.reset();
}

void ConsoleScreenTest::comesAfterTheWindowsFirstFrame() {
    // A separate engine is used so startup can be seen before any frame is drawn. The checks right
    // after load run before the event loop turns, and QTRY_VERIFY then lets the first frame and
    // the console appear. Types registered in initTestCase stay registered for the process, so
    // they are not registered again.
    QQmlApplicationEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("QML_DEBUG"), false);
    engine.rootContext()->setContextProperty(QStringLiteral("PRIVACY_POLICY"), kPrivacyPolicy);
    engine.rootContext()->setContextProperty(QStringLiteral("EULA"), kEula);
    engine.load(QUrl(QStringLiteral("qrc:/KZController/main.qml")));
    QCOMPARE(engine.rootObjects().size(), 1);
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    QVERIFY(window);
    // The first frame shows the status bar; the console is made after it.
    QVERIFY(findItem(window->contentItem(), QStringLiteral("statusBar")));
    QVERIFY(!findItem(window->contentItem(), QStringLiteral("console")));
    QVERIFY(!window->property("drawn").toBool());
    QTRY_VERIFY(findItem(window->contentItem(), QStringLiteral("console")));
    QVERIFY(window->property("drawn").toBool());
}

// Gives nullptr when the strip or fader is missing; mic1Level() dereferences the result unchecked,
// so it is only used once the fader is known to exist.
QQuickItem* ConsoleScreenTest::mic1Fader() const {
    auto* strip = findItem(m_console, QStringLiteral("mic1"));
    return strip ? findItem(strip, QStringLiteral("fader")) : nullptr;
}

int ConsoleScreenTest::mic1Level() const {
    return mic1Fader()->property("index").toInt();
}

// The binding stays on the device it already has while that device is still listed, and moves to
// another listed device only when its own disappears. An empty list leaves the fader unbound and
// unavailable. Following the list must never write to a device.
void ConsoleScreenTest::followsTheConnectedDeviceAndFallsBackToTheVirtualOne() {
    struct Step {
        QStringList listed;
        QString bound;
    };
    // The registrar drops the virtual device while a KZ16 is connected and registers it again
    // when the KZ16 is lost; the registry may be empty in between.
    const QList<Step> steps = {
        {{kVirtual}, kVirtual},
        {{}, QString()},
        {{kConnected}, kConnected},
        {{kConnected, QStringLiteral("kz16-2")}, kConnected},
        {{QStringLiteral("kz16-2")}, QStringLiteral("kz16-2")},
        {{}, QString()},
        {{kVirtual}, kVirtual},
    };
    QQuickItem* fader = mic1Fader();
    QVERIFY(fader);
    for (const Step& step : steps) {
        DeviceModel::instance().setDeviceIDs(step.listed);
        QCOMPARE(m_console->property("deviceID").toString(), step.bound);
        QCOMPARE(boundDevice(fader), step.bound);
        QCOMPARE(fader->property("available").toBool(), !step.bound.isEmpty());
    }
    QCOMPARE(DeviceModel::instance().writes(), 0);
}

void ConsoleScreenTest::showsTheDeviceStateAndFirmware() {
    auto* version = findItem(m_window->contentItem(), QStringLiteral("firmwareVersion"));
    QVERIFY(version);
    QCOMPARE(version->property("text").toString(), QStringLiteral("----"));

    // The version is set before the device is listed, so the label shows it as soon as the console
    // binds. With no device bound the label reads "----".
    DeviceModel::instance().setVersion(kConnected, QStringLiteral("V1.02"));
    DeviceModel::instance().setDeviceIDs({kConnected});
    QCOMPARE(version->property("text").toString(), QStringLiteral("V1.02"));

    DeviceModel::instance().setDeviceIDs({});
    QCOMPARE(version->property("text").toString(), QStringLiteral("----"));
}

// The cap position is taken at the default level 64. At level 100 the cap sits higher, so its y is
// smaller. Mic 2 stays at its default 64, and no write goes back to the device.
void ConsoleScreenTest::deviceChangeMovesTheFaderWithoutWritingBack() {
    DeviceModel::instance().setDeviceIDs({kConnected});
    QQuickItem* fader = mic1Fader();
    const qreal capAtUnity = fader->property("capY").toReal();

    for (int level : {100, 0, 127, 64}) {
        DeviceModel::instance().changeOnDevice(kConnected, VQParamID::MIC1_LEVEL, level);
        QCOMPARE(mic1Level(), level);
    }
    DeviceModel::instance().changeOnDevice(kConnected, VQParamID::MIC1_LEVEL, 100);
    QVERIFY(fader->property("capY").toReal() < capAtUnity);
    // The other microphone's fader and the device stay untouched.
    auto* mic2 = findItem(findItem(m_console, QStringLiteral("mic2")), QStringLiteral("fader"));
    QCOMPARE(mic2->property("index").toInt(), 64);
    QCOMPARE(DeviceModel::instance().writes(), 0);
}

void ConsoleScreenTest::arrowKeysStepTheFocusedFader() {
    QQuickItem* fader = mic1Fader();
    fader->forceActiveFocus();
    QVERIFY(fader->hasActiveFocus());

    struct Press {
        Qt::Key key;
        int level;
    };
    // Up and Down step by 1 and PageUp by 8 (65 to 73); Delete returns the fader to 64. Each press
    // is one write to the bound virtual device, so five presses give five writes and end at 64.
    for (const Press& press :
         {Press{Qt::Key_Up, 65}, Press{Qt::Key_Up, 66}, Press{Qt::Key_Down, 65},
          Press{Qt::Key_PageUp, 73}, Press{Qt::Key_Delete, 64}}) {
        QTest::keyClick(m_window, press.key);
        QCOMPARE(mic1Level(), press.level);
    }
    QCOMPARE(DeviceModel::instance().parameter(kVirtual, VQParamID::MIC1_LEVEL).index, 64);
    QCOMPARE(DeviceModel::instance().writes(), 5);
}

// Ten moves of travel/40 add up to a quarter of the travel, the same point where the release
// happens.
void ConsoleScreenTest::draggingTheFaderWritesTheDevice() {
    QQuickItem* fader = mic1Fader();
    const QPointF cap =
        fader->mapToScene(QPointF(fader->width() - 17, fader->property("capY").toReal() + 23));
    const qreal travel = fader->property("travel").toReal();

    QTest::mousePress(m_window, Qt::LeftButton, {}, cap.toPoint());
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(m_window, (cap - QPointF(0, travel / 40 * step)).toPoint());
    QTest::mouseRelease(m_window, Qt::LeftButton, {}, (cap - QPointF(0, travel / 4)).toPoint());

    // A quarter of the travel is a quarter of the 127 steps.
    QVERIFY2(qAbs(mic1Level() - (64 + 32)) <= 1, qPrintable(QString::number(mic1Level())));
    QCOMPARE(DeviceModel::instance().parameter(kVirtual, VQParamID::MIC1_LEVEL).index, mic1Level());
    QVERIFY(DeviceModel::instance().writes() > 0);

    // A double click on the cap returns the fader to 64 before the Shift drag starts.
    QTest::mouseDClick(m_window, Qt::LeftButton, {}, cap.toPoint());
    QCOMPARE(mic1Level(), 64);

    // Shift moves it at a fifth of the speed.
    QTest::mousePress(m_window, Qt::LeftButton, Qt::ShiftModifier, cap.toPoint());
    for (int step = 1; step <= 10; ++step) {
        QTest::mouseEvent(QTest::MouseMove, m_window, Qt::NoButton, Qt::ShiftModifier,
                          (cap - QPointF(0, travel / 40 * step)).toPoint());
    }
    QTest::mouseRelease(m_window, Qt::LeftButton, Qt::ShiftModifier,
                        (cap - QPointF(0, travel / 4)).toPoint());
    // At a fifth of the speed, the quarter travel that gave about 32 steps gives about 6, so 70
    // within one step.
    QVERIFY2(qAbs(mic1Level() - (64 + 6)) <= 1, qPrintable(QString::number(mic1Level())));
}

// The meter is polled rather than pushed, so each reading is awaited with QTRY. The second
// setMeter sets the peak flag, which shows as peaking.
void ConsoleScreenTest::metersFollowTheDeviceReadings() {
    DeviceModel::instance().setDeviceIDs({kConnected});
    auto* strip = findItem(m_console, QStringLiteral("mic1"));
    auto* meter = findItem(strip, QStringLiteral("meter"));
    QVERIFY(meter);

    DeviceModel::instance().setMeter(kConnected, VQMeterID::Input_Ch1, -180);
    QTRY_VERIFY(qAbs(meter->property("level").toReal() - 23.0 / 51) < 1e-6);
    DeviceModel::instance().setMeter(kConnected, VQMeterID::Input_Ch1, 0, true);
    QTRY_VERIFY(meter->property("peaking").toBool());

    // The virtual device has no meters: the bars go dark.
    DeviceModel::instance().setDeviceIDs({kVirtual});
    QTRY_COMPARE(meter->property("level").toReal(), 0.0);
}

// The width of 720 is chosen so that not all strips fit and the view becomes interactive. Each Tab
// must leave the focused strip fully inside the view.
void ConsoleScreenTest::tabBringsAStripOutOfViewIntoView() {
    auto* view = findItem(m_console, QStringLiteral("stripView"));
    QVERIFY(view);
    const QSize wide = m_window->size();
    m_window->resize(720, wide.height());
    QTRY_VERIFY(view->property("interactive").toBool());
    const auto scrolled = [view] {
        return view->property("contentX").toReal();
    };
    // The strip that holds the focus, and whether all of it shows.
    const auto focusedStrip = [this] {
        // Walks up from the focused item until a strip named "presets" or "master" is found; any
        // other strip gives an empty string.
        for (QQuickItem* item = m_window->activeFocusItem(); item; item = item->parentItem()) {
            if (item->objectName() == QLatin1String("presets") ||
                item->objectName() == QLatin1String("master"))
                return item->objectName();
        }
        return QString();
    };
    // Strips are the direct children of this first child of the view's content item, so
    // focusShowsWhole climbs to the ancestor whose parent is that row.
    QQuickItem* row = view->property("contentItem").value<QQuickItem*>()->childItems().first();
    const auto focusShowsWhole = [this, view, row] {
        QQuickItem* strip = m_window->activeFocusItem();
        while (strip && strip->parentItem() != row)
            strip = strip->parentItem();
        if (!strip)
            return false;
        const QRectF shown = strip->mapRectToItem(view, strip->boundingRect());
        return shown.left() >= 0 && shown.right() <= view->width();
    };

    // From the first strip, Mic 1's preset bank, to the last and back.
    findItem(m_console, QStringLiteral("preset1"))->forceActiveFocus();
    QCOMPARE(scrolled(), 0.0);
    int tabs = 0;
    // The 100-tab limit stops the loop if focus never reaches "master". The Shift+Tab loop then
    // reuses the same count as its own bound.
    while (focusedStrip() != QLatin1String("master") && tabs < 100) {
        QTest::keyClick(m_window, Qt::Key_Tab);
        ++tabs;
        QTRY_VERIFY(focusShowsWhole());
    }
    QCOMPARE(focusedStrip(), QStringLiteral("master"));
    // At the last strip the view must be scrolled fully to its end, contentWidth minus its width.
    QCOMPARE(scrolled(), view->property("contentWidth").toReal() - view->width());
    while (focusedStrip() != QLatin1String("presets") && tabs-- > 0)
        QTest::keyClick(m_window, Qt::Key_Tab, Qt::ShiftModifier);
    QTRY_COMPARE(scrolled(), 0.0);

    // Restoring the width and moving focus back to the Mic 1 fader leaves the window as later
    // tests expect.
    m_window->resize(wide);
    QTRY_VERIFY(!view->property("interactive").toBool());
    mic1Fader()->forceActiveFocus();
}

// The parameters are set first, then the meter readings. The screenshot waits until Mic 2's peak
// shows, and the short wait lets a frame with all readings render before the grab.
void ConsoleScreenTest::savesAScreenshot() {
    DeviceModel& model = DeviceModel::instance();
    model.setVersion(kConnected, QStringLiteral("V1.02"));
    model.setDeviceIDs({kConnected});
    const struct {
        int param;
        int index;
    } scene[] = {
        {VQParamID::MIC1_LEVEL, 70},    {VQParamID::MIC1_PAN, 55},
        {VQParamID::MIC1_P48V, 1},      {VQParamID::MIC2_LEVEL, 58},
        {VQParamID::MIC2_PAN, 78},      {VQParamID::MIC2_MUTE_ONF, 1},
        {VQParamID::STEREO1_LEVEL, 52}, {VQParamID::STEREO1_INPUT_SELECT, 1},
        {VQParamID::STEREO2_LEVEL, 41}, {VQParamID::STEREO3_LEVEL, 0},
        {VQParamID::STEREO3_MUTE, 1},   {VQParamID::MONIOUT_LEVEL, 90},
    };
    for (const auto& entry : scene)
        model.changeOnDevice(kConnected, entry.param, entry.index);
    const struct {
        int meter;
        int level;
        bool peak;
    } readings[] = {
        {VQMeterID::Input_Ch1, -92, false},       {VQMeterID::Input_Ch1_GR, -45, false},
        {VQMeterID::Input_Ch2, -10, true},        {VQMeterID::Input_Ch2_GR, -10, false},
        {VQMeterID::Input_Ch3, -165, false},      {VQMeterID::Input_Ch4, -182, false},
        {VQMeterID::Input_Ch5, -310, false},      {VQMeterID::Input_Ch6, -290, false},
        {VQMeterID::PostMaximizer_L, -64, false}, {VQMeterID::PostMaximizer_R, -71, false},
    };
    for (const auto& reading : readings)
        model.setMeter(kConnected, reading.meter, reading.level, reading.peak);

    auto* strip = findItem(m_console, QStringLiteral("mic2"));
    auto* meter = findItem(strip, QStringLiteral("meter"));
    QTRY_VERIFY(meter->property("peaking").toBool());
    QTest::qWait(100);

    saveScreenshot(QStringLiteral("console.png"));

    // Without a KZ16 the console runs on the virtual device, whose meters stay dark.
    model.setDeviceIDs({kVirtual});
    QTRY_VERIFY(!meter->property("peaking").toBool());
    saveScreenshot(QStringLiteral("console-virtual.png"));
}

// A failed QVERIFY here returns only from this helper, and QtTest records it against the running
// test. The path is KZ16_SCREENSHOT_DIR followed by the given name.
void ConsoleScreenTest::saveScreenshot(const QString& name) {
    const QImage shot = m_window->grabWindow();
    QVERIFY(!shot.isNull());
    const QString path = QStringLiteral(KZ16_SCREENSHOT_DIR "/") + name;
    QVERIFY(shot.save(path));
    qInfo("screenshot: %s", qPrintable(path));
}

QTEST_MAIN(ConsoleScreenTest)
#include "ConsoleScreenTest.moc"
