// The sound-pad screen against stand-in device types: every pad key has one home control on it,
// reachable by Tab, each strip wears its pad's colour, the unit's own records are shown and never
// written, the offline banner shows only on the virtual device, the transfer bar follows the
// synchroniser, and it leaves a screenshot of itself in each language in the build folder.
#include "standin/StandInVQFramework.h"
#include "support/FindItem.h"
#include "support/ProgramModules.h"

#include "VQ/VQLanguageSelector.h"
#include "VQ/VQParamID.h"

#include <QJSEngine>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <map>
#include <memory>

using StandIn::DeviceModel;

namespace {

const QString kVirtual = QStringLiteral("kz16-virtual-device");
const QString kConnected = QStringLiteral("\\\\?\\usb#vid_0000&pid_0000#kz16-1");

// The screen in a window with the language selector, as the program's window holds it.
const char kHost[] = R"(
import QtQuick
import com.quorin.vqframework 1.0
import KZController
import KZController.controls

Item {
    property alias language: selector.currentLanguage
    property alias deviceID: screen.deviceID
    property alias virtualDevice: screen.virtualDevice
    property alias transfer: synchronizer.share
    // Stands in for the sample synchroniser's API.
    QtObject {
        id: synchronizer
        property real share: 0
        function progress() { return share; }
    }
    VQLanguageSelector { id: selector; currentLanguage: "en_US" }
    Binding { target: Theme; property: "language"; value: selector.currentLanguage }
    SoundPadsScreen { id: screen; anchors.fill: parent; synchronizer: synchronizer }
}
)";

// Every control under root bound to a parameter, by its accessor's paramID; a readout sharing
// its control's accessor counts with that control.
void collectBound(QQuickItem* root, std::map<int, std::map<QObject*, QQuickItem*>>& bound) {
    // Only visible items are searched and descended into, so controls inside a hidden subtree
    // never count as a key's home.
    for (QQuickItem* child : root->childItems()) {
        if (child->isVisible()) {
            const QVariant accessor = child->property("accessor");
            // value<QObject*>() gives null when the item has no accessor property or it holds no
            // object, so such items are skipped, but their children are still searched below.
            if (auto* object = accessor.value<QObject*>()) {
                const QVariant paramID = object->property("paramID");
                if (paramID.isValid()) {
                    // The inner map is keyed by accessor, so a readout sharing its control's
                    // accessor adds no second entry; emplace keeps the item found first in this
                    // depth-first walk.
                    bound[paramID.toInt()].emplace(object, child);
                }
            }
            collectBound(child, bound);
        }
    }
}

// The keys whose home is this screen.
std::vector<int> homeKeys() {
    std::vector<int> keys;
    // Both ranges are inclusive and assume the pad keys run contiguously in VQParamID; a key added
    // inside them changes the count that everyPadKeyHasOneHomeControl asserts, and one added
    // outside them is not checked.
    for (int key = VQParamID::SNDPD1_NAME_STR; key <= VQParamID::SNDPD_REV_LPF; ++key) {
        keys.push_back(key);
    }
    for (int key = VQParamID::SNDPD1_LEVEL; key <= VQParamID::SNDPD6_LEVEL; ++key) {
        keys.push_back(key);
    }
    return keys;
}

} // namespace

class SoundPadsScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void everyPadKeyHasOneHomeControl();
    void theStripWearsThePadsColour();
    void theUnitsRecordsAreShownAndNeverWritten();
    void theOfflineBannerShowsOnlyOnTheVirtualDevice();
    void theTransferBarFollowsTheSynchronizersProgress();
    void savesAScreenshotInEachLanguage();

private:
    QQuickItem* item(const QString& name) const;
    QQuickItem* inPad(int pad, const QString& name) const;
    void saveScreenshot(const QString& name);

    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    // Members are destroyed in reverse order, so the host goes before the window it is drawn in
    // and the engine goes last; cleanupTestCase resets them in that same order.
    std::unique_ptr<QQuickItem> m_host;
};

// The singleton must be registered before the host component is created, or the screen's import of
// com.quorin.kz16 cannot resolve.
void SoundPadsScreenTest::initTestCase() {
    StandIn::registerTypes();
    registerProgramModules();
    // The three languages are the ones savesAScreenshotInEachLanguage cycles through.
    VQLanguageSelector::initialize(QStringLiteral("en_US"), QStringLiteral(":/Language"),
                                   {{QStringLiteral("en_US"), QStringLiteral("English")},
                                    {QStringLiteral("ja_JP"), QStringLiteral("日本語")},
                                    {QStringLiteral("zh_CN"), QStringLiteral("簡体字")}});
    // The screen's default synchroniser, replaced by the host's stand-in.
    qmlRegisterSingletonType(
        "com.quorin.kz16", 1, 0, "AudioSampleSynchronizerAPI", [](QQmlEngine*, QJSEngine* js) {
            // A plain JS object whose progress() always returns 0; the host then hands the screen
            // its own synchroniser.
            return js->evaluate(QStringLiteral("({ progress: function () { return 0; } })"));
        });
    m_engine = std::make_unique<QQmlEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/")); // the KZController module
    QQmlComponent component(m_engine.get());
    component.setData(kHost, QUrl(QStringLiteral("qrc:/SoundPadsScreenTestHost.qml")));
    // create() returns null when the QML fails to load, and qobject_cast returns null when the
    // root is not an item; either way the check below prints the component's errors.
    m_host.reset(qobject_cast<QQuickItem*>(component.create()));
    QVERIFY2(m_host, qPrintable(component.errorString()));
    m_window = std::make_unique<QQuickWindow>();
    // A fixed size keeps the screenshots and the compared positions the same from run to run.
    m_window->resize(1180, 720);
    m_host->setParentItem(m_window->contentItem());
    // The host is only parented visually, not anchored, so it takes the window's size once here
    // and would not follow a later resize.
    m_host->setSize(m_window->size());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void SoundPadsScreenTest::init() {
    DeviceModel::instance().reset();
    // The IDs are listed before deviceID is set, so the screen binds to a device the model knows;
    // the resets below undo the virtual device, language and transfer that earlier tests leave
    // behind.
    DeviceModel::instance().setDeviceIDs({kConnected, kVirtual});
    m_host->setProperty("deviceID", kConnected);
    m_host->setProperty("virtualDevice", false);
    m_host->setProperty("language", QStringLiteral("en_US"));
    m_host->setProperty("transfer", 0.0);
}

void SoundPadsScreenTest::cleanupTestCase() {
    m_host.reset();
    m_window.reset();
    m_engine.reset();
}

QQuickItem* SoundPadsScreenTest::item(const QString& name) const {
    return findItem(m_window->contentItem(), name);
}

QQuickItem* SoundPadsScreenTest::inPad(int pad, const QString& name) const {
    // Searching inside the strip named pad<n> keeps a name such as colour from matching another
    // pad's control; without that strip the result is null.
    QQuickItem* strip = item(QStringLiteral("pad%1").arg(pad));
    return strip ? findItem(strip, name) : nullptr;
}

void SoundPadsScreenTest::everyPadKeyHasOneHomeControl() {
    std::map<int, std::map<QObject*, QQuickItem*>> bound;
    collectBound(m_host.get(), bound);
    const std::vector<int> keys = homeKeys();
    QCOMPARE(keys.size(), std::size_t{78});
    for (const int key : keys) {
        // count() is checked first so that a missing key reports 0 instead of quietly inserting an
        // empty entry.
        const std::size_t controls = bound.count(key) != 0 ? bound[key].size() : 0;
        QVERIFY2(controls == 1,
                 qPrintable(QStringLiteral("key %1 bound by %2 controls").arg(key).arg(controls)));
        // Indexing is safe here only because the check above has already returned on any count
        // other than one.
        QQuickItem* control = bound[key].begin()->second;
        QVERIFY2(control->activeFocusOnTab(), qPrintable(QStringLiteral("key %1").arg(key)));
        // The home control must address the device init selected, not the virtual one.
        QCOMPARE(control->property("accessor").value<QObject*>()->property("deviceID").toString(),
                 kConnected);
    }
}

void SoundPadsScreenTest::theStripWearsThePadsColour() {
    QQuickItem* colour = inPad(2, QStringLiteral("colour"));
    QVERIFY(colour);
    // With the reset model at minimumIndex, one Right press should write minimum + 1; for a
    // minimum of 0 that is index 1.
    const int minimum = colour->property("minimumIndex").toInt();
    colour->forceActiveFocus();
    QTest::keyClick(m_window.get(), Qt::Key_Right);
    QCOMPARE(DeviceModel::instance().parameter(kConnected, VQParamID::SNDPD2_COLOR).index,
             minimum + 1);
    QCOMPARE(item(QStringLiteral("pad2"))->property("accent"), colour->property("colour"));
    // A change coming from the device, not from the control, must also recolour the strip; +3 is
    // chosen to differ from the value written above.
    DeviceModel::instance().changeOnDevice(kConnected, VQParamID::SNDPD2_COLOR, minimum + 3);
    QCOMPARE(item(QStringLiteral("pad2"))->property("accent"), colour->property("colour"));
}

void SoundPadsScreenTest::theUnitsRecordsAreShownAndNeverWritten() {
    QQuickItem* state = item(QStringLiteral("padState"));
    QVERIFY(state);
    // State 1 is expected to read Idle.
    DeviceModel::instance().changeOnDevice(kConnected, VQParamID::SNDPD_STATE, 1);
    QCOMPARE(state->property("text").toString(), QStringLiteral("Idle"));
    state->forceActiveFocus();
    // Keys that would edit, step or confirm a field, followed by a double-click at the item's
    // centre, mapped to window coordinates because the click goes to the window.
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_PageDown, Qt::Key_Delete, Qt::Key_Return}) {
        QTest::keyClick(m_window.get(), key);
    }
    QTest::mouseDClick(
        m_window.get(), Qt::LeftButton, {},
        state->mapToScene(QPointF(state->width() / 2, state->height() / 2)).toPoint());
    QCOMPARE(DeviceModel::instance().writes(), 0);
}

void SoundPadsScreenTest::theOfflineBannerShowsOnlyOnTheVirtualDevice() {
    QQuickItem* banner = item(QStringLiteral("offlineBanner"));
    QQuickItem* pads = item(QStringLiteral("padView"));
    QVERIFY(banner);
    QVERIFY(pads);
    QVERIFY(!banner->isVisible());
    // The pads' position on the connected device, taken before the banner appears.
    const QPointF connectedAt = pads->mapToScene({});
    m_host->setProperty("deviceID", kVirtual);
    m_host->setProperty("virtualDevice", true);
    QVERIFY(banner->isVisible());
    // Grabbing forces a render, so the comparison below sees the layout after the banner has
    // shown.
    m_window->grabWindow();                      // lays the screen out again
    QCOMPARE(pads->mapToScene({}), connectedAt); // the pads stay where they were
}

void SoundPadsScreenTest::theTransferBarFollowsTheSynchronizersProgress() {
    QQuickItem* bar = item(QStringLiteral("transferBar"));
    QVERIFY(bar);
    QVERIFY(!bar->isVisible());
    m_host->setProperty("transfer", 0.5);
    QTRY_VERIFY(bar->isVisible());
    QQuickItem* fill = bar->childItems().first();
    // The fill is expected to leave one pixel each side: a 202-pixel bar at 0.5 gives a 100-pixel
    // fill.
    QCOMPARE(fill->width(), (bar->width() - 2) * 0.5);
    m_host->setProperty("transfer", 1.0);
    QTRY_COMPARE(fill->width(), bar->width() - 2);
    m_host->setProperty("transfer", 0.0);
    QTRY_VERIFY(!bar->isVisible());
}

void SoundPadsScreenTest::savesAScreenshotInEachLanguage() {
    // A share between 0 and 1 keeps the bar visible in every language's screenshot.
    m_host->setProperty("transfer", 0.42); // a transfer running
    QTRY_VERIFY(item(QStringLiteral("transferBar"))->isVisible());
    for (const char* language : {"en_US", "ja_JP", "zh_CN"}) {
        m_host->setProperty("language", QString::fromLatin1(language));
        saveScreenshot(QStringLiteral("sound-pads-%1.png").arg(QString::fromLatin1(language)));
    }
    m_host->setProperty("transfer", 0.0);
    m_host->setProperty("deviceID", kVirtual);
    m_host->setProperty("virtualDevice", true);
    saveScreenshot(QStringLiteral("sound-pads-offline.png"));
}

void SoundPadsScreenTest::saveScreenshot(const QString& name) {
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->update();
    // Lets queued events run so that the language change is drawn before the grab.
    QTest::qWait(0);
    const QImage shot = m_window->grabWindow();
    QVERIFY(!shot.isNull());
    // KZ16_SCREENSHOT_DIR must be a string literal, since it is joined to "/" at compile time.
    const QString path = QStringLiteral(KZ16_SCREENSHOT_DIR "/") + name;
    QVERIFY(shot.save(path));
    qInfo("screenshot: %s", qPrintable(path));
}

QTEST_MAIN(SoundPadsScreenTest)
#include "SoundPadsScreenTest.moc"
