// The rules by which the dynamics and EQ graphs read the device's parameters.
#include "GraphMapping.h"
#include "VQ/VQEQGraphCalc.h"

#include <QTest>

#include <limits>

using KZController::GraphMapping;

namespace {

// Infinities and NaN feed the rows that check inputs outside the normal range.
constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

} // namespace

// Table-driven checks of GraphMapping's static functions; each test fetches one row and compares
// the result of a single call with it.
class GraphMappingTest : public QObject {
    Q_OBJECT

private slots:
    void eqBandTypeFollowsItsText_data();
    void eqBandTypeFollowsItsText();
    void shelvingBandsTakeTheirFixedQ_data();
    void shelvingBandsTakeTheirFixedQ();
    void ratioBecomesASlope_data();
    void ratioBecomesASlope();
    void kneeSettingBecomesAHalfWidth_data();
    void kneeSettingBecomesAHalfWidth();
    void gainIsLimitedBelow_data();
    void gainIsLimitedBelow();
};

// In these rows Band1 and Band4 read Shelving as the low and the high shelf, Band2 and Band3 are
// peaking, and Band5 is the 12 dB high-pass whatever its text; other band IDs and unknown text
// give FilterNone.
void GraphMappingTest::eqBandTypeFollowsItsText_data() {
    QTest::addColumn<int>("band");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("type");
    QTest::newRow("low shelving") << int(VQEQGraphCalc::Band1) << "Shelving"
                                  << int(VQEQGraphCalc::LowShelf);
    QTest::newRow("high shelving")
        << int(VQEQGraphCalc::Band4) << "Shelving" << int(VQEQGraphCalc::HighShelf);
    QTest::newRow("low bell") << int(VQEQGraphCalc::Band1) << "Bell" << int(VQEQGraphCalc::PEQ);
    QTest::newRow("high bell") << int(VQEQGraphCalc::Band4) << "Bell" << int(VQEQGraphCalc::PEQ);
    // An empty text, as before the device has sent one, draws as peaking.
    QTest::newRow("no text yet") << int(VQEQGraphCalc::Band4) << "" << int(VQEQGraphCalc::PEQ);
    QTest::newRow("high LPF") << int(VQEQGraphCalc::Band4) << "LPF"
                              << int(VQEQGraphCalc::LPF_12dBSlope);
    // LPF is taken as given on Band1 too; the band is not checked for it.
    QTest::newRow("low LPF reads as given")
        << int(VQEQGraphCalc::Band1) << "LPF" << int(VQEQGraphCalc::LPF_12dBSlope);
    QTest::newRow("unknown text") << int(VQEQGraphCalc::Band4) << "Notch"
                                  << int(VQEQGraphCalc::FilterNone);
    // Texts are matched case-sensitively, so lower-case shelving is unknown.
    QTest::newRow("texts are exact")
        << int(VQEQGraphCalc::Band1) << "shelving" << int(VQEQGraphCalc::FilterNone);
    QTest::newRow("low-mid is peaking")
        << int(VQEQGraphCalc::Band2) << "Shelving" << int(VQEQGraphCalc::PEQ);
    QTest::newRow("high-mid is peaking")
        << int(VQEQGraphCalc::Band3) << "" << int(VQEQGraphCalc::PEQ);
    QTest::newRow("band 5 is the high-pass")
        << int(VQEQGraphCalc::Band5) << "Bell" << int(VQEQGraphCalc::HPF_12dBSlope);
    QTest::newRow("other band") << int(VQEQGraphCalc::Band6) << "Bell"
                                << int(VQEQGraphCalc::FilterNone);
    QTest::newRow("all bands") << int(VQEQGraphCalc::BandAll) << "Bell"
                               << int(VQEQGraphCalc::FilterNone);
    QTest::newRow("invalid band") << int(VQEQGraphCalc::InvalidBandID) << "Bell"
                                  << int(VQEQGraphCalc::FilterNone);
}

void GraphMappingTest::eqBandTypeFollowsItsText() {
    QFETCH(int, band);
    QFETCH(QString, text);
    QFETCH(int, type);
    QCOMPARE(GraphMapping::eqFilterType(band, text), type);
}

// A shelving band draws with a fixed Q whatever q says: 2.3 on Band1 and 1.7 on Band4; every other
// row draws q unchanged.
void GraphMappingTest::shelvingBandsTakeTheirFixedQ_data() {
    QTest::addColumn<int>("band");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("q");
    QTest::addColumn<double>("drawn");
    QTest::newRow("low shelving") << int(VQEQGraphCalc::Band1) << "Shelving" << 0.5 << 2.3;
    QTest::newRow("high shelving") << int(VQEQGraphCalc::Band4) << "Shelving" << 4.0 << 1.7;
    QTest::newRow("low bell") << int(VQEQGraphCalc::Band1) << "Bell" << 0.5 << 0.5;
    QTest::newRow("high LPF") << int(VQEQGraphCalc::Band4) << "LPF" << 3.0 << 3.0;
    QTest::newRow("low-mid") << int(VQEQGraphCalc::Band2) << "Shelving" << 1.2 << 1.2;
    QTest::newRow("high-pass") << int(VQEQGraphCalc::Band5) << "" << 1.0 << 1.0;
}

void GraphMappingTest::shelvingBandsTakeTheirFixedQ() {
    QFETCH(int, band);
    QFETCH(QString, text);
    QFETCH(double, q);
    QFETCH(double, drawn);
    QCOMPARE(GraphMapping::eqQuality(band, text, q), drawn);
}

// The rows match 1 − 1/ratio: 2 gives 0.5, 4 gives 0.75, infinity gives 1; ratios below 1, zero,
// negative infinity and NaN give 0.
void GraphMappingTest::ratioBecomesASlope_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("slope");
    QTest::newRow("1:1 compresses nothing") << 1.0 << 0.0;
    QTest::newRow("2:1") << 2.0 << 0.5;
    QTest::newRow("4:1") << 4.0 << 0.75;
    QTest::newRow("infinite limits") << infinity << 1.0;
    QTest::newRow("below 1") << 0.5 << 0.0;
    QTest::newRow("zero") << 0.0 << 0.0;
    QTest::newRow("negative infinity") << -infinity << 0.0;
    QTest::newRow("not a number") << notANumber << 0.0;
}

void GraphMappingTest::ratioBecomesASlope() {
    QFETCH(double, ratio);
    QFETCH(double, slope);
    QCOMPARE(GraphMapping::compSlope(ratio), slope);
}

// The settings 0, 1 and 2 give 30, 15 and 0; any other setting, including −1 for no reading, gives
// 0, as does every setting when hasKnee is false.
void GraphMappingTest::kneeSettingBecomesAHalfWidth_data() {
    QTest::addColumn<int>("setting");
    QTest::addColumn<bool>("hasKnee");
    QTest::addColumn<double>("knee");
    QTest::newRow("soft") << 0 << true << 30.0;
    QTest::newRow("middle") << 1 << true << 15.0;
    QTest::newRow("hard") << 2 << true << 0.0;
    QTest::newRow("unknown setting") << 3 << true << 0.0;
    QTest::newRow("no reading") << -1 << true << 0.0;
    QTest::newRow("compander without knee") << 0 << false << 0.0;
}

void GraphMappingTest::kneeSettingBecomesAHalfWidth() {
    QFETCH(int, setting);
    QFETCH(bool, hasKnee);
    QFETCH(double, knee);
    QCOMPARE(GraphMapping::compKnee(setting, hasKnee), knee);
}

// Gains pass unchanged down to the floor of −1000, lower ones and negative infinity are raised to
// it, and NaN draws as 0.
void GraphMappingTest::gainIsLimitedBelow_data() {
    QTest::addColumn<double>("gain");
    QTest::addColumn<double>("drawn");
    QTest::newRow("zero") << 0.0 << 0.0;
    QTest::newRow("make-up") << 12.5 << 12.5;
    QTest::newRow("cut") << -18.0 << -18.0;
    QTest::newRow("at the floor") << -1000.0 << -1000.0;
    QTest::newRow("below the floor") << -2000.0 << -1000.0;
    QTest::newRow("minus infinity") << -infinity << -1000.0;
    QTest::newRow("no gain") << notANumber << 0.0;
}

void GraphMappingTest::gainIsLimitedBelow() {
    QFETCH(double, gain);
    QFETCH(double, drawn);
    QCOMPARE(GraphMapping::compGain(gain), drawn);
}

// No application object is created; the functions under test are called directly.
QTEST_APPLESS_MAIN(GraphMappingTest)
#include "GraphMappingTest.moc"
