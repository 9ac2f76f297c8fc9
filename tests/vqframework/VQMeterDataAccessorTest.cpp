/*
 * Tests the meter path from a KZ16::MeterTable to VQMeterDataAccessor. The table holds one frame
 * of int16 pairs: a level word in tenths of a dB at index 2 * meter, and a second word at 2 *
 * meter + 1 that reads as a peak when it is 8191. VQMeterDataAccessorImpl_KZ16 reads the table at
 * call time as a scale position, a linear share of 60 dB, the raw word or text, with
 * gain-reduction meters read inverted. The QML-facing accessor forwards to a shared implementation
 * found by device ID and meter ID, and answers defaults when there is none. The last test runs a
 * simulated unit in process and compares every accessor with the frame it last sent.
 */
#include "SignalLog.h"
#include "StandInEnvironment.h"

#include "VQ/KZ16MeterScale.h"
#include "VQ/VQMeterDataAccessor.h"
#include "VQ/VQMeterDataAccessorImpl_KZ16.h"
#include "VQ/VQMeterID.h"

#include "KZ16/KZ16VirtualDevice.h"
#include "KZ16/MeterTable.h"
#include "KZ16/Simulator/InProcessKZ16.h"
#include "KZ16/Simulator/MeterLevels.h"

#include <QTest>

#include <chrono>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// Needed so these enums can be QTest data columns and QFETCH targets.
Q_DECLARE_METATYPE(VQMeterID::ID)
Q_DECLARE_METATYPE(VQMeterDataAccessor::ExpressionType)

namespace {

using Form = VQMeterDataAccessor::ExpressionType;

// The readings of meters 0 ... count - 1, pairs of (level, second word).
std::vector<std::int16_t> frame(std::size_t count, std::int16_t level, std::int16_t second) {
    // The result has 2 * count words; frame(4, 12, 8191) gives meters 0 to 3 each a level of 12
    // and a second word of 8191.
    std::vector<std::int16_t> pairs;
    for (std::size_t meter = 0; meter < count; ++meter) {
        pairs.push_back(level);
        pairs.push_back(second);
    }
    return pairs;
}

} // namespace

class VQMeterDataAccessorTest : public QObject {
    Q_OBJECT

private slots:
    // Delivers events posted during a test before the next one starts.
    void cleanup() { QCoreApplication::sendPostedEvents(); }

    void scaleBreakpointsAreEqualShares();
    void readingsInEveryForm_data();
    void readingsInEveryForm();
    void gainReductionMeters();
    void unreportedMetersReadAsRest_data();
    void unreportedMetersReadAsRest();
    void peakFollowsTheSecondWord();
    void keysWithoutImplementationAnswerDefaults_data();
    void keysWithoutImplementationAnswerDefaults();
    void settersEmitInOrder();
    void metersOfASimulatedUnit();
};

void VQMeterDataAccessorTest::scaleBreakpointsAreEqualShares() {
    for (std::size_t k = 0; k < kz16MeterScale.size(); ++k) {
        // Breakpoint k sits at position k / 51, so each step between neighbouring breakpoints is
        // an equal share of the scale, whatever its width in dB.
        QCOMPARE(kz16MeterScalePosition(kz16MeterScale[k]), static_cast<float>(k) / 51.0f);
    }
    QCOMPARE(kz16MeterScale.front(), -60.0f);
    QCOMPARE(kz16MeterScale.back(), 0.0f);
    // Positions clamp: far below the scale gives 0, and anything above 0 dB gives 1.
    QCOMPARE(kz16MeterScalePosition(-200.0f), 0.0f);
    QCOMPARE(kz16MeterScalePosition(0.1f), 1.0f);
}

void VQMeterDataAccessorTest::readingsInEveryForm_data() {
    QTest::addColumn<VQMeterID::ID>("meter");
    QTest::addColumn<int>("level");
    QTest::addColumn<float>("normalized");
    QTest::addColumn<float>("linear");
    QTest::addColumn<QString>("text");

    // Level rows use Input_Ch1; gain-reduction rows use GR meters, whose reading runs the other
    // way.
    const auto level = VQMeterID::Input_Ch1;
    const auto reduction = VQMeterID::Input_Ch1_GR;
    QTest::newRow("0 dB") << level << 0 << 1.0f << 1.0f << "0.0dB";
    QTest::newRow("-60 dB") << level << -600 << 0.0f << 0.0f << "-60.0dB";
    QTest::newRow("below the scale") << level << -900 << 0.0f << 0.0f << "-90.0dB";
    QTest::newRow("above 0 dB") << level << 30 << 1.0f << 1.0f << "3.0dB";
    // Linear is the share of the 60 dB span, (-12.3 + 60) / 60 = 47.7 / 60; the scale position
    // falls 0.7 of the way between breakpoints 28 and 29.
    QTest::newRow("between breakpoints")
        << level << -123 << 28.7f / 51.0f << 47.7f / 60.0f << "-12.3dB";
    // -18 dB is breakpoint 23, so there is no interpolation; linear is (-18 + 60) / 60 = 42 / 60.
    QTest::newRow("on a breakpoint")
        << level << -180 << 23.0f / 51.0f << 42.0f / 60.0f << "-18.0dB";
    // 8191 clamps to 1 in both scales while the text still shows 819.1dB.
    QTest::newRow("full scale word")
        << VQMeterID::Monitor2PostR << 8191 << 1.0f << 1.0f << "819.1dB";
    // Inverted: a 6 dB reduction reads 1 minus the position of -6 dB (39 / 51) and linear 6 / 60 =
    // 0.1; no reduction reads 0 and 60 dB reads 1.
    QTest::newRow("gain reduction -6 dB")
        << reduction << -60 << 1.0f - 39.0f / 51.0f << 0.1f << "-6.0dB";
    QTest::newRow("gain reduction 0 dB") << reduction << 0 << 0.0f << 0.0f << "0.0dB";
    QTest::newRow("gain reduction -60 dB")
        << VQMeterID::Input_Ch2_Gate_GR << -600 << 1.0f << 1.0f << "-60.0dB";
}

void VQMeterDataAccessorTest::readingsInEveryForm() {
    QFETCH(VQMeterID::ID, meter);
    QFETCH(int, level);
    QFETCH(float, normalized);
    QFETCH(float, linear);
    QFETCH(QString, text);

    auto meters = std::make_shared<KZ16::MeterTable>();
    // Every meter's words are 0 except the level word of the one under test; its second word stays
    // 0, so there is no peak.
    std::vector<std::int16_t> pairs = frame(VQMeterID::NumberOfIDs, 0, 0);
    pairs[2 * meter] = static_cast<std::int16_t>(level);
    meters->store(pairs);
    // Built over the table directly, with no registry lookup.
    const VQMeterDataAccessorImpl_KZ16 reading("unit", meter, meters);

    // The second argument is the channel.
    const QVariant asNormalized = reading.current(VQMeterDataAccessor::Normalized, 0);
    QCOMPARE(asNormalized.typeId(), QMetaType::Float);
    QCOMPARE(asNormalized.toFloat(), normalized);
    const QVariant asLinear = reading.current(VQMeterDataAccessor::LinearNormalizedWithDecibel, 0);
    QCOMPARE(asLinear.typeId(), QMetaType::Float);
    QCOMPARE(asLinear.toFloat(), linear);
    // RawData is the word as an int; Text is the word / 10 with one decimal and "dB".
    QCOMPARE(reading.current(VQMeterDataAccessor::RawData, 0), QVariant(level));
    QCOMPARE(reading.current(VQMeterDataAccessor::Text, 0), QVariant(text));
    // The count and the invalid marker are not forms, so they give an invalid QVariant.
    QCOMPARE(reading.current(VQMeterDataAccessor::NumberOfExpressionTypes, 0), QVariant());
    QCOMPARE(reading.current(VQMeterDataAccessor::InvalidExpressionType, 0), QVariant());
}

void VQMeterDataAccessorTest::gainReductionMeters() {
    const std::array reductions{16, 17, 40, 41, 42, 47, 48};
    // Every meter from Input_Ch1 to the last is checked, so an ID that is wrongly flagged or
    // missed fails.
    for (int meter = VQMeterID::Input_Ch1; meter < VQMeterID::NumberOfIDs; ++meter) {
        const bool listed =
            std::find(reductions.begin(), reductions.end(), meter) != reductions.end();
        QCOMPARE(VQMeterDataAccessorImpl_KZ16::isGainReduction(meter), listed);
    }
}

void VQMeterDataAccessorTest::unreportedMetersReadAsRest_data() {
    QTest::addColumn<VQMeterID::ID>("meter");
    QTest::addColumn<int>("raw");
    QTest::addColumn<QString>("text");
    // With nothing stored, a level meter reads -1270 (-127.0 dB) and a gain-reduction meter reads
    // 8191; both normalize to 0, the rest position.
    QTest::newRow("level meter") << VQMeterID::SoundPad3 << -1270 << "-127.0dB";
    QTest::newRow("gain-reduction meter") << VQMeterID::MaximizerGR_High << 8191 << "819.1dB";
}

void VQMeterDataAccessorTest::unreportedMetersReadAsRest() {
    QFETCH(VQMeterID::ID, meter);
    QFETCH(int, raw);
    QFETCH(QString, text);
    // A fresh table that never received a frame.
    const VQMeterDataAccessorImpl_KZ16 reading("unit", meter, std::make_shared<KZ16::MeterTable>());

    QCOMPARE(reading.current(VQMeterDataAccessor::Normalized, 0), QVariant(0.0f));
    QCOMPARE(reading.current(VQMeterDataAccessor::LinearNormalizedWithDecibel, 0), QVariant(0.0f));
    QCOMPARE(reading.current(VQMeterDataAccessor::RawData, 0), QVariant(raw));
    QCOMPARE(reading.current(VQMeterDataAccessor::Text, 0), QVariant(text));
    QVERIFY(!reading.peak(0));
    QVERIFY(!reading.over(0));
    // A meter that has not been reported is still available; only its readings are at rest.
    QVERIFY(reading.available(0));
    QCOMPARE(reading.channelMax(), 0);
}

void VQMeterDataAccessorTest::peakFollowsTheSecondWord() {
    auto meters = std::make_shared<KZ16::MeterTable>();
    const VQMeterDataAccessorImpl_KZ16 reading("unit", VQMeterID::Input_Ch3, meters);

    // Four meters are enough to cover Input_Ch3.
    meters->store(frame(4, 12, 8191));
    QVERIFY(reading.peak(0));
    // Only exactly 8191 counts as a peak, and neither value sets over.
    meters->store(frame(4, 12, 8190));
    QVERIFY(!reading.peak(0));
    QVERIFY(!reading.over(0));
}

void VQMeterDataAccessorTest::keysWithoutImplementationAnswerDefaults_data() {
    QTest::addColumn<QString>("deviceID");
    QTest::addColumn<VQMeterID::ID>("meter");
    const QString virtualID = QString::fromLatin1(KZ16::KZ16VirtualDevice::DeviceId);
    QTest::newRow("no device") << QString() << VQMeterID::Input_Ch1;
    QTest::newRow("unknown device") << "no-such-device" << VQMeterID::Input_Ch1;
    QTest::newRow("the virtual device has no meters") << virtualID << VQMeterID::Input_Ch1;
    QTest::newRow("invalid id") << virtualID << VQMeterID::InvalidID;
    QTest::newRow("number of ids") << virtualID << VQMeterID::NumberOfIDs;
}

void VQMeterDataAccessorTest::keysWithoutImplementationAnswerDefaults() {
    QFETCH(QString, deviceID);
    QFETCH(VQMeterID::ID, meter);
    // Supplies the registry in which the virtual device is found; that device has no meter
    // implementation.
    const StandInEnvironment environment;
    VQMeterDataAccessor accessor;
    accessor.setDeviceID(deviceID);
    accessor.setMeterID(meter);

    // No row has a shared implementation, so every query below takes its default.
    QVERIFY(!VQMeterDataAccessor::sharedImpl(deviceID, meter));
    QCOMPARE(accessor.current(), QVariant());
    QCOMPARE(accessor.current(VQMeterDataAccessor::Text), QVariant());
    QVERIFY(!accessor.peak());
    QVERIFY(!accessor.over());
    QVERIFY(!accessor.available());
    QCOMPARE(accessor.channelMax(), 0);
}

void VQMeterDataAccessorTest::settersEmitInOrder() {
    VQMeterDataAccessor accessor;
    SignalLog log(&accessor);

    // The second call of each setter repeats the value and must emit nothing.
    accessor.setDeviceID("unit");
    accessor.setDeviceID("unit");
    accessor.setMeterID(VQMeterID::Input_Ch2);
    accessor.setMeterID(VQMeterID::Input_Ch2);
    accessor.setChannel(1);
    accessor.setChannel(1);

    // A device or meter change also reports availableChanged and channelMaxChanged, since both
    // depend on the key; a channel change reports only itself.
    QCOMPARE(log.names, (QStringList{"deviceIDChanged", "availableChanged", "channelMaxChanged",
                                     "meterIDChanged", "availableChanged", "channelMaxChanged",
                                     "channelChanged"}));
    QCOMPARE(accessor.channel(), 1);
}

void VQMeterDataAccessorTest::metersOfASimulatedUnit() {
    using namespace KZ16::Simulator;
    using namespace std::chrono_literals;
    // Held in optionals so the teardown at the end can destroy unit, accessors and environment in
    // a fixed order.
    std::optional<StandInEnvironment> environment(std::in_place);
    std::optional<InProcessKZ16> unit(std::in_place, environment->endpoint(),
                                      StandInEnvironment::kz16("unit"));
    std::vector<std::unique_ptr<VQMeterDataAccessor>> meters;
    // One accessor per meter ID, made before the unit is registered, so setting the device ID
    // later must find the implementation.
    for (int meter = 0; meter < VQMeterID::NumberOfIDs; ++meter) {
        meters.push_back(std::make_unique<VQMeterDataAccessor>());
        meters.back()->setMeterID(static_cast<VQMeterID::ID>(meter));
    }
    // Registration is not immediate, so the test waits until the registry holds the unit.
    QTRY_VERIFY(StandInEnvironment::registry().findDevice("unit"));
    for (const auto& meter : meters) {
        meter->setDeviceID("unit");
        QVERIFY(meter->available());
    }

    // The stream runs; once the unit falls silent the last frame it sent stays.
    QVERIFY(unit->kz16().waitForMeterFrames(3, 5s));
    // Once silent, no more frames are sent, so meterFramesSent() - 1 names the last frame, which
    // MeterLevels::frame rebuilds word for word.
    unit->kz16().setSilent(true);
    const std::vector<std::int16_t> last = MeterLevels::frame(unit->kz16().meterFramesSent() - 1);
    // Waits until that frame has reached the accessors, using the last meter's level word at index
    // 2 * 52.
    QTRY_COMPARE(meters.back()->current(VQMeterDataAccessor::RawData).toInt(), last[2 * 52]);
    for (int meter = 0; meter < VQMeterID::NumberOfIDs; ++meter) {
        const VQMeterDataAccessor& accessor = *meters[static_cast<std::size_t>(meter)];
        const int level = last[2 * static_cast<std::size_t>(meter)];
        QCOMPARE(accessor.current(VQMeterDataAccessor::RawData).toInt(), level);
        // The level in tenths printed with one decimal, so -123 gives "-12.3dB".
        QCOMPARE(accessor.current(VQMeterDataAccessor::Text).toString(),
                 QString::number(level / 10.0, 'f', 1) + "dB");
        // A peak exactly when that meter's second word is 8191.
        QCOMPARE(accessor.peak(), last[2 * static_cast<std::size_t>(meter) + 1] == 8191);
        const float normalized = accessor.current().toFloat();
        QVERIFY(normalized >= 0.0f && normalized <= 1.0f);
        if (level >= 0) { // at or above 0 dB, or no gain reduction
            // For a level meter, a word of 0 or more is full scale and reads 1; for a
            // gain-reduction meter it means no reduction and reads 0.
            QCOMPARE(normalized, MeterLevels::isGainReduction(meter) ? 0.0f : 1.0f);
        }
    }

    // Destroyed in order: the unit first, then the accessors, then posted events are delivered,
    // and only then the environment.
    unit.reset();
    meters.clear();
    QCoreApplication::sendPostedEvents();
    environment.reset();
}

QTEST_MAIN(VQMeterDataAccessorTest)
#include "VQMeterDataAccessorTest.moc"
