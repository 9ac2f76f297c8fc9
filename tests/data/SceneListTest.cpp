// The scene list through the virtual device: snapshots of the "Scene" area taken, recalled,
// renamed and removed, each change stored in the current console file.

#include "Data/ConsoleData.h"
#include "Data/ConsoleDataList.h"
#include "Data/ConsoleFiles.h"
#include "KZ16/ParameterIndex.h"
#include "ParameterChangeLog.h"
#include "SceneManagement/SceneListImpl.h"
#include "SceneManagement/SceneListOperation.h"
#include "VirtualDeviceFixture.h"

#include <QDir>
#include <QSignalSpy>

#include <filesystem>

namespace {

namespace P = KZ16::ParameterIndex;
using SceneManagement::SceneListOperation;
using SceneManagement::SceneMetaData;

// Builds the map that save and setMetaData take; an omitted comment becomes an empty string, so
// meta("Intro") gives name "Intro" with an empty comment.
QVariantMap meta(const QString& name, const QString& comment = {}) {
    return {{QStringLiteral("name"), name}, {QStringLiteral("comment"), comment}};
}

// Blocks until the operation finishes and returns its result; a future holding an exception
// rethrows it here, which is why the failed-store test calls get() itself inside EXPECT_THROW.
bool valueOf(std::future<bool> future) {
    return future.get();
}

// Each test gets a fresh scene list over an empty ConsoleDataList, storing into one console file
// under the fixture's "consoles" path, with a clock the test drives.
class SceneListTest : public VirtualDeviceFixture {
protected:
    void SetUp() override {
        // The base set-up runs first so everything the virtual-device fixture provides is in place
        // before the list is built on top of it.
        VirtualDeviceFixture::SetUp();
        files = std::make_unique<ConsoleFiles>(qpath("consoles"));
        consoleFile = qpath("consoles/current.kz16");
        // The list is given raw pointers to scenes and files; sceneList is declared after both, so
        // it is destroyed before the objects it points to.
        sceneList = std::make_unique<SceneManagement::Impl::SceneListImpl>(&scenes, files.get(),
                                                                           consoleFile);
        // The clock reads the member now on each call, so a test moves time by reassigning now;
        // saves made with the same now share one creation time.
        scenes.setClock([this] { return now; });
    }

    // The scenes the current console file holds.
    QList<SceneMetaData> storedScenes() {
        // Reads the file back through ConsoleFiles rather than asking the list, so what was
        // actually written is checked; a load status other than 0 fails the test.
        ConsoleDataList stored;
        EXPECT_EQ(files->loadConsoleFile(QString(), consoleFile, &stored), 0);
        QList<SceneMetaData> result;
        // Each stored scene maps to title, creation time and comment, in stored order, matching
        // the SceneMetaData the list reports.
        for (const ConsoleData* scene : stored.list())
            result.append({scene->title(), scene->dateCreated(), scene->comment()});
        return result;
    }

    // Starting time of every test; tests add whole seconds to give scenes distinct creation times.
    QDateTime now{QDate(2024, 3, 5), QTime(14, 7, 9)};
    ConsoleDataList scenes;
    std::unique_ptr<ConsoleFiles> files;
    QString consoleFile;
    std::unique_ptr<SceneManagement::Impl::SceneListImpl> sceneList;
};

// Four parameters are set, saved, then changed; recall must restore pan, threshold and reverb
// time, while MicLevel keeps the later 20 rather than the saved 90.
TEST_F(SceneListTest, RecallBringsTheSceneBackButNotTheLevels) {
    setValue(P::MicPan, -20);
    setValue(P::Mic1CompThreshold, 40);
    setValue(P::Echo2RevTime, 12);
    setValue(P::MicLevel, 90);
    ASSERT_TRUE(valueOf(sceneList->save(kVirtual, meta("Intro"))));

    setValue(P::MicPan, 30);
    setValue(P::Mic1CompThreshold, 60);
    setValue(P::Echo2RevTime, 40);
    setValue(P::MicLevel, 20);
    // Index 0 is the scene just saved, the only one in the list.
    ASSERT_TRUE(valueOf(sceneList->recall(kVirtual, 0)));

    EXPECT_EQ(value(P::MicPan), -20);
    EXPECT_EQ(value(P::Mic1CompThreshold), 40);
    EXPECT_EQ(value(P::Echo2RevTime), 12);
    EXPECT_EQ(value(P::MicLevel), 20); // levels are not part of a scene
}

// The log is attached only around recall, so the setValue calls before it are not counted; every
// change recall makes must come with a Bulk source whose origin is the recalled scene's
// ConsoleData.
TEST_F(SceneListTest, RecallReportsEachChangeAsABulkChangeOfTheListedScene) {
    setValue(P::MicPan, -20);
    setValue(P::Echo2RevTime, 12);
    ASSERT_TRUE(valueOf(sceneList->save(kVirtual, meta("Intro"))));
    setValue(P::MicPan, 30);
    setValue(P::Echo2RevTime, 40);

    ParameterChangeLog log;
    db().addObserver(&log);
    const bool recalled = valueOf(sceneList->recall(kVirtual, 0));
    db().removeObserver(&log);
    ASSERT_TRUE(recalled);
    // Both parameters moved after the save, so recall must report a change for each.
    EXPECT_TRUE(log.reported({P::MicPan, 0}));
    EXPECT_TRUE(log.reported({P::Echo2RevTime, 0}));
    for (const ParameterChangeLog::Change& change : log.changes) {
        // A change without a source fails here and prints the parameter index to show which one it
        // was.
        ASSERT_TRUE(change.source) << change.address.index;
        EXPECT_EQ(change.source->origin, scenes.list().first());
        EXPECT_EQ(change.source->tag, Tavo::ChangeSource::Bulk);
    }
}

TEST_F(SceneListTest, SaveReportsTheNewSceneAndStoresIt) {
    // The spy is made before both saves, so it records exactly two signals.
    QSignalSpy changes(sceneList.get(), &SceneManagement::SceneList::scenesChanged);
    ASSERT_TRUE(valueOf(sceneList->save(kVirtual, meta("Intro", "first part"))));
    // One second later, so Talk gets its own creation time: Intro is expected at now minus one
    // second and Talk at the new now.
    now = now.addSecs(1);
    ASSERT_TRUE(valueOf(sceneList->save(kVirtual, meta("Talk"))));

    const SceneMetaData talk{QStringLiteral("Talk"), now, QString()};
    ASSERT_EQ(changes.size(), 2);
    // The signal carries the operation first, then a map with the new scene's index and metadata;
    // Talk is appended after Intro, at index 1.
    EXPECT_EQ(changes[1][0].toInt(), SceneListOperation::Add);
    const QVariantMap args = changes[1][1].toMap();
    EXPECT_EQ(args.value(QStringLiteral("index")).toInt(), 1);
    EXPECT_EQ(args.value(QStringLiteral("metaData")).value<SceneMetaData>(), talk);
    const QList<SceneMetaData> expected{
        {QStringLiteral("Intro"), now.addSecs(-1), QStringLiteral("first part")}, talk};
    // The in-memory list and the stored file must agree, in save order.
    EXPECT_EQ(sceneList->scenes(), expected);
    EXPECT_EQ(storedScenes(), expected);
}

// A second save with the same name, comment and creation second is refused: no signal, no new
// scene and the file left byte for byte as it was.
TEST_F(SceneListTest, TheSameSceneTwiceInOneSecondIsRefused) {
    ASSERT_TRUE(valueOf(sceneList->save(kVirtual, meta("Intro"))));
    // Snapshot of the file after the first save, to prove the refused save does not rewrite it.
    const std::string before = contentOf(consoleFile.toStdString());
    QSignalSpy changes(sceneList.get(), &SceneManagement::SceneList::scenesChanged);

    EXPECT_FALSE(valueOf(sceneList->save(kVirtual, meta("Intro"))));
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_EQ(sceneList->scenes().size(), 1);
    EXPECT_EQ(contentOf(consoleFile.toStdString()), before);

    now = now.addSecs(1); // the second takes part in the identity
    // With one second added the identity differs, so the same name is taken as a second scene.
    EXPECT_TRUE(valueOf(sceneList->save(kVirtual, meta("Intro"))));
    EXPECT_EQ(sceneList->scenes().size(), 2);
}

// All three saves share one creation second, yet each differs from the others in title or comment,
// so none is refused and all three are stored in order.
TEST_F(SceneListTest, ScenesOfOneSecondDifferingInTitleOrCommentAreEachTaken) {
    ASSERT_TRUE(valueOf(sceneList->save(kVirtual, meta("Intro", "first part"))));
    EXPECT_TRUE(valueOf(sceneList->save(kVirtual, meta("Talk", "first part"))));
    EXPECT_TRUE(valueOf(sceneList->save(kVirtual, meta("Intro", "second part"))));
    const QList<SceneMetaData> expected{
        {QStringLiteral("Intro"), now, QStringLiteral("first part")},
        {QStringLiteral("Talk"), now, QStringLiteral("first part")},
        {QStringLiteral("Intro"), now, QStringLiteral("second part")}};
    EXPECT_EQ(sceneList->scenes(), expected);
    EXPECT_EQ(storedScenes(), expected);
}

// An unknown id and an empty id are both refused; since nothing was ever saved, the console file
// must not even be created.
TEST_F(SceneListTest, SaveFromAnUnknownDeviceChangesNothing) {
    QSignalSpy changes(sceneList.get(), &SceneManagement::SceneList::scenesChanged);
    EXPECT_FALSE(valueOf(sceneList->save(QStringLiteral("no-such-device"), meta("Intro"))));
    EXPECT_FALSE(valueOf(sceneList->save(QString(), meta("Intro"))));
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_TRUE(sceneList->scenes().isEmpty());
    EXPECT_FALSE(QFile::exists(consoleFile));
}

// With one scene, -1, 1 (one past the end) and 1000 must all be refused by remove, setMetaData and
// recall, without any signal.
TEST_F(SceneListTest, IndexesOutsideTheListAreRefused) {
    ASSERT_TRUE(valueOf(sceneList->save(kVirtual, meta("Intro"))));
    QSignalSpy changes(sceneList.get(), &SceneManagement::SceneList::scenesChanged);
    for (const int index : {-1, 1, 1000}) {
        // Labels any failure inside the loop with the index being tried.
        SCOPED_TRACE(index);
        EXPECT_FALSE(sceneList->remove(index));
        EXPECT_FALSE(sceneList->setMetaData(index, meta("Other")));
        EXPECT_FALSE(valueOf(sceneList->recall(kVirtual, index)));
    }
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_EQ(sceneList->scenes().size(), 1);
    // Index 0 is valid here, so this refusal comes from the unknown device alone.
    EXPECT_FALSE(valueOf(sceneList->recall(QStringLiteral("no-such-device"), 0)));
}

TEST_F(SceneListTest, RemoveTakesTheSceneOutAndStoresTheRest) {
    ASSERT_TRUE(valueOf(sceneList->save(kVirtual, meta("Intro"))));
    now = now.addSecs(1);
    ASSERT_TRUE(valueOf(sceneList->save(kVirtual, meta("Talk"))));
    // The spy starts after both saves so only the removal is counted.
    QSignalSpy changes(sceneList.get(), &SceneManagement::SceneList::scenesChanged);

    EXPECT_TRUE(sceneList->remove(0));
    ASSERT_EQ(changes.size(), 1);
    // A removal reports only the index of the scene taken out.
    EXPECT_EQ(changes[0][0].toInt(), SceneListOperation::Remove);
    EXPECT_EQ(changes[0][1].toMap(), (QVariantMap{{QStringLiteral("index"), 0}}));
    ASSERT_EQ(storedScenes().size(), 1);
    // Removing index 0 leaves Talk as the only stored scene.
    EXPECT_EQ(storedScenes()[0].name, QStringLiteral("Talk"));
}

TEST_F(SceneListTest, SetMetaDataRenamesAndStores) {
    ASSERT_TRUE(valueOf(sceneList->save(kVirtual, meta("Intro", "old"))));
    QSignalSpy changes(sceneList.get(), &SceneManagement::SceneList::scenesChanged);

    // Only the comment key is given, so the name stays "Intro" and only the comment changes to
    // "new".
    EXPECT_TRUE(sceneList->setMetaData(0, {{QStringLiteral("comment"), QStringLiteral("new")}}));
    EXPECT_TRUE(sceneList->setMetaData(0, {})); // no change, still reported and stored
    const SceneMetaData renamed{QStringLiteral("Intro"), now, QStringLiteral("new")};
    ASSERT_EQ(changes.size(), 2);
    // Both signals carry the full metadata after the change, the same for the real change and the
    // empty one.
    for (const QList<QVariant>& change : changes) {
        EXPECT_EQ(change[0].toInt(), SceneListOperation::Modify);
        EXPECT_EQ(change[1].toMap().value(QStringLiteral("metaData")).value<SceneMetaData>(),
                  renamed);
    }
    EXPECT_EQ(storedScenes(), QList<SceneMetaData>{renamed});
}

// The scene takes its creation time from the fixture clock, its uuid has the 36-character form
// without braces, and its protect property stays false even after being set to true.
TEST_F(SceneListTest, ASceneReadsItsLocalDateTimeAndNeverProtects) {
    ASSERT_TRUE(valueOf(sceneList->save(kVirtual, meta("Intro"))));
    ConsoleData* scene = scenes.list().first();
    EXPECT_EQ(scene->dateCreated(), QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    EXPECT_EQ(scene->uuid().size(), 36);
    EXPECT_FALSE(scene->uuid().contains(QLatin1Char('{')));
    EXPECT_FALSE(scene->property("protect").toBool());
    // Setting protect to true must not take effect; the next line reads it back as false.
    scene->setProperty("protect", true);
    EXPECT_FALSE(scene->property("protect").toBool());
}

// A directory at the temporary path makes the next store fail; the saved future then throws, the
// scene stays in the list, and the file keeps the bytes of the first save.
TEST_F(SceneListTest, AFailedStoreIsReportedAndKeepsThePreviousFile) {
    ASSERT_TRUE(valueOf(sceneList->save(kVirtual, meta("Intro"))));
    const std::string before = contentOf(consoleFile.toStdString());
    // Where the writer puts the new file before it replaces the old one.
    ASSERT_TRUE(QDir().mkdir(consoleFile + QStringLiteral(".tmp")));

    now = now.addSecs(1);
    // The future is kept rather than passed to valueOf so the exception can be checked with
    // EXPECT_THROW.
    std::future<bool> saved = sceneList->save(kVirtual, meta("Talk"));
    EXPECT_THROW(saved.get(), std::runtime_error);
    EXPECT_EQ(sceneList->scenes().size(), 2); // the scene is taken all the same
    // With the directory still in the way, setMetaData and remove on the new scene also return
    // false.
    EXPECT_FALSE(sceneList->setMetaData(1, meta("Other")));
    EXPECT_FALSE(sceneList->remove(1));
    EXPECT_EQ(contentOf(consoleFile.toStdString()), before);
}

} // namespace
