// Console files: the current console exported and imported, files that are not console files
// refused with the scenes kept, and the listing of the consoles folder.

#include "Data/ConsoleFiles.h"
#include "ConsoleFileManagement/ConsoleFileListImpl.h"
#include "Data/ConsoleData.h"
#include "Data/ConsoleDataList.h"
#include "Data/PresetDataList.h"
#include "FILECACHE/DataFileFunctions.h"
#include "FILECACHE/MBDF.h"
#include "KZ16/ParameterIndex.h"
#include "PresetManagement/PresetCategoryID.h"
#include "SceneManagement/SceneListImpl.h"
#include "SceneManagement/SceneListOperation.h"
#include "VirtualDeviceFixture.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <array>
#include <span>

namespace {

namespace P = KZ16::ParameterIndex;
using SceneManagement::SceneMetaData;

// One application's set of console objects on its own consoles folder.
struct Console {
    // The members are built in declaration order, so scenes, files and consoleFile exist before
    // sceneList and consoleFileList receive their addresses. Reordering the fields below would
    // hand those two objects pointers to members not yet built. The current console file is always
    // current.kz16 inside the given folder.
    explicit Console(const QString& folder)
        : files(folder)
        , consoleFile(folder + QStringLiteral("/current.kz16"))
        , sceneList(&scenes, &files, consoleFile)
        , consoleFileList(&sceneList, &files, &scenes, consoleFile) {}

    // sceneList and consoleFileList keep this list's address, so every scene they save, recall,
    // import or remove lands in this very object, which the tests then inspect directly.
    ConsoleDataList scenes;
    ConsoleFiles files;
    QString consoleFile;
    SceneManagement::Impl::SceneListImpl sceneList;
    ConsoleFileManagement::Impl::ConsoleFileListImpl consoleFileList;
};

// Each test gets a fresh Console on the consoles path from qpath. Tests that stand for a second
// application build their own Console on another folder.
class ConsoleFilesTest : public VirtualDeviceFixture {
protected:
    // The fixture's own setup runs first, and only then is the Console built on a path from qpath.
    void SetUp() override {
        VirtualDeviceFixture::SetUp();
        console = std::make_unique<Console>(qpath("consoles"));
    }

    // Takes scenes titled by names, one second apart.
    void takeScenes(Console& into, const QStringList& names) {
        // A fixed start time makes creation times repeatable. The clock lambda captures now by
        // reference, so the addSecs at the end of each round moves the time the next save sees.
        QDateTime now(QDate(2024, 5, 1), QTime(9, 0));
        into.scenes.setClock([&now] { return now; });
        for (int i = 0; i < names.size(); ++i) {
            // Each scene gets its own pan: 0, -10, -20 and so on. A recall can then be checked by
            // value, for example index 2 holds -20.
            setValue(P::MicPan, -10 * i);
            // save returns a future, and get() waits for it, so each scene exists before the next
            // round and before the test goes on. The comment stored is the name with an
            // exclamation mark appended.
            ASSERT_TRUE(
                into.sceneList
                    .save(kVirtual, {{QStringLiteral("name"), names[i]},
                                     {QStringLiteral("comment"), names[i] + QStringLiteral("!")}})
                    .get());
            now = now.addSecs(1);
        }
    }

    // Lists the uuid of each scene in list order. Comparing two results therefore checks both the
    // identities and their order.
    static QStringList identities(const ConsoleDataList& scenes) {
        QStringList ids;
        for (const ConsoleData* scene : scenes.list())
            ids.append(scene->uuid());
        return ids;
    }

    // Rebuilt for every test in SetUp.
    std::unique_ptr<Console> console;
};

TEST_F(ConsoleFilesTest, AnExportedConsoleImportsWholeInAnotherFolder) {
    takeScenes(*console, {QStringLiteral("Intro"), QStringLiteral("Talk"), QStringLiteral("End")});
    const QString exported = qpath("elsewhere/show.kz16");
    // The target's folder is made here; the export is not relied on to create it.
    ASSERT_TRUE(QDir().mkpath(qpath("elsewhere")));
    ASSERT_TRUE(console->consoleFileList.exportFile(exported).get());

    // A second Console on its own folder stands for another application, with files and current
    // console file separate from the first.
    Console other(qpath("other-consoles"));
    // The spy is attached before the import, so it records the signal the import emits.
    QSignalSpy changes(&other.sceneList, &SceneManagement::SceneList::scenesChanged);
    ASSERT_TRUE(other.consoleFileList.importFile(exported).get());

    EXPECT_EQ(other.sceneList.scenes(), console->sceneList.scenes());
    // Equal uuids show the import keeps each scene's identity instead of giving new ones.
    EXPECT_EQ(identities(other.scenes), identities(console->scenes));
    // One import gives exactly one scenesChanged, a Refresh with an empty map as its second
    // argument.
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0][0].toInt(), SceneManagement::SceneListOperation::Refresh);
    EXPECT_TRUE(changes[0][1].toMap().isEmpty());

    // The import became the other console's current one.
    ConsoleDataList stored;
    // An empty folder with the full path loads the other console's current.kz16; 0 means success.
    ASSERT_EQ(other.files.loadConsoleFile(QString(), other.consoleFile, &stored), 0);
    EXPECT_EQ(identities(stored), identities(console->scenes));
    // And a recall of an imported scene reaches the device.
    setValue(P::MicPan, 40);
    ASSERT_TRUE(other.sceneList.recall(kVirtual, 2).get());
    EXPECT_EQ(value(P::MicPan), -20);
}

TEST_F(ConsoleFilesTest, APresetFileOfferedAsAConsoleIsRefusedAndTheScenesStay) {
    takeScenes(*console, {QStringLiteral("Intro"), QStringLiteral("Talk")});
    // The current file's bytes are kept to prove the refused import leaves them untouched.
    const std::string current = contentOf(console->consoleFile.toStdString());
    // An empty factory folder and a presets folder hold the one preset this test creates.
    PresetDataList presets(QString(), qpath("presets"));
    ASSERT_EQ(presets.createPreset(kVirtual, PresetManagement::PresetCategoryID::FX1,
                                   QStringLiteral("Hall"), false),
              0);
    // The preset's file path is its first listed ID plus the preset extension, inside the presets
    // folder.
    const QString presetFile = qpath("presets/" + presets.presetIDs(-1).first().toStdString() +
                                     PresetDataList::kExtension);
    QSignalSpy changes(&console->sceneList, &SceneManagement::SceneList::scenesChanged);

    // The refused import keeps both scenes, emits no change and does not rewrite the current file.
    EXPECT_FALSE(console->consoleFileList.importFile(presetFile).get());
    EXPECT_EQ(console->scenes.list().size(), 2);
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_EQ(contentOf(console->consoleFile.toStdString()), current);
}

TEST_F(ConsoleFilesTest, FilesThatAreNotKZ16ConsoleFilesAreRefused) {
    takeScenes(*console, {QStringLiteral("Intro")});
    const QString good = qpath("good.kz16");
    ASSERT_TRUE(console->consoleFileList.exportFile(good).get());
    // The whole exported file serves as the source of the truncated copies below.
    const std::string whole = contentOf(good.toStdString());

    // A well-formed container with the console top name but a different type, KZ99. The import has
    // to check the type, not just that the file reads.
    FILECACHE::MBDF foreign;
    std::array<std::uint8_t, 16> uuid{};
    FILECACHE::newUuidBytes(uuid.data(), 16);
    ASSERT_EQ(foreign.create("ConsoleFiles", "KZ99", 0, uuid.data(), 16), 0);
    ASSERT_EQ(foreign.write(path("foreign.kz16").c_str()), 0);

    // Plain text, an empty file, the good file short by 7 bytes and the good file cut at half its
    // size.
    const struct {
        const char* name;
        std::string content;
    } refused[] = {
        {"text.kz16", "just some text"},
        {"empty.kz16", ""},
        {"truncated.kz16", whole.substr(0, whole.size() - 7)},
        {"cut-in-a-block.kz16", whole.substr(0, whole.size() / 2)},
    };
    for (const auto& file : refused)
        createFile(file.name, file.content);
    // foreign.kz16 is written above, and missing.kz16 is never created. SCOPED_TRACE names the
    // file in any failure.
    for (const char* name : {"text.kz16", "empty.kz16", "truncated.kz16", "cut-in-a-block.kz16",
                             "foreign.kz16", "missing.kz16"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(console->consoleFileList.importFile(qpath(name)).get());
        // After each refused import the one scene taken at the start is still the only one.
        EXPECT_EQ(console->scenes.list().size(), 1);
    }
}

TEST_F(ConsoleFilesTest, ADamagedCurrentConsoleFileLeavesTheListEmptyAndTheFileAsItWas) {
    takeScenes(*console, {QStringLiteral("Intro"), QStringLiteral("Talk")});
    const std::string whole = contentOf(console->consoleFile.toStdString());
    // Three damages: the file short by 10 bytes, plain text and an empty file.
    for (const std::string& damaged :
         {whole.substr(0, whole.size() - 10), std::string("not a console file"), std::string()}) {
        // This path relative to the test folder overwrites the console's own current.kz16.
        createFile("consoles/current.kz16", damaged);
        ConsoleDataList loaded;
        // Loading fails with a nonzero status, fills no scene and leaves the damaged bytes as they
        // were.
        EXPECT_NE(console->files.loadConsoleFile(QString(), console->consoleFile, &loaded), 0);
        EXPECT_TRUE(loaded.list().isEmpty());
        EXPECT_EQ(contentOf(console->consoleFile.toStdString()), damaged);
    }
}

// The same scene block is added twice to a new console file under a fresh file uuid. Importing
// that file yields one scene, not two.
TEST_F(ConsoleFilesTest, AConsoleFileHoldingOneSceneTwiceLoadsItOnce) {
    takeScenes(*console, {QStringLiteral("Intro")});
    FILECACHE::MBDF file;
    std::array<std::uint8_t, 16> uuid{};
    FILECACHE::newUuidBytes(uuid.data(), 16);
    ASSERT_EQ(file.create("ConsoleFiles", "KZ16", 0, uuid.data(), 16), 0);
    ASSERT_EQ(file.addBlock(console->scenes.list().first()->block()), 0);
    ASSERT_EQ(file.addBlock(console->scenes.list().first()->block()), 0);
    ASSERT_EQ(file.write(path("twice.kz16").c_str()), 0);

    ASSERT_TRUE(console->consoleFileList.importFile(qpath("twice.kz16")).get());
    EXPECT_EQ(console->scenes.list().size(), 1);
}

// Exporting with no scenes taken gives one block after the top, the file info block. Importing
// that file succeeds and leaves the list empty.
TEST_F(ConsoleFilesTest, AnEmptyConsoleIsTopInfoAndEndBlocksOnly) {
    ASSERT_TRUE(console->consoleFileList.exportFile(qpath("empty.kz16")).get());
    FILECACHE::MBDF file;
    ASSERT_EQ(file.read(path("empty.kz16").c_str()), 0);
    EXPECT_EQ(file.topBlock().name(), "ConsoleFiles");
    ASSERT_EQ(file.blockCount(), 1u);
    EXPECT_EQ(file.blockAt(file.blocksBegin()).tag(), "#FILE INFO");
    ASSERT_TRUE(console->consoleFileList.importFile(qpath("empty.kz16")).get());
    EXPECT_TRUE(console->scenes.list().isEmpty());
}

// After a first good export, a directory occupying the .tmp name beside the target makes the next
// export fail. A further scene is taken so that a completed export would have changed the bytes.
TEST_F(ConsoleFilesTest, AFailedExportKeepsThePreviousFile) {
    takeScenes(*console, {QStringLiteral("Intro")});
    const QString target = qpath("show.kz16");
    ASSERT_TRUE(console->consoleFileList.exportFile(target).get());
    const std::string before = contentOf(target.toStdString());
    ASSERT_TRUE(QDir().mkdir(target + QStringLiteral(".tmp")));
    takeScenes(*console, {QStringLiteral("More")});

    EXPECT_FALSE(console->consoleFileList.exportFile(target).get());
    EXPECT_EQ(contentOf(target.toStdString()), before);
    // An empty path is refused as well.
    EXPECT_FALSE(console->consoleFileList.exportFile(QString()).get());
}

TEST_F(ConsoleFilesTest, TheListingSkipsFilesThatDoNotReadAndKeepsTheRest) {
    takeScenes(*console, {QStringLiteral("Intro")}); // writes current.kz16, then scans
    // Bytes that do not read as a container sit among good files in the consoles folder.
    createFile("consoles/broken.kz16", "not an MBDF file");
    ASSERT_TRUE(console->consoleFileList.exportFile(qpath("consoles/show.kz16")).get());

    QStringList listed;
    for (const ConsoleFileInfo& info : console->files.fileInfoList())
        listed.append(info.fileName);
    // The listing keeps the two readable files in this order and leaves broken.kz16 out, so
    // indexOf finds no entry for it.
    EXPECT_EQ(listed, (QStringList{QStringLiteral("current.kz16"), QStringLiteral("show.kz16")}));
    EXPECT_EQ(console->files.indexOf(QStringLiteral("show.kz16")), 1);
    EXPECT_EQ(console->files.indexOf(QStringLiteral("broken.kz16")), -1);
    // The exported file's listed comment is its full path.
    EXPECT_EQ(console->files.fileInfoList()[1].comment, qpath("consoles/show.kz16"));
}

TEST_F(ConsoleFilesTest, ConsolesSavedInTheFolderAreListedLoadedAndDeleted) {
    takeScenes(*console, {QStringLiteral("Intro"), QStringLiteral("Talk")});
    QSignalSpy listed(&console->consoleFileList,
                      &ConsoleFileManagement::ConsoleFileList::filesChanged);
    // The given name becomes the file name with .kz16 appended, and filesChanged fires.
    ASSERT_TRUE(console->consoleFileList.saveFile(QStringLiteral("Morning show")).get());
    EXPECT_FALSE(listed.isEmpty());

    // The current console's own file is not one of them.
    const QVariantList files = console->consoleFileList.files();
    ASSERT_EQ(files.size(), 1);
    const QVariantMap file = files[0].toMap();
    EXPECT_EQ(file.value(QStringLiteral("fileName")).toString(),
              QStringLiteral("Morning show.kz16"));
    EXPECT_EQ(file.value(QStringLiteral("name")).toString(), QStringLiteral("Morning show"));
    EXPECT_TRUE(file.value(QStringLiteral("created")).toDateTime().isValid());

    // One scene is removed first, so finding two after the load shows they came from the saved
    // file.
    ASSERT_TRUE(console->sceneList.remove(0));
    ASSERT_TRUE(console->consoleFileList.loadFile(QStringLiteral("Morning show.kz16")).get());
    EXPECT_EQ(console->scenes.list().size(), 2);

    // Removal deletes the file and empties the list. A second removal of the same name fails.
    EXPECT_TRUE(console->consoleFileList.removeFile(QStringLiteral("Morning show.kz16")));
    EXPECT_FALSE(QFile::exists(qpath("consoles/Morning show.kz16")));
    EXPECT_TRUE(console->consoleFileList.files().isEmpty());
    EXPECT_FALSE(console->consoleFileList.removeFile(QStringLiteral("Morning show.kz16")));
}

TEST_F(ConsoleFilesTest, NamesThatLeaveTheConsolesFolderOrNameTheCurrentFileAreRefused) {
    takeScenes(*console, {QStringLiteral("Intro")});
    const std::string current = contentOf(console->consoleFile.toStdString());
    // Names refused in turn: empty, a parent path, a subfolder, a backslash, a colon, a leading
    // dot, and the name of the current file itself.
    for (const char* name :
         {"", "../outside", "sub/show", "back\\slash", "c:show", ".hidden", "current"}) {
        EXPECT_FALSE(console->consoleFileList.saveFile(QString::fromUtf8(name)).get()) << name;
    }
    // A name with an embedded NUL is refused too.
    EXPECT_FALSE(console->consoleFileList.saveFile(QStringLiteral("zero") + QChar(0)).get());
    EXPECT_FALSE(QFile::exists(qpath("outside.kz16")));
    EXPECT_EQ(contentOf(console->consoleFile.toStdString()), current);
    // Neither loaded nor removed: it is not listed.
    EXPECT_FALSE(console->consoleFileList.loadFile(QStringLiteral("current.kz16")).get());
    EXPECT_FALSE(console->consoleFileList.removeFile(QStringLiteral("current.kz16")));
    // A relative path back into the same folder is refused even though it names the current file.
    EXPECT_FALSE(console->consoleFileList.removeFile(QStringLiteral("../consoles/current.kz16")));
    EXPECT_TRUE(QFile::exists(console->consoleFile));
}

TEST_F(ConsoleFilesTest, FilesAlreadyInTheFolderAreListedFromTheStart) {
    takeScenes(*console, {QStringLiteral("Intro")});
    ASSERT_TRUE(console->consoleFileList.saveFile(QStringLiteral("Evening")).get());
    // A new Console on the same folder lists the saved file from construction, with no save or
    // scan call.
    const Console restarted(qpath("consoles"));
    ASSERT_EQ(restarted.consoleFileList.files().size(), 1);
    EXPECT_EQ(restarted.consoleFileList.files()[0].toMap().value(QStringLiteral("name")),
              QStringLiteral("Evening"));
}

TEST_F(ConsoleFilesTest, AnImportWhoseScenesCannotBeStoredIsReported) {
    takeScenes(*console, {QStringLiteral("Intro"), QStringLiteral("Talk")});
    ASSERT_TRUE(console->consoleFileList.exportFile(qpath("show.kz16")).get());
    // Removing one scene leaves one, so two scenes after the import show it went through in
    // memory.
    ASSERT_TRUE(console->sceneList.remove(0));
    const std::string current = contentOf(console->consoleFile.toStdString());
    // A directory at the .tmp name beside the current file blocks storing the imported scenes. The
    // import's future then throws instead of returning.
    ASSERT_TRUE(QDir().mkdir(console->consoleFile + QStringLiteral(".tmp")));

    std::future<bool> imported = console->consoleFileList.importFile(qpath("show.kz16"));
    EXPECT_THROW(imported.get(), std::runtime_error);
    EXPECT_EQ(console->scenes.list().size(), 2); // imported all the same
    EXPECT_EQ(contentOf(console->consoleFile.toStdString()), current);
}

TEST_F(ConsoleFilesTest, ASceneBlockWithoutAFullIdentityIsDropped) {
    takeScenes(*console, {QStringLiteral("Intro")});
    FILECACHE::MBDFConsoleDataBlock block;
    ASSERT_EQ(block.assign(console->scenes.list().first()->block()), 0);
    const std::string date = block.date(), time = block.time();
    // The header keeps the original date and time but gets an empty second field and a uuid that
    // does not parse.
    ASSERT_EQ(block.setHeader("Other", "", date, time, "not-a-uuid"), 0);

    // Both the malformed block and a null block are refused with a nonzero status, and the list
    // still holds the one scene.
    EXPECT_NE(console->scenes.appendBlock(&block, true), 0);
    EXPECT_NE(console->scenes.appendBlock(nullptr, true), 0);
    EXPECT_EQ(console->scenes.list().size(), 1);
}

} // namespace

// The same five inputs are read from a file and from memory: the whole file, the file short by 7
// bytes, cut at half its size, plain text and empty. Both paths must agree on status and on scene
// identities.
TEST_F(ConsoleFilesTest, TheBytesOfAConsoleFileLoadAndListAsTheFile) {
    takeScenes(*console, {QStringLiteral("Intro"), QStringLiteral("Talk")});
    const std::string whole = contentOf(console->consoleFile.toStdString());
    const std::string inputs[] = {whole, whole.substr(0, whole.size() - 7),
                                  whole.substr(0, whole.size() / 2), "just some text", ""};
    for (const std::string& input : inputs) {
        SCOPED_TRACE(input.size());
        const std::string p = createFile("input.kz16", input);
        const std::span<const std::uint8_t> bytes(
            reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
        ConsoleDataList fromFile, fromBytes;
        EXPECT_EQ(console->files.loadConsoleData(bytes, &fromBytes),
                  console->files.loadConsoleFile(QString(), QString::fromStdString(p), &fromFile));
        EXPECT_EQ(identities(fromBytes), identities(fromFile));

        QList<ConsoleFileInfo> infos;
        // Only the first input has the full size, so only it should yield file information.
        const bool whole = input.size() == inputs[0].size();
        EXPECT_EQ(console->files.readFileInfos(bytes, QStringLiteral("current.kz16"), infos),
                  whole ? 0 : FILECACHE::MBDFStatus::Failure);
        ASSERT_EQ(infos.size(), whole ? 1 : 0);
        if (whole) {
            // As the listing of the folder holding the file.
            const ConsoleFileInfo& listed = console->files.fileInfoList().at(0);
            EXPECT_EQ(infos[0].comment, listed.comment);
            EXPECT_EQ(infos[0].created, listed.created);
            EXPECT_EQ(infos[0].folder, listed.folder);
            EXPECT_EQ(infos[0].fileName, listed.fileName);
            EXPECT_EQ(infos[0].flagBit1, listed.flagBit1);
            EXPECT_EQ(infos[0].flagBit0, listed.flagBit0);
        }
    }
    // An empty span with no list to fill reports Failure.
    EXPECT_EQ(console->files.loadConsoleData({}, nullptr), FILECACHE::MBDFStatus::Failure);
}
