// The user's settings kept by the interface: the window's geometry, the usage-data choice and
// the language come back after a reload, a stored geometry fitted into the screen (a 1600×1000
// one, set by the test's platform options); the interface follows the system's language until
// the user picks one; the first-use wizard leads a first start through the language (which
// retranslates it at once), the agreements, the usage choice and the sound check with Mic 1's
// controls, Return going on at every step and Space picking, and asks for the agreements again
// whenever a document version differs from the accepted one, and not once the versions are
// accepted; the about popup has its title and the unit's firmware areas. Leaves screenshots of
// the wizard and of the info popup in the build folder.
#include "standin/StandInVQFramework.h"
#include "support/FindItem.h"
#include "support/IsolatedSettings.h"
#include "support/ProgramModules.h"

#include "VQ/VQLanguageSelector.h"
#include "VQ/VQMeterID.h"
#include "VQ/VQParamID.h"

#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QtQuickTest>
#include <QtTest>

#include <memory>

namespace {

// Version values handed to the window as PRIVACY_POLICY and EULA and stored as accepted by
// acceptAgreements; the tests only compare them for equality with what the store holds.
const QString kPrivacyPolicy = QStringLiteral("5d1e0a7c-3f8b-4b2e-9c61-0e7a4d2b8f10");
const QString kEula = QStringLiteral("b82c4f19-6a3d-4e57-8d0c-91f3a6e2c704");
// Equal to neither version above, so storing it as accepted, or passing it to load, makes an
// accepted version and the window's version differ.
const QString kOlder = QStringLiteral("0a0b0c0d-0000-4000-8000-000000000001");
// Listed first in every device list the tests set; init sets the same ID through its own literal.
const QString kVirtual = QStringLiteral("kz16-virtual-device");

} // namespace

// Each test starts from a cleared store and a reset device model (init), loads main.qml through
// load, drives it with real mouse and key events on the window, and is unloaded in cleanup, so a
// test may unload and load again itself to check what survives a reload.
class UserSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowGeometryAndUsageChoiceSurviveAReload();
    void aStoredGeometryComesBackFittedIntoTheScreen_data();
    void aStoredGeometryComesBackFittedIntoTheScreen();
    void agreementDialogAsksForVersionsNotAccepted_data();
    void agreementDialogAsksForVersionsNotAccepted();
    void theWizardLeadsAFirstStartToItsEndAndAsksNoMore();
    void decliningQuits();
    void returnGoesOnInTheWizardAndSpacePicks();
    void theSoundCheckSetsUpMic1OnTheUnit();
    void theAboutPopupHasItsTitleAndTheUnitsFirmwareAreas();
    void languageFollowsTheChoiceElseTheSystem_data();
    void languageFollowsTheChoiceElseTheSystem();
    void choosingALanguageTranslatesTheInterface();

private:
    // Loads the window with the given document versions; a null version is left unset.
    void load(const QVariant& privacyPolicy = kPrivacyPolicy, const QVariant& eula = kEula);
    // Destroys the window, which writes what is still pending to the store.
    void unload();
    // The first-use wizard, found by object name under the window; the tests read its opened,
    // firstLaunch, stepName and visible properties and set its step.
    QObject* agreement() const;
    // The texts shown on the wizard's panel, by item.
    QHash<QQuickItem*, QString> wizardTexts() const;
    // Clicks the centre of the named item with the left button, failing the test if the item is
    // missing or hidden.
    void click(const QString& objectName);
    // Opens the about popup through the main menu.
    void openAbout();
    // Saves a grab of the whole window under the given file name in the screenshot folder.
    void saveScreenshot(const QString& name);
    QQuickItem* item(const QString& objectName) const {
        return findItem(m_window->contentItem(), objectName);
    }
    // Compared with plain English names even while the interface is in Japanese, so stepName is
    // read as not translated.
    QString wizardStep() const { return agreement()->property("stepName").toString(); }

    // Checked once in initTestCase; init clears it before each test, so no test sees another's
    // choices.
    IsolatedSettings m_settings;
    // Owns everything loaded from main.qml; resetting it destroys the window.
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Taken from the engine's root objects, so it is valid only between load and unload.
    QQuickWindow* m_window = nullptr;
};

// Runs once before all tests, so the types, modules and languages are in place before any QML is
// loaded.
void UserSettingsTest::initTestCase() {
    QVERIFY(m_settings.isValid());
    StandIn::registerTypes();
    registerProgramModules();
    // The three rows are the languages offered; languageFollowsTheChoiceElseTheSystem expects a
    // system language outside them, such as de_DE, to come out as en_US.
    VQLanguageSelector::initialize(QStringLiteral("en_US"), QStringLiteral(":/Language"),
                                   {{QStringLiteral("en_US"), QStringLiteral("English")},
                                    {QStringLiteral("ja_JP"), QStringLiteral("日本語")},
                                    {QStringLiteral("zh_CN"), QStringLiteral("簡体字")}});
}

// Each test starts as a first launch with only the virtual device listed; tests that need a unit
// set their own list before load.
void UserSettingsTest::init() {
    IsolatedSettings::clear();
    StandIn::DeviceModel::instance().reset();
    StandIn::DeviceModel::instance().setDeviceIDs({QStringLiteral("kz16-virtual-device")});
}

// Puts the default locale and the current language back to English so a test that changed either
// leaves the next test's load unaffected.
void UserSettingsTest::cleanup() {
    unload();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    VQLanguageSelector().setCurrentLanguage(QStringLiteral("en_US"));
}

// A new engine is built on every call, so a second load reads only what the store holds after the
// previous unload.
void UserSettingsTest::load(const QVariant& privacyPolicy, const QVariant& eula) {
    m_engine = std::make_unique<QQmlApplicationEngine>();
    QQmlContext* context = m_engine->rootContext();
    context->setContextProperty(QStringLiteral("QML_DEBUG"), false);
    if (!privacyPolicy.isNull())
        context->setContextProperty(QStringLiteral("PRIVACY_POLICY"), privacyPolicy);
    if (!eula.isNull())
        context->setContextProperty(QStringLiteral("EULA"), eula);
    m_engine->load(QUrl(QStringLiteral("qrc:/KZController/main.qml")));
    // Exactly one root object is expected, and it must be the QQuickWindow that the tests drive.
    QCOMPARE(m_engine->rootObjects().size(), 1);
    m_window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().first());
    QVERIFY(m_window);
    // Mouse and key events are sent only once the window is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // The view shown at start is made after the window's first frame.
    QTRY_VERIFY(m_window->property("drawn").toBool());
}

// m_window is cleared before the engine, and with it the window, is destroyed; a second call, as
// cleanup makes after a test that already unloaded, just resets an empty pointer.
void UserSettingsTest::unload() {
    m_window = nullptr;
    m_engine.reset();
}

QObject* UserSettingsTest::agreement() const {
    return m_window->findChild<QObject*>(QStringLiteral("firstUseWizard"));
}

// Walks depth-first from wizardPanel, skipping each hidden item together with everything under it,
// and keeps each item whose text property reads non-empty; items without such a property read as
// empty and are left out. A missing panel gives an empty hash.
QHash<QQuickItem*, QString> UserSettingsTest::wizardTexts() const {
    QHash<QQuickItem*, QString> texts;
    QList<QQuickItem*> pending{findItem(m_window->contentItem(), QStringLiteral("wizardPanel"))};
    while (!pending.isEmpty()) {
        QQuickItem* item = pending.takeLast();
        if (!item || !item->isVisible())
            continue;
        const QString text = item->property("text").toString();
        if (!text.isEmpty())
            texts.insert(item, text);
        pending.append(item->childItems());
    }
    return texts;
}

void UserSettingsTest::click(const QString& objectName) {
    QQuickItem* item = findItem(m_window->contentItem(), objectName);
    QVERIFY2(item, qPrintable(objectName));
    QVERIFY(item->isVisible());
    // mapToScene turns the item's centre into window coordinates: a 100×40 item at scene (10, 20)
    // is clicked at (60, 40).
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(m_window, Qt::LeftButton, {}, centre.toPoint());
}

// Both the entry's creation and its visibility are waited for, since the entry is found only after
// the menu is clicked.
void UserSettingsTest::openAbout() {
    click(QStringLiteral("mainMenu"));
    QQuickItem* entry = nullptr;
    QTRY_VERIFY((entry = findItem(m_window->contentItem(), QStringLiteral("menu_about"))));
    QTRY_VERIFY(entry->isVisible());
    click(QStringLiteral("menu_about"));
}

// The folder comes from the compile-time KZ16_SCREENSHOT_DIR, joined to the slash by literal
// concatenation.
void UserSettingsTest::saveScreenshot(const QString& name) {
    QTest::qWait(50); // lets the popups finish their transitions
    const QString path = QStringLiteral(KZ16_SCREENSHOT_DIR "/") + name;
    QVERIFY(m_window->grabWindow().save(path));
    qInfo("screenshot: %s", qPrintable(path));
}

void UserSettingsTest::windowGeometryAndUsageChoiceSurviveAReload() {
    // With the current versions accepted, the wizard stays closed, so clicks reach the console and
    // the menu.
    IsolatedSettings::acceptAgreements(kPrivacyPolicy, kEula);
    load();
    QCOMPARE(agreement()->property("opened").toBool(), false);
    const QRect geometry(40, 30, 900, 620);
    m_window->setGeometry(geometry);
    // The window manager applies the geometry asynchronously, so it is waited for rather than read
    // at once.
    QTRY_COMPARE(m_window->geometry(), geometry);
    QQuickItem* console = findItem(m_window->contentItem(), QStringLiteral("console"));
    // The console must have taken the new width and finished polishing, so the layout is settled
    // before the menu opens.
    QTRY_COMPARE(console->width(), geometry.width());
    QVERIFY(QQuickTest::qWaitForPolish(console));
    openAbout();
    QQuickItem* analytics = findItem(m_window->contentItem(), QStringLiteral("analytics"));
    QVERIFY(analytics);
    QTRY_VERIFY(analytics->isVisible());
    QCOMPARE(analytics->property("checked").toBool(), false);
    click(QStringLiteral("analytics"));
    QCOMPARE(analytics->property("checked").toBool(), true);
    saveScreenshot(QStringLiteral("about.png"));
    // unload writes what is pending, so the store is read only afterwards.
    unload();

    QSettings store;
    QCOMPARE(store.value(QStringLiteral("Window/width")).toInt(), geometry.width());
    QCOMPARE(store.value(QStringLiteral("analyticsEnabled")).toBool(), true);

    load();
    // Comes back exactly, since 900×620 at (40, 30) lies inside the screen.
    QCOMPARE(m_window->geometry(), geometry);
    openAbout();
    analytics = findItem(m_window->contentItem(), QStringLiteral("analytics"));
    QVERIFY(analytics);
    QCOMPARE(analytics->property("checked").toBool(), true);
}

void UserSettingsTest::aStoredGeometryComesBackFittedIntoTheScreen_data() {
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<QRect>("restored");

    // The screen is 1600×1000 at the origin.
    QTest::newRow("fits") << QRect(100, 80, 900, 620) << QRect(100, 80, 900, 620);
    // Too big in both directions: the size shrinks to the screen's and the window moves to the
    // origin.
    QTest::newRow("larger than the screen") << QRect(0, 0, 1920, 1080) << QRect(0, 0, 1600, 1000);
    // The size is kept and the window moved back: 900 + 1000 = 1900 is 300 past 1600, so x becomes
    // 600; 500 + 700 = 1200 is 200 past 1000, so y becomes 300.
    QTest::newRow("off its right and bottom edges")
        << QRect(900, 500, 1000, 700) << QRect(600, 300, 1000, 700);
    // Only the position is corrected: x is raised to 0, y and the size are kept.
    QTest::newRow("off its left edge") << QRect(-50, 40, 800, 600) << QRect(0, 40, 800, 600);
}

void UserSettingsTest::aStoredGeometryComesBackFittedIntoTheScreen() {
    QFETCH(QRect, stored);
    QFETCH(QRect, restored);

    IsolatedSettings::acceptAgreements(kPrivacyPolicy, kEula);
    {
        // The store gets its own scope, so this QSettings object is destroyed, writing its values,
        // before load reads them.
        QSettings store;
        store.setValue(QStringLiteral("Window/x"), stored.x());
        store.setValue(QStringLiteral("Window/y"), stored.y());
        store.setValue(QStringLiteral("Window/width"), stored.width());
        store.setValue(QStringLiteral("Window/height"), stored.height());
    }
    load();
    // The expected rows hold only for this screen, so its size and place are checked first.
    QCOMPARE(m_window->screen()->availableGeometry(), QRect(0, 0, 1600, 1000));
    QCOMPARE(m_window->geometry(), restored);
}

void UserSettingsTest::agreementDialogAsksForVersionsNotAccepted_data() {
    QTest::addColumn<QString>("acceptedPrivacyPolicy");
    QTest::addColumn<QString>("acceptedEula");
    QTest::addColumn<QVariant>("privacyPolicy");
    QTest::addColumn<QVariant>("eula");
    QTest::addColumn<bool>("asks");

    // A null QVariant makes load leave the context property unset.
    const QVariant unset;
    QTest::newRow("both accepted")
        << kPrivacyPolicy << kEula << QVariant(kPrivacyPolicy) << QVariant(kEula) << false;
    QTest::newRow("new privacy policy")
        << kOlder << kEula << QVariant(kPrivacyPolicy) << QVariant(kEula) << true;
    QTest::newRow("new licence agreement")
        << kPrivacyPolicy << kOlder << QVariant(kPrivacyPolicy) << QVariant(kEula) << true;
    // The window's privacy policy version differs from the accepted one, so the dialog asks even
    // though the accepted versions are the newer constants.
    QTest::newRow("an older build's versions")
        << kPrivacyPolicy << kEula << QVariant(kOlder) << QVariant(kEula) << true;
    // With no versions given to the window, the dialog stays closed although nothing was accepted.
    QTest::newRow("no versions given") << QString() << QString() << unset << unset << false;
}

void UserSettingsTest::agreementDialogAsksForVersionsNotAccepted() {
    QFETCH(QString, acceptedPrivacyPolicy);
    QFETCH(QString, acceptedEula);
    QFETCH(QVariant, privacyPolicy);
    QFETCH(QVariant, eula);
    QFETCH(bool, asks);

    IsolatedSettings::acceptAgreements(acceptedPrivacyPolicy, acceptedEula);
    load(privacyPolicy, eula);
    QCOMPARE(agreement()->property("opened").toBool(), asks);
    // Asking for changed versions is not a first start: firstLaunch is expected false even in the
    // rows where the dialog opens.
    QCOMPARE(agreement()->property("firstLaunch").toBool(), false);
}

void UserSettingsTest::theWizardLeadsAFirstStartToItsEndAndAsksNoMore() {
    load();
    QObject* wizard = agreement();
    // The wizard opens only after load returns, so its opening is waited for.
    QTRY_VERIFY(wizard->property("opened").toBool());
    QCOMPARE(wizard->property("firstLaunch").toBool(), true);
    QCOMPARE(wizard->property("stepName").toString(), QStringLiteral("language"));
    // The console under the wizard takes no clicks while it asks.
    click(QStringLiteral("meterPost"));
    // meterPost stays unchecked, showing that the click was taken by the wizard.
    QCOMPARE(findItem(m_window->contentItem(), QStringLiteral("meterPost"))
                 ->property("checked")
                 .toBool(),
             false);

    // Every text of the wizard changes at once, but the languages' own names.
    QVERIFY(QQuickTest::qWaitForPolish(m_window));
    const QHash<QQuickItem*, QString> english = wizardTexts();
    // At least five texts, so the comparison below covers more than the title.
    QVERIFY(english.size() >= 5);
    click(QStringLiteral("wizardLanguage_ja_JP"));
    QCOMPARE(VQLanguageSelector().currentLanguage(), QStringLiteral("ja_JP"));
    const QHash<QQuickItem*, QString> japanese = wizardTexts();
    // The same items keep visible text after the switch; only their wording may change.
    QCOMPARE(japanese.size(), english.size());
    const QStringList ownNames{"English", "日本語", "簡体字"};
    // Texts are compared by item, so each English text is checked against the same item's text
    // after the switch.
    for (auto text = english.begin(); text != english.end(); ++text) {
        if (ownNames.contains(text.value()))
            QCOMPARE(japanese.value(text.key()), text.value());
        else
            QVERIFY2(japanese.value(text.key()) != text.value(), qPrintable(text.value()));
    }
    QCOMPARE(findItem(m_window->contentItem(), QStringLiteral("wizardTitle"))
                 ->property("text")
                 .toString(),
             QStringLiteral("KZ16 Controller へようこそ"));
    saveScreenshot(QStringLiteral("wizard-ja.png"));
    // Switches back to English before going on.
    click(QStringLiteral("wizardLanguage_en_US"));

    // From the language step, wizardNext leads to the agreements.
    click(QStringLiteral("wizardNext"));
    QCOMPARE(wizard->property("stepName").toString(), QStringLiteral("agreements"));
    QVERIFY(findItem(m_window->contentItem(), QStringLiteral("agreementText"))->isVisible());
    // Accepting moves on to the usage step by itself, with no wizardNext.
    click(QStringLiteral("acceptAgreement"));
    QCOMPARE(wizard->property("stepName").toString(), QStringLiteral("analytics"));
    // Ticks the usage-data box, which the store is later expected to hold as true.
    click(QStringLiteral("wizardAnalytics"));
    click(QStringLiteral("wizardNext"));
    QCOMPARE(wizard->property("stepName").toString(), QStringLiteral("soundCheck"));
    QQuickItem* soundCheck = nullptr;
    // The sound-check state item is waited for, as it appears only after the step changes.
    QTRY_VERIFY(
        (soundCheck = findItem(m_window->contentItem(), QStringLiteral("soundCheckState"))));
    QVERIFY(!soundCheck->property("text").toString().isEmpty());
    click(QStringLiteral("wizardNext"));
    QCOMPARE(wizard->property("stepName").toString(), QStringLiteral("done"));
    // Not over until the last step is left.
    QCOMPARE(QSettings().value(QStringLiteral("firstLaunch"), true).toBool(), true);
    // Leaving the done step closes the wizard and ends the first launch.
    click(QStringLiteral("wizardNext"));
    QTRY_VERIFY(!wizard->property("visible").toBool());
    unload();

    QSettings store;
    // The accepted versions stored are the ones the window was loaded with.
    QCOMPARE(store.value(QStringLiteral("acceptedPrivacyPolicy")).toString(), kPrivacyPolicy);
    QCOMPARE(store.value(QStringLiteral("acceptedEula")).toString(), kEula);
    QCOMPARE(store.value(QStringLiteral("analyticsEnabled")).toBool(), true);
    QCOMPARE(store.value(QStringLiteral("firstLaunch")).toBool(), false);

    // A reload after the wizard is finished does not open the wizard again.
    load();
    QCOMPARE(agreement()->property("opened").toBool(), false);
}

void UserSettingsTest::decliningQuits() {
    load();
    // The spy is set up before any click, so the quit emitted on declining is counted.
    QSignalSpy quit(m_engine.get(), &QQmlEngine::quit);
    QTRY_VERIFY(agreement()->property("opened").toBool());
    // From the language step, wizardNext reaches the agreements, where declining is offered.
    click(QStringLiteral("wizardNext"));
    click(QStringLiteral("declineAgreement"));
    // Declining emits quit exactly once.
    QCOMPARE(quit.count(), 1);
    unload();
    // Nothing is stored for acceptedEula after declining, so the agreements are asked for again on
    // the next start.
    QCOMPARE(QSettings().value(QStringLiteral("acceptedEula")).toString(), QString());
}

void UserSettingsTest::returnGoesOnInTheWizardAndSpacePicks() {
    load();
    QTRY_VERIFY(agreement()->property("opened").toBool());
    // Key events go to the focused item only while the window is active, so activation is waited
    // for first.
    m_window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    QCOMPARE(wizardStep(), QStringLiteral("language"));
    // Focus starts on the first language in the list, en_US.
    QTRY_VERIFY(item(QStringLiteral("wizardLanguage_en_US"))->hasActiveFocus());

    // Tab moves among the languages, Space picks one, Return goes on without picking.
    QTest::keyClick(m_window, Qt::Key_Tab);
    QVERIFY(item(QStringLiteral("wizardLanguage_ja_JP"))->hasActiveFocus());
    QTest::keyClick(m_window, Qt::Key_Space);
    QCOMPARE(VQLanguageSelector().currentLanguage(), QStringLiteral("ja_JP"));
    QCOMPARE(wizardStep(), QStringLiteral("language"));
    QTest::keyClick(m_window, Qt::Key_Tab);
    QVERIFY(item(QStringLiteral("wizardLanguage_zh_CN"))->hasActiveFocus());
    QTest::keyClick(m_window, Qt::Key_Return);
    QCOMPARE(wizardStep(), QStringLiteral("agreements"));
    QCOMPARE(VQLanguageSelector().currentLanguage(), QStringLiteral("ja_JP"));

    // Focus moves to the accept button on the agreements step, so Return accepts and goes on.
    QTRY_VERIFY(item(QStringLiteral("acceptAgreement"))->hasActiveFocus());
    QTest::keyClick(m_window, Qt::Key_Return);
    QCOMPARE(wizardStep(), QStringLiteral("analytics"));

    // Space ticks the usage-data box, Return goes on and leaves it as it is.
    QQuickItem* analytics = item(QStringLiteral("wizardAnalytics"));
    // The usage box takes focus on its step, so Space reaches it.
    QTRY_VERIFY(analytics->hasActiveFocus());
    QTest::keyClick(m_window, Qt::Key_Space);
    QCOMPARE(analytics->property("checked").toBool(), true);
    // The Enter key goes on just like Return.
    QTest::keyClick(m_window, Qt::Key_Enter);
    QCOMPARE(wizardStep(), QStringLiteral("soundCheck"));
    QCOMPARE(analytics->property("checked").toBool(), true);
    // Escape goes back one step; focus returns to the usage box with its tick kept.
    QTest::keyClick(m_window, Qt::Key_Escape);
    QCOMPARE(wizardStep(), QStringLiteral("analytics"));
    QTRY_VERIFY(analytics->hasActiveFocus());
    QTest::keyClick(m_window, Qt::Key_Return);
    QCOMPARE(wizardStep(), QStringLiteral("soundCheck"));
    QCOMPARE(analytics->property("checked").toBool(), true);
}

void UserSettingsTest::theSoundCheckSetsUpMic1OnTheUnit() {
    const QString unit = QStringLiteral("kz16-unit-1");
    // The unit is listed after the virtual device; the Mic 1 parameters and the meter are read and
    // set on the unit.
    StandIn::DeviceModel::instance().setDeviceIDs({kVirtual, unit});
    load();
    QTRY_VERIFY(agreement()->property("opened").toBool());
    // Jumps straight to the sound check: counting from 0, the steps go language, agreements,
    // analytics, soundCheck, so 3 is the fourth.
    agreement()->setProperty("step", 3);
    QCOMPARE(wizardStep(), QStringLiteral("soundCheck"));
    QQuickItem* meter = nullptr;
    // The meter is created only once the step shows, so it is waited for.
    QTRY_VERIFY((meter = item(QStringLiteral("soundCheckMeter"))) && meter->isVisible());

    StandIn::DeviceModel& model = StandIn::DeviceModel::instance();
    // Reads the unit's parameter index from the device model, so each key press is checked against
    // the unit rather than against the control's look.
    const auto index = [&model, &unit](int paramID) {
        return model.parameter(unit, paramID).index;
    };
    // One sound-check control: its object name, the Mic 1 parameter it drives, the key pressed and
    // the change of index expected.
    struct Control {
        const char* name;
        int paramID;
        Qt::Key key;
        int step;
    };
    const Control controls[] = {
        {"soundCheckInput", VQParamID::MIC1_INPUT_SELECT, Qt::Key_Space, 1},
        {"soundCheckPhantom", VQParamID::MIC1_P48V, Qt::Key_Space, 1},
        {"soundCheckLevel", VQParamID::MIC1_LEVEL, Qt::Key_Up, 1},
    };
    for (const Control& control : controls) {
        QQuickItem* found = item(QString::fromLatin1(control.name));
        QVERIFY2(found && found->isVisible(), control.name);
        const int before = index(control.paramID);
        // Focus is forced onto the control so the key event reaches it and not the wizard's own
        // keys.
        found->forceActiveFocus();
        QTest::keyClick(m_window, control.key);
        // The index must move by exactly the expected step, so an index of 0 must become 1.
        QVERIFY2(index(control.paramID) == before + control.step, control.name);
    }

    // The meter reads 0 until the unit reports a value.
    QCOMPARE(meter->property("level").toReal(), 0.0);
    model.setMeter(unit, VQMeterID::Input_Ch1, -120);
    // A meter value set on the unit must reach the sound check's meter as a level above 0.5.
    QTRY_VERIFY(meter->property("level").toReal() > 0.5);
    saveScreenshot(QStringLiteral("wizard-sound-check.png"));
}

void UserSettingsTest::theAboutPopupHasItsTitleAndTheUnitsFirmwareAreas() {
    IsolatedSettings::acceptAgreements(kPrivacyPolicy, kEula);
    const QString unit = QStringLiteral("kz16-unit-1");
    // Only the main firmware version is set; the boot and sound pad areas are expected to show
    // ---- for a version not given.
    StandIn::DeviceModel::instance().setVersion(unit, QStringLiteral("V1.00"));
    StandIn::DeviceModel::instance().setDeviceIDs({kVirtual, unit});
    load();
    openAbout();
    QQuickItem* title = nullptr;
    QTRY_VERIFY((title = item(QStringLiteral("aboutTitle"))) && title->isVisible());
    QCOMPARE(title->property("text").toString(), QStringLiteral("About KZ16 Controller"));
    QCOMPARE(item(QStringLiteral("aboutFirmwareMain"))->property("text").toString(),
             QStringLiteral("V1.00"));
    QCOMPARE(item(QStringLiteral("aboutFirmwareBoot"))->property("text").toString(),
             QStringLiteral("----"));
    QCOMPARE(item(QStringLiteral("aboutFirmwareSoundPad"))->property("text").toString(),
             QStringLiteral("----"));
    saveScreenshot(QStringLiteral("about-unit.png"));
}

void UserSettingsTest::languageFollowsTheChoiceElseTheSystem_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("shown");

    // With no stored choice, the default locale decides.
    QTest::newRow("system language") << QString() << "ja_JP"
                                     << "ja_JP";
    // A system language that is not offered gives en_US.
    QTest::newRow("system language not offered") << QString() << "de_DE"
                                                 << "en_US";
    // A stored choice wins over the system language.
    QTest::newRow("chosen language") << "zh_CN"
                                     << "ja_JP"
                                     << "zh_CN";
}

void UserSettingsTest::languageFollowsTheChoiceElseTheSystem() {
    QFETCH(QString, chosen);
    QFETCH(QString, system);
    QFETCH(QString, shown);

    IsolatedSettings::acceptAgreements(kPrivacyPolicy, kEula);
    // The language is stored only when a row chooses one, so the rows with an empty choice have no
    // stored language.
    if (!chosen.isEmpty())
        QSettings().setValue(QStringLiteral("language"), chosen);
    // The default locale set here is read by the window as the system language; cleanup puts it
    // back to en_US.
    QLocale::setDefault(QLocale(system));
    load();
    QCOMPARE(VQLanguageSelector().currentLanguage(), shown);
}

void UserSettingsTest::choosingALanguageTranslatesTheInterface() {
    IsolatedSettings::acceptAgreements(kPrivacyPolicy, kEula);
    load();
    openAbout();
    QQuickItem* analytics = findItem(m_window->contentItem(), QStringLiteral("analytics"));
    QVERIFY(analytics);
    QCOMPARE(analytics->property("text").toString(),
             QStringLiteral("Share anonymous usage statistics"));

    click(QStringLiteral("language_ja_JP"));
    QCOMPARE(VQLanguageSelector().currentLanguage(), QStringLiteral("ja_JP"));
    // The already open popup's text changes at once, without a reload.
    QCOMPARE(analytics->property("text").toString(),
             QStringLiteral("匿名の利用状況データを送信する"));
    saveScreenshot(QStringLiteral("about-ja.png"));
    unload();
    // The choice is in the store once the window is gone.
    QCOMPARE(QSettings().value(QStringLiteral("language")).toString(), QStringLiteral("ja_JP"));

    // Resetting the selector before the reload shows that ja_JP comes back from the store, not
    // from the selector's own state.
    VQLanguageSelector().setCurrentLanguage(QStringLiteral("en_US"));
    load();
    QCOMPARE(VQLanguageSelector().currentLanguage(), QStringLiteral("ja_JP"));
}

QTEST_MAIN(UserSettingsTest)
#include "UserSettingsTest.moc"
