/*
 * Checks the simulated meter stream. MeterLevels::frame(n) yields two values per meter for step n,
 * and the first two tests pin their ranges, peak flags and which meters are gain reduction. The
 * fixture tests switch the stream on and off with meter-control requests and compare what the host
 * end receives against frame(n). They cover period handling, restart and leaving the bus.
 */
#include "SimulatorTestSupport.h"

#include "KZ16/Simulator/MeterLevels.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace KZ16;
using namespace KZ16::SimulatorTesting;
namespace MeterLevels = KZ16::Simulator::MeterLevels;

TEST(MeterLevelsTest, EveryMeterMovesWithinItsRange) {
    std::vector<std::int16_t> previous;
    std::vector<bool> moved(MeterLevels::kMeterCount, false);
    std::vector<bool> peaked(MeterLevels::kMeterCount, false);
    // Frame 0 is the reference for whether a meter ever moved.
    const auto first = MeterLevels::frame(0);
    for (std::uint64_t n = 0; n < 200; ++n) {
        const auto values = MeterLevels::frame(n);
        ASSERT_EQ(values.size(), 2 * MeterLevels::kMeterCount);
        // previous is empty on the first pass, so this check holds trivially there; after that,
        // consecutive frames must differ.
        EXPECT_NE(values, previous) << n;
        previous = values;
        for (std::uint32_t meter = 0; meter < MeterLevels::kMeterCount; ++meter) {
            const std::int16_t level = values[2 * meter];
            const std::int16_t second = values[2 * meter + 1];
            moved[meter] = moved[meter] || level != first[2 * meter];
            if (MeterLevels::isGainReduction(meter)) {
                EXPECT_GE(level, MeterLevels::kDeepestReduction);
                EXPECT_LE(level, 0);
                EXPECT_EQ(second, 0);
                continue;
            }
            EXPECT_GE(level, MeterLevels::kLowestLevel);
            EXPECT_LE(level, MeterLevels::kHighestLevel);
            // A level meter's second value is kPeak exactly when its level is 0 or above, and 0
            // otherwise.
            EXPECT_EQ(second, level >= 0 ? MeterLevels::kPeak : 0);
            peaked[meter] = peaked[meter] || second == MeterLevels::kPeak;
        }
    }
    EXPECT_TRUE(std::all_of(moved.begin(), moved.end(), [](bool m) { return m; }));
    for (std::uint32_t meter = 0; meter < MeterLevels::kMeterCount; ++meter) {
        // Within 200 frames every level meter peaks at least once, and no gain-reduction meter
        // ever does.
        EXPECT_EQ(peaked[meter], !MeterLevels::isGainReduction(meter)) << meter;
    }
}

TEST(MeterLevelsTest, NamesTheGainReductionMeters) {
    std::vector<std::uint32_t> reduction;
    // The <= includes kMeterCount, one past the last meter, so the expected list also checks that
    // this index is not named.
    for (std::uint32_t meter = 0; meter <= MeterLevels::kMeterCount; ++meter) {
        if (MeterLevels::isGainReduction(meter)) {
            reduction.push_back(meter);
        }
    }
    EXPECT_EQ(reduction, (std::vector<std::uint32_t>{16, 17, 40, 41, 42, 47, 48}));
}

class SimulatedKZ16MeterTest : public ::testing::Test {
protected:
    SimulatedKZ16 kz16{quickOptions()};
    // host is built from kz16, which works only because kz16 is declared first.
    HostEnd host{kz16};
};

TEST_F(SimulatedKZ16MeterTest, StreamsTheFiftyThreeMetersAtTheRequestedPeriod) {
    EXPECT_FALSE(kz16.meterStreamOn());
    sendTo(kz16, meterControl(true, 5));

    EXPECT_TRUE(kz16.meterStreamOn());
    EXPECT_EQ(kz16.meterPeriod(), 5ms);
    ASSERT_TRUE(host.waitFor<KZ16MeterDataIndicationMessage>(3));
    const auto frames = host.all<KZ16MeterDataIndicationMessage>();
    for (std::uint64_t n = 0; n < 3; ++n) {
        EXPECT_EQ(frames[n].count, MeterLevels::kMeterCount);
        // After the stream is switched on, received frames match frame(n) starting at step 0.
        EXPECT_EQ(frames[n].values, MeterLevels::frame(n)) << n;
    }

    sendTo(kz16, meterControl(false, 5));
    EXPECT_FALSE(kz16.meterStreamOn());
}

TEST_F(SimulatedKZ16MeterTest, TakesPeriodZeroAsFiftyMilliseconds) {
    sendTo(kz16, meterControl(true, 0));
    // A period of 0 and a period of 0x32 both give 50 ms.
    EXPECT_EQ(kz16.meterPeriod(), 50ms);
    sendTo(kz16, meterControl(true, 0x32));
    EXPECT_EQ(kz16.meterPeriod(), 50ms);
    EXPECT_TRUE(kz16.waitForMeterFrames(1, Patience));
}

TEST_F(SimulatedKZ16MeterTest, ARestartedStreamGoesOnWithTheNextFrame) {
    sendTo(kz16, meterControl(true, 2));
    ASSERT_TRUE(kz16.waitForMeterFrames(2, Patience));
    sendTo(kz16, meterControl(false, 2));
    const std::uint64_t sent = kz16.meterFramesSent();
    // Waits until the host holds every frame the unit counted, so the next one received is the
    // first after the restart.
    ASSERT_TRUE(host.waitFor<KZ16MeterDataIndicationMessage>(sent));

    sendTo(kz16, meterControl(true, 2));
    ASSERT_TRUE(host.waitFor<KZ16MeterDataIndicationMessage>(sent + 1));
    // The restarted stream continues with frame(sent) rather than frame(0).
    EXPECT_EQ(host.all<KZ16MeterDataIndicationMessage>()[sent].values, MeterLevels::frame(sent));
}

TEST_F(SimulatedKZ16MeterTest, LeavingTheBusEndsTheStream) {
    sendTo(kz16, meterControl(true, 2));
    ASSERT_TRUE(kz16.waitForMeterFrames(1, Patience));

    kz16.dropOffBus();
    EXPECT_FALSE(kz16.meterStreamOn());
    kz16.returnToBus();
    // Returning to the bus does not resume a stream that leaving it ended.
    EXPECT_FALSE(kz16.meterStreamOn());
}

} // namespace
