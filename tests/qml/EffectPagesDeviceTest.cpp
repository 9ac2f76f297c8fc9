// The effect pages (voice transformer, amp simulator, the two echo units, the duckers and the
// output maximizer) on the device framework with a simulated KZ16 plugged in through the
// in-process endpoint: the unit's rules move the controls (the notes of a key and scale, a
// reverb type's values, the one-knob mode), every key homed on these pages is bound by exactly
// one control and reached by Tab, and each page shows whole in every language (ScreenLayout.h),
// leaving a screenshot in the build folder.
#include "KZ16/Simulator/InProcessKZ16.h"
#include "UsbBulkStandIn/InProcessEndpoint.h"
#include "VQ/VQParamID.h"
#include "support/FindItem.h"
#include "support/ProgramWindow.h"
#include "support/ScreenLayout.h"

#include <QMetaEnum>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQuickTest/quicktest.h>
#include <QtTest>

#include <map>
#include <memory>
#include <optional>
#include <set>

namespace {

const QString kUnit = QStringLiteral("kz16-simulated-1");

// Parameter numbers of the unit's memory that the rules under test touch (instance 0).
constexpr std::uint16_t kCorrectKey = 229;
constexpr std::uint16_t kCorrectScale = 230;
constexpr std::uint16_t kCorrectC = 233;
constexpr std::uint16_t kEcho1RevType = 73;
constexpr std::uint16_t kEcho1RevTime = 74;
constexpr std::uint16_t kOneKnobLevel = 173;
constexpr std::uint16_t kLowThreshold = 175;

// The pages of these screens by their names in the page list.
const QStringList kPages = {QStringLiteral("voice"),   QStringLiteral("amp"),
                            QStringLiteral("fx1"),     QStringLiteral("fx2"),
                            QStringLiteral("duckers"), QStringLiteral("maximizer")};

// The keys whose home is one of these pages, by name.
std::set<QString> homedKeys() {
    const QMetaEnum ids = QMetaEnum::fromType<VQParamID::ID>();
    const QStringList prefixes = {QStringLiteral("MIC1_VT_"),   QStringLiteral("GAS_"),
                                  QStringLiteral("GA_HID_"),    QStringLiteral("MIC1_ECHO_"),
                                  QStringLiteral("MIC2_ECHO_"), QStringLiteral("DUCKER"),
                                  QStringLiteral("MBC_")};
    std::set<QString> keys;
    for (int i = 0; i < ids.keyCount(); ++i) {
        const QString name = QString::fromLatin1(ids.key(i));
        const bool sendLevel =
            name.startsWith(QStringLiteral("ECHO")) && name.endsWith(QStringLiteral("_SEND_LEVEL"));
        for (const QString& prefix : prefixes) {
            if (name.startsWith(prefix) || sendLevel) {
                keys.insert(name);
                break;
            }
        }
    }
    return keys;
}

QString keyName(int paramID) {
    return QString::fromLatin1(QMetaEnum::fromType<VQParamID::ID>().valueToKey(paramID));
}

// The key a home control binds, or an empty text for any other item.
QString homeKey(QQuickItem* item) {
    const QVariant home = item->property("home");
    if (!home.isValid() || !home.toBool())
        return {};
    auto* accessor = item->property("accessor").value<QObject*>();
    if (accessor == nullptr)
        return {};
    return keyName(accessor->property("paramID").toInt());
}

void collectHomeKeys(QQuickItem* root, std::map<QString, int>& counts) {
    for (QQuickItem* child : root->childItems()) {
        const QString key = homeKey(child);
        if (!key.isEmpty())
            ++counts[key];
        collectHomeKeys(child, counts);
    }
}

bool inside(QQuickItem* item, QQuickItem* root) {
    for (QQuickItem* up = item; up != nullptr; up = up->parentItem()) {
        if (up == root)
            return true;
    }
    return false;
}

} // namespace

class EffectPagesDeviceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void keyAndScaleLightTheirNotes();
    void aNotePressedMakesTheScaleCustom();
    void aReverbTypeSetsTheReverbControls();
    void oneKnobModeDrivesTheBands();
    void everyKeyHasOneHomeThatTabReaches();
    void screenshotsInEveryLanguage();

private:
    QObject* singleton(const char* name) const;
    QQuickItem* openPage(const QString& name);
    QQuickItem* control(QQuickItem* page, const QString& objectName) const;
    // Picks a choice by the keyboard, Home and then Right as often as the index says, and
    // waits until it holds.
    void choose(QQuickItem* selector, int index);
    std::set<QString> keysTabReaches(QQuickItem* page) const;

    ProgramWindow m_program;
    std::unique_ptr<KZ16::Simulator::InProcessKZ16> m_unit;
    QQuickWindow* m_window = nullptr;
};

QObject* EffectPagesDeviceTest::singleton(const char* name) const {
    // The window's own folder is its implicit import, where the singletons are known by name.
    QQmlExpression expression(qmlContext(m_window), m_window, QLatin1String(name));
    return expression.evaluate().value<QObject*>();
}

QQuickItem* EffectPagesDeviceTest::openPage(const QString& name) {
    QVariant opened;
    QMetaObject::invokeMethod(singleton("Navigation"), "open", Q_RETURN_ARG(QVariant, opened),
                              Q_ARG(QVariant, name));
    auto* loader = findItem(m_window->contentItem(), QStringLiteral("page_") + name);
    if (!opened.toBool() || loader == nullptr)
        return nullptr;
    // A page is made the first time it is shown, its file compiled on the way.
    (void)QTest::qWaitFor(
        [loader] { return loader->property("item").value<QQuickItem*>() != nullptr; }, 10000);
    return loader->property("item").value<QQuickItem*>();
}

QQuickItem* EffectPagesDeviceTest::control(QQuickItem* page, const QString& objectName) const {
    return page != nullptr ? findItem(page, objectName) : nullptr;
}

void EffectPagesDeviceTest::choose(QQuickItem* selector, int index) {
    selector->forceActiveFocus();
    // One step at a time, each settled by the unit's report of it: a report of an earlier step
    // that comes after a later write can leave the choice behind (noted in the device README).
    const auto settlesAt = [selector](int step) {
        return QTest::qWaitFor([=] { return selector->property("index").toInt() == step; }, 10000);
    };
    QTest::keyClick(m_window, Qt::Key_Home);
    (void)settlesAt(0);
    for (int i = 1; i <= index; ++i) {
        QTest::keyClick(m_window, Qt::Key_Right);
        (void)settlesAt(i);
    }
}

std::set<QString> EffectPagesDeviceTest::keysTabReaches(QQuickItem* page) const {
    std::set<QString> keys;
    QQuickItem* item = page;
    QQuickItem* first = nullptr;
    for (int i = 0; i < 5000; ++i) {
        item = item->nextItemInFocusChain(true);
        if (item == nullptr || item == first)
            break;
        if (first == nullptr)
            first = item;
        if (inside(item, page)) {
            const QString key = homeKey(item);
            if (!key.isEmpty())
                keys.insert(key);
        }
    }
    return keys;
}

void EffectPagesDeviceTest::initTestCase() {
    m_window = m_program.open();
    QVERIFY(m_window);

    const UsbBulkStandIn::DeviceDescription description = ProgramWindow::kz16(kUnit);
    m_unit = std::make_unique<KZ16::Simulator::InProcessKZ16>(m_program.endpoint(), description);
    QObject* current = singleton("CurrentDevice");
    QVERIFY(current);
    QTRY_COMPARE_WITH_TIMEOUT(current->property("deviceID").toString(), kUnit, 10000);

    // The unit's memory is mirrored once a change made on the unit shows on screen.
    QQuickItem* key = control(openPage(QStringLiteral("voice")), QStringLiteral("rootKey"));
    QVERIFY(key);
    QVERIFY(!Tavo::failed(m_unit->kz16().changeParameter(kCorrectKey, 0, 5)));
    QTRY_COMPARE_WITH_TIMEOUT(key->property("index").toInt(), 5, 10000);
}

void EffectPagesDeviceTest::cleanupTestCase() {
    m_program.closeWindow();
    m_unit.reset();
    m_program.stopDevices();
}

void EffectPagesDeviceTest::keyAndScaleLightTheirNotes() {
    QQuickItem* page = openPage(QStringLiteral("voice"));
    QVERIFY(page);
    QQuickItem* key = control(page, QStringLiteral("rootKey"));
    QQuickItem* scale = control(page, QStringLiteral("scale"));
    QVERIFY(key && scale);
    QTRY_VERIFY_WITH_TIMEOUT(key->property("available").toBool(), 10000);

    choose(key, 2);
    QTRY_COMPARE(key->property("text").toString(), QStringLiteral("D"));
    choose(scale, 3);
    QTRY_COMPARE(scale->property("text").toString(), QStringLiteral("Major"));

    const std::set<QString> major = {QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("Fs"),
                                     QStringLiteral("G"), QStringLiteral("A"), QStringLiteral("B"),
                                     QStringLiteral("Cs")};
    for (const char* note : {"C", "Cs", "D", "Ds", "E", "F", "Fs", "G", "Gs", "A", "As", "B"}) {
        QQuickItem* noteKey = control(page, QStringLiteral("note") + QLatin1String(note));
        QVERIFY2(noteKey, note);
        QTRY_COMPARE(noteKey->property("lit").toBool(), major.count(QLatin1String(note)) == 1);
    }
    auto& kz16 = m_unit->kz16();
    QTRY_COMPARE_WITH_TIMEOUT(kz16.value(kCorrectKey, 0).value_or(-1), 2, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(kz16.value(kCorrectScale, 0).value_or(-1), 3, 10000);
}

void EffectPagesDeviceTest::aNotePressedMakesTheScaleCustom() {
    QQuickItem* page = openPage(QStringLiteral("voice"));
    QVERIFY(page);
    QQuickItem* scale = control(page, QStringLiteral("scale"));
    QQuickItem* noteC = control(page, QStringLiteral("noteC"));
    QVERIFY(scale && noteC);
    QTRY_VERIFY(!noteC->property("lit").toBool());

    const QPointF centre = noteC->mapToScene(QPointF(noteC->width() / 2, noteC->height() * 0.85));
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    QTRY_VERIFY(noteC->property("lit").toBool());
    QTRY_COMPARE(scale->property("text").toString(), QStringLiteral("Custom"));
    QVERIFY(noteC->hasActiveFocus());
    QTRY_COMPARE_WITH_TIMEOUT(m_unit->kz16().value(kCorrectC, 0).value_or(-1), 1, 10000);

    // Space switches the focused note back; the scale stays Custom.
    QTest::keyClick(m_window, Qt::Key_Space);
    QTRY_VERIFY(!noteC->property("lit").toBool());
    QTRY_COMPARE(scale->property("text").toString(), QStringLiteral("Custom"));
    QTRY_COMPARE_WITH_TIMEOUT(m_unit->kz16().value(kCorrectC, 0).value_or(-1), 0, 10000);
}

void EffectPagesDeviceTest::aReverbTypeSetsTheReverbControls() {
    QQuickItem* page = openPage(QStringLiteral("fx1"));
    QVERIFY(page);
    QQuickItem* type = control(page, QStringLiteral("echoType"));
    QQuickItem* reverbType = control(page, QStringLiteral("reverbType"));
    QQuickItem* reverbTime = control(page, QStringLiteral("reverbTime"));
    QQuickItem* delay = control(page, QStringLiteral("delay"));
    QQuickItem* reverb = control(page, QStringLiteral("reverb"));
    QVERIFY(type && reverbType && reverbTime && delay && reverb);

    choose(type, 1);
    QTRY_COMPARE(type->property("text").toString(), QStringLiteral("Delay"));
    QVERIFY(delay->isVisible());
    QVERIFY(!reverb->isVisible());

    choose(type, 0);
    QTRY_COMPARE(type->property("text").toString(), QStringLiteral("Reverb"));
    QVERIFY(!delay->isVisible());
    QVERIFY(reverb->isVisible());

    // Room: 1.1 s of reverb, the eighth step of the reverb time's scale.
    choose(reverbType, 1);
    QTRY_COMPARE(reverbType->property("text").toString(), QStringLiteral("Room"));
    QTRY_COMPARE(reverbTime->property("index").toInt(), 8);
    QTRY_COMPARE(reverbTime->property("text").toString(), QStringLiteral("1.1s"));
    auto& kz16 = m_unit->kz16();
    QTRY_COMPARE_WITH_TIMEOUT(kz16.value(kEcho1RevType, 0).value_or(-1), 1, 10000);
    QCOMPARE(kz16.value(kEcho1RevTime, 0).value_or(-1), 8);

    // A reverb time moved on the unit moves the knob.
    QVERIFY(!Tavo::failed(kz16.changeParameter(kEcho1RevTime, 0, 20)));
    QTRY_COMPARE_WITH_TIMEOUT(reverbTime->property("index").toInt(), 20, 10000);
}

void EffectPagesDeviceTest::oneKnobModeDrivesTheBands() {
    QQuickItem* page = openPage(QStringLiteral("maximizer"));
    QVERIFY(page);
    QQuickItem* oneKnob = control(page, QStringLiteral("oneKnobOn"));
    QQuickItem* level = control(page, QStringLiteral("oneKnobLevel"));
    QVERIFY(oneKnob && level);
    QList<QQuickItem*> bandControls;
    for (const char* band : {"low", "mid", "high"}) {
        for (const char* part : {"Threshold", "Ratio", "Gain"}) {
            QQuickItem* knob = control(page, QLatin1String(band) + QLatin1String(part));
            QVERIFY2(knob, part);
            bandControls.append(knob);
        }
    }
    for (QQuickItem* knob : bandControls)
        QVERIFY(!knob->property("derived").toBool());

    oneKnob->forceActiveFocus();
    QTest::keyClick(m_window, Qt::Key_Space);
    QTRY_VERIFY_WITH_TIMEOUT(bandControls.first()->property("derived").toBool(), 1000);
    for (QQuickItem* knob : bandControls) {
        QVERIFY(knob->property("derived").toBool());
        QVERIFY(!knob->property("writable").toBool());
    }
    QVERIFY(control(page, QStringLiteral("crossoverLowMid"))->property("derived").toBool());

    // Ten steps of the knob: thresholds 121 - 10, ratios (10 + 7) / 8, gains 130 * 15 / 48.
    // One step at a time, each settled by the unit's report of it (see choose()).
    level->forceActiveFocus();
    QTest::keyClick(m_window, Qt::Key_Home);
    QTRY_COMPARE_WITH_TIMEOUT(level->property("index").toInt(), 0, 10000);
    for (int i = 1; i <= 10; ++i) {
        QTest::keyClick(m_window, Qt::Key_Up);
        QTRY_COMPARE_WITH_TIMEOUT(level->property("index").toInt(), i, 10000);
    }
    for (int band = 0; band < 3; ++band) {
        QTRY_COMPARE(bandControls[band * 3]->property("index").toInt(), 111);
        QTRY_COMPARE(bandControls[band * 3 + 1]->property("index").toInt(), 2);
        QTRY_COMPARE(bandControls[band * 3 + 2]->property("index").toInt(), 40);
    }
    auto& kz16 = m_unit->kz16();
    QTRY_COMPARE_WITH_TIMEOUT(kz16.value(kOneKnobLevel, 0).value_or(-1), 10, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(kz16.value(kLowThreshold, 0).value_or(-1), 111, 10000);

    // A derived knob takes no gesture.
    QQuickItem* threshold = bandControls.first();
    threshold->forceActiveFocus();
    QTest::keyClick(m_window, Qt::Key_Up);
    QCOMPARE(threshold->property("index").toInt(), 111);

    oneKnob->forceActiveFocus();
    QTest::keyClick(m_window, Qt::Key_Space);
    QTRY_VERIFY_WITH_TIMEOUT(!threshold->property("derived").toBool(), 1000);
    threshold->forceActiveFocus();
    QTest::keyClick(m_window, Qt::Key_Up);
    QCOMPARE(threshold->property("index").toInt(), 112);
}

void EffectPagesDeviceTest::everyKeyHasOneHomeThatTabReaches() {
    std::map<QString, int> counts;
    std::set<QString> reached;
    for (const QString& name : kPages) {
        QQuickItem* page = openPage(name);
        QVERIFY2(page, qPrintable(name));
        collectHomeKeys(page, counts);
        // Each type of a page shows its own controls: Tab reaches them while it is chosen.
        QQuickItem* types =
            control(page, name == QLatin1String("voice") ? QStringLiteral("effectType")
                                                         : QStringLiteral("echoType"));
        const int configurations =
            types != nullptr ? types->property("maximumIndex").toInt() + 1 : 1;
        for (int i = 0; i < configurations; ++i) {
            if (types != nullptr)
                choose(types, i);
            const std::set<QString> keys = keysTabReaches(page);
            reached.insert(keys.begin(), keys.end());
        }
    }
    const std::set<QString> expected = homedKeys();
    QCOMPARE(expected.size(), std::size_t(132));
    for (const QString& key : expected) {
        QVERIFY2(counts[key] == 1,
                 qPrintable(key + QStringLiteral(": %1 home controls").arg(counts[key])));
        QVERIFY2(reached.count(key) == 1,
                 qPrintable(key + QStringLiteral(" is not reached by Tab")));
    }
    for (const auto& [key, count] : counts)
        QVERIFY2(expected.count(key) == 1,
                 qPrintable(key + QStringLiteral(" has its home elsewhere")));
}

void EffectPagesDeviceTest::screenshotsInEveryLanguage() {
    QObject* settings = singleton("UserSettings");
    QVERIFY(settings);
    // Both panels of the echo unit in view.
    QQuickItem* fx1 = openPage(QStringLiteral("fx1"));
    QVERIFY(fx1);
    choose(control(fx1, QStringLiteral("echoType")), 2);
    for (const QString& language :
         {QStringLiteral("en_US"), QStringLiteral("ja_JP"), QStringLiteral("zh_CN")}) {
        settings->setProperty("language", language);
        QTRY_COMPARE(singleton("Theme")->property("language").toString(), language);
        for (const QString& name : kPages) {
            QQuickItem* page = openPage(name);
            QVERIFY(page);
            QVERIFY(QQuickTest::qWaitForPolish(m_window));
            const QImage shot = m_window->grabWindow();
            const QString file =
                QStringLiteral(KZ16_SCREENSHOT_DIR "/%1-%2.png").arg(name, language);
            QVERIFY2(shot.save(file), qPrintable(file));
            const QStringList problems = ScreenLayout::problems(page);
            QVERIFY2(problems.isEmpty(), qPrintable(file + u' ' + problems.join(u'\n')));
        }
    }
    settings->setProperty("language", QStringLiteral("en_US"));
}

QTEST_MAIN(EffectPagesDeviceTest)
#include "EffectPagesDeviceTest.moc"
