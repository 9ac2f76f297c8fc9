// The preset library, the scenes and the console files on the device framework with a
// simulated KZ16 plugged in through the in-process endpoint: a user preset brings its value
// back on screen and on the unit, factory presets stay locked and their Rename and Delete look
// it, a scene restores pan and an EQ gain, an exported scene comes back by import, a scene
// deleted while the scenes cannot be stored says so, console files are saved, loaded and
// deleted, and a one-tap voice of the simple view recalls its factory preset.
#include "KZ16/ParameterIndex.h"
#include "KZ16/Simulator/InProcessKZ16.h"
#include "UsbBulkStandIn/InProcessEndpoint.h"
#include "support/FindItem.h"
#include "support/ProgramWindow.h"

#include <QDir>
#include <QImage>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQuickTest/quicktest.h>
#include <QtTest>

#include <memory>

namespace {

namespace P = KZ16::ParameterIndex;

// The device ID the simulated unit is created with; initTestCase waits until CurrentDevice reports
// this same ID, so every case talks to this one unit.
const QString kUnit = QStringLiteral("kz16-simulated-1");

} // namespace

// QtTest runs the private slots in their declared order against one window and one unit kept for
// the whole run, so state carries over between cases: scenes saved by earlier cases are still
// there later, and consoleFilesAreSavedLoadedAndDeleted relies on sceneCount being above zero.
class FileScreensDeviceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void aUserPresetBringsItsValueBackOnScreenAndOnTheUnit();
    void factoryPresetsComeFirstAndCannotBeRenamedOrRemoved();
    void aSceneRestoresPanAndAnEqGain();
    void anExportedSceneReturnsByImport();
    void aSceneDeletedButNotStoredSaysSo();
    void consoleFilesAreSavedLoadedAndDeleted();
    void aOneTapVoiceRecallsItsFactoryPreset();

private:
    QVariant run(const QString& script, QObject* scope = nullptr) const;
    QQuickItem* openPage(const QString& name);
    QQuickItem* openLibrary(QQuickItem* page);
    void change(std::uint16_t index, std::uint16_t channel, int value, QQuickItem* control);
    // The item as the window draws it now.
    QImage look(QQuickItem* item);

    ProgramWindow m_program;
    std::unique_ptr<KZ16::Simulator::InProcessKZ16> m_unit;
    QQuickWindow* m_window = nullptr;
    QTemporaryDir m_exports;
};

// Evaluates the script in the QML context of scope, or of the window when scope is null, so a
// script can use the page's own functions and properties by bare name, such as save, selected or
// scenes.
QVariant FileScreensDeviceTest::run(const QString& script, QObject* scope) const {
    // The window's own folder is its implicit import, where the singletons are known by name.
    QQmlExpression expression(qmlContext(scope ? scope : m_window), scope ? scope : m_window,
                              script);
    const QVariant result = expression.evaluate();
    // An error is only logged as a warning and does not stop the test; the caller's check on the
    // returned value is what fails.
    if (expression.hasError())
        qWarning() << expression.error().toString();
    return result;
}

QQuickItem* FileScreensDeviceTest::openPage(const QString& name) {
    // Navigation decides whether the page opens; the loader is then found by the objectName
    // "page_" plus the name, e.g. "page_fx1".
    const bool opened = run(QStringLiteral("Navigation.open('%1')").arg(name)).toBool();
    auto* loader = findItem(m_window->contentItem(), QStringLiteral("page_") + name);
    if (!opened || loader == nullptr)
        return nullptr;
    // A page is made the first time it is shown, its file compiled on the way.
    (void)QTest::qWaitFor(
        [loader] { return loader->property("item").value<QQuickItem*>() != nullptr; }, 10000);
    return loader->property("item").value<QQuickItem*>();
}

// Clicks the page's Presets button and returns the library it opens.
QQuickItem* FileScreensDeviceTest::openLibrary(QQuickItem* page) {
    // A null page gives a null button, so openLibrary(openPage(...)) passes a failed page lookup
    // on as null.
    QQuickItem* button = page ? findItem(page, QStringLiteral("openPresets")) : nullptr;
    // Waiting for polish makes the button's size and scene position final before its centre is
    // computed; a click at stale coordinates could miss it.
    if (button == nullptr || !QQuickTest::qWaitForPolish(m_window))
        return nullptr;
    QTest::mouseClick(
        m_window, Qt::LeftButton, Qt::NoModifier,
        button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
    auto* loader = findItem(m_window->contentItem(), QStringLiteral("presetLibrary"));
    auto* library = loader ? loader->property("item").value<QQuickItem*>() : nullptr;
    // The library must already report opened right after the click, with no wait; otherwise null
    // is returned and the caller's QVERIFY fails.
    return library && library->property("opened").toBool() ? library : nullptr;
}

// Changes a value on the unit and waits until the control shows it.
void FileScreensDeviceTest::change(std::uint16_t index, std::uint16_t channel, int value,
                                   QQuickItem* control) {
    // The value is changed on the simulated unit itself, not through the screen, so a control can
    // only show it once the unit's report has crossed the endpoint.
    QVERIFY(!Tavo::failed(m_unit->kz16().changeParameter(index, channel, value)));
    // With a null control the call returns as soon as the unit accepts the value; the pan has no
    // control on the pages used, so callers pass null and rely on a later control's wait.
    if (control) {
        // The control's index must equal the raw value given, e.g. change(Echo1RevTime, 0, 30,
        // time) waits until time.index is 30.
        QTRY_COMPARE_WITH_TIMEOUT(control->property("index").toInt(), value, 10000);
    }
}

QImage FileScreensDeviceTest::look(QQuickItem* item) {
    // On a failed polish the image is empty; two empty images compare equal, so the != checks in
    // factoryPresetsComeFirstAndCannotBeRenamedOrRemoved then fail.
    if (!QQuickTest::qWaitForPolish(m_window))
        return {};
    const QImage window = m_window->grabWindow();
    // grabWindow works in device pixels, so the item's logical scene rectangle is scaled: an
    // 800-wide window grabbed 1600 pixels wide gives scale 2, and an item at (10, 20) sized 50 by
    // 30 is copied from (20, 40) sized 100 by 60.
    const qreal scale = window.width() / qreal(m_window->width());
    const QRectF area = item->mapRectToScene(item->boundingRect());
    return window.copy(QRectF(area.topLeft() * scale, area.size() * scale).toRect());
}

void FileScreensDeviceTest::initTestCase() {
    // anExportedSceneReturnsByImport writes show.kz16 into this folder.
    QVERIFY(m_exports.isValid());
    m_window = m_program.open();
    QVERIFY(m_window);
    // The simulated unit is plugged into the program's endpoint only after the window is open, and
    // the next line waits until the program has taken it as its current device.
    m_unit = std::make_unique<KZ16::Simulator::InProcessKZ16>(m_program.endpoint(),
                                                              ProgramWindow::kz16(kUnit));
    QTRY_COMPARE_WITH_TIMEOUT(run(QStringLiteral("CurrentDevice.deviceID")).toString(), kUnit,
                              10000);
    // The unit's memory is mirrored once a change made on the unit shows on screen.
    QQuickItem* time = findItem(openPage(QStringLiteral("fx1")), QStringLiteral("reverbTime"));
    QVERIFY(time);
    // Reverb time 20 on the unit must come back on the fx1 control before any case starts.
    change(P::Echo1RevTime, 0, 20, time);
}

void FileScreensDeviceTest::cleanupTestCase() {
    m_program.closeWindow();
    m_unit.reset();
    m_program.stopDevices();
}

void FileScreensDeviceTest::aUserPresetBringsItsValueBackOnScreenAndOnTheUnit() {
    QQuickItem* page = openPage(QStringLiteral("fx1"));
    QQuickItem* time = page ? findItem(page, QStringLiteral("reverbTime")) : nullptr;
    QVERIFY(time);
    // 30 is the value the preset is saved with.
    change(P::Echo1RevTime, 0, 30, time);
    QQuickItem* library = openLibrary(page);
    QVERIFY(library);

    run(QStringLiteral("save('Long hall')"), library);
    // Yields an empty string when nothing is selected, so the isEmpty check catches a save that
    // selected nothing.
    const QString id = run(QStringLiteral("selected ? selected.id : ''"), library).toString();
    QVERIFY(!id.isEmpty());
    QCOMPARE(run(QStringLiteral("selected.name"), library).toString(), QStringLiteral("Long hall"));
    QVERIFY(!run(QStringLiteral("selected.factory"), library).toBool());

    // Moving the value to 12 gives the recall something to undo; the next two checks want 30 back
    // on the control and in the unit's own memory.
    change(P::Echo1RevTime, 0, 12, time);
    run(QStringLiteral("recall('%1')").arg(id), library);
    QTRY_COMPARE_WITH_TIMEOUT(time->property("index").toInt(), 30, 10000);
    // A missing value becomes -1, which never equals 30, so the compare keeps retrying until the
    // time-out.
    QTRY_COMPARE_WITH_TIMEOUT(m_unit->kz16().value(P::Echo1RevTime, 0).value_or(-1), 30, 10000);

    // Renamed, then gone: the user's own preset can be both.
    run(QStringLiteral("rename('%1', 'Cathedral')").arg(id), library);
    QCOMPARE(run(QStringLiteral("entryOf('%1').name").arg(id), library).toString(),
             QStringLiteral("Cathedral"));
    run(QStringLiteral("remove('%1')").arg(id), library);
    // entryOf gives null for an id that is no longer in the library.
    QVERIFY(run(QStringLiteral("entryOf('%1') === null").arg(id), library).toBool());
    QTest::keyClick(m_window, Qt::Key_Escape);
    // The library is closed before the next case opens another one.
    QTRY_VERIFY(!library->property("opened").toBool());
}

void FileScreensDeviceTest::factoryPresetsComeFirstAndCannotBeRenamedOrRemoved() {
    QQuickItem* library = openLibrary(openPage(QStringLiteral("mic1Dynamics")));
    QVERIFY(library);
    // The one-tap voices: factory names shown after their colon, in their own order.
    run(QStringLiteral("showCategory(PresetCategoryID.CH1Simple)"), library);
    QCOMPARE(run(QStringLiteral("entries.map(e => e.name).join('|')"), library).toString(),
             QStringLiteral("Default|Speech|Broadcast|Warm Voice|Bright Voice|Singing|Karaoke|"
                            "Game Chat"));
    // After showCategory the selection is a factory entry; its id is named Default, as checked
    // further down.
    QVERIFY(run(QStringLiteral("selected.factory"), library).toBool());
    QQuickItem* renameButton = findItem(library, QStringLiteral("presetRename"));
    QQuickItem* deleteButton = findItem(library, QStringLiteral("presetDelete"));
    QVERIFY(!renameButton->isEnabled());
    QVERIFY(!deleteButton->isEnabled());
    // They look it, and the line under the list says why.
    QCOMPARE(findItem(library, QStringLiteral("presetMessage"))->property("text").toString(),
             QStringLiteral("Factory presets cannot be renamed or deleted."));
    // The locked looks are kept so the buttons' enabled looks can be compared against them.
    const QImage lockedRename = look(renameButton);
    const QImage lockedDelete = look(deleteButton);
    // Saving a user preset selects it, which must enable both buttons and change how they are
    // drawn.
    run(QStringLiteral("save('Mine')"), library);
    QVERIFY(!run(QStringLiteral("selected.factory"), library).toBool());
    QVERIFY(renameButton->isEnabled() && deleteButton->isEnabled());
    QVERIFY(look(renameButton) != lockedRename);
    QVERIFY(look(deleteButton) != lockedDelete);
    // Removing the user preset sends the selection back to a factory entry.
    run(QStringLiteral("remove(selected.id)"), library);
    QVERIFY(run(QStringLiteral("selected.factory"), library).toBool());
    QVERIFY(QQuickTest::qWaitForPolish(m_window));
    // KZ16_SCREENSHOT_DIR is a macro the build supplies; a failed save fails the test.
    QVERIFY(m_window->grabWindow().save(
        QStringLiteral(KZ16_SCREENSHOT_DIR "/preset-library-factory.png")));

    // rename and remove are called directly, around the disabled buttons, so the library itself
    // has to refuse: failed is set and the entry keeps its name and stays listed.
    const QString id = run(QStringLiteral("selected.id"), library).toString();
    run(QStringLiteral("rename('%1', 'Mine')").arg(id), library);
    QVERIFY(run(QStringLiteral("failed"), library).toBool());
    QCOMPARE(run(QStringLiteral("entryOf('%1').name").arg(id), library).toString(),
             QStringLiteral("Default"));
    run(QStringLiteral("remove('%1')").arg(id), library);
    QVERIFY(run(QStringLiteral("failed"), library).toBool());
    QVERIFY(run(QStringLiteral("entryOf('%1') !== null").arg(id), library).toBool());
    run(QStringLiteral("close()"), library);
}

void FileScreensDeviceTest::aSceneRestoresPanAndAnEqGain() {
    QQuickItem* eq = openPage(QStringLiteral("mic1Eq"));
    QQuickItem* gain = eq ? findItem(eq, QStringLiteral("highGain")) : nullptr;
    QVERIFY(gain);
    // The saved gain is moved 6 steps from the current one so the unit really changes, e.g. from
    // index 12 the scene keeps 18 and the later change sets 8.
    const int savedGain = gain->property("index").toInt() + 6;
    // The unit reports its changes in order: the gain on screen means the pan arrived too.
    change(P::MicPan, 0, 20, nullptr);
    change(P::Mic1EqHiGain, 0, savedGain, gain);

    QQuickItem* scenes = openPage(QStringLiteral("scenes"));
    QVERIFY(scenes);
    const int before = run(QStringLiteral("scenes.length"), scenes).toInt();
    // save(name, comment) appends the scene at the end, as the length and last-comment checks
    // show.
    run(QStringLiteral("save('Interview', 'Both mics')"), scenes);
    QCOMPARE(run(QStringLiteral("scenes.length"), scenes).toInt(), before + 1);
    QCOMPARE(run(QStringLiteral("scenes[scenes.length - 1].comment"), scenes).toString(),
             QStringLiteral("Both mics"));

    // Both values are moved away, to pan 50 and gain savedGain - 10, so the recall has to restore
    // them.
    change(P::MicPan, 0, 50, nullptr);
    change(P::Mic1EqHiGain, 0, savedGain - 10, gain);
    // The last scene is the one just saved.
    run(QStringLiteral("recall(scenes.length - 1)"), scenes);
    QVERIFY(!run(QStringLiteral("failed"), scenes).toBool());
    QTRY_COMPARE_WITH_TIMEOUT(m_unit->kz16().value(P::MicPan, 0).value_or(-1), 20, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(m_unit->kz16().value(P::Mic1EqHiGain, 0).value_or(-1), savedGain,
                              10000);
    // Beyond the unit's memory, the EQ control must also follow the recall.
    QTRY_COMPARE_WITH_TIMEOUT(gain->property("index").toInt(), savedGain, 10000);
    QQuickItem* console = openPage(QStringLiteral("console"));
    QQuickItem* strip = console ? findItem(console, QStringLiteral("mic1")) : nullptr;
    QQuickItem* pan = strip ? findItem(strip, QStringLiteral("pan")) : nullptr;
    QVERIFY(pan);
    // The pan's first setting is L63.
    QTRY_COMPARE(pan->property("index").toInt(), 20 + 63);
}

void FileScreensDeviceTest::anExportedSceneReturnsByImport() {
    QQuickItem* gain = findItem(openPage(QStringLiteral("mic1Eq")), QStringLiteral("highGain"));
    QVERIFY(gain);
    // Pan 40 is what the exported scene keeps and what the recall after the import must bring
    // back.
    change(P::MicPan, 0, 40, nullptr);
    // Waiting on the gain also waits for the pan, by the in-order reports noted in
    // aSceneRestoresPanAndAnEqGain.
    change(P::Mic1EqHiGain, 0, gain->property("index").toInt() + 1, gain);
    QQuickItem* scenes = openPage(QStringLiteral("scenes"));
    QVERIFY(scenes);
    run(QStringLiteral("save('Outro', '')"), scenes);
    const int count = run(QStringLiteral("scenes.length"), scenes).toInt();
    QVERIFY(count > 0);
    const QUrl file = QUrl::fromLocalFile(m_exports.filePath(QStringLiteral("show.kz16")));
    // exportTo takes the file URL as text.
    run(QStringLiteral("exportTo('%1')").arg(file.toString()), scenes);
    QVERIFY(!run(QStringLiteral("failed"), scenes).toBool());

    // The last scene is the "Outro" just saved, which the next check confirms is gone.
    run(QStringLiteral("remove(scenes.length - 1)"), scenes);
    QCOMPARE(run(QStringLiteral("scenes.length"), scenes).toInt(), count - 1);
    QVERIFY(!run(QStringLiteral("scenes.some(s => s.name === 'Outro')"), scenes).toBool());

    // The import asks first; Cancel leaves the scenes.
    run(QStringLiteral("askImport('%1')").arg(file.toString()), scenes);
    // sceneAsk is the question, and sceneImport the page's button, which must be disabled while
    // the question shows.
    QQuickItem* ask = findItem(scenes, QStringLiteral("sceneAsk"));
    QQuickItem* importButton = findItem(scenes, QStringLiteral("sceneImport"));
    QVERIFY(ask && ask->isVisible() && importButton);
    // The page under the question takes no keys.
    QVERIFY(!importButton->isEnabled());
    // Escape answers Cancel: the question closes, the button is enabled again and the count is
    // unchanged.
    QTest::keyClick(m_window, Qt::Key_Escape);
    QTRY_VERIFY(!ask->isVisible());
    QVERIFY(importButton->isEnabled());
    QCOMPARE(run(QStringLiteral("scenes.length"), scenes).toInt(), count - 1);
    run(QStringLiteral("askImport('%1')").arg(file.toString()), scenes);
    // Return confirms; the count is retried because the import may complete after the key press.
    QTest::keyClick(m_window, Qt::Key_Return);
    QTRY_COMPARE(run(QStringLiteral("scenes.length"), scenes).toInt(), count);
    QCOMPARE(run(QStringLiteral("scenes[scenes.length - 1].name"), scenes).toString(),
             QStringLiteral("Outro"));

    // Recalled, the imported scene is the one exported.
    change(P::MicPan, 0, 10, nullptr);
    change(P::Mic1EqHiGain, 0, gain->property("index").toInt() + 1, gain);
    run(QStringLiteral("recall(scenes.length - 1)"), scenes);
    QTRY_COMPARE_WITH_TIMEOUT(m_unit->kz16().value(P::MicPan, 0).value_or(-1), 40, 10000);
}

void FileScreensDeviceTest::aSceneDeletedButNotStoredSaysSo() {
    QQuickItem* scenes = openPage(QStringLiteral("scenes"));
    QVERIFY(scenes);
    // The scene saved here is the one deleted while the store is blocked.
    run(QStringLiteral("save('Encore', '')"), scenes);
    const int count = run(QStringLiteral("scenes.length"), scenes).toInt();
    QCOMPARE(run(QStringLiteral("scenes[scenes.length - 1].name"), scenes).toString(),
             QStringLiteral("Encore"));

    // The current console file cannot be replaced while a folder has its temporary file's name.
    const QString blocker = programFiles().consoleFile + QStringLiteral(".tmp");
    // The folder is made just before the remove and taken away right after it, so only that one
    // store is blocked.
    QVERIFY(QDir().mkdir(blocker));
    run(QStringLiteral("remove(scenes.length - 1)"), scenes);
    QVERIFY(QDir().rmdir(blocker));
    // The deletion holds in memory (count - 1) even though storing failed, and failed and message
    // report it.
    QCOMPARE(run(QStringLiteral("scenes.length"), scenes).toInt(), count - 1);
    QVERIFY(run(QStringLiteral("failed"), scenes).toBool());
    QCOMPARE(run(QStringLiteral("message"), scenes).toString(),
             QString::fromUtf8("Deleted “Encore”, but the scenes could not be stored."));
    QVERIFY(QQuickTest::qWaitForPolish(m_window));
    QVERIFY(m_window->grabWindow().save(
        QStringLiteral(KZ16_SCREENSHOT_DIR "/scenes-deleted-not-stored.png")));
}

void FileScreensDeviceTest::consoleFilesAreSavedLoadedAndDeleted() {
    QQuickItem* page = openPage(QStringLiteral("consoleFiles"));
    QVERIFY(page);
    // The scenes counted here were saved by the earlier cases in this run.
    const int scenes = run(QStringLiteral("sceneCount"), page).toInt();
    QVERIFY(scenes > 0);
    run(QStringLiteral("save('Morning show')"), page);
    QVERIFY(!run(QStringLiteral("failed"), page).toBool());
    // The joined list holds only this name, so the run starts with no console files.
    QCOMPARE(run(QStringLiteral("files.map(f => f.name).join('|')"), page).toString(),
             QStringLiteral("Morning show"));
    // A name that climbs out of the folder with "../" is refused.
    run(QStringLiteral("save('../elsewhere')"), page);
    QVERIFY(run(QStringLiteral("failed"), page).toBool());

    // Runs in the window's context, so SceneList is reached as a singleton, outside the page; the
    // page's sceneCount must follow it.
    QVERIFY(run(QStringLiteral("SceneList.remove(0)")).toBool());
    QCOMPARE(run(QStringLiteral("sceneCount"), page).toInt(), scenes - 1);
    // Loading the file saved above brings back the scene count it was saved with.
    run(QStringLiteral("load(0)"), page);
    QCOMPARE(run(QStringLiteral("sceneCount"), page).toInt(), scenes);

    // Deleting the only file leaves the list empty.
    run(QStringLiteral("remove(0)"), page);
    QCOMPARE(run(QStringLiteral("files.length"), page).toInt(), 0);
}

void FileScreensDeviceTest::aOneTapVoiceRecallsItsFactoryPreset() {
    run(QStringLiteral("Navigation.showView(Navigation.simpleView)"));
    auto* view = findItem(m_window->contentItem(), QStringLiteral("view_simple"));
    // The view is made when first shown, so the loader's item is waited for.
    QTRY_VERIFY_WITH_TIMEOUT(view && view->property("item").value<QQuickItem*>(), 10000);
    QQuickItem* simple = view->property("item").value<QQuickItem*>();
    QQuickItem* echo = findItem(simple, QStringLiteral("simpleEcho1"));
    QQuickItem* singing = findItem(simple, QStringLiteral("oneTap5"));
    QVERIFY(echo && singing);
    // Checking the button's text makes sure the click lands on the Singing voice.
    QCOMPARE(singing->property("text").toString(), QStringLiteral("Singing"));
    // The echo is turned off first, and shown off, so the recall has to turn it on.
    change(P::Echo1Onf, 0, 0, echo);

    // Singing turns the echo of Mic 1 on, with a 2.2 s hall.
    QVERIFY(QQuickTest::qWaitForPolish(m_window));
    QTest::mouseClick(
        m_window, Qt::LeftButton, Qt::NoModifier,
        singing->mapToScene(QPointF(singing->width() / 2, singing->height() / 2)).toPoint());
    // The echo must show on both on screen and on the unit.
    QTRY_COMPARE_WITH_TIMEOUT(echo->property("index").toInt(), 1, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(m_unit->kz16().value(P::Echo1Onf, 0).value_or(-1), 1, 10000);
}

QTEST_MAIN(FileScreensDeviceTest)
#include "FileScreensDeviceTest.moc"
