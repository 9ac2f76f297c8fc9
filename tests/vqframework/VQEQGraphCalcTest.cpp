/*
 * Qt Test cases for the EQ graph calculator. It has bands Band1...Band10 plus BandAll, each with a
 * filter type, F/G/Q parameters and an on/off switch. bandResponse gives a band's dB response at
 * chosen frequencies, and generateGraphPath draws a response onto a canvas with a log frequency
 * axis and a linear gain axis. Filter shapes depend on the musical type and the sampling rate set
 * beforehand. setUp sets 20 Hz...20 kHz and -20...20 dB on a 500 x 200 canvas by default, and
 * setBand configures one band and switches it on. The cases check centre gains, shapes against
 * precomputed values, corners, summing, fallbacks for unknown enum values, band id checks, the
 * frequency grid, and that odd settings never give NaN.
 */
#include "VQ/VQEQGraphCalc.h"

#include <QMetaEnum>
#include <QPointF>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

using EQ = VQEQGraphCalc;

// Used as odd parameter values and as the expected response of a band that passes nothing.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

// The graph of the EQ screen: 20 Hz ... 20 kHz, -20 ... 20 dB.
void setUp(EQ& calc, double width = 500, double height = 200) {
    calc.setProperty("freqMin", 20);
    calc.setProperty("freqMax", 20000);
    calc.setProperty("gainMin", -20);
    calc.setProperty("gainMax", 20);
    calc.setProperty("canvasWidth", width);
    calc.setProperty("canvasHeight", height);
}

// Sets the type, then F, G and Q, and switches the band on last.
void setBand(EQ& calc, EQ::BandID band, EQ::FilterType type, double f, double g, double q) {
    calc.setBandFilterType(band, type);
    calc.setBandFilterParam(band, EQ::F, f);
    calc.setBandFilterParam(band, EQ::G, g);
    calc.setBandFilterParam(band, EQ::Q, q);
    calc.setBandOnOff(band, true);
}

// The response of one band at a single frequency.
double responseAt(const EQ& calc, int band, double frequency) {
    return calc.bandResponse(band, {frequency}).first();
}

} // namespace

class VQEQGraphCalcTest : public QObject {
    Q_OBJECT

private slots:
    void newObjectDrawsTheZeroLine();
    void bandSetsItsGainAtItsCentre_data();
    void bandSetsItsGainAtItsCentre();
    void preciseBellHasItsShape();
    void musicalBandsHaveTheirShapes_data();
    void musicalBandsHaveTheirShapes();
    void shelvesAndFiltersHaveTheirCorners_data();
    void shelvesAndFiltersHaveTheirCorners();
    void allBandsAddUp();
    void unknownRatesAndTypesFallBack();
    void onlyKnownBandsAreAccepted();
    void gridFollowsTheCanvasWidth();
    void degenerateSettingsGiveNumbers();
    void scaleLinesUseUnitPrefixesOnFrequency();
};

void VQEQGraphCalcTest::newObjectDrawsTheZeroLine() {
    EQ calc;
    setUp(calc);
    QCOMPARE(calc.bandIds(), (QVariantList{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

    const QVariantList path = calc.generateGraphPath(EQ::BandAll);
    // One point per canvas unit from x 0 to 500 inclusive.
    QCOMPARE(path.size(), 501);
    for (const QVariant& point : path) {
        // With no band on, every point is 0 dB, at the vertical middle.
        QCOMPARE(point.toPointF().y(), 100.0);
    }
    QCOMPARE(path.first().toPointF().x(), 0.0);
    // The last x is compared within a tolerance, so rounding in the log steps does not fail it.
    QVERIFY(std::abs(path.last().toPointF().x() - 500) < 1e-9);
    QVERIFY(calc.generateGraphPath(EQ::Band3).size() == 501);
}

void VQEQGraphCalcTest::bandSetsItsGainAtItsCentre_data() {
    QTest::addColumn<int>("musicalType");
    QTest::addColumn<double>("gain");

    for (const int type : {EQ::Precise, EQ::Aggressive, EQ::Smooth, EQ::Legacy}) {
        // The enum key gives each data row a readable name.
        const QByteArray name =
            EQ::staticMetaObject.enumerator(EQ::staticMetaObject.indexOfEnumerator("MusicalType"))
                .valueToKey(type);
        for (const double gain : {0.0, 6.0, -6.0, 15.0, -15.0}) {
            QTest::addRow("%s, %g dB", name.constData(), gain) << type << gain;
        }
    }
}

void VQEQGraphCalcTest::bandSetsItsGainAtItsCentre() {
    QFETCH(int, musicalType);
    QFETCH(double, gain);

    for (const int rate : {EQ::Rate44100Hz, EQ::Rate48000Hz, EQ::Rate96000Hz}) {
        EQ calc;
        calc.setMusicalType(static_cast<EQ::MusicalType>(musicalType));
        calc.setSamplingRate(static_cast<EQ::SamplingRate>(rate));
        setBand(calc, EQ::Band2, EQ::PEQ, 1000, gain, 1);
        const double atCentre = responseAt(calc, EQ::Band2, 1000);
        // A peaking band reaches its set gain at its centre within 0.01 dB, whatever the type and
        // rate.
        QVERIFY2(std::abs(atCentre - gain) < 0.01, qPrintable(QString::number(atCentre)));
        if (gain == 0) {
            // At 0 dB gain the band is exactly flat, not just near zero.
            QCOMPARE(calc.bandResponse(EQ::Band2, {20, 440, 20000}), (QList<double>(3, 0.0)));
        }
        // Far below the centre, at 1 Hz, the band is within 0.05 dB of flat.
        QVERIFY(std::abs(responseAt(calc, EQ::Band2, 1)) < 0.05); // flat towards DC
    }
}

void VQEQGraphCalcTest::preciseBellHasItsShape() {
    EQ calc;
    calc.setMusicalType(EQ::Precise);
    calc.setSamplingRate(EQ::Rate48000Hz);
    setBand(calc, EQ::Band2, EQ::PEQ, 1000, 6, 1);
    const QList<double> boost = calc.bandResponse(EQ::Band2, {500, 1000, 2000, 20000});
    // At Q 1 and +6 dB the bell is symmetric on the log axis: 2.77 dB one octave either side, and
    // about 0.03 dB left at 20 kHz.
    QVERIFY2(std::abs(boost[0] - 2.77) < 0.02, qPrintable(QString::number(boost[0])));
    QVERIFY(std::abs(boost[1] - 6) < 1e-6);
    QVERIFY2(std::abs(boost[2] - 2.77) < 0.02, qPrintable(QString::number(boost[2])));
    QVERIFY2(std::abs(boost[3] - 0.03) < 0.01, qPrintable(QString::number(boost[3])));

    // The cut is the inverse of the boost.
    calc.setBandFilterParam(EQ::Band2, EQ::G, -6);
    const QList<double> cut = calc.bandResponse(EQ::Band2, {500, 1000, 2000, 20000});
    for (qsizetype i = 0; i < cut.size(); ++i) {
        // A cut of equal size gives the negated boost at every frequency, within 1e-9 dB.
        QVERIFY(std::abs(cut[i] + boost[i]) < 1e-9);
    }
}

// Responses inside the bands of the voiced peaking and shelving designs, where the table
// constants, the Q interpolation and the corner curve each move the curve by a dB or more.
// The expected values were computed apart from this code, from the design formulas in 50-digit
// arithmetic.
void VQEQGraphCalcTest::musicalBandsHaveTheirShapes_data() {
    QTest::addColumn<int>("filterType");
    QTest::addColumn<int>("musicalType");
    QTest::addColumn<double>("f");
    QTest::addColumn<double>("g");
    QTest::addColumn<double>("q");
    QTest::addColumn<int>("samplingRate");
    QTest::addColumn<QList<double>>("frequencies");
    QTest::addColumn<QList<double>>("responses");

    struct Row {
        EQ::FilterType filterType;
        EQ::MusicalType musicalType;
        double f, g, q;
        EQ::SamplingRate samplingRate;
        QList<double> frequencies;
        QList<double> responses;
    };
    const Row rows[] = {
        {EQ::PEQ,
         EQ::Aggressive,
         1000,
         6,
         2,
         EQ::Rate48000Hz,
         {500, 800, 1250, 2000},
         {3.5512, 5.6309, 5.6306, 3.5457}},
        {EQ::PEQ,
         EQ::Aggressive,
         1000,
         -9,
         2,
         EQ::Rate48000Hz,
         {500, 800, 1250, 2000},
         {-4.1578, -8.0229, -8.0221, -4.1497}},
        {EQ::PEQ,
         EQ::Aggressive,
         3000,
         15,
         0.7,
         EQ::Rate44100Hz,
         {1000, 2000, 6000, 12000},
         {10.1279, 14.1503, 12.6575, 7.7183}},
        {EQ::PEQ,
         EQ::Smooth,
         250,
         9,
         1.4,
         EQ::Rate48000Hz,
         {125, 200, 320, 500},
         {3.5645, 7.7490, 7.5212, 3.5639}},
        {EQ::PEQ,
         EQ::Smooth,
         250,
         -12,
         1.4,
         EQ::Rate48000Hz,
         {125, 200, 320, 500},
         {-4.3100, -9.8897, -9.5417, -4.3094}},
        {EQ::PEQ,
         EQ::Precise,
         8000,
         6,
         1,
         EQ::Rate44100Hz,
         {4000, 12000, 16000, 20000},
         {2.5012, 4.0092, 2.3439, 1.6718}},
        {EQ::LowShelf,
         EQ::Precise,
         120,
         9,
         2.3,
         EQ::Rate48000Hz,
         {60, 120, 240, 480},
         {9.0575, 7.6370, 1.7662, -0.0237}},
        {EQ::LowShelf,
         EQ::Precise,
         120,
         -9,
         2.3,
         EQ::Rate48000Hz,
         {60, 120, 240, 480},
         {-9.0673, -7.9973, -2.2653, -0.0053}},
        {EQ::LowShelf,
         EQ::Precise,
         300,
         6,
         0.3,
         EQ::Rate48000Hz,
         {150, 300, 600},
         {4.9710, 3.6737, 2.1938}},
        {EQ::HighShelf,
         EQ::Precise,
         8000,
         6,
         1.7,
         EQ::Rate48000Hz,
         {4000, 8000, 16000},
         {0.7625, 5.3969, 6.0683}},
        {EQ::HighShelf,
         EQ::Precise,
         8000,
         -6,
         1.7,
         EQ::Rate48000Hz,
         {4000, 8000, 16000},
         {-0.7007, -5.3365, -6.0700}},
        {EQ::LowShelf,
         EQ::Aggressive,
         200,
         9,
         1,
         EQ::Rate48000Hz,
         {100, 200, 400, 800},
         {10.6895, 16.0828, -1.5031, -0.6570}},
        {EQ::LowShelf,
         EQ::Aggressive,
         200,
         -9,
         1,
         EQ::Rate48000Hz,
         {100, 200, 400, 800},
         {-11.2865, -10.8782, 1.2625, 0.4408}},
        {EQ::HighShelf,
         EQ::Aggressive,
         5000,
         9,
         1,
         EQ::Rate48000Hz,
         {2500, 5000, 10000},
         {-0.1770, 10.5502, 9.6396}},
        {EQ::HighShelf,
         EQ::Aggressive,
         5000,
         -9,
         1,
         EQ::Rate48000Hz,
         {2500, 5000, 10000},
         {0.4176, -10.4258, -9.6247}},
        {EQ::LowShelf,
         EQ::Smooth,
         300,
         6,
         1,
         EQ::Rate48000Hz,
         {150, 300, 600},
         {5.3979, 3.9131, 0.8643}},
        {EQ::HighShelf,
         EQ::Smooth,
         3000,
         -6,
         1,
         EQ::Rate96000Hz,
         {1500, 3000, 6000},
         {-0.8661, -3.9214, -5.4116}},
    };
    // Enum keys give each row a readable name.
    const QMetaEnum types =
        EQ::staticMetaObject.enumerator(EQ::staticMetaObject.indexOfEnumerator("MusicalType"));
    const QMetaEnum filters =
        EQ::staticMetaObject.enumerator(EQ::staticMetaObject.indexOfEnumerator("FilterType"));
    for (const Row& row : rows) {
        QTest::addRow("%s %s, %g Hz, %+g dB, Q %g", types.valueToKey(row.musicalType),
                      filters.valueToKey(row.filterType), row.f, row.g, row.q)
            << int(row.filterType) << int(row.musicalType) << row.f << row.g << row.q
            << int(row.samplingRate) << row.frequencies << row.responses;
    }
}

void VQEQGraphCalcTest::musicalBandsHaveTheirShapes() {
    QFETCH(int, filterType);
    QFETCH(int, musicalType);
    QFETCH(double, f);
    QFETCH(double, g);
    QFETCH(double, q);
    QFETCH(int, samplingRate);
    QFETCH(QList<double>, frequencies);
    QFETCH(QList<double>, responses);

    EQ calc;
    calc.setMusicalType(static_cast<EQ::MusicalType>(musicalType));
    calc.setSamplingRate(static_cast<EQ::SamplingRate>(samplingRate));
    setBand(calc, EQ::Band3, static_cast<EQ::FilterType>(filterType), f, g, q);
    const QList<double> made = calc.bandResponse(EQ::Band3, frequencies);
    for (qsizetype i = 0; i < made.size(); ++i) {
        // Each response must match its precomputed value within 0.001 dB.
        QVERIFY2(std::abs(made[i] - responses[i]) < 0.001,
                 qPrintable(QString("%1 Hz: %2 dB, not %3")
                                .arg(frequencies[i])
                                .arg(made[i])
                                .arg(responses[i])));
    }
}

void VQEQGraphCalcTest::shelvesAndFiltersHaveTheirCorners_data() {
    QTest::addColumn<int>("musicalType");
    QTest::addColumn<int>("filterType");
    QTest::addColumn<double>("gain");
    QTest::addColumn<double>("q");
    QTest::addColumn<QList<double>>("frequencies");
    QTest::addColumn<QList<double>>("responses");
    QTest::addColumn<double>("tolerance");

    const QList<double> octaves{250, 500, 1000, 2000, 4000};
    // Rows at a 1000 Hz corner read -3 dB there and lose their slope per octave below it, e.g. 24
    // dB: -24.1 one octave down, -48.2 two down.
    QTest::newRow("24 dB high-pass")
        << int(EQ::Legacy) << int(EQ::HPF_24dBSlope) << 0.0 << 1.0 << octaves
        << QList<double>{-48.2, -24.1, -3.0, -0.1, 0} << 0.15;
    QTest::newRow("18 dB high-pass")
        << int(EQ::Precise) << int(EQ::HPF_18dBSlope) << 0.0 << 1.0 << octaves
        << QList<double>{-36.2, -18.2, -3.0, -0.1, 0} << 0.15;
    QTest::newRow("12 dB high-pass")
        << int(EQ::Legacy) << int(EQ::HPF_12dBSlope) << 0.0 << 1.0 << octaves
        << QList<double>{-24.1, -12.3, -3.0, -0.3, 0} << 0.15;
    QTest::newRow("6 dB high-pass")
        << int(EQ::Legacy) << int(EQ::HPF_6dBSlope) << 0.0 << 1.0 << QList<double>{1000, 2000}
        << QList<double>{-3.0, -0.97} << 0.1;
    // With gain -5 and Q 9 the expected low-pass values still show -3 dB at the corner and 0 dB at
    // 20 Hz.
    QTest::newRow("12 dB low-pass")
        << int(EQ::Precise) << int(EQ::LPF_12dBSlope) << -5.0 << 9.0
        << QList<double>{20, 1000, 4000} << QList<double>{0, -3.0, -24.6} << 0.2;
    QTest::newRow("6 dB low-pass") << int(EQ::Legacy) << int(EQ::LPF_6dBSlope) << 0.0 << 1.0
                                   << QList<double>{20, 1000} << QList<double>{0, -3.0} << 0.1;
    // A BandPass with positive gain reads 0 dB at its centre and about -40 dB at 20 Hz.
    QTest::newRow("band-pass") << int(EQ::Legacy) << int(EQ::BandPass) << 3.0 << 2.0
                               << QList<double>{1000, 20} << QList<double>{0, -40} << 0.5;
    // The same BandPass type with negative gain reads 0 dB at both ends of the axis.
    QTest::newRow("notch") << int(EQ::Legacy) << int(EQ::BandPass) << -3.0 << 2.0
                           << QList<double>{20, 20000} << QList<double>{0, 0} << 0.1;
    // For every musical type a 300 Hz shelf reaches its full ±9 dB at the far end and 0 dB at the
    // other; a 0 dB shelf must be flat within 1e-9.
    for (const int type : {EQ::Precise, EQ::Aggressive, EQ::Smooth, EQ::Legacy}) {
        QTest::addRow("low shelf, boost, musical type %d", type)
            << type << int(EQ::LowShelf) << 9.0 << 1.0 << QList<double>{20, 20000}
            << QList<double>{9, 0} << 0.2;
        QTest::addRow("low shelf, cut, musical type %d", type)
            << type << int(EQ::LowShelf) << -9.0 << 1.0 << QList<double>{20, 20000}
            << QList<double>{-9, 0} << 0.2;
        QTest::addRow("high shelf, boost, musical type %d", type)
            << type << int(EQ::HighShelf) << 9.0 << 1.0 << QList<double>{20, 20000}
            << QList<double>{0, 9} << 0.2;
        QTest::addRow("high shelf, cut, musical type %d", type)
            << type << int(EQ::HighShelf) << -9.0 << 1.0 << QList<double>{20, 20000}
            << QList<double>{0, -9} << 0.2;
        QTest::addRow("flat shelf, musical type %d", type)
            << type << int(EQ::HighShelf) << 0.0 << 1.0 << QList<double>{20, 1000, 20000}
            << QList<double>{0, 0, 0} << 1e-9;
    }
}

void VQEQGraphCalcTest::shelvesAndFiltersHaveTheirCorners() {
    QFETCH(int, musicalType);
    QFETCH(int, filterType);
    QFETCH(double, gain);
    QFETCH(double, q);
    QFETCH(QList<double>, frequencies);
    QFETCH(QList<double>, responses);
    QFETCH(double, tolerance);

    EQ calc;
    calc.setMusicalType(static_cast<EQ::MusicalType>(musicalType));
    // Shelves sit at 300 Hz and all other types at 1000 Hz, the corners the expected values
    // assume.
    const double corner = filterType == EQ::LowShelf || filterType == EQ::HighShelf ? 300 : 1000;
    setBand(calc, EQ::Band5, static_cast<EQ::FilterType>(filterType), corner, gain, q);
    const QList<double> made = calc.bandResponse(EQ::Band5, frequencies);
    for (qsizetype i = 0; i < made.size(); ++i) {
        QVERIFY2(std::abs(made[i] - responses[i]) <= tolerance,
                 qPrintable(QString("%1 Hz: %2 dB").arg(frequencies[i]).arg(made[i])));
    }
}

void VQEQGraphCalcTest::allBandsAddUp() {
    EQ calc;
    setUp(calc);
    setBand(calc, EQ::Band1, EQ::PEQ, 100, 6, 1);
    setBand(calc, EQ::Band10, EQ::HPF_12dBSlope, 40, 0, 1);
    setBand(calc, EQ::Band4, EQ::HighShelf, 8000, -4, 1);
    // Band4 is configured but off, so it adds nothing.
    calc.setBandOnOff(EQ::Band4, false); // off: no part of the sum
    // Switching BandAll off changes neither the per-band switches nor the sum checked below.
    calc.setBandOnOff(EQ::BandAll, false);

    const QList<double> frequencies{20, 100, 1000, 10000};
    const QList<double> sum = calc.bandResponse(EQ::BandAll, frequencies);
    const QList<double> first = calc.bandResponse(EQ::Band1, frequencies);
    const QList<double> last = calc.bandResponse(EQ::Band10, frequencies);
    // An off band reports 0 dB at every frequency.
    QCOMPARE(calc.bandResponse(EQ::Band4, frequencies), QList<double>(4, 0.0));
    for (qsizetype i = 0; i < sum.size(); ++i) {
        // The sum is plain addition of the bands' dB values, so it is compared exactly.
        QCOMPARE(sum[i], first[i] + last[i]);
    }

    // The path maps the summed response onto the canvas.
    const QVariantList path = calc.generateGraphPath(EQ::BandAll);
    const QVariantList band = calc.generateGraphPath(EQ::Band1);
    QCOMPARE(path.size(), 501);
    for (const qsizetype i : {qsizetype(0), qsizetype(250), qsizetype(500)}) {
        // Each point's x is mapped back to a frequency, and its y must then give the summed
        // response there.
        const double frequency = calc.freqFromCanvasX(path[i].toPointF().x());
        const double expected = calc.bandResponse(EQ::BandAll, {frequency}).first();
        QVERIFY(std::abs(calc.gainFromCanvasY(path[i].toPointF().y()) - expected) < 1e-6);
        // A single band's path shares the x positions of the summed path.
        QCOMPARE(band[i].toPointF().x(), path[i].toPointF().x());
    }
}

void VQEQGraphCalcTest::unknownRatesAndTypesFallBack() {
    const QList<double> frequencies{100, 1000, 10000};
    const auto response = [&](int rate, int type) {
        EQ calc;
        calc.setSamplingRate(static_cast<EQ::SamplingRate>(rate));
        calc.setMusicalType(static_cast<EQ::MusicalType>(type));
        setBand(calc, EQ::Band3, EQ::HighShelf, 2000, 8, 0.7);
        return calc.bandResponse(EQ::Band3, frequencies);
    };
    // Unknown rates (7, -1) act as 96 kHz, and 88.2 kHz must differ from it, so it is not folded
    // in.
    QCOMPARE(response(7, EQ::Smooth), response(EQ::Rate96000Hz, EQ::Smooth));
    QCOMPARE(response(-1, EQ::Smooth), response(EQ::Rate96000Hz, EQ::Smooth));
    QVERIFY(response(EQ::Rate88200Hz, EQ::Smooth) != response(EQ::Rate96000Hz, EQ::Smooth));
    // Unknown musical types (-1, 9) act as Legacy.
    QCOMPARE(response(EQ::Rate44100Hz, -1), response(EQ::Rate44100Hz, EQ::Legacy));
    QCOMPARE(response(EQ::Rate44100Hz, 9), response(EQ::Rate44100Hz, EQ::Legacy));

    // A band switched on without a filter type has no sections that pass anything.
    EQ calc;
    calc.setBandOnOff(EQ::Band1, true);
    for (const double value : calc.bandResponse(EQ::Band1, frequencies)) {
        // Without a filter type, or with unknown type 42, the band reads -infinity dB everywhere.
        QCOMPARE(value, -infinity);
    }
    calc.setBandFilterType(EQ::Band1, static_cast<EQ::FilterType>(42));
    QCOMPARE(responseAt(calc, EQ::Band1, 1000), -infinity);
}

void VQEQGraphCalcTest::onlyKnownBandsAreAccepted() {
    EQ calc;
    setUp(calc);
    // Band 11 and InvalidBandID give an empty path and response.
    QVERIFY(calc.generateGraphPath(static_cast<EQ::BandID>(11)).isEmpty());
    QVERIFY(calc.generateGraphPath(EQ::InvalidBandID).isEmpty());
    QVERIFY(calc.bandResponse(11, {1000}).isEmpty());

    // On/off accepts BandAll, but filter types and parameters are accepted only for
    // Band1...Band10; parameter type 5 is still accepted.
    QVERIFY(calc.setBandOnOff(EQ::BandAll, true));
    QVERIFY(calc.setBandOnOff(EQ::Band10, true));
    QVERIFY(!calc.setBandOnOff(static_cast<EQ::BandID>(11), true));
    QVERIFY(!calc.setBandOnOff(EQ::InvalidBandID, true));
    QVERIFY(calc.setBandFilterType(EQ::Band10, EQ::PEQ));
    QVERIFY(!calc.setBandFilterType(EQ::BandAll, EQ::PEQ));
    QVERIFY(!calc.setBandFilterType(EQ::InvalidBandID, EQ::PEQ));
    QVERIFY(calc.setBandFilterParam(EQ::Band1, static_cast<EQ::ParamType>(5), 1));
    QVERIFY(!calc.setBandFilterParam(EQ::BandAll, EQ::G, 1));
    QVERIFY(!calc.setBandFilterParam(EQ::InvalidBandID, EQ::G, 1));
}

void VQEQGraphCalcTest::gridFollowsTheCanvasWidth() {
    EQ calc;
    // With no axes set there is no path.
    QVERIFY(calc.generateGraphPath(EQ::BandAll).isEmpty()); // no axis yet

    setUp(calc, 2, 10);
    const QVariantList three = calc.generateGraphPath(EQ::BandAll);
    QCOMPARE(three.size(), 3);
    QVERIFY(std::abs(calc.freqFromCanvasX(three[0].toPointF().x()) - 20) < 1e-6);
    // Width 2 gives three points, the middle one at the geometric mean sqrt(20 × 20000) ≈ 632.456
    // Hz.
    QVERIFY(std::abs(calc.freqFromCanvasX(three[1].toPointF().x()) - 632.456) < 0.01);
    QVERIFY(std::abs(calc.freqFromCanvasX(three[2].toPointF().x()) - 20000) < 1e-6);

    // Two positions or fewer: the grid holds zeros, drawn at the left edge.
    calc.setProperty("canvasWidth", 1);
    const QVariantList two = calc.generateGraphPath(EQ::BandAll);
    QCOMPARE(two.size(), 2);
    // Width 1 gives two points, both at 0 dB: y = 10 × (20 - 0) / 40 = 5.
    QCOMPARE(two[0].toPointF(), QPointF(0, 5));
    QCOMPARE(two[1].toPointF(), QPointF(0, 5));

    // The grid spans 20 Hz ... 20 kHz whatever the axis shows.
    calc.setProperty("canvasWidth", 300);
    calc.setProperty("freqMin", 200);
    const QVariantList narrow = calc.generateGraphPath(EQ::BandAll);
    QCOMPARE(narrow.size(), 301);
    // With freqMin 200 the grid still starts at 20 Hz, so its first point falls left of the
    // canvas.
    QVERIFY(narrow.first().toPointF().x() < 0);
}

void VQEQGraphCalcTest::degenerateSettingsGiveNumbers() {
    // Includes frequencies below zero, at zero, at half of 44.1 kHz and far above it.
    const QList<double> frequencies{-100, 0, 20, 1000, 22050, 30000, 1e9};
    const QList<double> odd{notANumber, infinity, -infinity, 0, -5, 1e300, 1e-300};
    // Walks the musical and filter types as integer ranges, so those enum values must stay
    // contiguous from Precise to Legacy and from PEQ to FilterNone.
    for (int musicalType = EQ::Precise; musicalType <= EQ::Legacy; ++musicalType) {
        for (int filterType = EQ::PEQ; filterType < EQ::FilterNone; ++filterType) {
            for (const int param : {EQ::F, EQ::G, EQ::Q}) {
                for (const double value : odd) {
                    EQ calc;
                    calc.setMusicalType(static_cast<EQ::MusicalType>(musicalType));
                    setBand(calc, EQ::Band1, static_cast<EQ::FilterType>(filterType), 1000, 6, 1);
                    calc.setBandFilterParam(EQ::Band1, static_cast<EQ::ParamType>(param), value);
                    // Any one of F, G or Q replaced by an odd value must still give no NaN;
                    // infinities are allowed.
                    for (const double response : calc.bandResponse(EQ::Band1, frequencies)) {
                        QVERIFY2(!std::isnan(response),
                                 qPrintable(QString("type %1, filter %2, param %3 = %4")
                                                .arg(musicalType)
                                                .arg(filterType)
                                                .arg(param)
                                                .arg(value)));
                    }
                }
            }
        }
    }

    // Frequencies outside the axis map outside the canvas; 0 Hz and below to its edge.
    EQ calc;
    setUp(calc);
    // 0 Hz and negative frequencies map to the left edge.
    QCOMPARE(calc.canvasXFromFreq(0), 0.0);
    QCOMPARE(calc.canvasXFromFreq(-10), 0.0);
    // 200 kHz lies four decades above 20 Hz: 500 × 4 / 3; 2 Hz lies one decade below: -500 / 3.
    QVERIFY(std::abs(calc.canvasXFromFreq(200000) - 500 * 4.0 / 3) < 1e-9);
    QVERIFY(std::abs(calc.canvasXFromFreq(2) + 500.0 / 3) < 1e-9);
    // y = 200 × (20 - (-40)) / 40 = 300, below the canvas.
    QCOMPARE(calc.canvasYFromGain(-40), 300.0);
}

void VQEQGraphCalcTest::scaleLinesUseUnitPrefixesOnFrequency() {
    EQ calc;
    setUp(calc, 300, 200);
    QStringList labels;
    QList<double> positions;
    for (const QVariant& line : calc.xScaleLines(QVariantList{1})) {
        labels.append(line.toMap().value("label").toString());
        positions.append(line.toMap().value("pos").toDouble());
    }
    // Decade lines from 100 Hz up carry a k prefix from 1000 Hz.
    QCOMPARE(labels, (QStringList{"100", "1k", "10k"}));
    // 100 Hz lies at 300 × log10(100 / 20) / 3.
    QVERIFY(std::abs(positions[0] - 300 * std::log10(5.0) / 3) < 1e-9);
    // A step of 10 across -20...20 dB gives five lines, the first labelled 20 with no sign.
    QCOMPARE(calc.yScaleLines(10).size(), 5);
    QCOMPARE(calc.yScaleLines(10).first().toMap().value("label").toString(), "20");
}

QTEST_MAIN(VQEQGraphCalcTest)
#include "VQEQGraphCalcTest.moc"
