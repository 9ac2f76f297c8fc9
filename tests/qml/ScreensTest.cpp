// The screens of the main window against stand-in device types: every parameter key homed on
// them is bound by exactly one home control that the keyboard reaches, and the controls a rule
// drives are disabled while it holds. ScreensDeviceTest shows the same screens on the simulated
// unit.
#include "standin/StandInSoundPadFiles.h"
#include "standin/StandInVQFramework.h"
#include "support/FindItem.h"
#include "support/IsolatedSettings.h"
#include "support/ProgramModules.h"
#include "support/ScreenList.h"

#include "VQ/VQLanguageSelector.h"
#include "VQ/VQParamID.h"

#include <QMetaEnum>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QtTest>

using StandIn::DeviceModel;

namespace {

const QString kConnected = QStringLiteral("\\\\?\\usb#vid_0000&pid_0000#kz16-1");
// Each of these two values is used twice: accepted through IsolatedSettings::acceptAgreements and
// handed to main.qml as the context properties PRIVACY_POLICY and EULA.
const QString kPrivacyPolicy = QStringLiteral("3b0f3c52-6f0e-4f4e-9a56-2f1d1c1e7a01");
const QString kEula = QStringLiteral("9c7e2d10-4b5a-4c3e-8f21-6a0d5e4b3c02");

// The keys these screens are home to, by the groups of their names.
const QRegularExpression kHomeKeys(
    QStringLiteral("^(MIC1_(P48V|INPUT_SELECT|HEADSET_GAIN|PAN|MUTE_ONF|LEVEL|PAIR)"
                   "|MIC2_(P48V|PAN|MUTE_ONF|LEVEL|PAIR)"
                   "|STEREO[1-3]_(INPUT_SELECT|TO_BC_ONF|MUTE|LEVEL)"
                   "|PRESET[0-4]_ONF|PRESET[1-4]_COLOR|PRESET_DIRTY"
                   "|MUTE_MASTER_ONF|MAINOUT_(DIM_)?SELECT|MONIOUT_(SELECT|LEVEL|DIM_SELECT)"
                   "|AUXOUT_(DIM_)?SELECT|DIMMER_(ONF|LEVEL)|PHONE[12]_OUTPUT_SELECT"
                   "|MIXOUT_LINK_TO_MONITOR_ONF|OUTPUT_DELAY_(ONF|FRAME_RATE|TIME|FRAME)"
                   "|MIX_MINUS[12]_.*|MONITOR[12]_.*"
                   "|FOOT_SW_SELECT|LED_BRIGHTNESS|(MIC[12]|STEREO(12|34|56)|ECHO[12])_MUTE_SAFE"
                   "|MIC[12]_(COMP|COMPANDER|GATE|HPF|EQ)_.*"
                   "|MIC1_VT_.*|GAS_.*|GA_HID_.*|MIC[12]_ECHO_.*|ECHO.*_SEND_LEVEL|DUCKER.*|MBC_.*"
                   "|SNDPD[1-6]_(NAME_STR|COLOR|HOLD|PLAY_MODE|LEVEL|REVSND_ONF|REVSND_LVL)"
                   "|SNDPD_LEVEL|SNDPD_REV_.*)$"));

// Every control under root, depth first.
void collectControls(QQuickItem* root, QList<QQuickItem*>& controls) {
    // The walk goes on into a control's own children too, so a control nested inside another
    // control is collected as well.
    for (QQuickItem* child : root->childItems()) {
        // Only the presence of both properties is checked here, not their values; a control whose
        // home is false is collected and skipped later by the caller.
        if (child->property("home").isValid() && child->property("accessor").isValid())
            controls.append(child);
        // The recursion runs after the child itself is appended, so the list comes out in
        // depth-first pre-order.
        collectControls(child, controls);
    }
}

} // namespace

// All its state lives for the whole run: initTestCase loads main.qml once, and each test moves the
// same window from screen to screen through show.
class ScreensTest : public QObject {
    Q_OBJECT

private slots:
    // Fails the whole run early if the window cannot be built, since both tests need it.
    void initTestCase();
    void cleanupTestCase();

    // Counts, over every screen in kScreens, the visible home controls bound to each parameter
    // key, then checks the counts against kHomeKeys.
    void everyKeyHasOneHomeControlTheKeyboardReaches();
    // Each row names a screen, a control on it, the rule key, the value that should disable the
    // control and the value that should enable it again.
    void controlsARuleDrivesAreDisabledWhileItHolds_data();
    void controlsARuleDrivesAreDisabledWhileItHolds();

private:
    QQuickItem* show(const Screen& screen);

    // Declared first, so it is built before and destroyed after the engine.
    IsolatedSettings m_settings;
    // Owns the window; resetting it in cleanupTestCase also destroys the window.
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Borrowed from the engine's one root object; not valid once m_engine is reset.
    QQuickWindow* m_window = nullptr;
};

void ScreensTest::initTestCase() {
    QVERIFY(m_settings.isValid());
    IsolatedSettings::acceptAgreements(kPrivacyPolicy, kEula);
    StandIn::registerTypes();
    StandIn::registerSoundPadFiles();
    registerProgramModules();
    // English is the starting language; Japanese and Chinese are offered but not selected here.
    VQLanguageSelector::initialize(QStringLiteral("en_US"), QStringLiteral(":/Language"),
                                   {{QStringLiteral("en_US"), QStringLiteral("English")},
                                    {QStringLiteral("ja_JP"), QStringLiteral("日本語")},
                                    {QStringLiteral("zh_CN"), QStringLiteral("簡体字")}});
    // The version is set before the device list, so the device already has a version when it
    // appears as connected.
    DeviceModel::instance().setVersion(kConnected, QStringLiteral("V1.02"));
    DeviceModel::instance().setDeviceIDs({kConnected});
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->rootContext()->setContextProperty(QStringLiteral("QML_DEBUG"), false);
    m_engine->rootContext()->setContextProperty(QStringLiteral("PRIVACY_POLICY"), kPrivacyPolicy);
    m_engine->rootContext()->setContextProperty(QStringLiteral("EULA"), kEula);
    m_engine->load(QUrl(QStringLiteral("qrc:/KZController/main.qml")));
    // Exactly one root object, which must be the window cast on the next line.
    QCOMPARE(m_engine->rootObjects().size(), 1);
    m_window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().first());
    QVERIFY(m_window);
    // Sized to 1280×800 before exposure, the size the screens are checked at in ScreensDeviceTest
    // as well.
    m_window->resize(1280, 800);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void ScreensTest::cleanupTestCase() {
    m_engine.reset();
}

// A screen with InvalidID has no setting of its own and is shown as the device already stands.
QQuickItem* ScreensTest::show(const Screen& screen) {
    if (screen.key != VQParamID::InvalidID)
        DeviceModel::instance().changeOnDevice(kConnected, screen.key, screen.index);
    return showScreen(m_window, screen);
}

// Controls are counted per parameter key in homes; a control reached again because its screen is
// listed in another setting is counted only the first time, through counted.
void ScreensTest::everyKeyHasOneHomeControlTheKeyboardReaches() {
    const QMetaEnum keys = QMetaEnum::fromType<VQParamID::ID>();
    QHash<int, int> homes;
    QStringList unreachable;
    QStringList strayControls;
    // A screen shown again in another setting counts each control once.
    QSet<QQuickItem*> counted;
    for (const Screen& screen : kScreens) {
        QQuickItem* root = show(screen);
        QVERIFY2(root, screen.name);
        QList<QQuickItem*> controls;
        collectControls(root, controls);
        for (QQuickItem* control : controls) {
            // Hidden controls (a part a channel does not have) are nobody's home.
            if (!control->property("home").toBool() || !control->isVisible() ||
                counted.contains(control))
                continue;
            counted.insert(control);
            auto* accessor = control->property("accessor").value<QObject*>();
            QVERIFY2(accessor, qPrintable(control->objectName()));
            // The key comes from the control's accessor, not from the control's name, so a control
            // bound to the wrong key counts toward that key.
            const int key = accessor->property("paramID").toInt();
            ++homes[key];
            // valueToKey returns null for an integer that is no enumerator; InvalidID is an
            // enumerator but bound to nothing real, so both count as strays.
            if (!keys.valueToKey(key) || key == VQParamID::InvalidID)
                strayControls << QStringLiteral("%1 in %2")
                                     .arg(QString::fromLatin1(control->metaObject()->className()),
                                          screen.name);
            // Reachability is judged by activeFocusOnTab alone, one entry per unreachable control.
            if (!control->activeFocusOnTab())
                unreachable << QString::fromLatin1(keys.valueToKey(key));
        }
    }
    QStringList missing, doubled, strays;
    // For each enumerator: a key matching kHomeKeys must have exactly one home, any other key
    // none; for example a MIC1_LEVEL with count 2 lands in doubled.
    for (int i = 0; i < keys.keyCount(); ++i) {
        const QString name = QString::fromLatin1(keys.key(i));
        // value returns 0 for a key no control bound, which is how missing keys are found.
        const int count = homes.value(keys.value(i));
        if (kHomeKeys.match(name).hasMatch()) {
            if (count == 0)
                missing << name;
            else if (count > 1)
                doubled << name;
        } else if (count > 0) {
            strays << name;
        }
    }
    // homes.size is the number of distinct keys bound, including any stray ones.
    qInfo("home keys bound: %lld", static_cast<long long>(homes.size()));
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no home: ") + missing.join(u' ')));
    QVERIFY2(doubled.isEmpty(), qPrintable(QStringLiteral("two homes: ") + doubled.join(u' ')));
    QVERIFY2(strays.isEmpty(), qPrintable(QStringLiteral("homed elsewhere: ") + strays.join(u' ') +
                                          QStringLiteral("; ") + strayControls.join(u' ')));
    QVERIFY2(unreachable.isEmpty(),
             qPrintable(QStringLiteral("not on the Tab chain: ") + unreachable.join(u' ')));
    // The count of distinct keys bound must stay at exactly 393; it is checked after the per-key
    // lists so that their messages show first.
    QCOMPARE(homes.size(), 393);
}

void ScreensTest::controlsARuleDrivesAreDisabledWhileItHolds_data() {
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("rule");
    QTest::addColumn<int>("holds");
    QTest::addColumn<int>("released");
    // Main out follows monitor out while linked; the headset gain exists for the headset only.
    QTest::newRow("main out") << 2 << "mainOutSource" << int(VQParamID::MIXOUT_LINK_TO_MONITOR_ONF)
                              << 1 << 0;
    // Here the rule holds at 0 and is released at 1, the reverse order of the main-out row.
    QTest::newRow("headset gain") << 1 << "headsetGain" << int(VQParamID::MIC1_INPUT_SELECT) << 0
                                  << 1;
}

// Drives the rule from the device side only and checks that the control follows both ways without
// writing anything back.
void ScreensTest::controlsARuleDrivesAreDisabledWhileItHolds() {
    QFETCH(int, screen);
    QFETCH(QString, control);
    QFETCH(int, rule);
    QFETCH(int, holds);
    QFETCH(int, released);
    // The row's screen is a plain index into kScreens, so it has to stay within that list.
    QQuickItem* root = show(kScreens[screen]);
    QVERIFY(root);
    QQuickItem* item = findItem(root, control);
    QVERIFY(item);
    DeviceModel& model = DeviceModel::instance();
    // The device's write count before the rule changes; it must be the same at the end.
    const int writes = model.writes();
    // changeOnDevice plays the part of the unit changing, so the program sees a value arriving,
    // not one it wrote.
    model.changeOnDevice(kConnected, rule, holds);
    QTRY_VERIFY(!item->isEnabled());
    model.changeOnDevice(kConnected, rule, released);
    QTRY_VERIFY(item->isEnabled());
    // Disabling and enabling the control must not cause any write to the device.
    QCOMPARE(model.writes(), writes);
}

QTEST_MAIN(ScreensTest)
#include "ScreensTest.moc"
