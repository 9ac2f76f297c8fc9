/*
 * Exercises VQGraphCalc and its nested Axis: mapping values to canvas positions and back on plain
 * and inverted linear and logarithmic axes, sampling the canvas at pixel steps, placing ticks at
 * intervals or at chosen digits of each decade, and formatting tick labels. Further slots cover
 * the calculator's scale-line invokables, how it stores values the axis refuses and recovers from
 * them, and which signals its setters emit and in what order. Axes are built by small helpers and
 * passed to data-driven slots as a registered metatype, and close compares doubles with a
 * tolerance that is absolute up to 1 and relative above.
 */
#include "SignalLog.h"

#include "VQ/VQGraphCalc.h"

#include <QJSEngine>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

using Axis = VQGraphCalc::Axis;

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

// Sets map type, range and canvas size in that order; throughout, map type 0 behaves as linear and
// 1 as logarithmic, as the expected positions show.
Axis axis(int mapType, bool inverted, double min, double max, double size) {
    Axis a;
    a.setMapType(mapType, inverted);
    a.setRange(min, max);
    a.setCanvasSize(size);
    return a;
}

// -80 to 20 over 100 pixels is one pixel per unit, so -30 maps to 50.
Axis linearX() {
    return axis(0, false, -80, 20, 100);
}

// 20 to 20000 spans three decades over 300 pixels, 100 pixels per decade: 200 maps to 100 and 2000
// to 200.
Axis logX() {
    return axis(1, false, 20, 20000, 300);
}

// Tolerance is 1e-9 for expected values up to 1 in size and 1e-9 times the expected value above
// that.
bool close(double a, double b) {
    return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(b));
}

// Each scale line is a map; only its pos entry is read here and its label entry below.
QList<double> positions(const QVariantList& lines) {
    QList<double> result;
    for (const QVariant& line : lines) {
        result.append(line.toMap().value("pos").toDouble());
    }
    return result;
}

QStringList labels(const QVariantList& lines) {
    QStringList result;
    for (const QVariant& line : lines) {
        result.append(line.toMap().value("label").toString());
    }
    return result;
}

// A calculator with both axes linear on -20 ... 20 and a 400 x 200 canvas.
void setUp(VQGraphCalc& calc) {
    // Linear on both axes so expected positions are plain proportions: 10 pixels per unit across
    // and 5 per unit up.
    calc.setXMapType(VQGraphCalc::Linear);
    calc.setYMapType(VQGraphCalc::Linear);
    calc.setGraphXMin(-20);
    calc.setGraphXMax(20);
    calc.setGraphYMin(-20);
    calc.setGraphYMax(20);
    calc.setCanvasWidth(400);
    calc.setCanvasHeight(200);
}

} // namespace

// Registers Axis with the meta-type system so it can be a QTest data column.
Q_DECLARE_METATYPE(Axis)

class VQGraphCalcTest : public QObject {
    Q_OBJECT

private slots:
    void mapsValuesToTheCanvasAndBack_data();
    void mapsValuesToTheCanvasAndBack();
    void stepsAlongTheCanvas();
    void ticksAtIntervals_data();
    void ticksAtIntervals();
    void ticksAtDigitsOfEveryDecade_data();
    void ticksAtDigitsOfEveryDecade();
    void labelsTicks_data();
    void labelsTicks();
    void scaleLinesFollowTheIntervalsType();
    void refusedValuesMakeTheAxisUnusable();
    void slotsEmitInOrderOnlyOnChange();
    void degenerateAxesGiveFiniteResults();
};

void VQGraphCalcTest::mapsValuesToTheCanvasAndBack_data() {
    QTest::addColumn<Axis>("axis");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("position");

    QTest::newRow("linear") << linearX() << -30.0 << 50.0;
    QTest::newRow("linear, minimum") << linearX() << -80.0 << 0.0;
    // Positions are not clamped: 40 is 120 units above -80, so it maps to 120, past the 100-pixel
    // canvas.
    QTest::newRow("linear, beyond the range") << linearX() << 40.0 << 120.0;
    // Inverted axes count from the maximum: 20 maps to 0 and -80 to 100, while the middle stays at
    // 50.
    QTest::newRow("linear inverted, middle") << axis(0, true, -80, 20, 100) << -30.0 << 50.0;
    QTest::newRow("linear inverted, maximum") << axis(0, true, -80, 20, 100) << 20.0 << 0.0;
    QTest::newRow("linear inverted, minimum") << axis(0, true, -80, 20, 100) << -80.0 << 100.0;
    QTest::newRow("log") << logX() << 200.0 << 100.0;
    QTest::newRow("log, other decade") << logX() << 2000.0 << 200.0;
    // 2 is one decade below 20, so it lands 100 pixels before the canvas start, at -100.
    QTest::newRow("log, below the range") << logX() << 2.0 << -100.0;
    // Inverted, 200 is two decades below 20000, so it lands at 200.
    QTest::newRow("log inverted") << axis(1, true, 20, 20000, 300) << 200.0 << 200.0;
}

void VQGraphCalcTest::mapsValuesToTheCanvasAndBack() {
    QFETCH(Axis, axis);
    QFETCH(double, value);
    QFETCH(double, position);

    QVERIFY(axis.usable());
    // Each row also checks below that fromCanvas returns the value from the position.
    QVERIFY2(close(axis.toCanvas(value), position),
             qPrintable(QString::number(axis.toCanvas(value))));
    QVERIFY(close(axis.fromCanvas(position), value));
}

void VQGraphCalcTest::stepsAlongTheCanvas() {
    // A 1-pixel step over 100 pixels gives 101 samples including both ends.
    const QList<double> linear = linearX().canvasStepValues(1);
    QCOMPARE(linear.size(), 101);
    QCOMPARE(linear.first(), -80.0);
    QCOMPARE(linear.last(), 20.0);

    // Size 10.5 gives 11 samples at 0 to 10, dropping the fractional rest; inverted, the first
    // sample is the maximum.
    const QList<double> inverted = axis(0, true, -80, 20, 10.5).canvasStepValues(1);
    QCOMPARE(inverted.size(), 11);
    QCOMPARE(inverted.first(), 20.0);

    // Steps of 100 over 300 pixels sample positions 0, 100, 200 and 300.
    QCOMPARE(logX().canvasStepValues(100).size(), 4);
    // Steps below one pixel, NaN steps and a default axis give empty lists.
    QVERIFY(logX().canvasStepValues(0.5).isEmpty());
    QVERIFY(logX().canvasStepValues(notANumber).isEmpty());
    QVERIFY(Axis().canvasStepValues(1).isEmpty());
}

void VQGraphCalcTest::ticksAtIntervals_data() {
    QTest::addColumn<Axis>("axis");
    QTest::addColumn<double>("interval");
    QTest::addColumn<QList<double>>("ticks");

    const Axis symmetric = axis(0, false, -20, 20, 100);
    QTest::newRow("symmetric") << symmetric << 10.0 << QList<double>{-20, -10, 0, 10, 20};
    // Ticks are multiples of the interval inside the range, so -25 to 17 gives -20 up to 10 and
    // the ends themselves get no tick.
    QTest::newRow("ends between ticks")
        << axis(0, false, -25, 17, 100) << 10.0 << QList<double>{-20, -10, 0, 10};
    // No multiple of 30 lies inside 10 to 20.
    QTest::newRow("interval wider than the range")
        << axis(0, false, 10, 20, 100) << 30.0 << QList<double>{};
    QTest::newRow("zero interval") << symmetric << 0.0 << QList<double>{};
    QTest::newRow("negative interval") << symmetric << -10.0 << QList<double>{};
    QTest::newRow("NaN interval") << symmetric << notANumber << QList<double>{};
    QTest::newRow("infinite interval") << symmetric << infinity << QList<double>{};
    // 1e-6 over a range of 40 would be 40 million ticks, which counts as too many, so the list is
    // empty.
    QTest::newRow("more ticks than can be drawn") << symmetric << 1e-6 << QList<double>{};
    QTest::newRow("axis without canvas") << Axis() << 10.0 << QList<double>{};
}

void VQGraphCalcTest::ticksAtIntervals() {
    QFETCH(Axis, axis);
    QFETCH(double, interval);
    QFETCH(QList<double>, ticks);

    QCOMPARE(axis.intervalTicks(interval), ticks);
}

void VQGraphCalcTest::ticksAtDigitsOfEveryDecade_data() {
    QTest::addColumn<Axis>("axis");
    QTest::addColumn<QList<int>>("digits");
    QTest::addColumn<QList<double>>("ticks");

    // Digit 1 gives one tick per power of ten inside 20 to 20000.
    QTest::newRow("one per decade") << logX() << QList<int>{1} << QList<double>{100, 1000, 10000};
    QTest::newRow("1, 2, 5") << logX() << QList<int>{1, 2, 5}
                             << QList<double>{20,   50,   100,  200,   500,
                                              1000, 2000, 5000, 10000, 20000};
    // Digits are deduplicated and sorted, and 0, 12 and -1 are ignored, leaving 1 and 5.
    QTest::newRow("any order, repeated, out of range")
        << logX() << QList<int>{5, 0, 1, 12, 5, -1}
        << QList<double>{50, 100, 500, 1000, 5000, 10000};
    // The first tick may lie below the minimum: 25 to 300 with digit 2 gives 20 and 200, while
    // 2000 is past the maximum.
    QTest::newRow("first below the minimum")
        << axis(1, false, 25, 300, 100) << QList<int>{2} << QList<double>{20, 200};
    // A linear axis from 0 starts its decades at 0.01, giving 0.01, 0.1 and 1 up to the maximum 1.
    QTest::newRow("linear axis from 0 starts at 0.01")
        << axis(0, false, 0, 1, 100) << QList<int>{1} << QList<double>{0.01, 0.1, 1};
    QTest::newRow("no digits") << logX() << QList<int>{} << QList<double>{};
    // A log axis reaching 0 is unusable, so it gives no ticks.
    QTest::newRow("log axis from 0")
        << axis(1, false, 0, 100, 100) << QList<int>{1} << QList<double>{};
}

void VQGraphCalcTest::ticksAtDigitsOfEveryDecade() {
    QFETCH(Axis, axis);
    QFETCH(QList<int>, digits);
    QFETCH(QList<double>, ticks);

    const QList<double> made = axis.decadeTicks(digits);
    // Sizes are compared first so the loop can index both lists.
    QCOMPARE(made.size(), ticks.size());
    for (qsizetype i = 0; i < made.size(); ++i) {
        QVERIFY2(close(made[i], ticks[i]), qPrintable(QString::number(made[i])));
    }
}

void VQGraphCalcTest::labelsTicks_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("dispMinus");
    QTest::addColumn<bool>("dispPlus");
    QTest::addColumn<bool>("useUnitPrefix");
    QTest::addColumn<QString>("label");

    QTest::newRow("plain") << 100.0 << false << false << false << "100";
    QTest::newRow("plain thousands") << 20000.0 << false << false << false << "20000";
    // Without prefixes a label has at most six significant digits, and larger values switch to
    // exponent form.
    QTest::newRow("six digits") << 1234567.0 << false << false << false << "1.23457e+06";
    QTest::newRow("fraction") << 0.5 << false << false << false << "0.5";
    // Without dispMinus the minus sign is dropped, leaving the magnitude.
    QTest::newRow("negative, unsigned") << -10.0 << false << false << false << "10";
    QTest::newRow("negative, signed") << -10.0 << true << false << false << "-10";
    QTest::newRow("positive, signed") << 10.0 << false << true << false << "+10";
    // Zero gets no sign whichever flags are set.
    QTest::newRow("zero, signed") << 0.0 << true << true << false << "0";
    QTest::newRow("prefix, units") << 100.0 << false << false << true << "100";
    QTest::newRow("prefix, zero") << 0.0 << false << true << true << "0";
    QTest::newRow("prefix, k") << 1000.0 << false << false << true << "1k";
    QTest::newRow("prefix, 10k") << 10000.0 << false << false << true << "10k";
    // Prefixed values are truncated, not rounded: 2500 gives 2k.
    QTest::newRow("prefix, truncated") << 2500.0 << false << false << true << "2k";
    QTest::newRow("prefix, M") << 2e6 << false << false << true << "2M";
    QTest::newRow("prefix, m") << 0.0025 << false << false << true << "2m";
    // 0.003 must come out as 3m rather than truncating to 2m.
    QTest::newRow("prefix, exact m") << 0.003 << false << false << true << "3m";
    QTest::newRow("prefix, u") << 3e-6 << false << false << true << "3u";
    QTest::newRow("prefix, n") << 4e-9 << false << false << true << "4n";
    QTest::newRow("prefix, p") << 5e-12 << false << false << true << "5p";
    QTest::newRow("prefix, signed k") << -2000.0 << true << true << true << "-2k";
    // M is the largest prefix, so 1e300 is written as 1e294 in full followed by M.
    QTest::newRow("prefix, huge") << 1e300 << false << false << true
                                  << QString::number(1e294, 'f', 0) + "M";
}

void VQGraphCalcTest::labelsTicks() {
    QFETCH(double, value);
    QFETCH(bool, dispMinus);
    QFETCH(bool, dispPlus);
    QFETCH(bool, useUnitPrefix);
    QFETCH(QString, label);

    QCOMPARE(VQGraphCalc::tickLabel(value, dispMinus, dispPlus, useUnitPrefix), label);
}

void VQGraphCalcTest::scaleLinesFollowTheIntervalsType() {
    VQGraphCalc calc;
    setUp(calc);

    // The y axis is drawn upwards.
    const QVariantList byInt = calc.yScaleLines(10, true, true, false);
    // Height 200 over -20 to 20: -20 sits at 200 and +20 at 0, 50 pixels per step of 10; zero gets
    // no sign.
    QCOMPARE(positions(byInt), (QList<double>{200, 150, 100, 50, 0}));
    QCOMPARE(labels(byInt), (QStringList{"-20", "-10", "0", "+10", "+20"}));
    // An interval of 20 on width 400 puts -20, 0 and 20 at 0, 200 and 400.
    QCOMPARE(positions(calc.xScaleLines(20.0, false, false, false)), (QList<double>{0, 200, 400}));

    calc.setXMapType(VQGraphCalc::Logarithmic);
    calc.setGraphXMin(20);
    calc.setGraphXMax(20000);
    QJSEngine engine;
    // A JavaScript array is taken like a list: 7.9 counts as digit 7 and 12 is dropped, so digits
    // 1 and 7 give 70, 100, 700, 1k, 7k and 10k.
    const QVariant array = QVariant::fromValue(engine.toScriptValue(QVariantList{1, 7.9, 12}));
    QCOMPARE(labels(calc.xScaleLines(array, false, false, true)),
             (QStringList{"70", "100", "700", "1k", "7k", "10k"}));
    QCOMPARE(labels(calc.xScaleLines(QVariantList{1}, false, false, true)),
             (QStringList{"100", "1k", "10k"}));

    // A string, a JavaScript number and an empty variant each give no lines; only C++ numbers
    // select the interval form.
    QVERIFY(calc.xScaleLines(QString("10"), false, false, false).isEmpty());
    QVERIFY(calc.xScaleLines(QVariant::fromValue(engine.toScriptValue(5)), false, false, false)
                .isEmpty());
    QVERIFY(calc.xScaleLines(QVariant(), false, false, false).isEmpty());
}

void VQGraphCalcTest::refusedValuesMakeTheAxisUnusable() {
    VQGraphCalc calc;
    setUp(calc);

    // A minimum above the maximum is stored but the axis keeps its range and refuses lists.
    calc.setGraphXMin(30);
    QVERIFY(calc.xScaleLines(10, false, false, false).isEmpty());
    calc.setGraphXMax(30); // the range (30, 30) is new: accepted
    // The range 30 to 30 has no width and gives one tick, at 30.
    QCOMPARE(calc.xScaleLines(10, false, false, false).size(), 1);

    // A negative width is stored and reported, but the axis refuses it and gives no lines.
    calc.setCanvasWidth(-1);
    QCOMPARE(calc.canvasWidth(), -1.0);
    QVERIFY(calc.xScaleLines(10, false, false, false).isEmpty());
    calc.setCanvasWidth(300);
    QCOMPARE(calc.xScaleLines(10, false, false, false).size(), 1);

    // Not a number or infinite: refused like a reversed range. Going back to the kept
    // range makes the axis usable again.
    calc.setGraphYMax(notANumber);
    QVERIFY(calc.yScaleLines(10, false, false, false).isEmpty());
    calc.setGraphYMax(infinity);
    QVERIFY(calc.yScaleLines(10, false, false, false).isEmpty());
    calc.setGraphYMax(20);
    QCOMPARE(calc.yScaleLines(10, false, false, false).size(), 5);
    // An infinite height is refused like a negative one.
    calc.setCanvasHeight(infinity);
    QVERIFY(calc.yScaleLines(10, false, false, false).isEmpty());

    // Canvas sizes recover the same way: the size the axis kept, set again after a refused one.
    calc.setCanvasHeight(200);
    QCOMPARE(calc.canvasHeight(), 200.0);
    QCOMPARE(calc.yScaleLines(10, false, false, false).size(), 5);
    calc.setCanvasWidth(-1);
    QVERIFY(calc.xScaleLines(10, false, false, false).isEmpty());
    // Logging starts here, so the two signals recorded come only from restoring width 300 after
    // the refused -1.
    SignalLog log(&calc);
    calc.setCanvasWidth(300);
    // The stored width changes from -1 to 300, so both signals fire, property first, even though
    // the axis already held 300.
    QCOMPARE(log.names, (QStringList{"canvasWidthChanged", "graphScaleChanged"}));
    QCOMPARE(calc.xScaleLines(10, false, false, false).size(), 1);
}

void VQGraphCalcTest::slotsEmitInOrderOnlyOnChange() {
    VQGraphCalc calc;
    SignalLog log(&calc);

    calc.setGraphXMin(-10);
    // Setting the same value again emits nothing.
    calc.setGraphXMin(-10);
    calc.setGraphXMax(-20); // refused by the axis, still stored and announced
    calc.setGraphYMax(5);
    // 1 lies below the maximum 5, so the y range is accepted.
    calc.setGraphYMin(1);
    calc.setCanvasWidth(0); // the axis's size already
    // The axis refuses -1, but the stored value changes, so both signals fire.
    calc.setCanvasWidth(-1);
    calc.setCanvasHeight(10);
    // Each map-type call here emits only graphScaleChanged, even for the invalid type 2.
    calc.setXMapType(static_cast<VQGraphCalc::MapType>(2));
    calc.setYMapType(VQGraphCalc::Linear);
    QCOMPARE(log.names,
             (QStringList{"graphXMinChanged", "graphScaleChanged", "graphXMaxChanged",
                          "graphScaleChanged", "graphYMaxChanged", "graphScaleChanged",
                          "graphYMinChanged", "graphScaleChanged", "canvasWidthChanged",
                          "graphScaleChanged", "canvasHeightChanged", "graphScaleChanged",
                          "graphScaleChanged", "graphScaleChanged"}));
    // Refused and accepted values alike are readable through the properties.
    QCOMPARE(calc.property("canvasWidth").toDouble(), -1.0);
    QCOMPARE(calc.property("canvasHeight").toDouble(), 10.0);
}

void VQGraphCalcTest::degenerateAxesGiveFiniteResults() {
    // A range without width maps everything to the start and back to the one value.
    const Axis flat = axis(0, false, 5, 5, 100);
    QVERIFY(flat.usable());
    QCOMPARE(flat.toCanvas(5), 0.0);
    QCOMPARE(flat.toCanvas(50), 0.0);
    QCOMPARE(flat.fromCanvas(30), 5.0);
    // A 1-pixel step over 100 pixels gives 101 samples, every one 5.
    QCOMPARE(flat.canvasStepValues(1), QList<double>(101, 5.0));
    QCOMPARE(flat.intervalTicks(1), QList<double>{5});

    // An inverted flat log axis maps any value to the canvas end, 50, and any position back to
    // 100.
    const Axis flatLog = axis(1, true, 100, 100, 50);
    QCOMPARE(flatLog.toCanvas(1000), 50.0);
    QCOMPARE(flatLog.fromCanvas(0), 100.0);

    const Axis noCanvas = axis(0, false, -10, 10, 0);
    // A zero-size canvas gives one sample, the minimum.
    QCOMPARE(noCanvas.canvasStepValues(1), QList<double>{-10});

    // A log axis reaching 0 maps 0 and below to 0 and gives no lists.
    const Axis logFromZero = axis(1, false, 0, 100, 100);
    QVERIFY(!logFromZero.usable());
    QCOMPARE(logFromZero.toCanvas(-5), 0.0);
    QCOMPARE(logFromZero.toCanvas(0), 0.0);
    // Positive values still map to finite numbers on the unusable axis.
    QVERIFY(std::isfinite(logFromZero.toCanvas(10)));
    QVERIFY(std::isfinite(logFromZero.fromCanvas(10)));
    QVERIFY(logFromZero.canvasStepValues(1).isEmpty());
    // A usable log axis also maps 0 to 0 instead of an infinite position.
    QCOMPARE(logX().toCanvas(0), 0.0);

    // Decades run to the end of the widest ranges.
    const Axis wide = axis(1, false, 5e-324, 1.7e308, 100);
    // 5e-324 to 1.7e308 gives 632 ticks, one per power of ten from 1e-323 to 1e308, with the last
    // exactly 1e308.
    const QList<double> decades = wide.decadeTicks({1});
    QCOMPARE(decades.size(), 632);
    QVERIFY(decades.last() == 1e308);

    // Without a map type nothing is mapped.
    Axis unset;
    // A default axis has no map type: mapping gives 0 either way, setMapType refuses 2 and returns
    // false, and the axis gives no lists.
    unset.setRange(0, 10);
    unset.setCanvasSize(10);
    QCOMPARE(unset.toCanvas(5), 0.0);
    QCOMPARE(unset.fromCanvas(5), 0.0);
    QVERIFY(!unset.setMapType(2, false));
    QVERIFY(unset.canvasStepValues(1).isEmpty());
}

QTEST_MAIN(VQGraphCalcTest)
#include "VQGraphCalcTest.moc"
