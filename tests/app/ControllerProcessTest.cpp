// kz16-controller as a process: started as a pretend user on the offscreen platform and
// ended with SIGTERM, as a session manager would end it.

#include "KZ16/KZ16ParameterDB.h"
#include "KZ16/ParameterIndex.h"
#include "TestUserFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTest>
#include <QtEndian>

#include <vector>

namespace {

constexpr int kTimeoutMs = 60000;
constexpr char kCurrentSceneArea[] = "CurScene";

QByteArray toBytes(const std::vector<char>& bytes) {
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

// The current scene of a virtual device that was never changed.
QByteArray initialScene() {
    return toBytes(KZ16::KZ16ParameterDB().getChunkData(kCurrentSceneArea));
}

// A current scene with the second microphone panned hard right, as the database exports it
// once it has imported the scene.
QByteArray changedScene() {
    KZ16::KZ16ParameterDB db;
    const Tavo::ParameterAddress pan{KZ16::ParameterIndex::MicPan, 1};
    db.setValue(&pan, db.maximumValue(&pan), false, nullptr);
    return toBytes(db.getChunkData(kCurrentSceneArea));
}

// The changed scene with its address list broken right after the pan's entry, by a marker
// that does not exist: the import reads the values listed before the break, then fails.
QByteArray sceneBrokenAfterThePan() {
    QByteArray scene = changedScene();
    // The address list comes first: a 32-byte header whose last field is the list's size.
    const int listEnd = 32 + int(qFromLittleEndian<quint32>(scene.constData() + 28));
    for (int at = 32; at + 4 <= listEnd;) {
        const quint16 word = qFromBigEndian<quint16>(scene.constData() + at);
        if (word & 0x8000) {
            at += 4; // a marker and its value
            continue;
        }
        const quint16 type = qFromBigEndian<quint16>(scene.constData() + at + 2);
        at += (type & 0x4000) ? 6 : 4; // an array entry has an element count
        if (word == KZ16::ParameterIndex::MicPan) {
            qToBigEndian<quint16>(0x8003, scene.data() + at);
            return scene;
        }
    }
    return {};
}

// The changed scene behind a chunk of another name, as a later build may write it: the file
// is longer than this build's image of the area.
QByteArray sceneBehindAFiller() {
    QByteArray filler(32 + 64, '\0');
    filler.replace(0, 8, "X_filler");
    qToLittleEndian<quint32>(10203, filler.data() + 24);
    qToLittleEndian<quint32>(64, filler.data() + 28);
    return filler + changedScene();
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString appData(const TestUserFolders& user) {
    return user.appData(QStringLiteral("kz16-controller"));
}

QString sceneFile(const TestUserFolders& user) {
    return appData(user) + QStringLiteral("/current/current.scene");
}

// The program's settings store for user, where the interface keeps the user's choices.
QString settingsFile(const TestUserFolders& user) {
    return user.config() + QStringLiteral("/Quorin/kz16-controller.conf");
}

} // namespace

class ControllerProcessTest : public QObject {
    Q_OBJECT

private:
    // Starts the program as user and waits until it holds the single-instance lock and
    // handles SIGTERM: it has made its consoles folder by then (which no test makes).
    static void start(QProcess& process, const TestUserFolders& user) {
        process.setProcessEnvironment(user.environment());
        process.setProgram(QStringLiteral(KZ16_CONTROLLER));
        process.start();
        QVERIFY2(process.waitForStarted(kTimeoutMs), qPrintable(process.errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(appData(user) + QStringLiteral("/consoles")).isDir(),
                                 kTimeoutMs);
    }

    // Ends the program with SIGTERM; it leaves its event loop and exits with 0.
    static void stop(QProcess& process) {
        process.terminate();
        QVERIFY(process.waitForFinished(kTimeoutMs));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
    }

private slots:
    void secondInstanceExitsAtOnceTouchingNothing() {
        const TestUserFolders user;
        QProcess first;
        start(first, user);
        if (QTest::currentTestFailed())
            return;

        // Another user's data folders, but the same runtime folder and so the same lock.
        const TestUserFolders otherData;
        QProcessEnvironment environment = user.environment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), otherData.data());
        QProcess second;
        second.setProcessEnvironment(environment);
        second.start(QStringLiteral(KZ16_CONTROLLER), {});
        QVERIFY(second.waitForFinished(kTimeoutMs));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(!QFileInfo::exists(otherData.data()));

        QCOMPARE(first.state(), QProcess::Running);
        stop(first);
    }

    void currentSceneSurvivesARestart_data() {
        QTest::addColumn<bool>("previousFileExists");
        QTest::addColumn<QByteArray>("previousFile");
        QTest::addColumn<QByteArray>("storedAtExit");

        const QByteArray changed = changedScene();
        QTest::newRow("first start") << false << QByteArray() << initialScene();
        QTest::newRow("scene of the last run") << true << changed << changed;
        QTest::newRow("damaged: not a chunk image")
            << true << QByteArray("not a scene at all") << initialScene();
        QTest::newRow("damaged: cut short")
            << true << changed.left(changed.size() - 16) << initialScene();
        QTest::newRow("damaged: empty") << true << QByteArray() << initialScene();
        const QByteArray broken = sceneBrokenAfterThePan();
        QVERIFY(broken.size() == changed.size() && broken != changed);
        QTest::newRow("damaged in its middle") << true << broken << initialScene();
        QTest::newRow("behind a chunk of a later build") << true << sceneBehindAFiller() << changed;
    }

    // The scene of the last run is imported into the virtual device at start, and the
    // device's scene written back at exit: what is written tells what the device held. A
    // refused (damaged) file leaves the virtual device in its initial state.
    void currentSceneSurvivesARestart() {
        QFETCH(bool, previousFileExists);
        QFETCH(QByteArray, previousFile);
        QFETCH(QByteArray, storedAtExit);

        const TestUserFolders user;
        if (previousFileExists) {
            QVERIFY(QDir().mkpath(QFileInfo(sceneFile(user)).path()));
            QFile file(sceneFile(user));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(previousFile), previousFile.size());
        }
        QProcess controller;
        start(controller, user);
        if (QTest::currentTestFailed())
            return;
        stop(controller);

        QVERIFY(readFile(sceneFile(user)) == storedAtExit);
    }

    void analyticsSwitchSurvivesARestart_data() {
        QTest::addColumn<QVariant>("chosen");
        QTest::addColumn<bool>("enabledAfterwards");
        QTest::newRow("never chosen: off") << QVariant() << false;
        QTest::newRow("turned on") << QVariant(true) << true;
        QTest::newRow("turned off again") << QVariant(false) << false;
    }

    // The analytics switch is off until the user turns it on, and the next run keeps the
    // user's choice. The first run stores the interface's settings; the choice is then made
    // in the store, as the interface makes it.
    void analyticsSwitchSurvivesARestart() {
        QFETCH(QVariant, chosen);
        const TestUserFolders user;
        for (int run = 0; run < 2; ++run) {
            QProcess controller;
            start(controller, user);
            if (QTest::currentTestFailed())
                return;
            stop(controller);
            if (run == 0 && chosen.isValid())
                QSettings(settingsFile(user), QSettings::IniFormat)
                    .setValue(QStringLiteral("analyticsEnabled"), chosen);
            // start() knows the next run is ready once it has made this folder again.
            QVERIFY(QDir(appData(user) + QStringLiteral("/consoles")).removeRecursively());
        }
        const QSettings store(settingsFile(user), QSettings::IniFormat);
        QVERIFY(store.contains(QStringLiteral("analyticsEnabled")));
        QTEST(store.value(QStringLiteral("analyticsEnabled")).toBool(), "enabledAfterwards");
    }
};

QTEST_GUILESS_MAIN(ControllerProcessTest)
#include "ControllerProcessTest.moc"
