// QuickWindowProperties over an offscreen window, QuickApplication's screens and cache files,
// QuickProcess,
// and the module's names as QML sees them.

#include "QuickToolkit/QuickWindowProperties.h"
#include "QmlProbe.h"
#include "QuickToolkit/QuickApplication.h"
#include "QuickToolkit/QuickProcess.h"
#include "QuickToolkit/QuickToolkitTypes.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using QuickToolkit::QuickWindowProperties;

// Each case builds its own windows and objects, so the cases share no state.
class QuickWindowPropertiesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QuickToolkit::registerTypes();
        registerProbe();
    }

    // targetChanged fires only when the target actually changes: setting the same window again, or
    // null twice, keeps the count. With no target, the geometry, the frame geometry and all four
    // margins read as empty or zero.
    void withoutTargetEverythingReadsEmpty() {
        QuickWindowProperties properties;
        QQuickWindow window;
        window.setGeometry(10, 20, 300, 200);
        QSignalSpy targetChanged(&properties, &QuickWindowProperties::targetChanged);
        properties.setTarget(&window);
        QCOMPARE(targetChanged.size(), 1);
        QCOMPARE(properties.target(), &window);
        QCOMPARE(properties.geometry(), QRect(10, 20, 300, 200));
        properties.setTarget(&window);
        QCOMPARE(targetChanged.size(), 1);

        properties.setTarget(nullptr);
        QCOMPARE(targetChanged.size(), 2);
        QCOMPARE(properties.geometry(), QRect());
        QCOMPARE(properties.frameGeometry(), QRect());
        for (double margin : {properties.leftFrameMargin(), properties.rightFrameMargin(),
                              properties.topFrameMargin(), properties.bottomFrameMargin()})
            QCOMPARE(margin, 0.0);
        properties.setTarget(nullptr);
        QCOMPARE(targetChanged.size(), 2);
    }

    // The expected count equals the number of changed values among x, y, width and height: "move"
    // changes x and y, giving 2, and "all" changes all four, giving 4.
    void geometryChangedOncePerChangedCoordinate_data() {
        QTest::addColumn<QRect>("to");
        QTest::addColumn<int>("signals");
        QTest::newRow("same") << QRect(10, 20, 300, 200) << 0;
        QTest::newRow("move in x") << QRect(11, 20, 300, 200) << 1;
        QTest::newRow("move") << QRect(11, 21, 300, 200) << 2;
        QTest::newRow("resize") << QRect(10, 20, 301, 201) << 2;
        QTest::newRow("all") << QRect(0, 0, 1, 1) << 4;
    }
    void geometryChangedOncePerChangedCoordinate() {
        QFETCH(QRect, to);
        QQuickWindow window;
        window.setGeometry(10, 20, 300, 200);
        QuickWindowProperties properties;
        properties.setTarget(&window);
        // The spy is made after setTarget, so it counts only the signals caused by
        // setGeometry(to).
        QSignalSpy geometryChanged(&properties, &QuickWindowProperties::geometryChanged);
        window.setGeometry(to);
        QTEST(int(geometryChanged.size()), "signals");
        QCOMPARE(properties.geometry(), to);
    }

    // After the target is switched, changes to the first window must emit nothing, while changes
    // to the second window still do.
    void oldTargetIsDisconnected() {
        QQuickWindow first;
        QQuickWindow second;
        QuickWindowProperties properties;
        properties.setTarget(&first);
        properties.setTarget(&second);
        QSignalSpy geometryChanged(&properties, &QuickWindowProperties::geometryChanged);
        first.setGeometry(1, 2, 3, 4);
        QCOMPARE(geometryChanged.size(), 0);
        second.setGeometry(1, 2, 3, 4);
        QVERIFY(geometryChanged.size() > 0);
    }

    // Destroying the window counts as a target change: targetChanged fires once, and the target
    // and geometry read as empty afterwards.
    void destroyedTargetReadsAsNone() {
        QuickWindowProperties properties;
        auto window = std::make_unique<QQuickWindow>();
        properties.setTarget(window.get());
        QSignalSpy targetChanged(&properties, &QuickWindowProperties::targetChanged);
        window.reset();
        QCOMPARE(targetChanged.size(), 1);
        QCOMPARE(properties.target(), nullptr);
        QCOMPARE(properties.geometry(), QRect());
    }

    void applicationListsTheScreens() {
        QuickToolkit::QuickApplication application;
        QCOMPARE(application.screens(), QGuiApplication::screens());
        QVERIFY(!application.screens().isEmpty());
    }

    // cacheFile accepts only a single plain file name and creates the cache folder. Empty, ".",
    // "..", and any name holding a slash or backslash give an empty URL.
    void applicationNamesPlainFilesInItsCacheFolderOnly() {
        QStandardPaths::setTestModeEnabled(true);
        const QuickToolkit::QuickApplication application;
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        const QUrl file = application.cacheFile(QStringLiteral("sound-check.wav"));
        QCOMPARE(file, QUrl::fromLocalFile(folder + QStringLiteral("/sound-check.wav")));
        QVERIFY(QFileInfo(folder).isDir());
        // The failure message names the input that should have been rejected.
        for (const char* name : {"", ".", "..", "../elsewhere.wav", "a/b.wav", "a\\b.wav"})
            QVERIFY2(application.cacheFile(QString::fromLatin1(name)).isEmpty(), name);
    }

    // Spaces, semicolons, $ and backticks reach printf literally, which shows that each argument
    // is passed as one text and not through a shell. Non-text values are converted: 3 gives "3",
    // true gives "true" and 1.5 gives "1.5". printf repeats the "<%s>" format once for each
    // remaining argument, which builds the expected output.
    void processGetsEachArgumentAsOneText() {
        const QString printf = QStandardPaths::findExecutable(QStringLiteral("printf"));
        QVERIFY(!printf.isEmpty());
        QuickToolkit::QuickProcess process;
        process.start(
            printf, {QStringLiteral("<%s>"), QStringLiteral("a b; echo $HOME `id`"), 3, true, 1.5});
        QVERIFY(process.waitForFinished());
        QCOMPARE(process.readAllStandardOutput(),
                 QByteArray("<a b; echo $HOME `id`><3><true><1.5>"));
        // After start, the process is open for both reading and writing.
        QCOMPARE(process.openMode(), QIODevice::ReadWrite);
    }

    void processStartsDetached() {
        QuickToolkit::QuickProcess process;
        QVERIFY(process.startDetached(QStringLiteral("true"), {}));
        QCOMPARE(process.program(), QStringLiteral("true"));
        // Even when the program does not exist, the call records the program and its arguments,
        // with 1 turned into the text "1".
        QVERIFY(!process.startDetached(QStringLiteral("/no/such/program"), {1}));
        QCOMPARE(process.arguments(), QStringList{QStringLiteral("1")});
    }

    // The timer ids run from 1 to 4 in call order, the cancelled one included. Clearing an unknown
    // id such as 999 is harmless, a callback that throws does not stop later timers, and a
    // cancelled callback never runs.
    void timeoutScriptRunsAndCancelsOneShotTimers() {
        QQmlEngine engine;
        QString errors;
        const auto probe = createQml(
            engine,
            "import QuickToolkitTest 1.0\n"
            "import 'qrc:/QuickToolkit/timeout.js' as Timeout\n"
            "Probe {\n"
            "    property var fired: []\n"
            "    property var ids: []\n"
            "    property bool waited: false\n"
            "    function begin() {\n"
            "        ids.push(Timeout.setTimeout(() => fired.push('first'), 0))\n"
            "        const cancelled = Timeout.setTimeout(() => fired.push('cancelled'), 0)\n"
            "        ids.push(cancelled)\n"
            "        ids.push(Timeout.setTimeout(() => { throw new Error('boom') }, 0))\n"
            "        ids.push(Timeout.setTimeout(() => fired.push('after throw'), 1))\n"
            "        Timeout.clearTimeout(cancelled)\n"
            "        Timeout.clearTimeout(999)\n"
            "        Timeout.wait(1).then(() => waited = true)\n"
            "    }\n"
            "    function firedText() { return fired.join(',') }\n"
            "    function idsText() { return ids.join(',') }\n"
            "}\n",
            &errors);
        QVERIFY2(probe, qPrintable(errors));
        QVERIFY(QMetaObject::invokeMethod(probe.get(), "begin"));
        // Timers fire only from the event loop, so the results are polled with QTRY until wait's
        // promise resolves and both callbacks have run.
        QTRY_VERIFY(probe->property("waited").toBool());
        QVariant fired;
        QVariant ids;
        QTRY_VERIFY(
            QMetaObject::invokeMethod(probe.get(), "firedText", Q_RETURN_ARG(QVariant, fired)) &&
            fired.toString() == QStringLiteral("first,after throw"));
        QVERIFY(QMetaObject::invokeMethod(probe.get(), "idsText", Q_RETURN_ARG(QVariant, ids)));
        QCOMPARE(ids.toString(), QStringLiteral("1,2,3,4"));
    }

    // Each of the four singletons must have no parent and JavaScript ownership. The three object
    // types must be creatable, the screen count must match QGuiApplication, and a
    // QuickWindowProperties with no target must read as null with zero width.
    void everyNameResolvesInModuleQuickToolkit1_0() {
        QQmlEngine engine;
        QString errors;
        const auto probe = createQml(
            engine,
            "import QuickToolkitTest 1.0\n"
            "import QuickToolkit 1.0\n"
            "Probe {\n"
            "    property var singletons: [QuickConcurrent, NewPackedRealArray, NewPath,\n"
            "                              QuickApplication]\n"
            "    property var array: PackedRealArray {}\n"
            "    property var process: QuickProcess {}\n"
            "    property var window: QuickWindowProperties {}\n"
            "    property int screenCount: QuickApplication.screens.length\n"
            "    property bool windowEmpty: window.target === null && window.geometry.width === 0\n"
            "}\n",
            &errors);
        QVERIFY2(probe, qPrintable(errors));
        const QVariantList singletons = probe->property("singletons").toList();
        QCOMPARE(singletons.size(), 4);
        for (const QVariant& singleton : singletons) {
            QObject* object = singleton.value<QObject*>();
            QVERIFY(object);
            QCOMPARE(object->parent(), nullptr);
            QCOMPARE(QQmlEngine::objectOwnership(object), QQmlEngine::JavaScriptOwnership);
        }
        for (const char* name : {"array", "process", "window"})
            QVERIFY2(probe->property(name).value<QObject*>(), name);
        QCOMPARE(probe->property("screenCount").toInt(), int(QGuiApplication::screens().size()));
        QVERIFY(probe->property("windowEmpty").toBool());
    }
};

QTEST_MAIN(QuickWindowPropertiesTest)
#include "QuickWindowPropertiesTest.moc"
