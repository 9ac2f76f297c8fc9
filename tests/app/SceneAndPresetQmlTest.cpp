// The scene and preset singletons driven from QML on the application's virtual device, after
// a start on a damaged current console file: the scene list starts empty, the file stays as it
// was until the first save, which then writes the scene.

#include "Data/ConsoleDataList.h"
#include "Data/ConsoleFiles.h"
#include "KZ16ControllerApplication.h"
#include "TestUserFolders.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace {

// These bytes do not form a readable console file. The test compares the file with them byte for
// byte, so any rewrite during the start shows up as a mismatch.
const QByteArray kDamaged = "QUORIN MBDF, or what is left of it";

class SceneAndPresetQmlTest : public testing::Test {
protected:
    // Runs once for the suite, in this order: the pretend user's variables are set and the damaged
    // current file is written before the application object exists. TestUserFolders requires its
    // variables to be applied first, and the start must meet the damaged file.
    static void SetUpTestSuite() {
        folders = std::make_unique<TestUserFolders>();
        folders->applyToThisProcess();
        QDir().mkpath(consolesFolder());
        QFile damaged(consoleFile());
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write(kDamaged);
        damaged.close();
        application = std::make_unique<KZ16ControllerApplication>(argc, argv);
    }
    static void TearDownTestSuite() {
        // The application is destroyed before the folders, so anything it writes while ending
        // still lands in temporary folders that exist.
        application.reset();
        folders.reset();
    }

    static QString consolesFolder() {
        // This is the path TestUserFolders::appData gives for this executable name, plus the
        // consoles subfolder the test writes into.
        return folders->appData(QString::fromLatin1(programName)) + QStringLiteral("/consoles");
    }
    static QString consoleFile() { return consolesFolder() + QStringLiteral("/current.kz16"); }
    static QByteArray consoleFileContent() {
        QFile file(consoleFile());
        // A missing or unreadable file reads as an empty array, which then fails the comparison
        // with kDamaged.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QQmlEngine* engine() {
        const QWindowList windows = QGuiApplication::topLevelWindows();
        // With no window or several windows this returns null, and the test stops at its first
        // assertion instead of picking one.
        return windows.size() == 1 ? qmlEngine(windows.first()) : nullptr;
    }

    // These are static so that argc and argv outlive the application object, which is built from
    // them in SetUpTestSuite and kept for the whole suite.
    static inline int argc = 1;
    static inline char programName[] = "app_scene_preset_qml_test";
    static inline char* argv[] = {programName, nullptr};
    static inline std::unique_ptr<TestUserFolders> folders;
    static inline std::unique_ptr<KZ16ControllerApplication> application;
};

TEST_F(SceneAndPresetQmlTest, SavesAndRecallsASceneAndAPresetThroughTheSingletons) {
    ASSERT_NE(engine(), nullptr);
    EXPECT_EQ(consoleFileContent(), kDamaged); // not rewritten by the start

    // The probe is created in the application's own engine, so it reaches the same singletons that
    // the application's interface uses.
    QQmlComponent component(engine(), QUrl::fromLocalFile(QStringLiteral(ROUND_TRIP_QML)));
    const std::unique_ptr<QObject> probe(component.create());
    ASSERT_NE(probe, nullptr) << component.errorString().toStdString();
    ASSERT_TRUE(QMetaObject::invokeMethod(probe.get(), "run"));

    EXPECT_EQ(probe->property("scenesAtStart").toInt(), 0);
    const QVariantMap results = probe->property("results").toMap();
    const QVariantList succeeded{QVariant(), true};
    // Each step's result is a two-item list, and success is a null first item with true as the
    // second.
    for (const char* step : {"saveScene", "recallScene", "savePreset", "recallPreset"}) {
        SCOPED_TRACE(step);
        const QVariantList result = results.value(QLatin1String(step)).toList();
        ASSERT_EQ(result.size(), 2);
        EXPECT_TRUE(result[0].isNull());
        EXPECT_EQ(result[1], QVariant(true));
    }
    // value(1) gives an invalid QVariant when the list is shorter, so a missing result also fails
    // here.
    EXPECT_EQ(results.value(QStringLiteral("recallUnknownPreset")).toList().value(1),
              QVariant(false));

    const QVariantMap scene = probe->property("firstScene").toMap();
    EXPECT_EQ(scene.value(QStringLiteral("name")), QStringLiteral("Intro"));
    EXPECT_EQ(scene.value(QStringLiteral("comment")), QStringLiteral("opening"));
    EXPECT_EQ(probe->property("sceneOperations").toList(), QVariantList{0}); // Add
    EXPECT_EQ(probe->property("panAfterSceneRecall").toInt(), -20);

    const QVariantMap preset = probe->property("savedPreset").toMap();
    EXPECT_EQ(preset.value(QStringLiteral("count")).toInt(), 1);
    EXPECT_EQ(preset.value(QStringLiteral("name")), QStringLiteral("My Hall"));
    EXPECT_DOUBLE_EQ(probe->property("reverbTimeAfterPresetRecall").toDouble(), 3.5);

    // The save replaced the damaged file with the scene.
    ConsoleDataList stored;
    ConsoleFiles files(consolesFolder());
    // The file is loaded anew through ConsoleFiles, with 0 expected as the result. This shows the
    // save left a readable list that holds the one saved scene.
    ASSERT_EQ(files.loadConsoleFile(QString(), consoleFile(), &stored), 0);
    EXPECT_EQ(stored.list().size(), 1);
}

} // namespace
