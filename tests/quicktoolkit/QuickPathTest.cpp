// QuickPath's properties and operations, and NewPath, over real files in a temporary folder.

#include "QuickToolkit/QuickPath.h"
#include "QmlProbe.h"
#include "QuickToolkit/QuickPathProvider.h"
#include "QuickToolkit/QuickToolkitTypes.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using QuickToolkit::QuickPath;

namespace {

// Takes ownership of a QuickPath returned as a QObject, so the unique_ptr deletes it when the case
// ends; a failed cast leaves it holding null.
std::unique_ptr<QuickPath> owned(QObject* object) {
    return std::unique_ptr<QuickPath>(qobject_cast<QuickPath*>(object));
}

// Returns true only if the file opened for writing and every byte was written, so a setup failure
// inside QVERIFY stops the case before it tests anything.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Keeps the order of the entries, so comparing the result against a list checks both the names and
// their sort order.
QStringList names(const QList<QObject*>& paths) {
    QStringList result;
    for (QObject* path : paths)
        result.append(qobject_cast<QuickPath*>(path)->name());
    return result;
}

} // namespace

// All cases share one QTemporaryDir that is removed with the test object, and each case works
// under its own file or subfolder name so the cases do not disturb each other.
class QuickPathTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

    QString inFolder(const QString& name) const { return folder.filePath(name); }

private slots:
    // Runs once before any case: it stops the whole run if the temporary folder could not be made,
    // then registers the module's types and Probe so the QML sources below can import them.
    void initTestCase() {
        QVERIFY(folder.isValid());
        QuickToolkit::registerTypes();
        registerProbe();
    }

    // The expected values show how a name is split: the suffix follows the last dot, the stem ends
    // at the first dot, and every part after the first dot is a suffix, even an empty one. So
    // "a..b" gives stem "a" and suffixes {"", "b"}, a name with no dot gives a single empty
    // suffix, and ".profile" gives an empty stem.
    void nameParts_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QStringList>("suffixes");
        QTest::newRow("two suffixes") << "/data/archive.tar.gz"
                                      << "archive.tar.gz"
                                      << "gz"
                                      << "archive" << QStringList{"tar", "gz"};
        QTest::newRow("no dot") << "/data/README"
                                << "README"
                                << ""
                                << "README" << QStringList{""};
        QTest::newRow("empty part") << "rel/a..b"
                                    << "a..b"
                                    << "b"
                                    << "a" << QStringList{"", "b"};
        QTest::newRow("leading dot") << "/home/.profile"
                                     << ".profile"
                                     << "profile"
                                     << "" << QStringList{"profile"};
        QTest::newRow("resource") << ":/QuickToolkit/promisify.js"
                                  << "promisify.js"
                                  << "js"
                                  << "promisify" << QStringList{"js"};
    }
    void nameParts() {
        QFETCH(QString, path);
        // filePath must return the input unchanged, whether it is absolute, relative or a resource
        // path.
        const QuickPath quickPath(path);
        QCOMPARE(quickPath.filePath(), path);
        QTEST(quickPath.name(), "name");
        QTEST(quickPath.suffix(), "suffix");
        QTEST(quickPath.stem(), "stem");
        QTEST(quickPath.suffixes().toStringList(), "suffixes");
    }

    // Only a leading ":/" maps to the qrc scheme; ":x" is treated as a local file, and a space in
    // a local path becomes %20.
    void url_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QUrl>("url");
        QTest::newRow("resource") << ":/QuickToolkit/timeout.js"
                                  << QUrl("qrc:/QuickToolkit/timeout.js");
        QTest::newRow("local") << "/tmp/a b.txt" << QUrl("file:///tmp/a%20b.txt");
        QTest::newRow("colon without slash") << ":x" << QUrl::fromLocalFile(":x");
    }
    void url() {
        QFETCH(QString, path);
        QTEST(QuickPath(path).url(), "url");
    }

    // The expected joins show that "." parts and doubled separators are dropped, and that ".."
    // cancels the part before it: "C:/a" plus x, .., y gives "C:/a/y". Even with no parts, the
    // trailing slash of the base is removed.
    void joinpathCleansTheParts_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<QString>("joined");
        QTest::newRow("up and down") << "C:/a" << QStringList{"x", "..", "y"} << "C:/a/y";
        QTest::newRow("dot and doubled separators")
            << "/srv//data" << QStringList{".", "b/", "c"} << "/srv/data/b/c";
        QTest::newRow("nothing to add") << "/srv/data/" << QStringList{} << "/srv/data";
    }
    void joinpathCleansTheParts() {
        QFETCH(QString, path);
        QFETCH(QStringList, parts);
        // joinpath returns a new object that the caller must delete, so it is wrapped at once.
        const auto joined = owned(QuickPath(path).joinpath(parts));
        QTEST(joined->filePath(), "joined");
    }

    void fileFacts() {
        const QString file = inFolder(QStringLiteral("facts.txt"));
        QVERIFY(writeFile(file, "12345"));
        const QuickPath path(file);
        QVERIFY(path.exists());
        QVERIFY(path.isFile());
        QVERIFY(!path.isDir());
        // Size comes back as a double; for a missing file it is 0, not an error.
        QCOMPARE(path.size(), 5.0);
        QVERIFY(path.lastModified().isValid());
        // parentPath also returns a new object. It is marked for JavaScript ownership so a QML
        // engine could collect it, but no engine exists here, so the test deletes it.
        const std::unique_ptr<QuickPath> parent(path.parentPath());
        QCOMPARE(parent->filePath(), folder.path());
        QVERIFY(parent->isDir());
        QCOMPARE(QQmlEngine::objectOwnership(parent.get()), QQmlEngine::JavaScriptOwnership);

        const QuickPath missing(inFolder(QStringLiteral("missing")));
        QVERIFY(!missing.exists());
        QCOMPARE(missing.size(), 0.0);
    }

    void readText_data() {
        QTest::addColumn<QString>("file");
        // A null QByteArray selects the one-argument readText(); every other row passes its
        // encoding name.
        QTest::addColumn<QByteArray>("encoding"); // empty: readText()
        QTest::addColumn<QString>("text");
        QTest::newRow("default UTF-8") << "utf8.txt" << QByteArray() << QStringLiteral("añ€");
        QTest::newRow("named UTF-8") << "utf8.txt" << QByteArray("UTF-8") << QStringLiteral("añ€");
        // The file holds the UTF-8 bytes of the text, so reading it as Latin-1 yields one
        // character per byte.
        QTest::newRow("Latin-1") << "utf8.txt" << QByteArray("ISO-8859-1")
                                 << QString::fromLatin1("a\xc3\xb1\xe2\x82\xac");
        // An unknown decoder and a missing file both give a null QString rather than failing.
        QTest::newRow("no such decoder")
            << "utf8.txt" << QByteArray("no-such-encoding") << QString();
        QTest::newRow("missing file") << "absent.txt" << QByteArray() << QString();
        QTest::newRow("resource") << ":/QuickToolkit/private/TimeoutTimer.qml" << QByteArray()
                                  << QStringLiteral(
                                         "import QtQml\n\nTimer {\n    repeat: false\n}\n");
    }
    void readText() {
        QFETCH(QString, file);
        QFETCH(QByteArray, encoding);
        // The file is rewritten for every row, so each row reads the same content in any order.
        QVERIFY(writeFile(inFolder(QStringLiteral("utf8.txt")), QStringLiteral("añ€").toUtf8()));
        // Resource paths starting with ':' are used as they are; every other name is placed in the
        // temporary folder.
        const QuickPath path(file.startsWith(':') ? file : inFolder(file));
        QTEST(encoding.isNull() ? path.readText() : path.readText(QString::fromLatin1(encoding)),
              "text");
    }

    // The expected list shows that the "*" pattern also returns "." and "..", that directories
    // come back with files, and that names are sorted without regard to case, so "A.txt" comes
    // before "b.txt". Each entry is a new object, so the lists are freed with qDeleteAll.
    void globListsEveryEntryByNameIgnoringCase() {
        const QString dir = inFolder(QStringLiteral("glob"));
        QVERIFY(QDir().mkpath(dir + QStringLiteral("/sub")));
        for (const char* name : {"b.txt", "A.txt", "c.log"})
            QVERIFY(writeFile(dir + '/' + QLatin1String(name), "x"));
        const QuickPath path(dir);
        const QList<QObject*> all = path.glob({QStringLiteral("*")});
        QCOMPARE(names(all), (QStringList{".", "..", "A.txt", "b.txt", "c.log", "sub"}));
        for (QObject* entry : all)
            QCOMPARE(QQmlEngine::objectOwnership(entry), QQmlEngine::JavaScriptOwnership);
        qDeleteAll(all);
        const QList<QObject*> texts = path.glob({QStringLiteral("*.txt")});
        QCOMPARE(names(texts), (QStringList{"A.txt", "b.txt"}));
        qDeleteAll(texts);
    }

    void changesOnDisk() {
        const QString dir = inFolder(QStringLiteral("made/deep/er"));
        const QuickPath made(dir);
        // A single mkdir call creates all three missing levels of the path.
        QVERIFY(made.mkdir());
        QVERIFY(QFileInfo(dir).isDir());
        QVERIFY(QuickPath(dir).exists());

        const QString file = dir + QStringLiteral("/f.txt");
        QVERIFY(writeFile(file, "x"));
        QVERIFY(!QuickPath(dir).rmdir()); // not empty
        const QuickPath target(dir + QStringLiteral("/g.txt"));
        // rename takes a non-const pointer while target is const, hence the const_cast.
        QVERIFY(QuickPath(file).rename(const_cast<QuickPath*>(&target)));
        // A null target must make rename return false; the file has already been moved away at
        // this point.
        QVERIFY(!QuickPath(file).rename(nullptr));
        QVERIFY(!QFile::exists(file));
        QVERIFY(target.unlink());
        QVERIFY(!QFile::exists(target.filePath()));
        // Unlinking a file that is already gone returns false.
        QVERIFY(!target.unlink());
        // rmdir removes only the deepest folder of the path, and it succeeds once that folder is
        // empty.
        QVERIFY(made.rmdir());
        QVERIFY(!QFileInfo::exists(dir));
    }

    // The current folder is restored before any check, because a failing QVERIFY returns at once
    // and would otherwise leave the process in the temporary folder.
    void relativePathsResolveAgainstTheCurrentFolder() {
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder.path()));
        const QuickPath relative(QStringLiteral("relative/one"));
        const bool made = relative.mkdir();
        const auto resolved = owned(relative.resolve());
        QDir::setCurrent(previous);
        QVERIFY(made);
        QVERIFY(QFileInfo(inFolder(QStringLiteral("relative/one"))).isDir());
        QCOMPARE(resolved->filePath(), inFolder(QStringLiteral("relative/one")));
    }

    // dir is passed as an initial property so the bindings that build paths from it already see
    // the folder when they are first evaluated.
    void newPathFromQml() {
        QVERIFY(writeFile(inFolder(QStringLiteral("qml.txt")), "from qml"));
        QQmlEngine engine;
        const QByteArray source =
            "import QuickToolkitTest 1.0\n"
            "import QuickToolkit 1.0\n"
            "Probe {\n"
            "    property string dir\n"
            "    property var resource: NewPath.fromUrl('qrc:/QuickToolkit/qmldir')\n"
            "    property var local: NewPath.fromPath(dir + '/qml.txt')\n"
            "    property string text: local.readText()\n"
            "    property string up: local.parent.filePath\n"
            "    property var entries: NewPath.fromPath(dir).glob(['qml.*'])\n"
            "    property string entry: entries[0].name\n"
            "    property string joined: local.parent.joinpath(['x', '..', 'qml.txt']).filePath\n"
            "    property bool renamed: local.rename(NewPath.fromPath(dir + '/qml2.txt'))\n"
            "}\n";
        QQmlComponent component(&engine);
        component.setData(source, QUrl(QStringLiteral("qrc:/test/Probe.qml")));
        const std::unique_ptr<QObject> probe(
            component.createWithInitialProperties({{QStringLiteral("dir"), folder.path()}}));
        // If creation fails, the QML errors are shown as the failure message.
        QVERIFY2(probe, qPrintable(component.errorString()));
        auto* resource = qobject_cast<QuickPath*>(probe->property("resource").value<QObject*>());
        QVERIFY(resource);
        QCOMPARE(resource->filePath(), QStringLiteral(":/QuickToolkit/qmldir"));
        QCOMPARE(QQmlEngine::objectOwnership(resource), QQmlEngine::JavaScriptOwnership);
        QCOMPARE(probe->property("text").toString(), QStringLiteral("from qml"));
        QCOMPARE(probe->property("up").toString(), folder.path());
        QCOMPARE(probe->property("entry").toString(), QStringLiteral("qml.txt"));
        QCOMPARE(probe->property("joined").toString(), inFolder(QStringLiteral("qml.txt")));
        QVERIFY(probe->property("renamed").toBool());
        QVERIFY(QFile::exists(inFolder(QStringLiteral("qml2.txt"))));
    }

    void cacheFolderIsTheProgramsOwnAndExists() {
        // Test mode points CacheLocation at a test-only folder, so the removal never touches a
        // real cache. The folder is deleted first so the final check shows that the provider
        // creates it.
        QStandardPaths::setTestModeEnabled(true);
        const QString expected = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        QDir(expected).removeRecursively();
        QuickToolkit::QuickPathProvider provider;
        QCOMPARE(provider.cacheFolder(), QUrl::fromLocalFile(expected));
        QVERIFY(QFileInfo(expected).isDir());
    }
};

QTEST_GUILESS_MAIN(QuickPathTest)
#include "QuickPathTest.moc"
