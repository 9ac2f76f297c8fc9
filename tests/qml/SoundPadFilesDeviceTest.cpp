// The sound-pad file library and the pads' names on the real device framework with a simulated
// KZ16 on the stand-in USB driver: a pad renamed by keyboard reaches the unit as a name write,
// and a pad file saved, changed and recalled brings the pads' names, colours and sounds back on
// screen and on the unit. Offline, pad edits and recalls apply at once; the library refuses a
// tenth file, gives its files back through an export and an import (one holding a file that
// does not load changes nothing on screen or on disk), and renames and deletes them by
// keyboard. A recalled sound too long for the unit stays on the computer, and the message says
// so. Its dates and the scenes' are written in the locale's short format, and the import
// dialogs show only their own files. Screenshots with the unit's own texts and colours are left
// in the build folder.
#include "AudioKit/AudioClip.h"
#include "Data/SoundPadFileDataList.h"
#include "FILECACHE/MBDF.h"
#include "FILECACHE/MBDFFileBlock.h"
#include "KZ16/AudioSampleSynchronizer.h"
#include "KZ16/AudioSampleSynchronizerAPI.h"
#include "KZ16/ParameterIndex.h"
#include "KZ16/Simulator/InProcessKZ16.h"
#include "KZ16/Simulator/PadTones.h"
#include "SoundPadIO/SoundData.h"
#include "SoundPadIO/SoundDataList.h"
#include "UsbBulkStandIn/InProcessEndpoint.h"
#include "support/FindItem.h"
#include "support/ProgramWindow.h"

#include <QAudioFormat>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

// The deviceID the screens report with no unit attached; device tests wait for it after resetting
// their unit, so the next test starts offline.
const QString kVirtual = QStringLiteral("kz16-virtual-device");
// Each simulated unit is built with this ID, and the screens report it once the program has taken
// the unit up.
const QString kUnit = QStringLiteral("kz16-simulated-1");
// Channel 0 of these parameters is pad 1: renaming pad 1 is checked against text(kPadName, 0).
constexpr std::uint16_t kPadName = KZ16::ParameterIndex::SoundpadName;
constexpr std::uint16_t kPadColour = KZ16::ParameterIndex::SoundpadColor;

// Copies a simulator sample into a QByteArray so that it compares directly with padSound.
QByteArray bytes(const std::vector<std::uint8_t>& sample) {
    return QByteArray(reinterpret_cast<const char*>(sample.data()), qsizetype(sample.size()));
}

// Only names ending in .kz16pad, in that folder alone, count as pad files on disk.
QStringList padFiles(const QString& folder) {
    return QDir(folder).entryList(QStringList{QStringLiteral("*.kz16pad")});
}

} // namespace

// One window serves every test; tests that need a unit build one on the program's endpoint and
// reset it before they end, and filesPage gives each test a fresh folder.
class SoundPadFilesDeviceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void renamingPad1ByKeyboardWritesItsNameToTheUnit();
    void aRecalledPadFileBringsNamesColoursAndSoundsBack();
    void offlinePadEditsAndRecallsApplyAtOnce();
    void theTenthSaveIsRefusedWithAMessage();
    void anExportImportedGivesTheFilesBack();
    void anImportThatDoesNotLoadKeepsTheFilesOnScreen();
    void filesAreRenamedAndDeletedByKeyboard();
    void aTitleKeepsAtMost64BytesOfUtf8InWholeCharacters();
    void padFilesAndScenesWriteDatesInTheLocalesShortFormat();
    void importDialogsShowOnlyTheirFilesFromTheFirstOpening();
    void aRecalledSoundTooLongForTheUnitIsNotSentAndTheMessageSaysWhich();

private:
    void run(const QString& script);
    QQuickItem* padsScreen();
    // The sound-pad file page, shown, on a new empty folder of its own.
    QQuickItem* filesPage();
    QVariant call(QQuickItem* page, const char* function, const QVariant& a = {},
                  const QVariant& b = {});
    QStringList titles(QQuickItem* page) const;
    QString message(QQuickItem* page) const { return page->property("message").toString(); }
    // Renames pad (1 to 6) on the sound-pad view by keyboard: Return, the name, Return.
    void typePadName(QQuickItem* screen, int pad, const QString& name);
    QByteArray padSound(int pad) const;
    // Opens the page's import dialog on folder by its button; the dialog's list of files.
    QQuickItem* openImportDialog(QQuickItem* page, const char* dialog, const char* button,
                                 const QString& folder);
    // The names of the files the dialog's list shows, sorted.
    static QStringList shownFiles(QQuickItem* dialogList);
    // Types text (Latin-1) key by key into the window.
    void typeText(const QString& text);

    // Holds the pads folder, each page folder and the test's crafted files; all of it goes when
    // the test ends.
    QTemporaryDir m_folders;
    std::unique_ptr<SoundPadIO::SoundDataList> m_pads;
    ProgramWindow m_program;
    QQuickWindow* m_window = nullptr;
    // Counts the folders handed out by filesPage: files-1, files-2 and so on.
    int m_pageFolders = 0;
};

// The synchronizer API is registered before the window opens, so the window's QML finds it when it
// loads.
void SoundPadFilesDeviceTest::initTestCase() {
    // As the program registers it.
    KZ16::AudioSampleSynchronizerAPI* api = KZ16::AudioSampleSynchronizerAPI::instance();
    // The instance belongs to C++, so the QML engine must not delete it with the window.
    QQmlEngine::setObjectOwnership(api, QQmlEngine::CppOwnership);
    qmlRegisterSingletonInstance("com.quorin.kz16", 1, 0, "AudioSampleSynchronizerAPI", api);
    QVERIFY(m_folders.isValid());
    // The pads are kept in the pads folder of the temporary directory, which padSound reads back.
    m_pads =
        std::make_unique<SoundPadIO::SoundDataList>(m_folders.filePath(QStringLiteral("pads")));
    // Registered before the window opens, like the singleton above.
    qmlRegisterType<SoundPadFileDataList>("com.quorin.kz16", 1, 0, "SoundPadFileDataList");
    m_window = m_program.open(m_pads.get());
    QVERIFY(m_window);
}

// The window closes before the devices stop.
void SoundPadFilesDeviceTest::cleanupTestCase() {
    m_program.closeWindow();
    m_program.stopDevices();
}

// Evaluates script in the window's own QML context, where Navigation is reachable. A failed
// QVERIFY2 only returns from run; the calling test goes on and is marked failed.
void SoundPadFilesDeviceTest::run(const QString& script) {
    QQmlExpression expression(qmlContext(m_window), m_window, script);
    expression.evaluate();
    QVERIFY2(!expression.hasError(), qPrintable(expression.error().toString()));
}

// Returns null when the sound-pad screen is not found visible within qWaitFor's default timeout.
QQuickItem* SoundPadFilesDeviceTest::padsScreen() {
    run(QStringLiteral("Navigation.showView(Navigation.soundPadView)"));
    QQuickItem* screen = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        screen = findItem(m_window->contentItem(), QStringLiteral("soundPadsScreen"));
        return screen && screen->isVisible();
    });
    return shown ? screen : nullptr;
}

// The folder is set only after the page is visible, so the page lists a folder that did not exist
// before.
QQuickItem* SoundPadFilesDeviceTest::filesPage() {
    run(QStringLiteral("Navigation.open('soundPadFiles')"));
    QQuickItem* page = nullptr;
    if (!QTest::qWaitFor([&] {
            page = findItem(m_window->contentItem(), QStringLiteral("soundPadFilesPage"));
            return page && page->isVisible();
        }))
        return nullptr;
    // A new number each time, so no test sees the files of another.
    const QString folder = m_folders.filePath(QStringLiteral("files-%1").arg(++m_pageFolders));
    page->setProperty("folder", folder);
    // Cleared so that a message from an earlier operation cannot pass a later check.
    page->setProperty("message", QString());
    // The page is expected to create the folder when it is set and to list no files in it;
    // otherwise null.
    return QDir(folder).exists() && page->property("count").toInt() == 0 ? page : nullptr;
}

// Chooses the invokeMethod overload by which arguments are valid, so an invalid QVariant cannot be
// passed as a real argument, and b is ignored when a is invalid.
QVariant SoundPadFilesDeviceTest::call(QQuickItem* page, const char* function, const QVariant& a,
                                       const QVariant& b) {
    QVariant result;
    const bool called =
        !a.isValid()   ? QMetaObject::invokeMethod(page, function, Q_RETURN_ARG(QVariant, result))
        : !b.isValid() ? QMetaObject::invokeMethod(page, function, Q_RETURN_ARG(QVariant, result),
                                                   Q_ARG(QVariant, a))
                       : QMetaObject::invokeMethod(page, function, Q_RETURN_ARG(QVariant, result),
                                                   Q_ARG(QVariant, a), Q_ARG(QVariant, b));
    // An unknown function only warns; the result then stays an invalid QVariant.
    if (!called)
        qWarning("no function %s", function);
    // The outcome is reported once the operation's promises have run.
    if (!QTest::qWaitFor([page] { return !page->property("busy").toBool(); }, 15000))
        qWarning("%s did not finish", function);
    return result;
}

// The titles in the page's own order, taken from the name field of each entry.
QStringList SoundPadFilesDeviceTest::titles(QQuickItem* page) const {
    QStringList names;
    const QVariantList entries = page->property("entries").toList();
    for (const QVariant& entry : entries)
        names.append(entry.toMap().value(QStringLiteral("name")).toString());
    return names;
}

// The field is looked up inside pad item pad1 to pad6, so pad 1 here is channel 0 on the unit.
void SoundPadFilesDeviceTest::typePadName(QQuickItem* screen, int pad, const QString& name) {
    QQuickItem* field =
        findItem(findItem(screen, QStringLiteral("pad%1").arg(pad)), QStringLiteral("name"));
    QVERIFY(field);
    // Focus first, so that the Return below reaches the name field and starts editing.
    field->forceActiveFocus();
    QTest::keyClick(m_window, Qt::Key_Return);
    QVERIFY(field->property("editing").toBool());
    typeText(name);
    QTest::keyClick(m_window, Qt::Key_Return);
    QVERIFY(!field->property("editing").toBool());
}

// Each character is sent as a key press of its Latin-1 value.
void SoundPadFilesDeviceTest::typeText(const QString& text) {
    for (const QChar character : text)
        QTest::keyClick(m_window, character.toLatin1());
}

// pad is zero-based here: padSound(0) is pad 1. The bytes are the PCM data of the pad's stored
// sound.
QByteArray SoundPadFilesDeviceTest::padSound(int pad) const {
    SoundPadIO::SoundData data;
    m_pads->read(pad, data);
    return data.pcm()->data();
}

void SoundPadFilesDeviceTest::renamingPad1ByKeyboardWritesItsNameToTheUnit() {
    // Plugging the unit into the program's endpoint is what attaches it; nothing else has to be
    // called.
    auto unit = std::make_unique<KZ16::Simulator::InProcessKZ16>(m_program.endpoint(),
                                                                 ProgramWindow::kz16(kUnit));
    auto& kz16 = unit->kz16();
    m_window->requestActivate();
    QQuickItem* screen = padsScreen();
    QVERIFY(screen);
    // The screen has taken up the unit once its deviceID switches from the virtual one.
    QTRY_COMPARE_WITH_TIMEOUT(screen->property("deviceID").toString(), kUnit, 10000);
    QQuickItem* name = findItem(findItem(screen, QStringLiteral("pad1")), QStringLiteral("name"));
    QVERIFY(name);
    // The name field has to be available before typing, or the rename would not reach the unit.
    QTRY_VERIFY_WITH_TIMEOUT(name->property("available").toBool(), 10000);

    // Emptied so that received() below holds only the requests the rename caused.
    kz16.clearLog();
    typePadName(screen, 1, QStringLiteral("Jingle 1"));
    QTRY_COMPARE_WITH_TIMEOUT(kz16.text(kPadName, 0), std::string("Jingle 1"), 10000);
    // Written element by element, as the unit keeps a name, and only pad 1's.
    const std::vector<KZ16::Simulator::ReceivedRequest> writes = kz16.received();
    QVERIFY(std::any_of(writes.begin(), writes.end(), [](const auto& request) {
        return request.kind == 1 && request.index == kPadName && request.channel == 0;
    }));
    QVERIFY(std::none_of(writes.begin(), writes.end(), [](const auto& request) {
        return request.kind == 1 && request.index == kPadName && request.channel != 0;
    }));
    QCOMPARE(name->property("text").toString(), QStringLiteral("Jingle 1"));

    // Unplugs the unit; the screen falls back to the virtual device before the next test.
    unit.reset();
    QTRY_COMPARE_WITH_TIMEOUT(screen->property("deviceID").toString(), kVirtual, 10000);
}

void SoundPadFilesDeviceTest::aRecalledPadFileBringsNamesColoursAndSoundsBack() {
    // Pad transfers are slowed to 20 ms so that the pads are seen busy, and pads 1 and 2 start
    // with tones of their own.
    KZ16::Simulator::SimulatorOptions options;
    options.padTransferDelay = std::chrono::milliseconds(20);
    options.padSamples[0] = KZ16::Simulator::padTone(0);
    options.padSamples[1] = KZ16::Simulator::padTone(1);
    auto unit = std::make_unique<KZ16::Simulator::InProcessKZ16>(
        m_program.endpoint(), ProgramWindow::kz16(kUnit), options);
    auto& kz16 = unit->kz16();
    m_window->requestActivate();
    QQuickItem* screen = padsScreen();
    QVERIFY(screen);
    QTRY_COMPARE_WITH_TIMEOUT(screen->property("deviceID").toString(), kUnit, 10000);
    // The unit's sounds come into the pads first.
    QTRY_COMPARE_WITH_TIMEOUT(padSound(0), bytes(options.padSamples[0]), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(padSound(1), bytes(options.padSamples[1]), 10000);

    typePadName(screen, 1, QStringLiteral("Intro"));
    QTRY_COMPARE_WITH_TIMEOUT(kz16.text(kPadName, 0), std::string("Intro"), 10000);
    QQuickItem* colour =
        findItem(findItem(screen, QStringLiteral("pad1")), QStringLiteral("colour"));
    QVERIFY(colour);
    // The next of six colours, so that it differs from the current one: index 5 gives 0, index 2
    // gives 3.
    const int savedColour = (colour->property("index").toInt() + 1) % 6;
    // The colour is changed on the unit, not on screen, and the screen is then waited for to
    // follow it.
    QVERIFY(!Tavo::failed(kz16.changeParameter(kPadColour, 0, savedColour)));
    QTRY_COMPARE_WITH_TIMEOUT(colour->property("index").toInt(), savedColour, 10000);

    QQuickItem* page = filesPage();
    QVERIFY(page);
    // Saving needs the pads idle, so the page has to report canChange first.
    QTRY_VERIFY_WITH_TIMEOUT(page->property("canChange").toBool(), 10000);
    call(page, "save", QStringLiteral("Show A"));
    QCOMPARE(titles(page), QStringList{QStringLiteral("Show A")});
    QCOMPARE(message(page), QString::fromUtf8("Saved the pads as “Show A”."));

    // Names, colours and a sound change.
    screen = padsScreen();
    typePadName(screen, 1, QStringLiteral("Outro"));
    // colour is the item found on the first showing of the pads screen; Right moves it to another
    // colour, and only the difference is checked.
    colour->forceActiveFocus();
    QTest::keyClick(m_window, Qt::Key_Right);
    QTRY_COMPARE_WITH_TIMEOUT(kz16.text(kPadName, 0), std::string("Outro"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(kz16.value(kPadColour, 0) != savedColour, 10000);
    // A second take of pad 1, recorded on the unit as if by hand, must reach the computer before
    // the recall is tried.
    const std::vector<std::uint8_t> retake = KZ16::Simulator::padTone(0, 1);
    QVERIFY(kz16.recordPadSample(0, retake));
    QTRY_COMPARE_WITH_TIMEOUT(padSound(0), bytes(retake), 10000);

    // The same page object is looked up and reopened, not a new folder, so the file saved above is
    // still listed.
    page = findItem(m_window->contentItem(), QStringLiteral("soundPadFilesPage"));
    run(QStringLiteral("Navigation.open('soundPadFiles')"));
    // The unit's pads are idle again once the new take has come in.
    QTRY_VERIFY_WITH_TIMEOUT(page->property("canChange").toBool(), 10000);
    // Recalls index 0, the only file, "Show A".
    call(page, "recall", 0);
    QTRY_COMPARE_WITH_TIMEOUT(message(page), QString::fromUtf8("Recalled “Show A”."), 10000);
    QVERIFY(!page->property("messageIsError").toBool());

    // On the unit: its name, colour and sound as saved.
    QTRY_COMPARE_WITH_TIMEOUT(kz16.text(kPadName, 0), std::string("Intro"), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(kz16.value(kPadColour, 0).value_or(-1), savedColour, 10000);
    // The computer's sounds are compared at once, while the unit's sound of pad 1 is waited for,
    // since sending it back takes pad transfers.
    QCOMPARE(padSound(0), bytes(options.padSamples[0]));
    QCOMPARE(padSound(1), bytes(options.padSamples[1]));
    QTRY_COMPARE_WITH_TIMEOUT(bytes(kz16.padSample(0)), bytes(options.padSamples[0]), 10000);
    QCOMPARE(bytes(kz16.padSample(1)), bytes(options.padSamples[1]));
    // On screen.
    screen = padsScreen();
    QQuickItem* name = findItem(findItem(screen, QStringLiteral("pad1")), QStringLiteral("name"));
    QCOMPARE(name->property("text").toString(), QStringLiteral("Intro"));
    QCOMPARE(colour->property("index").toInt(), savedColour);

    // Unplugs the unit; the test ends on the virtual device like the others.
    unit.reset();
    QTRY_COMPARE_WITH_TIMEOUT(screen->property("deviceID").toString(), kVirtual, 10000);
}

void SoundPadFilesDeviceTest::offlinePadEditsAndRecallsApplyAtOnce() {
    QQuickItem* screen = padsScreen();
    QVERIFY(screen);
    // With no unit attached the screen shows the virtual device, and the offline banner explains
    // it.
    QTRY_COMPARE_WITH_TIMEOUT(screen->property("deviceID").toString(), kVirtual, 10000);
    QQuickItem* banner = findItem(m_window->contentItem(), QStringLiteral("offlineMessage"));
    QVERIFY(banner && banner->isVisible());
    QVERIFY(banner->property("text").toString().contains(
        QStringLiteral("its own settings and sound pads show")));

    QQuickItem* name = findItem(findItem(screen, QStringLiteral("pad2")), QStringLiteral("name"));
    // Renaming offline changes the name on screen at once, checked without waiting.
    typePadName(screen, 2, QStringLiteral("Offline"));
    QCOMPARE(name->property("text").toString(), QStringLiteral("Offline"));

    QQuickItem* page = filesPage();
    QVERIFY(page);
    QVERIFY(findItem(page, QStringLiteral("offlineNote"))->isVisible());
    call(page, "save", QStringLiteral("Offline set"));
    QCOMPARE(titles(page), QStringList{QStringLiteral("Offline set")});
    // padsScreen navigates back to the pads, so the rename to Changed happens after the save.
    typePadName(padsScreen(), 2, QStringLiteral("Changed"));
    QCOMPARE(name->property("text").toString(), QStringLiteral("Changed"));
    // Reopens the same files page; page still points to it.
    run(QStringLiteral("Navigation.open('soundPadFiles')"));
    call(page, "recall", 0);
    // Edit authority comes at once without a unit: the recall is done when its promises are.
    QCOMPARE(message(page), QString::fromUtf8("Recalled “Offline set”."));
    QCOMPARE(name->property("text").toString(), QStringLiteral("Offline"));
    const QImage shot = m_window->grabWindow();
    QVERIFY(shot.save(QStringLiteral(KZ16_SCREENSHOT_DIR "/sound-pad-files-offline.png")));
}

// Each of the nine saves adds its title at the end and selects it, so after save n the current
// index is n − 1.
void SoundPadFilesDeviceTest::theTenthSaveIsRefusedWithAMessage() {
    QQuickItem* page = filesPage();
    QVERIFY(page);
    QQuickItem* list = findItem(page, QStringLiteral("fileList"));
    QVERIFY(list);
    QStringList saved;
    for (int n = 1; n <= 9; ++n) {
        saved.append(QStringLiteral("Set %1").arg(n));
        call(page, "save", saved.last());
        QCOMPARE(titles(page), saved);
        // The new file is selected.
        QCOMPARE(list->property("currentIndex").toInt(), n - 1);
    }
    const QString folder = page->property("folder").toString();
    QCOMPARE(padFiles(folder).size(), 9);
    QCOMPARE(findItem(page, QStringLiteral("fileCount"))->property("text").toString(),
             QStringLiteral("9 / 9"));

    // The tenth save must be refused with an error message, leaving titles and files as they were.
    call(page, "save", QStringLiteral("Set 10"));
    QCOMPARE(message(page), QStringLiteral("Nine sound-pad files are kept at most. Delete one to "
                                           "save the pads again."));
    QVERIFY(page->property("messageIsError").toBool());
    QCOMPARE(titles(page), saved);
    QCOMPARE(padFiles(folder).size(), 9);
    // The button says so too, without asking for a title.
    QQuickItem* button = findItem(page, QStringLiteral("savePads"));
    // Cleared so that the message checked below is the one the button gives, not the refused
    // call's.
    page->setProperty("message", QString());
    button->forceActiveFocus();
    QTest::keyClick(m_window, Qt::Key_Space);
    QVERIFY(!findItem(page, QStringLiteral("soundPadFileAsk"))->isVisible());
    QVERIFY(message(page).startsWith(QStringLiteral("Nine sound-pad files are kept at most.")));
    const QImage shot = m_window->grabWindow();
    QVERIFY(shot.save(QStringLiteral(KZ16_SCREENSHOT_DIR "/sound-pad-files-full.png")));
}

void SoundPadFilesDeviceTest::anExportImportedGivesTheFilesBack() {
    QQuickItem* page = filesPage();
    QVERIFY(page);
    const QStringList saved{QStringLiteral("Morning show"), QStringLiteral("Evening show")};
    for (const QString& title : saved) {
        call(page, "save", title);
        QVERIFY(titles(page).contains(title));
    }
    // A space and a # in the file name; the message quotes the name as given.
    const QString exported = m_folders.filePath(QStringLiteral("all shows #1.kz16pad"));
    call(page, "exportTo", exported);
    QCOMPARE(message(page),
             QString::fromUtf8("Exported the sound-pad files to “all shows #1.kz16pad”."));
    QVERIFY(QFileInfo(exported).size() > 0);

    // Removes index 1, "Evening show", so that the import has a file to bring back.
    call(page, "remove", 1);
    QCOMPARE(titles(page), QStringList{saved.first()});
    call(page, "importFrom", exported);
    QCOMPARE(message(page),
             QString::fromUtf8("Imported the sound-pad files of “all shows #1.kz16pad”."));
    // Files of the same second are listed by file name.
    QStringList imported = titles(page);
    imported.sort();
    QCOMPARE(imported, (QStringList{"Evening show", "Morning show"}));
    QCOMPARE(padFiles(page->property("folder").toString()).size(), 2);

    // A file that is no export changes nothing.
    const QString other = m_folders.filePath(QStringLiteral("notes.kz16pad"));
    QFile notes(other);
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("not a pad file");
    notes.close();
    call(page, "importFrom", other);
    // Only the file count is checked here, not which titles are kept.
    QVERIFY(page->property("messageIsError").toBool());
    QCOMPARE(titles(page).size(), 2);
}

void SoundPadFilesDeviceTest::anImportThatDoesNotLoadKeepsTheFilesOnScreen() {
    QQuickItem* page = filesPage();
    QVERIFY(page);
    const QStringList saved{QStringLiteral("Kept A"), QStringLiteral("Kept B")};
    for (const QString& title : saved)
        call(page, "save", title);
    QCOMPARE(titles(page), saved);
    const QString folder = page->property("folder").toString();
    const QStringList files = padFiles(folder);

    // An export of one of the files and of one that is no sound-pad file.
    const QString crafted = m_folders.filePath(QStringLiteral("crafted"));
    QVERIFY(QDir().mkpath(crafted));
    // The first listed file of the folder becomes good.kz16pad, a real pad file.
    QVERIFY(QFile::copy(folder + '/' + files.first(), crafted + QStringLiteral("/good.kz16pad")));
    QFile notes(crafted + QStringLiteral("/notes.kz16pad"));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("not a pad set");
    notes.close();
    // A container holding the good file and the one that is no pad file, built the way an export
    // is expected to be.
    FILECACHE::MBDF exported;
    const std::uint8_t uuid[16] = {7};
    // Every call on the container returns 0 on success, which each QCOMPARE checks.
    QCOMPARE(exported.create("Pad", "KZ16", 0, uuid, 16), 0);
    for (const char* name : {"good.kz16pad", "notes.kz16pad"}) {
        FILECACHE::MBDFFileBlock block;
        QCOMPARE(block.storeFile("PadFile", false, crafted.toStdString().c_str(), name, true, 6, 0),
                 0);
        QCOMPARE(exported.addBlock(block), 0);
    }
    const QString path = m_folders.filePath(QStringLiteral("crafted.kz16pad"));
    QCOMPARE(exported.write(path.toStdString().c_str()), 0);

    // The import is refused as a whole: neither file is added, though one of them is a valid pad
    // file.
    call(page, "importFrom", path);
    QVERIFY(page->property("messageIsError").toBool());
    QCOMPARE(titles(page), saved);
    // The same file names on disk, not only the same count.
    QCOMPARE(padFiles(folder), files);
    // What the page shows is what the list holds: its entries can still be deleted.
    call(page, "remove", 1);
    QCOMPARE(message(page), QString::fromUtf8("Deleted “Kept B”."));
    QCOMPARE(titles(page), QStringList{saved.first()});
    QCOMPARE(padFiles(folder).size(), 1);
}

// Both questions of the page, rename and delete, go through the same soundPadFileAsk item with
// askName as its entry.
void SoundPadFilesDeviceTest::filesAreRenamedAndDeletedByKeyboard() {
    QQuickItem* page = filesPage();
    QVERIFY(page);
    call(page, "save", QStringLiteral("First"));
    call(page, "save", QStringLiteral("Second"));
    QCOMPARE(titles(page), (QStringList{"First", "Second"}));
    const QString folder = page->property("folder").toString();
    const QStringList before = padFiles(folder);

    QQuickItem* list = findItem(page, QStringLiteral("fileList"));
    QQuickItem* ask = findItem(page, QStringLiteral("soundPadFileAsk"));
    QQuickItem* entry = findItem(page, QStringLiteral("askName"));
    QVERIFY(list && ask && entry);
    list->forceActiveFocus();
    // End selects the last of the two files, index 1.
    QTest::keyClick(m_window, Qt::Key_End);
    QCOMPARE(list->property("currentIndex").toInt(), 1);

    // F2 asks for the new title with the keyboard in it, Return takes it; the file is renamed
    // with it.
    QTest::keyClick(m_window, Qt::Key_F2);
    QVERIFY(ask->isVisible());
    QVERIFY(entry->hasActiveFocus());
    QCOMPARE(entry->property("text").toString(), QStringLiteral("Second"));
    typeText(QStringLiteral("Encore"));
    QTest::keyClick(m_window, Qt::Key_Return);
    QVERIFY(!ask->isVisible());
    QCOMPARE(titles(page), (QStringList{"First", "Encore"}));
    QCOMPARE(message(page), QString::fromUtf8("Renamed “Second” to “Encore”."));
    QCOMPARE(padFiles(folder).size(), 2);
    // Renaming changes the file on disk as well as the title, while the count stays 2.
    QVERIFY(padFiles(folder) != before);
    // The renamed file stays selected.
    QCOMPARE(list->property("currentIndex").toInt(), 1);

    // Escape drops the question and keeps the title.
    QTRY_VERIFY(list->hasActiveFocus());
    QTest::keyClick(m_window, Qt::Key_F2);
    QVERIFY(entry->hasActiveFocus());
    typeText(QStringLiteral("Dropped"));
    QTest::keyClick(m_window, Qt::Key_Escape);
    QVERIFY(!ask->isVisible());
    QVERIFY(page->isVisible());
    QCOMPARE(titles(page), (QStringList{"First", "Encore"}));

    // Delete asks first with the keyboard on the answer; Escape keeps the file, Enter deletes
    // it.
    QTRY_VERIFY(list->hasActiveFocus());
    // Delete asks first; the answer button has focus, so Escape and Enter both act on the
    // question.
    QTest::keyClick(m_window, Qt::Key_Delete);
    QVERIFY(ask->isVisible());
    QVERIFY(findItem(ask, QStringLiteral("askAccept"))->hasActiveFocus());
    QCOMPARE(ask->property("text").toString(),
             QString::fromUtf8("“Encore” is deleted from this computer. This cannot be undone."));
    const QImage shot = m_window->grabWindow();
    QVERIFY(shot.save(QStringLiteral(KZ16_SCREENSHOT_DIR "/sound-pad-files-delete.png")));
    QTest::keyClick(m_window, Qt::Key_Escape);
    QVERIFY(!ask->isVisible());
    QVERIFY(page->isVisible());
    QCOMPARE(titles(page).size(), 2);
    QTRY_VERIFY(list->hasActiveFocus());
    QTest::keyClick(m_window, Qt::Key_Delete);
    QVERIFY(ask->isVisible());
    // Enter from the keypad, not Return, is checked to accept the question too.
    QTest::keyClick(m_window, Qt::Key_Enter, Qt::KeypadModifier);
    QTRY_COMPARE(titles(page), QStringList{"First"});
    QCOMPARE(message(page), QString::fromUtf8("Deleted “Encore”."));
    QCOMPARE(padFiles(folder).size(), 1);
    // Leaves the files page for the next test.
    run(QStringLiteral("Navigation.back()"));
}

void SoundPadFilesDeviceTest::aTitleKeepsAtMost64BytesOfUtf8InWholeCharacters() {
    QQuickItem* page = filesPage();
    QVERIFY(page);
    QQuickItem* ask = findItem(page, QStringLiteral("soundPadFileAsk"));
    QQuickItem* entry = findItem(page, QStringLiteral("askName"));
    QVERIFY(ask && entry);
    // 1 + 30 * 3 bytes: 21 whole characters fit after the "A"; then 62 + 4 bytes: the emoji
    // does not fit.
    const QString cjk = QStringLiteral("A") + QString(30, QChar(0x97F3));
    const QString emoji = QString(62, QLatin1Char('x')) + QString::fromUtf8("\xF0\x9F\x98\x80");
    // The kept titles: 1 + 21 × 3 = 64 bytes for the first, and 62 bytes for the second, with the
    // emoji dropped whole.
    const QStringList kept{QStringLiteral("A") + QString(21, QChar(0x97F3)),
                           QString(62, QLatin1Char('x'))};

    QQuickItem* button = findItem(page, QStringLiteral("savePads"));
    for (const QString& title : {cjk, emoji}) {
        button->forceActiveFocus();
        QTest::keyClick(m_window, Qt::Key_Space);
        QVERIFY(ask->isVisible());
        QVERIFY(entry->hasActiveFocus());
        // Set directly rather than typed, because typeText sends Latin-1 only and these titles
        // hold CJK and an emoji.
        entry->setProperty("text", title);
        QTest::keyClick(m_window, Qt::Key_Return);
        QVERIFY(!ask->isVisible());
        // Saves made through the question do not go through call, so the page's busy flag is
        // waited for here.
        QTRY_VERIFY(!page->property("busy").toBool());
    }
    QCOMPARE(titles(page), kept);
    // Every kept title is at most 64 bytes in UTF-8.
    for (const QString& title : titles(page))
        QVERIFY(title.toUtf8().size() <= 64);
    run(QStringLiteral("Navigation.back()"));
}

void SoundPadFilesDeviceTest::padFilesAndScenesWriteDatesInTheLocalesShortFormat() {
    // A locale of another format than that of the interface language (US English).
    const auto restore = qScopeGuard([system = QLocale()] { QLocale::setDefault(system); });
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    const auto shown = [](const QDateTime& date) {
        // The expected text is built with the same default locale the test sets, in the short
        // format.
        return QLocale().toString(date.toLocalTime(), QLocale::ShortFormat);
    };

    QQuickItem* page = filesPage();
    QVERIFY(page);
    call(page, "save", QStringLiteral("Dated"));
    // The saved entry's date is read back in Qt::TextDate; any other format gives an invalid date,
    // which the next line catches.
    const QDateTime saved = QDateTime::fromString(page->property("entries")
                                                      .toList()
                                                      .value(0)
                                                      .toMap()
                                                      .value(QStringLiteral("date"))
                                                      .toString(),
                                                  Qt::TextDate);
    QVERIFY(saved.isValid());
    QQuickItem* padRow =
        findItem(findItem(page, QStringLiteral("fileList")), QStringLiteral("rowDetail"));
    QVERIFY(padRow);
    QTRY_COMPARE(padRow->property("text").toString(), shown(saved));

    run(QStringLiteral("Navigation.open('scenes')"));
    QQuickItem* scenes = nullptr;
    QTRY_VERIFY((scenes = findItem(m_window->contentItem(), QStringLiteral("scenes"))) &&
                scenes->isVisible());
    // The scene count expected after the save below.
    const int count = scenes->property("scenes").toList().size() + 1;
    // The scene is saved with a title and an empty second argument.
    call(scenes, "save", QStringLiteral("Dated"), QString());
    QTRY_COMPARE(scenes->property("scenes").toList().size(), count);
    // The newest scene is the last one in the list.
    QQmlExpression date(qmlContext(scenes), scenes,
                        QStringLiteral("scenes[scenes.length - 1].dateCreated"));
    const QDateTime taken = date.evaluate().toDateTime();
    QVERIFY(taken.isValid());
    QQuickItem* sceneRow = findItem(findItem(scenes, QStringLiteral("scene_%1").arg(count - 1)),
                                    QStringLiteral("rowDetail"));
    QVERIFY(sceneRow);
    QTRY_COMPARE(sceneRow->property("text").toString(), shown(taken));
    run(QStringLiteral("Navigation.back()"));
}

QQuickItem* SoundPadFilesDeviceTest::openImportDialog(QQuickItem* page, const char* dialog,
                                                      const char* button, const QString& folder) {
    // The dialog's folder is set through QML before the button opens it, so it shows that folder
    // on its first opening.
    QQmlExpression at(qmlContext(page), page,
                      QStringLiteral("%1.currentFolder = '%2'")
                          .arg(QLatin1String(dialog), QUrl::fromLocalFile(folder).toString()));
    at.evaluate();
    QQuickItem* importButton = findItem(page, QLatin1String(button));
    // Null when the assignment fails or the page has no such button.
    if (at.hasError() || !importButton)
        return nullptr;
    importButton->forceActiveFocus();
    // Space on the focused button opens the dialog, as a keyboard user would.
    QTest::keyClick(m_window, Qt::Key_Space);
    QQuickItem* list = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        list = findItem(m_window->contentItem(), QStringLiteral("fileDialogListView"));
        return list && list->isVisible();
    });
    // Null when the dialog's list is not visible within qWaitFor's default timeout.
    return shown ? list : nullptr;
}

// Only visible rows with a fileName property are counted, so other children of the list's content
// item are left out.
QStringList SoundPadFilesDeviceTest::shownFiles(QQuickItem* dialogList) {
    QStringList names;
    const auto* rows = dialogList->property("contentItem").value<QQuickItem*>();
    for (QQuickItem* row : rows->childItems()) {
        if (row->isVisible() && row->property("fileName").isValid())
            names.append(row->property("fileName").toString());
    }
    names.sort();
    return names;
}

// Each list's import dialog shows its own kind of file only, from its first opening.
void SoundPadFilesDeviceTest::importDialogsShowOnlyTheirFilesFromTheFirstOpening() {
#ifdef KZ16_LEAKS_CHECKED
    QSKIP("Qt Quick's own file dialog leaks the textures of its icons (Qt 6.4)");
#endif
    const QString folder = m_folders.filePath(QStringLiteral("mixed"));
    QVERIFY(QDir().mkpath(folder));
    // Four empty files of different kinds; each dialog must list just the one of its own kind.
    for (const char* name : {"show.kz16pad", "show.kz16", "notes.txt", "take.wav"}) {
        QFile file(folder + '/' + QLatin1String(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QQuickItem* page = filesPage();
    QVERIFY(page);
    QQuickItem* list = openImportDialog(page, "fileDialog", "importFiles", folder);
    QVERIFY(list);
    // QTRY, because the dialog fills its list after it opens.
    QTRY_COMPARE(shownFiles(list), QStringList{QStringLiteral("show.kz16pad")});
    QVERIFY(m_window->grabWindow().save(
        QStringLiteral(KZ16_SCREENSHOT_DIR "/sound-pad-files-import.png")));
    QTest::keyClick(m_window, Qt::Key_Escape);
    QTRY_VERIFY(!list->isVisible());

    run(QStringLiteral("Navigation.open('scenes')"));
    QQuickItem* scenes = nullptr;
    QTRY_VERIFY((scenes = findItem(m_window->contentItem(), QStringLiteral("scenes"))) &&
                scenes->isVisible());
    list = openImportDialog(scenes, "importDialog", "sceneImport", folder);
    QVERIFY(list);
    QTRY_COMPARE(shownFiles(list), QStringList{QStringLiteral("show.kz16")});
    QTest::keyClick(m_window, Qt::Key_Escape);
    QTRY_VERIFY(!list->isVisible());
    run(QStringLiteral("Navigation.back()"));
}

void SoundPadFilesDeviceTest::aRecalledSoundTooLongForTheUnitIsNotSentAndTheMessageSaysWhich() {
    KZ16::Simulator::SimulatorOptions options;
    options.padTransferDelay = std::chrono::milliseconds(20);
    options.padSamples[0] = KZ16::Simulator::padTone(0);
    auto unit = std::make_unique<KZ16::Simulator::InProcessKZ16>(
        m_program.endpoint(), ProgramWindow::kz16(kUnit), options);
    auto& kz16 = unit->kz16();
    QQuickItem* screen = padsScreen();
    QVERIFY(screen);
    QTRY_COMPARE_WITH_TIMEOUT(screen->property("deviceID").toString(), kUnit, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(padSound(0), bytes(options.padSamples[0]), 10000);

    // A long WAV put on pad 3 past the trim editor, then saved with the pads.
    QAudioFormat format;
    format.setSampleRate(48000);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    // Two bytes, one 16-bit mono sample, past the largest sample the unit takes.
    const QByteArray tooLong(KZ16::AudioSampleSynchronizer::kMaxSampleBytes + 2, 5);
    SoundPadIO::SoundData sound;
    sound.setClip(AudioKit::AudioClip(tooLong, format));
    // Index 2 is pad 3, the pad the message has to name.
    QVERIFY(m_pads->apply(2, &sound));
    QQuickItem* page = filesPage();
    QVERIFY(page);
    QTRY_VERIFY_WITH_TIMEOUT(page->property("canChange").toBool(), 10000);
    call(page, "save", QStringLiteral("Long take"));
    QCOMPARE(titles(page), QStringList{QStringLiteral("Long take")});

    call(page, "recall", 0);
    QTRY_COMPARE_WITH_TIMEOUT(message(page),
                              QString::fromUtf8("Recalled “Long take”. Too long for the unit, so "
                                                "not sent: pad 3. The sound stays on this "
                                                "computer."),
                              10000);
    QVERIFY(page->property("messageIsError").toBool());
    // The authority went back: the pads are idle and can be changed again.
    QTRY_VERIFY_WITH_TIMEOUT(page->property("canChange").toBool(), 10000);
    // The computer keeps the long sound as it was put on the pad.
    QCOMPARE(padSound(2), tooLong);
    // The unit was never sent the sound of pad 3.
    QVERIFY(kz16.padSample(2).empty());

    // Unplugs the unit so that the run ends on the virtual device.
    unit.reset();
    QTRY_COMPARE_WITH_TIMEOUT(screen->property("deviceID").toString(), kVirtual, 10000);
}

QTEST_MAIN(SoundPadFilesDeviceTest)
#include "SoundPadFilesDeviceTest.moc"
