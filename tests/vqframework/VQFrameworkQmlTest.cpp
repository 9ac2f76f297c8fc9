#include "StandInEnvironment.h"

#include "VQ/VQFrameworkTypes.h"
#include "VQ/VQParameterAccessor.h"

#include "KZ16/KZ16VirtualDevice.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QTest>

#include <memory>

namespace {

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

std::unique_ptr<QObject> create(QQmlEngine& engine, const QByteArray& source) {
    QQmlComponent component(&engine);
    component.setData(source, QUrl("qrc:/test.qml"));
    std::unique_ptr<QObject> object(component.create());
    if (!object) {
        qWarning() << component.errors();
    }
    return object;
}

} // namespace

class VQFrameworkQmlTest : public QObject {
    Q_OBJECT

private slots:
    void withoutEngineThereIsNoScreen();
    void everyNameResolvesUnderVersionOne();
    void handlersMayCreateAndDestroyAccessors();
};

// First: the registration is process-wide, and the later ones add the singleton.
void VQFrameworkQmlTest::withoutEngineThereIsNoScreen() {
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
    registerVQFrameworkTypes(&engine, &engine, QUrl("qrc:/main.qml"));

    const std::unique_ptr<QObject> root = create(engine, everyName);
    QVERIFY(root);
    const QQmlListReference made(root.get(), "made");
    const QStringList classes{"VQDeviceList",        "VQDevice",          "VQDeviceEventID",
                              "VQFirmwareUpdater",   "VQCompGraphCalc",   "VQEQGraphCalc",
                              "VQMeterDataAccessor", "VQMeterID",         "VQParameterAccessor",
                              "VQParamID",           "VQSystem",          "VQSystemStatus",
                              "VQSystemEventID",     "VQLanguageSelector"};
    QCOMPARE(made.count(), classes.size());
    for (qsizetype i = 0; i < classes.size(); ++i) {
        QCOMPARE(made.at(i)->metaObject()->className(), classes.at(i));
    }
    QCOMPARE(root->property("values").toList(),
             (QVariantList{3, 1, 2, 3, 52, 2, 417, 3, 0, 2, 2, 10}));
    QCOMPARE(root->property("graphLines").toList(), (QVariantList{6, 101, 10, 5, 301}));
    QCOMPARE(root->property("orientation").toInt(), 0); // no window yet
}

void VQFrameworkQmlTest::handlersMayCreateAndDestroyAccessors() {
    const StandInEnvironment environment;
    QQmlApplicationEngine engine;
    const std::unique_ptr<QObject> root = create(engine, followers);
    QVERIFY(root);
    auto* fader = root->findChild<VQParameterAccessor*>("fader");
    auto* echo = root->findChild<VQParameterAccessor*>("echo");
    auto* loader = root->findChild<QObject*>("loader");
    auto* repeater = root->findChild<QObject*>("repeater");

    // Each write runs the handlers inside the database's notification, with its lock held.
    int lastOdd = 0;
    for (const int level : {3, 2, 0, 5}) {
        fader->setCurrent(level);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        lastOdd = level % 2 == 1 ? level : lastOdd;
        QCOMPARE(fader->current().toInt(), level);
        QCOMPARE(repeater->property("count").toInt(), level);
        QCOMPARE(loader->property("item").value<QObject*>() != nullptr, level % 2 == 1);
        QCOMPARE(echo->current().toInt(), lastOdd);
    }
}

QTEST_MAIN(VQFrameworkQmlTest)
#include "VQFrameworkQmlTest.moc"
