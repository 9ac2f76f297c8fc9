// The dynamics and EQ pages of both mics on the device framework with a simulated KZ16 on the
// stand-in USB driver: the EQ graph peaks where a band stands and falls above a low-pass band,
// the compressor curve bends at its threshold and rounds with a soft knee, dragging a band
// point writes its frequency and gain to the unit, the gain-reduction meters follow the unit's
// readings and Mic 2's pages follow Mic 1 while the mics are paired. Each page shows whole in
// English, Japanese and Chinese (ScreenLayout.h) and leaves a screenshot in the build folder.
#include "KZ16/Simulator/InProcessKZ16.h"
#include "UsbBulkStandIn/InProcessEndpoint.h"
#include "VQ/VQLanguageSelector.h"
#include "support/FindItem.h"
#include "support/ProgramWindow.h"
#include "support/ScreenLayout.h"

#include <QPointF>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <cmath>
#include <memory>
#include <optional>

namespace {

const QString kUnit = QStringLiteral("kz16-simulated-1");

// Parameter numbers of the unit (instance 0 is Mic 1, 1 is Mic 2 where the parameter is per
// mic; the Mic 1 and Mic 2 processing parameters are numbered apart).
constexpr std::uint16_t kMic1EqOnf = 25;
constexpr std::uint16_t kMic1HpfOnf = 16;
constexpr std::uint16_t kMic1EqHiOnf = 27;
constexpr std::uint16_t kMic1EqHiShape = 28;
constexpr std::uint16_t kMic1EqHiFreq = 30;
constexpr std::uint16_t kMic1EqMhOnf = 32;
constexpr std::uint16_t kMic1EqMhGain = 33;
constexpr std::uint16_t kMic1EqMhFreq = 34;
constexpr std::uint16_t kMic1EqMhQual = 35;
constexpr std::uint16_t kMic1EqMlOnf = 36;
constexpr std::uint16_t kMic1EqLoOnf = 40;
constexpr std::uint16_t kMic1CompOnf = 18;
constexpr std::uint16_t kMic1CompThreshold = 19;
constexpr std::uint16_t kMic1CompRatio = 20;
constexpr std::uint16_t kMic1CompKnee = 23;
constexpr std::uint16_t kMic1CompOutgain = 24;
constexpr std::uint16_t kMic1CompMakeupOnf = 227;
constexpr std::uint16_t kMic1CompType = 267;
constexpr std::uint16_t kMicPair = 248;

// Table positions: 1 kHz and 5 kHz of the frequency table, +6 dB and 0 dB of the gain table,
// Q 1, ratio 2:1, a threshold of -20 dB, the knees and the LPF shape.
constexpr std::int32_t kFreq1k = 72;
constexpr std::int32_t kFreq5k = 100;
constexpr std::int32_t kGainPlus6 = 240;
constexpr std::int32_t kGain0 = 180;
constexpr std::int32_t kQ1 = 12;
constexpr std::int32_t kRatio2 = 20;
constexpr std::int32_t kThresholdMinus20 = 53;
constexpr std::int32_t kSoftKnee = 0;
constexpr std::int32_t kHardKnee = 2;
constexpr std::int32_t kLpfShape = 2;

QList<QPointF> points(QObject* item, const char* property) {
    QList<QPointF> result;
    for (const QVariant& point : item->property(property).toList())
        result.append(point.toPointF());
    return result;
}

// The curve's y at canvas x (the point nearest to it).
double curveY(const QList<QPointF>& curve, double x) {
    double best = 1e9;
    double y = std::nan("");
    for (const QPointF& point : curve) {
        if (std::abs(point.x() - x) < best) {
            best = std::abs(point.x() - x);
            y = point.y();
        }
    }
    return y;
}

double call(QObject* object, const char* method, double argument) {
    double result = 0;
    QMetaObject::invokeMethod(object, method, Q_RETURN_ARG(double, result),
                              Q_ARG(double, argument));
    return result;
}

} // namespace

class DynamicsEqDeviceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void eqCurvePeaksAtABandAndFallsAboveALowPass();
    void draggingABandPointWritesTheUnit();
    void compressorCurveBendsAtTheThreshold();
    void gainReductionMetersFollowTheUnit();
    void mic2FollowsMic1WhilePaired();
    void screenshotsInEveryLanguage();

private:
    bool open(const QString& page);
    QQuickItem* item(const QString& page, const QString& name) const;
    void change(std::uint16_t parameter, std::int32_t value, std::uint16_t channel = 0);
    void settle(QObject* graph, const char* property);

    ProgramWindow m_program;
    std::unique_ptr<KZ16::Simulator::InProcessKZ16> m_unit;
    QQuickWindow* m_window = nullptr;
};

void DynamicsEqDeviceTest::initTestCase() {
    m_window = m_program.open();
    QVERIFY(m_window);

    const UsbBulkStandIn::DeviceDescription description = ProgramWindow::kz16(kUnit);
    m_unit = std::make_unique<KZ16::Simulator::InProcessKZ16>(m_program.endpoint(), description);
    QVERIFY(open(QStringLiteral("mic1Eq")));
    QQuickItem* page = findItem(m_window->contentItem(), QStringLiteral("mic1Eq"));
    QVERIFY(page);
    QTRY_COMPARE_WITH_TIMEOUT(page->property("deviceID").toString(), kUnit, 10000);
}

void DynamicsEqDeviceTest::cleanupTestCase() {
    m_program.closeWindow();
    m_unit.reset();
    m_program.stopDevices();
}

bool DynamicsEqDeviceTest::open(const QString& page) {
    // As the window's own code would: through its Navigation singleton.
    QQmlExpression expression(qmlContext(m_window), m_window,
                              QStringLiteral("Navigation.open(\"%1\")").arg(page));
    const bool opened = expression.evaluate().toBool();
    if (expression.hasError())
        qWarning() << expression.error();
    if (!opened)
        return false;
    // The page is made on its first showing.
    return QTest::qWaitFor([&] { return findItem(m_window->contentItem(), page) != nullptr; },
                           5000);
}

QQuickItem* DynamicsEqDeviceTest::item(const QString& page, const QString& name) const {
    QQuickItem* root = findItem(m_window->contentItem(), page);
    return root ? findItem(root, name) : nullptr;
}

void DynamicsEqDeviceTest::change(std::uint16_t parameter, std::int32_t value,
                                  std::uint16_t channel) {
    QVERIFY(!Tavo::failed(m_unit->kz16().changeParameter(parameter, channel, value)));
}

// Waits until the graph's curve stops changing (the unit's reports arrive one by one); fails
// the test when it still changes after 10 s.
void DynamicsEqDeviceTest::settle(QObject* graph, const char* property) {
    QList<QPointF> last;
    int still = 0;
    const QDeadlineTimer deadline(10000);
    while (still < 5) {
        QVERIFY2(!deadline.hasExpired(),
                 qPrintable(QStringLiteral("%1 never settled").arg(QLatin1String(property))));
        QTest::qWait(20);
        // By the points: the property reads as a new list every time.
        const QList<QPointF> now = points(graph, property);
        still = now == last ? still + 1 : 0;
        last = now;
    }
}

void DynamicsEqDeviceTest::eqCurvePeaksAtABandAndFallsAboveALowPass() {
    QVERIFY(open(QStringLiteral("mic1Eq")));
    QQuickItem* graph = item(QStringLiteral("mic1Eq"), QStringLiteral("eqGraph"));
    QVERIFY(graph);
    QObject* calc = graph->findChild<QObject*>(QStringLiteral("calc"));
    QVERIFY(calc);

    // The high-mid band alone: 1 kHz, +6 dB, Q 1.
    change(kMic1EqOnf, 1);
    change(kMic1HpfOnf, 0);
    change(kMic1EqLoOnf, 0);
    change(kMic1EqMlOnf, 0);
    change(kMic1EqHiOnf, 0);
    change(kMic1EqMhOnf, 1);
    change(kMic1EqMhFreq, kFreq1k);
    change(kMic1EqMhGain, kGainPlus6);
    change(kMic1EqMhQual, kQ1);
    QTRY_COMPARE_WITH_TIMEOUT(
        item(QStringLiteral("mic1Eq"), QStringLiteral("highMidGain"))->property("text"),
        QVariant(QStringLiteral("6.0dB")), 10000);
    settle(graph, "sumCurve");

    QList<QPointF> curve = points(graph, "sumCurve");
    QVERIFY(curve.size() > 100);
    const auto peak = std::min_element(curve.begin(), curve.end(),
                                       [](QPointF a, QPointF b) { return a.y() < b.y(); });
    QVERIFY2(std::abs(peak->x() - call(calc, "canvasXFromFreq", 1000)) <= 2.0,
             qPrintable(QString::number(peak->x())));
    // The peak lies on the +6 dB grid line.
    double sixLine = -1;
    for (const QVariant& line : graph->property("yLines").toList()) {
        if (line.toMap().value(QStringLiteral("label")).toString() == QLatin1String("+6"))
            sixLine = line.toMap().value(QStringLiteral("pos")).toDouble();
    }
    QVERIFY(sixLine > 0);
    QVERIFY2(std::abs(peak->y() - sixLine) < 0.5, qPrintable(QString::number(peak->y())));

    // A high band set to LPF at 5 kHz: flat below, falling above.
    change(kMic1EqMhOnf, 0);
    change(kMic1EqHiShape, kLpfShape);
    change(kMic1EqHiFreq, kFreq5k);
    change(kMic1EqHiOnf, 1);
    QTRY_COMPARE_WITH_TIMEOUT(
        item(QStringLiteral("mic1Eq"), QStringLiteral("highType"))->property("text"),
        QVariant(QStringLiteral("LPF")), 10000);
    settle(graph, "sumCurve");
    curve = points(graph, "sumCurve");
    const double zero = call(calc, "canvasYFromGain", 0);
    const double at500 = curveY(curve, call(calc, "canvasXFromFreq", 500));
    const double at10k = curveY(curve, call(calc, "canvasXFromFreq", 10000));
    const double at20k = curveY(curve, call(calc, "canvasXFromFreq", 20000));
    QVERIFY2(std::abs(at500 - zero) < 1.0, qPrintable(QString::number(at500)));
    QVERIFY2(at10k > call(calc, "canvasYFromGain", -6), qPrintable(QString::number(at10k)));
    QVERIFY(at20k > at10k);
    // The low-pass point stays on the 0 dB line.
    QQuickItem* point = item(QStringLiteral("mic1Eq"), QStringLiteral("bandPoint3"));
    QVERIFY(point);
    QCOMPARE(point->y() + point->height() / 2, zero);

    m_window->grabWindow().save(QStringLiteral(KZ16_SCREENSHOT_DIR "/eq-lpf.png"));

    // The high-pass filter alone (75 Hz): it cuts below its frequency.
    change(kMic1EqHiOnf, 0);
    change(kMic1HpfOnf, 1);
    QTRY_VERIFY_WITH_TIMEOUT(!points(graph, "highPassCurve").isEmpty(), 10000);
    settle(graph, "sumCurve");
    curve = points(graph, "sumCurve");
    QVERIFY(curveY(curve, call(calc, "canvasXFromFreq", 20)) > call(calc, "canvasYFromGain", -12));
    QVERIFY(std::abs(curveY(curve, call(calc, "canvasXFromFreq", 1000)) - zero) < 1.0);
}

void DynamicsEqDeviceTest::draggingABandPointWritesTheUnit() {
    QVERIFY(open(QStringLiteral("mic1Eq")));
    QQuickItem* graph = item(QStringLiteral("mic1Eq"), QStringLiteral("eqGraph"));
    QObject* calc = graph->findChild<QObject*>(QStringLiteral("calc"));
    change(kMic1EqMhOnf, 1);
    change(kMic1EqMhFreq, kFreq1k);
    change(kMic1EqMhGain, kGain0);
    QQuickItem* point = item(QStringLiteral("mic1Eq"), QStringLiteral("bandPoint2"));
    QVERIFY(point);
    QQuickItem* plot = point->parentItem();
    QTRY_VERIFY_WITH_TIMEOUT(
        std::abs(point->x() + point->width() / 2 - call(calc, "canvasXFromFreq", 1000)) < 1, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(
        std::abs(point->y() + point->height() / 2 - call(calc, "canvasYFromGain", 0)) < 1, 10000);

    // From 1 kHz, 0 dB to 4 kHz, -6 dB.
    const QPointF from = point->mapToScene(QPointF(point->width() / 2, point->height() / 2));
    const QPointF to = plot->mapToScene(
        QPointF(call(calc, "canvasXFromFreq", 4000), call(calc, "canvasYFromGain", -6)));
    QTest::mousePress(m_window, Qt::LeftButton, {}, from.toPoint());
    for (int step = 1; step <= 10; ++step) {
        const QPointF at = from + (to - from) * (step / 10.0);
        QTest::mouseMove(m_window, at.toPoint());
    }
    QTest::mouseRelease(m_window, Qt::LeftButton, {}, to.toPoint());

    // 4 kHz is two steps of the R40 table below 5 kHz; -6 dB is 60 steps below 0 dB. One pixel
    // of the drop may move either by a step.
    auto& kz16 = m_unit->kz16();
    QTRY_VERIFY_WITH_TIMEOUT(
        std::abs(kz16.value(kMic1EqMhFreq, 0).value_or(0) - (kFreq5k - 4)) <= 1, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(
        std::abs(kz16.value(kMic1EqMhGain, 0).value_or(0) - (kGain0 - 60)) <= 2, 10000);
    QCOMPARE(graph->property("selectedBand").toInt(), 2);
}

void DynamicsEqDeviceTest::compressorCurveBendsAtTheThreshold() {
    QVERIFY(open(QStringLiteral("mic1Dynamics")));
    QQuickItem* graph = item(QStringLiteral("mic1Dynamics"), QStringLiteral("compGraph"));
    QVERIFY(graph);
    QObject* calc = graph->findChild<QObject*>(QStringLiteral("calc"));
    QVERIFY(calc);

    change(kMic1CompType, 0);
    change(kMic1CompOnf, 1);
    change(kMic1CompMakeupOnf, 0);
    change(kMic1CompOutgain, 0);
    change(kMic1CompThreshold, kThresholdMinus20);
    change(kMic1CompRatio, kRatio2);
    change(kMic1CompKnee, kHardKnee);
    QTRY_COMPARE_WITH_TIMEOUT(
        item(QStringLiteral("mic1Dynamics"), QStringLiteral("compKnee"))->property("text"),
        QVariant(QStringLiteral("Hard")), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(graph->property("threshold").toDouble(), -20.0, 10000);
    settle(graph, "curve");

    const auto outputAt = [&](double input) {
        const double y = curveY(points(graph, "curve"), call(calc, "canvasXFromInput", input));
        return call(calc, "outputFromCanvasY", y);
    };
    const double unit = 100.0 / graph->property("width").toDouble(); // dB per canvas unit
    QVERIFY(std::abs(outputAt(-40) + 40) < 2 * unit);
    QVERIFY(std::abs(outputAt(-20) + 20) < 2 * unit);
    QVERIFY2(std::abs(outputAt(0) + 10) < 2 * unit, qPrintable(QString::number(outputAt(0))));
    // The threshold handle sits on the bend.
    QQuickItem* handle = item(QStringLiteral("mic1Dynamics"), QStringLiteral("thresholdHandle"));
    QVERIFY(handle);
    const QPointF centre =
        handle->mapToItem(handle->parentItem(), QPointF(handle->width() / 2, handle->height() / 2));
    QVERIFY2(std::abs(centre.x() - call(calc, "canvasXFromInput", -20)) < 1,
             qPrintable(
                 QStringLiteral("%1 %2").arg(centre.x()).arg(call(calc, "canvasXFromInput", -20))));
    QVERIFY(std::abs(centre.y() - call(calc, "canvasYFromOutput", -20)) < 1);

    // A soft knee rounds the bend: at the threshold the output lies 3.75 dB lower.
    change(kMic1CompKnee, kSoftKnee);
    QTRY_COMPARE_WITH_TIMEOUT(
        item(QStringLiteral("mic1Dynamics"), QStringLiteral("compKnee"))->property("text"),
        QVariant(QStringLiteral("Soft")), 10000);
    settle(graph, "curve");
    QVERIFY2(std::abs(outputAt(-20) + 23.75) < 2 * unit,
             qPrintable(QString::number(outputAt(-20))));
    QVERIFY(std::abs(outputAt(0) + 10) < 2 * unit);
    QVERIFY(std::abs(outputAt(-60) + 60) < 2 * unit);

    // Make-up on: the unit sets out gain, which is shown as derived.
    QQuickItem* outGain = item(QStringLiteral("mic1Dynamics"), QStringLiteral("compOutGain"));
    QVERIFY(outGain);
    QVERIFY(!outGain->property("derived").toBool());
    change(kMic1CompMakeupOnf, 1);
    QTRY_VERIFY_WITH_TIMEOUT(outGain->property("derived").toBool(), 10000);
    change(kMic1CompMakeupOnf, 0);
    QTRY_VERIFY_WITH_TIMEOUT(!outGain->property("derived").toBool(), 10000);
}

void DynamicsEqDeviceTest::gainReductionMetersFollowTheUnit() {
    QVERIFY(open(QStringLiteral("mic1Dynamics")));
    for (const QString& name : {QStringLiteral("compMeter"), QStringLiteral("gateMeter")}) {
        QQuickItem* meter = item(QStringLiteral("mic1Dynamics"), name);
        QVERIFY(meter);
        QTRY_VERIFY_WITH_TIMEOUT(meter->property("available").toBool(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(meter->property("level").toDouble() > 0, 10000);
        const double first = meter->property("level").toDouble();
        QTRY_VERIFY_WITH_TIMEOUT(meter->property("level").toDouble() != first, 10000);
    }
}

void DynamicsEqDeviceTest::mic2FollowsMic1WhilePaired() {
    QVERIFY(open(QStringLiteral("mic2Dynamics")));
    QQuickItem* notice = item(QStringLiteral("mic2Dynamics"), QStringLiteral("pairedNotice"));
    QQuickItem* threshold = item(QStringLiteral("mic2Dynamics"), QStringLiteral("compThreshold"));
    QVERIFY(notice);
    QVERIFY(threshold);
    QVERIFY(!notice->isVisible());
    QVERIFY(!threshold->property("derived").toBool());

    change(kMicPair, 1);
    QTRY_VERIFY_WITH_TIMEOUT(notice->isVisible(), 10000);
    QVERIFY(threshold->property("derived").toBool());
    QVERIFY(!threshold->property("writable").toBool());
    m_window->grabWindow().save(QStringLiteral(KZ16_SCREENSHOT_DIR "/mic2-dynamics-paired.png"));
    QVERIFY(open(QStringLiteral("mic2Eq")));
    QTRY_VERIFY_WITH_TIMEOUT(
        item(QStringLiteral("mic2Eq"), QStringLiteral("pairedNotice"))->isVisible(), 10000);
    QVERIFY(
        !item(QStringLiteral("mic2Eq"), QStringLiteral("eqGraph"))->property("editable").toBool());

    change(kMicPair, 0);
    QVERIFY(open(QStringLiteral("mic2Dynamics")));
    QTRY_VERIFY_WITH_TIMEOUT(!threshold->property("derived").toBool(), 10000);
    QVERIFY(!notice->isVisible());
}

void DynamicsEqDeviceTest::screenshotsInEveryLanguage() {
    // The unit's starting EQ: every band on, so that each point and curve shows.
    change(kMic1EqOnf, 1);
    change(kMic1HpfOnf, 1);
    for (std::uint16_t onf : {kMic1EqLoOnf, kMic1EqMlOnf, kMic1EqMhOnf, kMic1EqHiOnf})
        change(onf, 1);
    change(kMic1EqHiShape, 0);
    change(kMic1EqMhGain, kGainPlus6);
    const QStringList pages = {QStringLiteral("mic1Dynamics"), QStringLiteral("mic1Eq"),
                               QStringLiteral("mic2Dynamics"), QStringLiteral("mic2Eq")};
    for (const QString& language :
         {QStringLiteral("en_US"), QStringLiteral("ja_JP"), QStringLiteral("zh_CN")}) {
        VQLanguageSelector().setCurrentLanguage(language);
        for (const QString& page : pages) {
            QVERIFY(open(page));
            QTest::qWait(150);
            const QString file =
                QStringLiteral(KZ16_SCREENSHOT_DIR "/%1-%2.png").arg(page, language);
            QVERIFY(m_window->grabWindow().save(file));
            const QStringList problems =
                ScreenLayout::problems(findItem(m_window->contentItem(), page));
            QVERIFY2(problems.isEmpty(), qPrintable(file + u' ' + problems.join(u'\n')));
        }
    }
    VQLanguageSelector().setCurrentLanguage(QStringLiteral("en_US"));
}

QTEST_MAIN(DynamicsEqDeviceTest)
#include "DynamicsEqDeviceTest.moc"
