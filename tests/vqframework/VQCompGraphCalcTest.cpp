/*
 * Qt Test cases for the compressor graph calculator. It turns threshold, ratio (used as a slope
 * 0...1), knee and gain into an output curve and converts between dB and canvas coordinates. setUp
 * gives both axes -80...20 dB on a 100 x 100 canvas, so canvas x is input + 80 and canvas y is 20
 * - output. Parameters are stored by setCompParam and read only when generateGraphPath runs, so a
 * test can set them in any order before drawing. The data rows trace the hard knee, soft knee,
 * limiter and gain cases, plus out-of-range values.
 */
#include "VQ/VQCompGraphCalc.h"

#include <QPointF>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Fed as slope and knee to check how non-numbers are treated.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// The graph of the compressor screen: both ranges -80 ... 20 dB on a 100 x 100 canvas, so
// point i of a path is the input -80 + i dB.
void setUp(VQCompGraphCalc& calc) {
    // Set by name through the meta-object, the way QML binds them.
    calc.setProperty("inputMin", -80);
    calc.setProperty("inputMax", 20);
    calc.setProperty("outputMin", -80);
    calc.setProperty("outputMax", 20);
    calc.setProperty("canvasWidth", 100);
    calc.setProperty("canvasHeight", 100);
}

} // namespace

class VQCompGraphCalcTest : public QObject {
    Q_OBJECT

private slots:
    void newObjectDrawsTheIdentity();
    void curvePassesThroughItsPoints_data();
    void curvePassesThroughItsPoints();
    void parametersTakeEffectAtTheNextPath();
    void pathNeedsAUsableInputAxis();
    void scaleLinesAreSignedByDefault();
};

void VQCompGraphCalcTest::newObjectDrawsTheIdentity() {
    VQCompGraphCalc calc;
    setUp(calc);

    const QVariantList path = calc.generateGraphPath();
    // One point per canvas unit from x 0 to 100 inclusive.
    QCOMPARE(path.size(), 101);
    for (qsizetype i = 0; i < path.size(); ++i) {
        const QPointF point = path[i].toPointF();
        QCOMPARE(point.x(), double(i));
        // With no compression output equals input, so y = 20 - (-80 + i) = 100 - i.
        QCOMPARE(point.y(), 100.0 - i); // drawn upwards
    }
    QCOMPARE(calc.inputFromCanvasX(0), -80.0);
    QCOMPARE(calc.outputFromCanvasY(0), 20.0);
    // y = 20 - (-30) = 50.
    QCOMPARE(calc.canvasYFromOutput(-30), 50.0);
}

void VQCompGraphCalcTest::curvePassesThroughItsPoints_data() {
    QTest::addColumn<double>("threshold");
    QTest::addColumn<double>("slope");
    QTest::addColumn<double>("knee");
    QTest::addColumn<double>("gain");
    QTest::addColumn<int>("input");
    QTest::addColumn<double>("output");

    QTest::newRow("hard, below") << -20.0 << 0.5 << 0.0 << 0.0 << -40 << -40.0;
    QTest::newRow("hard, at threshold") << -20.0 << 0.5 << 0.0 << 0.0 << -20 << -20.0;
    // Input 0 is 20 dB over the threshold, and slope 0.5 halves that to 10 dB over: -20 + 10 =
    // -10.
    QTest::newRow("hard, above") << -20.0 << 0.5 << 0.0 << 0.0 << 0 << -10.0;
    QTest::newRow("hard, top") << -20.0 << 0.5 << 0.0 << 0.0 << 20 << 0.0;
    // A 30 dB knee spans the threshold ± 15, i.e. -50 ... 10; at its start the curve still equals
    // the input.
    QTest::newRow("soft, knee start") << -20.0 << 0.5 << 30.0 << 0.0 << -50 << -50.0;
    QTest::newRow("soft, threshold") << -20.0 << 0.5 << 30.0 << 0.0 << -20 << -23.75;
    // At the knee end the soft curve rejoins the hard one: -20 + 30 × (1 - 0.5) = -5.
    QTest::newRow("soft, knee end") << -20.0 << 0.5 << 30.0 << 0.0 << 10 << -5.0;
    QTest::newRow("soft, above knee") << -20.0 << 0.5 << 30.0 << 0.0 << 20 << 0.0;
    // Slope 1 holds every input above the threshold at -20.
    QTest::newRow("limiter") << -20.0 << 1.0 << 0.0 << 0.0 << 10 << -20.0;
    // Gain shifts the whole curve: -20 + 6 = -14 above the threshold, -40 + 6 = -34 below it.
    QTest::newRow("limiter with gain") << -20.0 << 1.0 << 0.0 << 6.0 << 10 << -14.0;
    QTest::newRow("limiter with gain, below") << -20.0 << 1.0 << 0.0 << 6.0 << -40 << -34.0;
    // Slopes above 1 act as 1, and slopes below 0 or NaN act as 0, i.e. no compression.
    QTest::newRow("slope above 1 limits") << -20.0 << 1.5 << 0.0 << 0.0 << 0 << -20.0;
    QTest::newRow("slope below 0 is none") << -20.0 << -0.2 << 0.0 << 0.0 << 0 << 0.0;
    QTest::newRow("slope NaN is none") << -20.0 << notANumber << 0.0 << 0.0 << 0 << 0.0;
    // Slope 0 leaves the input alone, and the gain of -1000 moves the output to -1000.
    QTest::newRow("gain of -inf setting") << -20.0 << 0.0 << 0.0 << -1000.0 << 0 << -1000.0;
    // A negative or NaN knee gives 0 dB output whatever the input and gain.
    QTest::newRow("negative knee: 0") << -20.0 << 0.5 << -5.0 << 6.0 << -60 << 0.0;
    QTest::newRow("NaN knee: 0") << -20.0 << 0.5 << notANumber << 6.0 << 10 << 0.0;
}

void VQCompGraphCalcTest::curvePassesThroughItsPoints() {
    QFETCH(double, threshold);
    QFETCH(double, slope);
    QFETCH(double, knee);
    QFETCH(double, gain);
    QFETCH(int, input);
    QFETCH(double, output);

    VQCompGraphCalc calc;
    setUp(calc);
    QVERIFY(calc.setCompParam(VQCompGraphCalc::Threshold, threshold));
    QVERIFY(calc.setCompParam(VQCompGraphCalc::Ratio, slope));
    QVERIFY(calc.setCompParam(VQCompGraphCalc::Knee, knee));
    QVERIFY(calc.setCompParam(VQCompGraphCalc::Gain, gain));

    const QVariantList path = calc.generateGraphPath();
    QCOMPARE(path.size(), 101);
    // input + 80 is the index of that input's point.
    const QPointF point = path[input + 80].toPointF();
    QCOMPARE(calc.inputFromCanvasX(point.x()), double(input));
    QCOMPARE(calc.outputFromCanvasY(point.y()), output);

    // The slope is clamped to 0...1, with NaN taken as 0, so the curve built directly agrees with
    // the path on the out-of-range rows.
    VQCompGraphCalc::CompCurve curve{threshold, std::clamp(std::isnan(slope) ? 0 : slope, 0.0, 1.0),
                                     knee, gain};
    QCOMPARE(curve.output(input), output);
}

void VQCompGraphCalcTest::parametersTakeEffectAtTheNextPath() {
    VQCompGraphCalc calc;
    setUp(calc);
    const QVariantList identity = calc.generateGraphPath();

    // NumberOfParamTypes and 7 are refused, while -1 is accepted.
    QVERIFY(!calc.setCompParam(VQCompGraphCalc::NumberOfParamTypes, 1));
    QVERIFY(!calc.setCompParam(static_cast<VQCompGraphCalc::ParamType>(7), 1));
    QVERIFY(calc.setCompParam(static_cast<VQCompGraphCalc::ParamType>(-1), 1));
    QVERIFY(calc.setCompParam(VQCompGraphCalc::Knee, -5));
    // Storing changes no conversion; the next path reads the parameters.
    QCOMPARE(calc.canvasXFromInput(0), 80.0);
    QCOMPARE(calc.canvasYFromOutput(0), 20.0);

    const QVariantList flat = calc.generateGraphPath();
    QCOMPARE(flat.size(), identity.size());
    for (const QVariant& point : flat) {
        // The knee of -5 flattens every point to 0 dB output.
        QCOMPARE(calc.outputFromCanvasY(point.toPointF().y()), 0.0);
    }
}

void VQCompGraphCalcTest::pathNeedsAUsableInputAxis() {
    VQCompGraphCalc calc;
    // With no axes set there is no path.
    QVERIFY(calc.generateGraphPath().isEmpty());

    setUp(calc);
    calc.setProperty("inputMin", 40); // above inputMax: refused
    // The property keeps 40 although it lies above inputMax; only the path refuses it.
    QCOMPARE(calc.property("inputMin").toDouble(), 40.0);
    QVERIFY(calc.generateGraphPath().isEmpty());
    calc.setProperty("inputMin", -80);
    QCOMPARE(calc.generateGraphPath().size(), 101);

    calc.setProperty("canvasWidth", 0.5); // part of a unit: one point
    // A width under one unit still yields a single point.
    QCOMPARE(calc.generateGraphPath().size(), 1);
    calc.setProperty("inputMax", -80); // no width: every input is the minimum
    const QVariantList flat = calc.generateGraphPath();
    QCOMPARE(flat.size(), 1);
    // A zero-width input axis maps the only point to x 0, and its output of -80 to y 20 - (-80) =
    // 100.
    QCOMPARE(flat[0].toPointF(), QPointF(0, 100));
}

void VQCompGraphCalcTest::scaleLinesAreSignedByDefault() {
    VQCompGraphCalc calc;
    setUp(calc);
    QStringList labels;
    for (const QVariant& line : calc.yScaleLines(20)) {
        labels.append(line.toMap().value("label").toString());
    }
    // A step of 20 across -80...20 gives six lines, and positive values carry a plus sign.
    QCOMPARE(labels, (QStringList{"-80", "-60", "-40", "-20", "0", "+20"}));
    // The first line at multiples of 50 is -50 dB, at canvas x -50 + 80 = 30.
    QCOMPARE(calc.xScaleLines(50).first().toMap().value("pos").toDouble(), 30.0);
    // With both flags false the first label reads 50, without a sign.
    QCOMPARE(calc.xScaleLines(50, false, false).first().toMap().value("label").toString(), "50");
}

QTEST_MAIN(VQCompGraphCalcTest)
#include "VQCompGraphCalcTest.moc"
