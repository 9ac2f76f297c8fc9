// A connected device's pads end to end: the device's sample synchroniser against a simulated
// KZ16 plugged into the driver stand-in, through a USB bulk session.

#include "DeviceTestSupport.h"
#include "KZ16/KZ16SampleDataMessage.h"
#include "KZ16/KZ16WriteParamMessage.h"
#include "KZ16/ParameterIndex.h"
#include "KZ16/Simulator/PadTones.h"
#include "PadStore.h"

#include <gtest/gtest.h>

namespace KZ16 {
namespace {

namespace P = ParameterIndex;
using namespace test;
using Answer = EditAnswers::Answer;

// Kind of the sample data message, used to pick the unit's pad transfer requests out of those it
// logged.
constexpr std::int32_t SampleData = KZ16SampleDataMessage::Kind;

// Zeroes the poll interval and the gap between chunks so transfers run as fast as the event loop
// allows, and stretches the confirm timeout to Patience so it never ends before the test's own
// waits do.
KZ16DeviceTimings pacingOff() {
    KZ16DeviceTimings timings = quickTimings();
    timings.sampleTransfer.pollInterval = 0ms;
    timings.sampleTransfer.confirmTimeout = Patience;
    timings.sampleTransfer.chunkGap = 0ms;
    return timings;
}

class KZ16DeviceSamplesTest : public StandInFixture {
protected:
    // The proxy must be up before infoFor can find the unit; each of the six pads starts with the
    // simulator's tone for that pad, which later checks compare against.
    void SetUp() override {
        StandInFixture::SetUp();
        ASSERT_EQ(USBBULK::UsbBulkProxy::instance().initialize(), 0);
        for (std::size_t pad = 0; pad < 6; ++pad) {
            options.padSamples[pad] = Simulator::padTone(pad);
        }
    }
    // Detaches the observer and destroys the device before the base class shuts the driver proxy
    // down.
    void TearDown() override {
        if (device) {
            device->sampleSynchronizer()->removeObserver(&answers);
        }
        device.reset();
        StandInFixture::TearDown();
    }

    // An existing unit is kept, so a test can build and prime one before connecting; the observer
    // is attached after the device is built, so answers sees only what the synchroniser reports
    // from then on.
    void connect(KZ16DeviceTimings timings = pacingOff()) {
        if (!unit) {
            unit = std::make_unique<PluggedUnit>(endpoint, "KZ16 Pads", options);
        }
        unit->plug();
        info = infoFor(unit->name());
        ASSERT_TRUE(info);
        device = std::make_unique<KZ16Device>(info->deviceId, *info, &pads.list(), nullptr,
                                              &application(), timings);
        device->sampleSynchronizer()->addObserver(&answers);
    }
    AudioSampleSynchronizer& sync() { return *device->sampleSynchronizer(); }
    // Every pad the unit has is in the store and the unit is idle.
    bool inStep() {
        return processUntil([&] {
            for (int pad = 0; pad < 6; ++pad) {
                if (pads.read(pad) != unit->unit().padSample(std::size_t(pad))) {
                    return false;
                }
            }
            return sync().state() == AudioSampleSynchronizer::Ready &&
                   unit->unit().value(P::SystemSoundpadState, 0) == 1;
        });
    }
    // The tests pass the running total, one and then two.
    std::optional<Answer> answer(std::size_t count) { return answers.waitFor(count, Patience); }
    // The unit left the bus by itself; the device hears of it as from the discovery.
    void lose() {
        // Waits for the unit to leave the bus before the device is told, so the removal matches
        // what the bus shows.
        ASSERT_TRUE(processUntil([&] { return !unit->unit().onBus(); }));
        device->onDeviceRemoved(1, *info);
        ASSERT_TRUE(processUntil([&] { return device->status() == KZ16Device::Lost; }));
    }
    void replug() {
        unit->plug();
        const auto replugged = infoFor(unit->name());
        ASSERT_TRUE(replugged);
        // The device is given the info discovered after replugging, not the old one.
        device->onDeviceAdded(1, *replugged);
        ASSERT_TRUE(processUntil([&] { return device->status() == KZ16Device::Active; }));
    }

    SimulatorOptions options = quickOptions();
    PadStore pads;
    EditAnswers answers;
    std::unique_ptr<PluggedUnit> unit;
    std::optional<TavoUsbBulkLib::UsbBulkLibDeviceInfo> info;
    std::unique_ptr<KZ16Device> device;
};

TEST_F(KZ16DeviceSamplesTest, ConnectingDownloadsEveryPadOfTheUnit) {
    connect();
    ASSERT_TRUE(inStep());
    for (int pad = 0; pad < 6; ++pad) {
        EXPECT_EQ(pads.read(pad), Simulator::padTone(std::size_t(pad))) << pad;
    }
    // No sample data request reached the unit, so connecting only downloaded.
    EXPECT_TRUE(unit->requests(SampleData).empty());
}

TEST_F(KZ16DeviceSamplesTest, AnEditedPadGoesToTheUnitWhenTheAuthorityIsGivenBack) {
    connect();
    ASSERT_TRUE(inStep());
    ASSERT_EQ(sync().getEditAuthorityRequest(), 0);
    ASSERT_EQ(answer(1), (Answer{false, true}));
    const Bytes sample = padBytes(20000, 7);
    ASSERT_TRUE(pads.write(4, sample));
    ASSERT_EQ(sync().releaseEditAuthorityRequest(), 0);
    ASSERT_EQ(answer(2), (Answer{true, true}));

    ASSERT_TRUE(processUntil([&] { return unit->unit().padSample(4) == sample; }));
    ASSERT_TRUE(inStep());
    // With pacingOff timings, the edited pad's upload reaches the unit as exactly three sample
    // data requests.
    EXPECT_EQ(unit->requests(SampleData).size(), 3u);
}

TEST_F(KZ16DeviceSamplesTest, ARecordingOnTheUnitReachesTheStore) {
    connect();
    ASSERT_TRUE(inStep());
    const Bytes take = Simulator::padTone(5, 1);
    // No call to the synchroniser follows; the store must pick the take up from the unit by
    // itself.
    ASSERT_TRUE(unit->unit().recordPadSample(5, take));
    ASSERT_TRUE(processUntil([&] { return pads.read(5) == take; }));
    ASSERT_TRUE(inStep());
}

TEST_F(KZ16DeviceSamplesTest, UnpluggedMidUploadTheProgramGoesOnAndUploadsAgainOnReplug) {
    connect();
    ASSERT_TRUE(inStep());
    ASSERT_EQ(sync().getEditAuthorityRequest(), 0);
    ASSERT_EQ(answer(1), (Answer{false, true}));
    const Bytes sample = padBytes(30000, 9);
    ASSERT_TRUE(pads.write(1, sample));
    // Armed before the release, so the upload that the release starts is cut off partway.
    unit->unit().dropOffBusMidPadTransfer();
    ASSERT_EQ(sync().releaseEditAuthorityRequest(), 0);
    ASSERT_EQ(answer(2), (Answer{true, true}));

    lose();
    EXPECT_EQ(unit->unit().padSample(1), Simulator::padTone(1)); // nothing stored half
    ASSERT_TRUE(processUntil([&] { return sync().state() == AudioSampleSynchronizer::NoUnit; }));
    // Pad 1's upload stays pending while no unit is present, and replug runs it.
    EXPECT_EQ(sync().pendingAction(1), AudioSampleSynchronizer::Upload);

    replug();
    ASSERT_TRUE(processUntil([&] { return unit->unit().padSample(1) == sample; }));
    ASSERT_TRUE(inStep());
    EXPECT_EQ(pads.read(1), sample);
}

TEST_F(KZ16DeviceSamplesTest, UnpluggedMidDownloadNothingIsStoredAndThePadComesOnReplug) {
    options.padSamples[0] = padBytes(50000, 3);
    unit = std::make_unique<PluggedUnit>(endpoint, "KZ16 Pads", options);
    // Armed before connect, so the initial download of the larger pad 0 is the transfer that gets
    // cut off.
    unit->unit().dropOffBusMidPadTransfer();
    connect();

    lose();
    EXPECT_FALSE(pads.exists(0));
    replug();
    ASSERT_TRUE(inStep());
    EXPECT_EQ(pads.read(0), options.padSamples[0]);
}

TEST_F(KZ16DeviceSamplesTest, LosingAUnitThatStallsAnswersTheWaitingRequestAtOnce) {
    KZ16DeviceTimings timings = pacingOff();
    timings.sampleTransfer = {}; // a request waits up to 20 s for the unit
    connect(timings);
    ASSERT_TRUE(inStep());
    unit->unit().setPadsStalled(true);
    ASSERT_EQ(sync().getEditAuthorityRequest(), 0);
    // Waits until the latest parameter write the unit received carries 12, so the request is under
    // way when the unit is unplugged.
    ASSERT_TRUE(processUntil([&] {
        const auto writes = unit->requests(KZ16WriteParamMessage::Kind);
        return !writes.empty() && writes.back().request.value == 12;
    }));

    unit->unplug();
    lose();
    // Expected within Patience, 5 s, well before the default 20 s wait, so the loss itself must
    // answer the request.
    EXPECT_EQ(answer(1), (Answer{false, false}));
}

} // namespace
} // namespace KZ16
