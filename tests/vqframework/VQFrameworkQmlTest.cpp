/*
 * Checks the QML face of the framework through a Qt Test class whose slots run in declared order:
 * the first registers the module types with no engine, later ones register with a
 * QQmlApplicationEngine, and the third relies on a registration made earlier. Every test builds
 * its component from one of the QML sources here through create. One slot makes every registered
 * type and reads one enum value of each. Another drives a parameter whose change handlers make and
 * destroy accessors inside a Loader and a Repeater. The last writes a fader whose handler posts to
 * a simulated unit while another thread streams the unit's changes, and a HangGuard turns a
 * deadlock into a fatal failure.
 */
#include "StandInEnvironment.h"

#include "VQ/VQFrameworkTypes.h"
#include "VQ/VQParameterAccessor.h"

#include "KZ16/KZ16ActiveSenseNotificationMessage.h"
#include "KZ16/KZ16Device.h"
#include "KZ16/KZ16VirtualDevice.h"
#include "KZ16/ParameterIndex.h"
#include "KZ16/Simulator/InProcessKZ16.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace {

// Put in front of every QML source so the module's types resolve under version 1.0; the trailing
// newline lets the source follow directly.
const QByteArray moduleImport = "import QtQuick\nimport com.quorin.vqframework 1.0\n";

// Every type of the module, made from QML, and one value of each enum.
const QByteArray everyName = moduleImport + R"(
Item {
    property list<QtObject> made: [
        VQDeviceList {}, VQDevice {}, VQDeviceEventID {}, VQFirmwareUpdater {},
        VQCompGraphCalc {}, VQEQGraphCalc {},
        VQMeterDataAccessor {}, VQMeterID {}, VQParameterAccessor {}, VQParamID {},
        VQSystem {}, VQSystemStatus {}, VQSystemEventID {}, VQLanguageSelector {}
    ]
    property var values: [
        VQDevice.Connected, VQDeviceEventID.NumberOfIDs, VQFirmwareUpdater.UpdateUnavailable,
        VQMeterDataAccessor.Text, VQMeterID.Monitor2PostR, VQParameterAccessor.Value,
        VQParamID.MONITOR2_SOUNDPAD_LEVEL, VQSystemStatus.FirmwareUpdateMode,
        VQSystemEventID.NumberOfIDs, VQScreen.Landscape, VQCompGraphCalc.Knee,
        VQEQGraphCalc.BandAll
    ]
    property int orientation: VQScreen.orientation
    // The graph invokables take QML numbers and arrays.
    property var graphLines: []
    VQCompGraphCalc {
        id: comp
        inputMin: -80; inputMax: 20; outputMin: -80; outputMax: 20
        canvasWidth: 100; canvasHeight: 100
    }
    VQEQGraphCalc {
        id: eq
        freqMin: 20; freqMax: 20000; gainMin: -20; gainMax: 20
        canvasWidth: 300; canvasHeight: 100
    }
    Component.onCompleted: graphLines = [comp.yScaleLines(20).length,
                                         comp.generateGraphPath().length,
                                         eq.xScaleLines([1, 2, 5]).length,
                                         eq.yScaleLines(10, true).length,
                                         eq.generateGraphPath(VQEQGraphCalc.BandAll).length]
}
)";

// A Loader and a Repeater that follow a parameter, each holding accessors of their own; the
// loaded accessor writes a second parameter of the same number as it is made.
const QByteArray followers = moduleImport + R"(
Item {
    property int level: 0
    VQParameterAccessor {
        id: fader
        objectName: "fader"
        deviceID: "kz16-virtual-device"
        paramID: VQParamID.MIC1_LEVEL
        onCurrentChanged: level = current()
    }
    VQParameterAccessor {
        id: echo
        objectName: "echo"
        deviceID: "kz16-virtual-device"
        paramID: VQParamID.MIC2_LEVEL
    }
    Loader {
        objectName: "loader"
        active: level % 2 === 1
        sourceComponent: VQParameterAccessor {
            deviceID: "kz16-virtual-device"
            paramID: VQParamID.MIC1_LEVEL
            Component.onCompleted: echo.setCurrent(current())
        }
    }
    Repeater {
        objectName: "repeater"
        model: level
        Item {
            property var accessor: VQParameterAccessor {
                deviceID: "kz16-virtual-device"
                paramID: VQParamID.MIC1_LEVEL
            }
        }
    }
}
)";

// A fader whose change handler sends a message to the unit, as a screen that asks the unit
// for something when a value moves.
const QByteArray postingHandler = moduleImport + R"(
Item {
    property var poster
    property int handled: 0
    VQParameterAccessor {
        objectName: "fader"
        deviceID: "KZ16 unit"
        paramID: VQParamID.MIC1_LEVEL
        onCurrentChanged: { poster.post(); ++handled }
    }
}
)";

// Compiles the source under a qrc URL, creates it with the given initial properties and hands
// ownership to the caller; on failure it logs the component's errors and returns null, which each
// caller checks with QVERIFY.
std::unique_ptr<QObject> create(QQmlEngine& engine, const QByteArray& source,
                                const QVariantMap& properties = {}) {
    QQmlComponent component(&engine);
    component.setData(source, QUrl("qrc:/test.qml"));
    std::unique_ptr<QObject> object(component.createWithInitialProperties(properties));
    if (!object) {
        qWarning() << component.errors();
    }
    return object;
}

// Posts keep-alives to a device's session for QML.
class UnitPoster : public QObject {
    Q_OBJECT
public:
    // Shares ownership of the device, so the device stays alive for as long as the poster does,
    // including after the test's own pointer is reset.
    explicit UnitPoster(std::shared_ptr<KZ16::KZ16Device> device)
        : m_device(std::move(device)) {}
    // Called from a QML handler; each call builds a fresh keep-alive with value 0 and posts it,
    // counting failed posts instead of stopping, so the test can check the total after all writes.
    Q_INVOKABLE void post() {
        auto keepAlive = std::make_unique<KZ16::KZ16ActiveSenseNotificationMessage>();
        keepAlive->value = 0;
        failures += Tavo::failed(m_device->postMessage(std::move(keepAlive))) ? 1 : 0;
    }
    // Read by the test once writing ends; any non-zero count fails it.
    int failures = 0;

private:
    std::shared_ptr<KZ16::KZ16Device> m_device;
};

// Ends the process with a message when the test thread does not get past a stretch of work,
// so that a deadlock fails the test instead of holding it up.
class HangGuard {
public:
    // The watcher starts as the guard is made and waits up to one minute for the destructor to set
    // m_done; the predicate form survives spurious wakeups, and a timeout calls qFatal from the
    // watcher, ending the whole process.
    explicit HangGuard(const char* what)
        : m_thread([this, what] {
            std::unique_lock lock(m_mutex);
            if (!m_changed.wait_for(lock, std::chrono::minutes(1), [this] { return m_done; })) {
                qFatal("%s did not finish: deadlocked", what);
            }
        }) {}
    // The flag is set under the lock before notifying, so the watcher cannot miss the wakeup
    // between its check and its wait; join then waits for it to leave.
    ~HangGuard() {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_done = false; // guarded by m_mutex
    // Declared last so the mutex, condition variable and flag are built before the thread that
    // uses them starts in the constructor.
    std::thread m_thread;
};

} // namespace

class VQFrameworkQmlTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs these in declared order, so this slot registers the types first and
    // handlersMayCreateAndDestroyAccessors uses that registration without registering again.
    void withoutEngineThereIsNoScreen();
    void everyNameResolvesUnderVersionOne();
    void handlersMayCreateAndDestroyAccessors();
    void aHandlerMayPostToTheUnitWhileTheUnitStreamsChanges();
};

// First: the registration is process-wide, and the later ones add the singleton.
void VQFrameworkQmlTest::withoutEngineThereIsNoScreen() {
    // No engine, no root and an empty URL: the types are registered, but VQScreen is not, as the
    // check below shows.
    registerVQFrameworkTypes(nullptr, nullptr, QUrl());

    QQmlEngine engine;
    const std::unique_ptr<QObject> root =
        create(engine, moduleImport + "QtObject { property var device: VQDevice {}\n"
                                      "property bool screen: typeof VQScreen !== 'undefined' }");
    QVERIFY(root);
    QVERIFY(root->property("device").value<QObject*>());
    QCOMPARE(root->property("screen").toBool(), false);
}

void VQFrameworkQmlTest::everyNameResolvesUnderVersionOne() {
    QQmlApplicationEngine engine;
    // With the engine passed in, VQScreen becomes available, which everyName reads as an enum and
    // as a property.
    registerVQFrameworkTypes(&engine, &engine, QUrl("qrc:/main.qml"));

    const std::unique_ptr<QObject> root = create(engine, everyName);
    QVERIFY(root);
    const QQmlListReference made(root.get(), "made");
    const QStringList classes{"VQDeviceList",        "VQDevice",          "VQDeviceEventID",
                              "VQFirmwareUpdater",   "VQCompGraphCalc",   "VQEQGraphCalc",
                              "VQMeterDataAccessor", "VQMeterID",         "VQParameterAccessor",
                              "VQParamID",           "VQSystem",          "VQSystemStatus",
                              "VQSystemEventID",     "VQLanguageSelector"};
    // made keeps the order of the QML list, so each element's class name is compared at the same
    // index.
    QCOMPARE(made.count(), classes.size());
    for (qsizetype i = 0; i < classes.size(); ++i) {
        QCOMPARE(made.at(i)->metaObject()->className(), classes.at(i));
    }
    // The enum values as integers, in the order of the values list.
    QCOMPARE(root->property("values").toList(),
             (QVariantList{3, 1, 2, 3, 52, 2, 417, 3, 0, 2, 2, 10}));
    // generateGraphPath gives one more entry than the canvas width here: 101 for width 100 and 301
    // for width 300.
    QCOMPARE(root->property("graphLines").toList(), (QVariantList{6, 101, 10, 5, 301}));
    QCOMPARE(root->property("orientation").toInt(), 0); // no window yet
}

void VQFrameworkQmlTest::handlersMayCreateAndDestroyAccessors() {
    // Kept for the whole slot so kz16-virtual-device stays reachable to every accessor created by
    // the handlers.
    const StandInEnvironment environment;
    QQmlApplicationEngine engine;
    const std::unique_ptr<QObject> root = create(engine, followers);
    QVERIFY(root);
    auto* fader = root->findChild<VQParameterAccessor*>("fader");
    auto* echo = root->findChild<VQParameterAccessor*>("echo");
    auto* loader = root->findChild<QObject*>("loader");
    auto* repeater = root->findChild<QObject*>("repeater");

    // Each write runs the handlers before it returns, once the database has let its locks go.
    int lastOdd = 0;
    // Levels 3, 2, 0, 5 turn the Loader on, off, still off, then on again, and grow, shrink, empty
    // and regrow the Repeater, so accessors are both made and destroyed inside handlers.
    for (const int level : {3, 2, 0, 5}) {
        fader->setCurrent(level);
        // Runs pending deferred deletions so objects the Loader and Repeater released are
        // destroyed before the checks and the next write.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // echo is written only when the loaded accessor is created, so it holds the last odd
        // level: 3 after 3, 2 and 0, then 5.
        lastOdd = level % 2 == 1 ? level : lastOdd;
        QCOMPARE(fader->current().toInt(), level);
        QCOMPARE(repeater->property("count").toInt(), level);
        QCOMPARE(loader->property("item").value<QObject*>() != nullptr, level % 2 == 1);
        QCOMPARE(echo->current().toInt(), lastOdd);
    }
}

// The session's worker writes the unit's changes into the database holding the session's
// mutex; the handler posts to that session. Run from inside the database's notification, the
// two would wait for each other.
void VQFrameworkQmlTest::aHandlerMayPostToTheUnitWhileTheUnitStreamsChanges() {
    StandInEnvironment environment;
    // Held in an optional so the unit can be destroyed explicitly at the end, after the QML root
    // and the device pointer.
    std::optional<KZ16::Simulator::InProcessKZ16> unit;
    unit.emplace(environment.endpoint(), StandInEnvironment::kz16("KZ16 unit"));
    std::shared_ptr<KZ16::KZ16Device> device;
    // The device may not be in the registry as soon as the unit is made, so QTRY_VERIFY polls,
    // processing events, until it appears or times out.
    QTRY_VERIFY(device = Tavo::device_pointer_cast<KZ16::KZ16Device>(
                    StandInEnvironment::registry().findDevice("KZ16 unit")));
    QQmlApplicationEngine engine;
    registerVQFrameworkTypes(&engine, &engine, QUrl("qrc:/main.qml"));
    // Declared before root so it outlives the QML object that holds a pointer to it.
    UnitPoster poster(device);
    std::unique_ptr<QObject> root =
        create(engine, postingHandler, {{"poster", QVariant::fromValue<QObject*>(&poster)}});
    QVERIFY(root);
    auto* fader = root->findChild<VQParameterAccessor*>("fader");
    // Lets notifications from setup run first, so handled is counted from a settled baseline.
    QCoreApplication::processEvents();
    const int before = root->property("handled").toInt();

    std::atomic<bool> streaming{true};
    // Changes StereoLevel on the unit as fast as it can, cycling 0 to 99, so the session's worker
    // keeps writing into the database while the main thread writes the fader.
    std::thread changes([&] {
        for (std::int32_t level = 0; streaming; level = (level + 1) % 100) {
            unit->kz16().changeParameter(KZ16::ParameterIndex::StereoLevel, 0, level);
        }
    });
    constexpr int writes = 1000;
    {
        // Scoped so the guard is released as soon as the loop ends; if the writes deadlock, qFatal
        // ends the run within a minute.
        const HangGuard guard("writing while the unit streams");
        for (int i = 0; i < writes; ++i) {
            fader->setCurrent(i % 2 == 0 ? 20 : 30); // every write changes the value
            QCoreApplication::processEvents();
        }
    }
    streaming = false;
    changes.join();

    QCOMPARE(poster.failures, 0);
    // Each write changes the value and must reach the handler; the count only has to reach the
    // number of writes, not equal it.
    QVERIFY(root->property("handled").toInt() - before >= writes);
    // Torn down in order: QML root, the test's device reference, then the unit, and posted events
    // are flushed so deferred deletions run before the environment goes.
    root.reset();
    device.reset();
    unit.reset();
    QCoreApplication::sendPostedEvents();
}

QTEST_MAIN(VQFrameworkQmlTest)
#include "VQFrameworkQmlTest.moc"
