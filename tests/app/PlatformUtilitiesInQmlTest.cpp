// The platform utilities and the analytics service as QML sees them in the application: the
// desktop forms answer under the registered names, the analytics calls are accepted with the
// switch on and off and leave nothing behind, and FirebaseAnalytics is the application's one
// object in every engine.

#include "KZ16ControllerApplication.h"
#include "TestUserFolders.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMap>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QSignalSpy>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A single application serves every test of the suite, and each test builds small QML probes in
// its engine.
class PlatformUtilitiesInQmlTest : public testing::Test {
protected:
    // The folders are applied before the application exists, so the program's files and settings
    // land in the pretend user's folders.
    static void SetUpTestSuite() {
        folders = std::make_unique<TestUserFolders>();
        folders->applyToThisProcess();
        application = std::make_unique<KZ16ControllerApplication>(argc, argv);
    }

    // The application goes first, before the folders it may still write into.
    static void TearDownTestSuite() {
        application.reset();
        folders.reset();
    }

    // The engine of the application: the one that made main.qml's window.
    static QQmlEngine* engine() {
        const QWindowList windows = QGuiApplication::topLevelWindows();
        // Null unless there is exactly one top-level window, so the tests never pick the engine of
        // some other window.
        return windows.size() == 1 ? qmlEngine(windows.first()) : nullptr;
    }

    // Builds source in engine (the application's by default); the object, or null with the
    // errors reported as a test failure.
    static std::unique_ptr<QObject> create(const QByteArray& source, QQmlEngine* in = engine()) {
        QQmlComponent component(in);
        // The source comes from setData; the URL only names the component, and nothing is read
        // from it.
        component.setData(source, QUrl(QStringLiteral("qrc:/test/Probe.qml")));
        // create returns null on errors; the caller owns whatever object is made.
        std::unique_ptr<QObject> object(component.create());
        // Uses EXPECT and not ASSERT, so the helper can still return; the callers assert on null
        // themselves.
        EXPECT_NE(object, nullptr) << component.errorString().toStdString();
        return object;
    }

    // Calls a QML function of object; invalid when the call failed.
    static QVariant call(QObject* object, const char* function) {
        QVariant result;
        // invokeMethod fails when the function is missing or its signature does not match; the
        // result then stays an invalid QVariant.
        EXPECT_TRUE(QMetaObject::invokeMethod(object, function, Q_RETURN_ARG(QVariant, result)));
        return result;
    }
    static QVariant call(QObject* object, const char* function, const QVariant& argument) {
        QVariant result;
        EXPECT_TRUE(QMetaObject::invokeMethod(object, function, Q_RETURN_ARG(QVariant, result),
                                              Q_ARG(QVariant, argument)));
        return result;
    }

    // Every file under the pretend user's folders with its size and time of change.
    static QMap<QString, QString> userFiles() {
        QMap<QString, QString> files;
        // Starts at the parent of the data folder, so files beside it, such as the pad written by
        // the sharing test, are covered too.
        QDirIterator it(QFileInfo(folders->data()).path(), QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo file(it.next());
            // Each value joins the size with a millisecond timestamp, so comparing two maps shows
            // any file that was added, removed, resized or rewritten.
            files.insert(file.filePath(), QString::number(file.size()) + QLatin1Char(' ') +
                                              file.lastModified().toString(Qt::ISODateWithMs));
        }
        return files;
    }

    // These are static inline because the application keeps referring to argc and argv for as long
    // as it lives.
    static inline int argc = 1;
    static inline char programName[] = "app_platform_utilities_test";
    static inline char* argv[] = {programName, nullptr};
    static inline std::unique_ptr<TestUserFolders> folders;
    static inline std::unique_ptr<KZ16ControllerApplication> application;
};

constexpr char kAnalyticsProbe[] = R"qml(
import QtQml
import com.quorin.kz16 1.0
QtObject {
    property QtObject service: FirebaseAnalytics
    property var viewModes: [FirebaseAnalytics.Simple, FirebaseAnalytics.Detail,
                             FirebaseAnalytics.SoundPad, FirebaseAnalytics.TrimEditor]
    // Reports everything the interface reports with the switch as given; true when the
    // service then says it is initialised.
    function report(enabled) {
        FirebaseAnalytics.setEnabled(enabled);
        FirebaseAnalytics.initialize();
        for (const mode of viewModes) {
            FirebaseAnalytics.sendScreenViewEvent(mode, false);
            FirebaseAnalytics.sendScreenViewEvent(mode, true);
        }
        FirebaseAnalytics.sendDeviceConnectedEvent("KZ16", "1.02");
        return FirebaseAnalytics.initialized();
    }
}
)qml";

TEST_F(PlatformUtilitiesInQmlTest,
       AnalyticsAcceptsEveryCallWithTheSwitchOnAndOffAndRecordsNothing) {
    ASSERT_NE(engine(), nullptr);
    // Collects every QML warning the engine raises during the test.
    QSignalSpy warnings(engine(), &QQmlEngine::warnings);
    const std::unique_ptr<QObject> probe = create(kAnalyticsProbe);
    ASSERT_NE(probe, nullptr);
    // The four view modes are the enum values 0 to 3, in the order the probe lists them.
    EXPECT_EQ(probe->property("viewModes").toList(), (QVariantList{0, 1, 2, 3}));

    const QMap<QString, QString> filesBefore = userFiles();
    // Off, then on, then off again, so switching back off must record nothing either.
    for (bool enabled : {false, true, false}) {
        SCOPED_TRACE(enabled ? "switch on" : "switch off");
        const QVariant initialized = call(probe.get(), "report", enabled);
        // The type check catches an undefined return, which toBool alone would also turn into
        // false.
        EXPECT_EQ(initialized.metaType(), QMetaType::fromType<bool>());
        EXPECT_FALSE(initialized.toBool());
    }
    EXPECT_EQ(warnings.count(), 0);
    EXPECT_EQ(userFiles(), filesBefore);
    // The default settings store, named after the application, must still be empty.
    EXPECT_TRUE(QSettings().allKeys().isEmpty());
}

TEST_F(PlatformUtilitiesInQmlTest, FirebaseAnalyticsIsTheApplicationsObjectInEveryEngine) {
    const std::unique_ptr<QObject> probe = create(kAnalyticsProbe);
    ASSERT_NE(probe, nullptr);
    // Held in a QPointer, so a singleton deleted by the other engine shows up as null instead of
    // dangling.
    const QPointer<QObject> service = probe->property("service").value<QObject*>();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->metaObject()->className(), QByteArray("FirebaseAnalyticsService"));
    EXPECT_EQ(service->parent(), nullptr);

    {
        QQmlEngine other;
        const std::unique_ptr<QObject> otherProbe = create(kAnalyticsProbe, &other);
        ASSERT_NE(otherProbe, nullptr);
        // A second, separate engine must hand out the very same object, not a new one.
        EXPECT_EQ(otherProbe->property("service").value<QObject*>(), service.data());
    }
    ASSERT_FALSE(service.isNull()) << "an engine deleted the program's singleton";
    // The temporary probe is deleted at the end of this statement; the service must outlive it as
    // well.
    EXPECT_EQ(create(kAnalyticsProbe)->property("service").value<QObject*>(), service.data());
}

TEST_F(PlatformUtilitiesInQmlTest, DocumentPickerDesktopFormKeepsItsFiltersAndPicksNothing) {
    const std::unique_ptr<QObject> picker = create(R"qml(
import QtQml
import IOSDocumentPickingUtility 1.0
IOSDocumentPicker {
    property int filterChanges: 0
    property int otherSignals: 0
    onNameFiltersChanged: ++filterChanges
    onCurrentFolderChanged: ++otherSignals
    onAccepted: ++otherSignals
    onRejected: ++otherSignals
    onSelectedFileChanged: ++otherSignals
    onSelectedFilesChanged: ++otherSignals
    function pick() {
        nameFilters = ["Audio (*.wav *.flac *.mp3)"];
        nameFilters = ["Audio (*.wav *.flac *.mp3)"];
        open();
        close();
        return selectedFile.toString() === "" && selectedFiles.length === 0;
    }
}
)qml");
    ASSERT_NE(picker, nullptr);
    // pick assigns the same filter list twice, and open and close run right after.
    EXPECT_TRUE(call(picker.get(), "pick").toBool());
    // The second assignment changes nothing, so only one change notification is emitted.
    EXPECT_EQ(picker->property("filterChanges").toInt(), 1);
    EXPECT_EQ(picker->property("otherSignals").toInt(), 0);
    EXPECT_EQ(picker->property("nameFilters").toStringList(),
              QStringList{QStringLiteral("Audio (*.wav *.flac *.mp3)")});
}

TEST_F(PlatformUtilitiesInQmlTest, MicrophoneAccessIsGrantedAtOnceWithoutAsking) {
    QSignalSpy warnings(engine(), &QQmlEngine::warnings);
    const QWindowList windowsBefore = QGuiApplication::topLevelWindows();
    const std::unique_ptr<QObject> probe = create(R"qml(
import QtQml
import PermissionUtility 1.0
QtObject {
    property PermissionAccessor first: PermissionAccessor {}
    property PermissionAccessor second: PermissionAccessor {}
    // What the sound check asks, from both accessors; each answer exactly as QML gets it.
    function ask() {
        return [first.isAudioAuthorized(), first.requestAudioAccess(),
                first.openMicrophoneSettings(), second.isAudioAuthorized(),
                second.requestAudioAccess()];
    }
}
)qml");
    ASSERT_NE(probe, nullptr);
    const QVariantList answers = call(probe.get(), "ask").toList();
    ASSERT_EQ(answers.size(), 5);
    // Index 2 is openMicrophoneSettings; every other answer must be a real bool that is true.
    for (int i : {0, 1, 3, 4}) {
        EXPECT_EQ(answers[i].metaType(), QMetaType::fromType<bool>()) << i;
        EXPECT_TRUE(answers[i].toBool()) << i;
    }
    EXPECT_FALSE(answers[2].isValid()); // undefined: the desktop has no settings to open
    // Lets any queued dialog window appear before the windows are compared.
    QCoreApplication::processEvents();
    EXPECT_EQ(QGuiApplication::topLevelWindows(), windowsBefore); // nothing asked the user
    EXPECT_EQ(warnings.count(), 0);
}

TEST_F(PlatformUtilitiesInQmlTest, SharingAFileLeavesItAndEveryUserFileAsTheyWere) {
    // The pad sits inside the tree that userFiles walks, so any change to it shows in the
    // comparison.
    const QString pad = QFileInfo(folders->data()).path() + QStringLiteral("/pad.wav");
    {
        QFile file(pad);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write("RIFF...."), 8);
    }
    QSignalSpy warnings(engine(), &QQmlEngine::warnings);
    const QWindowList windowsBefore = QGuiApplication::topLevelWindows();
    const QMap<QString, QString> filesBefore = userFiles();
    const std::unique_ptr<QObject> probe = create(R"qml(
import QtQml
import ShareUtility 1.0
QtObject {
    property ShareActivity sharing: ShareActivity {}
    function share(url) {
        return sharing.share("My pad", url, Qt.rect(10, 10, 40, 20));
    }
}
)qml");
    ASSERT_NE(probe, nullptr);
    // share gives QML nothing back, so the result is invalid.
    EXPECT_FALSE(call(probe.get(), "share", QUrl::fromLocalFile(pad)).isValid());
    QCoreApplication::processEvents();
    EXPECT_EQ(userFiles(), filesBefore);
    EXPECT_EQ(QGuiApplication::topLevelWindows(), windowsBefore); // no share sheet
    // Sharing wrote no settings either.
    EXPECT_TRUE(QSettings().allKeys().isEmpty());
    EXPECT_EQ(warnings.count(), 0);
}

} // namespace
