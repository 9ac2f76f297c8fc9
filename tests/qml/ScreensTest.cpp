// The screens of the main window against stand-in device types: every parameter key homed on
// them is bound by exactly one home control that the keyboard reaches, and each screen leaves a
// screenshot of itself in English, Japanese and Chinese in the build folder.
#include "standin/StandInSoundPadFiles.h"
#include "standin/StandInVQFramework.h"
#include "support/FindItem.h"
#include "support/IsolatedSettings.h"
#include "support/ProgramModules.h"

#include "AudioKit/AudioClip.h"
#include "AudioKit/WaveIO.h"
#include "VQ/VQLanguageSelector.h"
#include "VQ/VQMeterID.h"
#include "VQ/VQParamID.h"

#include <QMetaEnum>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUuid>
#include <QtQuickTest/quicktest.h>
#include <QtTest>

#include <cmath>

using StandIn::DeviceModel;

namespace {

const QString kConnected = QStringLiteral("\\\\?\\usb#vid_0000&pid_0000#kz16-1");
const QString kPrivacyPolicy = QStringLiteral("3b0f3c52-6f0e-4f4e-9a56-2f1d1c1e7a01");
const QString kEula = QStringLiteral("9c7e2d10-4b5a-4c3e-8f21-6a0d5e4b3c02");

// One screen: how to show it, and the item that holds its controls.
struct Screen {
    const char* name;
    const char* show; // evaluated in the window's context
    const char* root; // objectName of the screen's item
    // A setting the screen is shown with (a dynamics page's type), when key is valid.
    int key = VQParamID::InvalidID;
    int index = 0;
};

const Screen kScreens[] = {
    {"simple", "Navigation.showView(Navigation.simpleView)", "view_simple"},
    {"console", "Navigation.open('console')", "page_console"},
    {"routing-outputs", "Navigation.open('routing')", "routingTab0"},
    {"routing-mixminus", "Navigation.open('routing')", "routingTab1"},
    {"routing-monitors", "Navigation.open('routing')", "routingTab2"},
    {"unit", "Navigation.open('unit')", "page_unit"},
    {"mic1-dynamics", "Navigation.open('mic1Dynamics')", "page_mic1Dynamics"},
    {"mic1-compander-h", "Navigation.open('mic1Dynamics')", "page_mic1Dynamics",
     VQParamID::MIC1_COMP_TYPE, 1},
    {"mic1-compander-s", "Navigation.open('mic1Dynamics')", "page_mic1Dynamics",
     VQParamID::MIC1_COMP_TYPE, 2},
    {"mic1-eq", "Navigation.open('mic1Eq')", "page_mic1Eq"},
    {"mic2-dynamics", "Navigation.open('mic2Dynamics')", "page_mic2Dynamics"},
    {"mic2-compander-h", "Navigation.open('mic2Dynamics')", "page_mic2Dynamics",
     VQParamID::MIC2_COMP_TYPE, 1},
    {"mic2-compander-s", "Navigation.open('mic2Dynamics')", "page_mic2Dynamics",
     VQParamID::MIC2_COMP_TYPE, 2},
    {"mic2-eq", "Navigation.open('mic2Eq')", "page_mic2Eq"},
    {"voice", "Navigation.open('voice')", "page_voice"},
    {"voice-radio", "Navigation.open('voice')", "page_voice", VQParamID::MIC1_VT_EFF_TYPE, 1},
    {"voice-tremolo", "Navigation.open('voice')", "page_voice", VQParamID::MIC1_VT_EFF_TYPE, 2},
    {"voice-pitch-fix", "Navigation.open('voice')", "page_voice", VQParamID::MIC1_VT_EFF_TYPE, 3},
    {"fx1", "Navigation.open('fx1')", "page_fx1"},
    {"fx1-delay", "Navigation.open('fx1')", "page_fx1", VQParamID::MIC1_ECHO_EFF_TYPE, 1},
    {"amp", "Navigation.open('amp')", "page_amp"},
    {"fx2", "Navigation.open('fx2')", "page_fx2"},
    {"fx2-delay", "Navigation.open('fx2')", "page_fx2", VQParamID::MIC2_ECHO_EFF_TYPE, 1},
    {"duckers", "Navigation.open('duckers')", "page_duckers"},
    {"maximizer", "Navigation.open('maximizer')", "page_maximizer"},
    {"sound-pads", "Navigation.showView(Navigation.soundPadView)", "view_soundPads"},
    {"scenes", "Navigation.open('scenes')", "page_scenes"},
    {"console-files", "Navigation.open('consoleFiles')", "page_consoleFiles"},
    // The preset library stays over its page until the next screen moves away from it.
    {"presets-mic1",
     "Navigation.open('mic1Dynamics'); Navigation.openPresets(PresetCategories.mic1)",
     "presetLibraryPanel"},
    {"presets-fx2", "Navigation.open('fx2'); Navigation.openPresets(PresetCategories.fx2)",
     "presetLibraryPanel"},
    {"trim-editor", "Navigation.showView(Navigation.trimEditorView)", "view_trimEditor",
     VQParamID::SNDPD_STATE, 1},
    {"firmware", "Navigation.open('firmware')", "page_firmware"},
    {"settings", "Navigation.open('settings')", "page_settings"},
    {"wizard-language", "UserSettings.firstLaunch = true; wizard.open(); wizard.step = 0",
     "wizardPanel"},
    {"wizard-agreements", "UserSettings.firstLaunch = true; wizard.open(); wizard.step = 1",
     "wizardPanel"},
    {"wizard-analytics", "UserSettings.firstLaunch = true; wizard.open(); wizard.step = 2",
     "wizardPanel"},
    {"wizard-sound-check", "UserSettings.firstLaunch = true; wizard.open(); wizard.step = 3",
     "wizardPanel"},
    {"wizard-done", "UserSettings.firstLaunch = true; wizard.open(); wizard.step = 4",
     "wizardPanel"},
    {"sound-pad-files", "Navigation.open('soundPadFiles')", "page_soundPadFiles",
     VQParamID::SNDPD_STATE, 1},
};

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

// A sound-pad file as the file list shows it.
QVariant padFile(const QString& name, const QString& date) {
    return QVariantMap{{QStringLiteral("name"), name},
                       {QStringLiteral("date"), date},
                       {QStringLiteral("uuid"), QUuid::createUuid().toString()}};
}

// Every control under root, depth first.
void collectControls(QQuickItem* root, QList<QQuickItem*>& controls) {
    for (QQuickItem* child : root->childItems()) {
        if (child->property("home").isValid() && child->property("accessor").isValid())
            controls.append(child);
        collectControls(child, controls);
    }
}

} // namespace

class ScreensTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void everyKeyHasOneHomeControlTheKeyboardReaches();
    void controlsARuleDrivesAreDisabledWhileItHolds_data();
    void controlsARuleDrivesAreDisabledWhileItHolds();
    void savesAScreenshotOfEveryScreenInEveryLanguage();

private:
    void run(const QString& script);
    QQuickItem* show(const Screen& screen);
    // Puts a sound of a second and a half into the trim editor, so that its shots show one.
    bool loadSound(QQuickItem* editor);

    IsolatedSettings m_settings;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow* m_window = nullptr;
};

void ScreensTest::initTestCase() {
    QVERIFY(m_settings.isValid());
    IsolatedSettings::acceptAgreements(kPrivacyPolicy, kEula);
    StandIn::registerTypes();
    StandIn::registerSoundPadFiles();
    StandIn::SoundPadFiles::setEntries({
        padFile(QStringLiteral("Morning show"), QStringLiteral("Mon Dec 14 08:30:05 2026")),
        padFile(QStringLiteral("Quiz night: jingles and stings"),
                QStringLiteral("Mon Dec 14 19:02:41 2026")),
        padFile(QStringLiteral("ラジオ番組 ジングル集"),
                QStringLiteral("Tue Dec 15 10:15:00 2026")),
        padFile(QStringLiteral("直播音效"), QStringLiteral("Wed Dec 16 09:00:12 2026")),
    });
    registerProgramModules();
    VQLanguageSelector::initialize(QStringLiteral("en_US"), QStringLiteral(":/Language"),
                                   {{QStringLiteral("en_US"), QStringLiteral("English")},
                                    {QStringLiteral("ja_JP"), QStringLiteral("日本語")},
                                    {QStringLiteral("zh_CN"), QStringLiteral("簡体字")}});
    DeviceModel::instance().setVersion(kConnected, QStringLiteral("V1.02"));
    DeviceModel::instance().setDeviceIDs({kConnected});
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->rootContext()->setContextProperty(QStringLiteral("QML_DEBUG"), false);
    m_engine->rootContext()->setContextProperty(QStringLiteral("PRIVACY_POLICY"), kPrivacyPolicy);
    m_engine->rootContext()->setContextProperty(QStringLiteral("EULA"), kEula);
    m_engine->load(QUrl(QStringLiteral("qrc:/KZController/main.qml")));
    QCOMPARE(m_engine->rootObjects().size(), 1);
    m_window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().first());
    QVERIFY(m_window);
    m_window->resize(1280, 800);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void ScreensTest::cleanupTestCase() {
    m_engine.reset();
}

void ScreensTest::run(const QString& script) {
    QQmlExpression expression(qmlContext(m_window), m_window, script);
    expression.evaluate();
    QVERIFY2(!expression.hasError(), qPrintable(expression.error().toString()));
}

QQuickItem* ScreensTest::show(const Screen& screen) {
    if (screen.key != VQParamID::InvalidID)
        DeviceModel::instance().changeOnDevice(kConnected, screen.key, screen.index);
    // The first-use wizard covers the window only on the screens that show it.
    run(QStringLiteral("wizard.close(); Navigation.back()"));
    run(QString::fromLatin1(screen.show));
    const QString root = QString::fromLatin1(screen.root);
    if (root.startsWith(QLatin1String("routingTab"))) {
        QQuickItem* routing = nullptr;
        if (!QTest::qWaitFor([&] {
                return (routing = findItem(m_window->contentItem(), QStringLiteral("routing")));
            }))
            return nullptr;
        routing->setProperty("tab", root.right(1).toInt());
    }
    QQuickItem* item = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        item = findItem(m_window->contentItem(), root);
        return item && item->isVisible() && item->width() > 0;
    });
    if (!shown || !QQuickTest::qWaitForPolish(m_window))
        return nullptr;
    return item;
}

bool ScreensTest::loadSound(QQuickItem* editor) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("voice.wav"));
    QByteArray pcm(72000 * 2, Qt::Uninitialized);
    auto* samples = reinterpret_cast<qint16*>(pcm.data());
    for (int i = 0; i < 72000; ++i) {
        const double envelope = std::exp(-3.0 * i / 72000) * (1 + std::sin(i / 2400.0)) / 2;
        samples[i] = static_cast<qint16>(30000 * envelope * std::sin(i / 7.0));
    }
    QAudioFormat format;
    format.setSampleRate(48000);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        !AudioKit::writeWave(file, AudioKit::AudioClip(pcm, format)))
        return false;
    file.close();
    QVariant started;
    QMetaObject::invokeMethod(editor, "importFile", Q_RETURN_ARG(QVariant, started),
                              Q_ARG(QVariant, path));
    QQuickItem* waveform = findItem(editor, QStringLiteral("waveform"));
    return started.toBool() && waveform &&
           QTest::qWaitFor([&] { return waveform->property("sampleCount").toInt() > 0; });
}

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
            const int key = accessor->property("paramID").toInt();
            ++homes[key];
            if (!keys.valueToKey(key) || key == VQParamID::InvalidID)
                strayControls << QStringLiteral("%1 in %2")
                                     .arg(QString::fromLatin1(control->metaObject()->className()),
                                          screen.name);
            if (!control->activeFocusOnTab())
                unreachable << QString::fromLatin1(keys.valueToKey(key));
        }
    }
    QStringList missing, doubled, strays;
    for (int i = 0; i < keys.keyCount(); ++i) {
        const QString name = QString::fromLatin1(keys.key(i));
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
    qInfo("home keys bound: %lld", static_cast<long long>(homes.size()));
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no home: ") + missing.join(u' ')));
    QVERIFY2(doubled.isEmpty(), qPrintable(QStringLiteral("two homes: ") + doubled.join(u' ')));
    QVERIFY2(strays.isEmpty(), qPrintable(QStringLiteral("homed elsewhere: ") + strays.join(u' ') +
                                          QStringLiteral("; ") + strayControls.join(u' ')));
    QVERIFY2(unreachable.isEmpty(),
             qPrintable(QStringLiteral("not on the Tab chain: ") + unreachable.join(u' ')));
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
    QTest::newRow("headset gain") << 1 << "headsetGain" << int(VQParamID::MIC1_INPUT_SELECT) << 0
                                  << 1;
}

void ScreensTest::controlsARuleDrivesAreDisabledWhileItHolds() {
    QFETCH(int, screen);
    QFETCH(QString, control);
    QFETCH(int, rule);
    QFETCH(int, holds);
    QFETCH(int, released);
    QQuickItem* root = show(kScreens[screen]);
    QVERIFY(root);
    QQuickItem* item = findItem(root, control);
    QVERIFY(item);
    DeviceModel& model = DeviceModel::instance();
    const int writes = model.writes();
    model.changeOnDevice(kConnected, rule, holds);
    QTRY_VERIFY(!item->isEnabled());
    model.changeOnDevice(kConnected, rule, released);
    QTRY_VERIFY(item->isEnabled());
    QCOMPARE(model.writes(), writes);
}

void ScreensTest::savesAScreenshotOfEveryScreenInEveryLanguage() {
    DeviceModel& model = DeviceModel::instance();
    model.setMeter(kConnected, VQMeterID::Input_Ch1_Post_Fader, -60);
    model.setMeter(kConnected, VQMeterID::Input_Ch2_Post_Fader, -30);
    model.setMeter(kConnected, VQMeterID::PostMaximizer_L, -64);
    model.setMeter(kConnected, VQMeterID::PostMaximizer_R, -71);
    model.setMeter(kConnected, VQMeterID::Monitor1PostL, -80);
    for (const char* language : {"en_US", "ja_JP", "zh_CN"}) {
        run(QStringLiteral("UserSettings.language = '%1'").arg(QLatin1String(language)));
        for (const Screen& screen : kScreens) {
            QQuickItem* root = show(screen);
            QVERIFY2(root, screen.name);
            if (qstrcmp(screen.name, "trim-editor") == 0 &&
                findItem(root, QStringLiteral("trimEditor"))->property("frameCount").toInt() == 0)
                QVERIFY(loadSound(findItem(root, QStringLiteral("trimEditor"))));
            QTest::qWait(80); // a few meter ticks
            const QImage shot = m_window->grabWindow();
            QVERIFY(!shot.isNull());
            const QString path = QStringLiteral(KZ16_SCREENSHOT_DIR "/screen-%1-%2.png")
                                     .arg(QLatin1String(screen.name), QLatin1String(language));
            QVERIFY(shot.save(path));
            qInfo("screenshot: %s", qPrintable(path));
        }
    }
    run(QStringLiteral("UserSettings.language = 'en_US'"));
}

QTEST_MAIN(ScreensTest)
#include "ScreensTest.moc"
