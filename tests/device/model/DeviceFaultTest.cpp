// A fault at every stage of the link, against a simulated KZ16 plugged into the driver stand-in
// and served through the whole device environment (discovery, registrar, registry, the pad
// store): a sync, a burst of writes, a sample download, a sample upload and a firmware update,
// each met by an unplug, busy refusals, garbage and spoilt checksums in the stream, a unit that
// stops answering, or a second unit plugged in meanwhile. After each the program goes on, the
// virtual device holds what the lost unit's device held last, every pad file reads whole (the
// old sound or the new one), and the next plug-in brings the stage to its end.

#include "DeviceTestSupport.h"
#include "FIRMWAREUPDATE/FirmwareUpdaterAPI.h"
#include "KZ16/DeviceEnvironment.h"
#include "KZ16/DeviceHost.h"
#include "KZ16/KZ16Messages.h"
#include "KZ16/KZ16VirtualDevice.h"
#include "KZ16/ParameterDescriptor.h"
#include "KZ16/ParameterIndex.h"
#include "KZ16/Simulator/PadTones.h"
#include "PadStore.h"
#include "TavoUsbBulkLib/UsbBulkLibSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace KZ16 {
namespace {

namespace P = ParameterIndex;
using namespace test;
using FIRMWAREUPDATE::FirmwareUpdaterAPI;
using Tavo::ParameterAddress;

enum class Stage { Sync, WriteBurst, SampleDownload, SampleUpload, FirmwareUpdate };
// Busy: a few refusals, which the session waits out; LongBusy: more than it waits out in one
// write, so that the rest goes with the next send round.
enum class Fault { Unplug, Busy, LongBusy, Garbage, Silence, SecondUnit };

struct FaultCase {
    Stage stage;
    Fault fault;
};

std::string nameOf(Stage stage) {
    switch (stage) {
    case Stage::Sync:
        return "Sync";
    case Stage::WriteBurst:
        return "WriteBurst";
    case Stage::SampleDownload:
        return "SampleDownload";
    case Stage::SampleUpload:
        return "SampleUpload";
    case Stage::FirmwareUpdate:
        return "FirmwareUpdate";
    }
    return {};
}

std::string nameOf(Fault fault) {
    switch (fault) {
    case Fault::Unplug:
        return "Unplug";
    case Fault::Busy:
        return "Busy";
    case Fault::LongBusy:
        return "LongBusy";
    case Fault::Garbage:
        return "Garbage";
    case Fault::Silence:
        return "Silence";
    case Fault::SecondUnit:
        return "SecondUnit";
    }
    return {};
}

const std::string VirtualId = KZ16VirtualDevice::DeviceId;
const std::vector<std::pair<std::string, std::string>> OlderFirmware{{"MAIN", "V1.00"}};
const std::vector<std::pair<std::string, std::string>> ImageFirmware{{"MAIN", "V2.00"}};

// Bytes that are no frame, a frame cut short, a frame of another maker and a frame whose
// model byte has its top bit set: the stream must pick up again at the next good F0.
const std::vector<std::uint8_t> Garbage{0xF7, 0x12, 0xF0, 0x7D, 0xF0, 0x00, 0x01, 0xF7, 0x80,
                                        0xFF, 0xF0, 0x7D, 0x10, 0x3E, 0x94, 0x7F, 0xF7};
const std::vector<std::uint8_t> Stray{0x55, 0xF7, 0x01};

// The pad a download brings and the pad an upload sends.
constexpr int RecordedPad = 2;
constexpr int EditedPad = 3;
// The writes of the burst, and the one at which an unplug comes.
constexpr std::uint32_t BurstWrites = 600;
constexpr std::uint32_t UnplugAtWrite = 300;
// Firmware data blocks the unit has taken when the fault comes (of 3056).
constexpr std::size_t BlocksBeforeFault = 100;

// A firmware reply lost to garbage ends the update in TimeoutError after this wait. The retry
// that follows waits as long for each of its 3056 blocks: on a loaded machine a reply can take
// a few hundred milliseconds, which must neither end the retry nor, coming late, spoil it.
constexpr std::chrono::milliseconds LostReplyWait = 2s;

// A whole firmware update (3056 blocks) may take this long in a sanitizer's build; only reached
// when a test fails.
constexpr auto UpdatePatience = 60s;

bool isPadStage(Stage stage) {
    return stage == Stage::SampleDownload || stage == Stage::SampleUpload;
}

// A unit that stops answering is found out by the waits of the stage; they run out quickly
// then, and only reach their length otherwise when a test fails.
KZ16DeviceTimings timingsFor(const FaultCase& faultCase) {
    const bool waitsRunOut = faultCase.fault == Fault::Silence || faultCase.fault == Fault::Garbage;
    const std::chrono::milliseconds wait = waitsRunOut ? 300ms : Patience;
    KZ16DeviceTimings timings = quickTimings();
    timings.sampleTransfer.pollInterval = 0ms;
    timings.sampleTransfer.chunkGap = 0ms;
    timings.sampleTransfer.confirmTimeout = wait;
    const std::chrono::milliseconds replyWait =
        faultCase.fault == Fault::Garbage ? LostReplyWait : wait;
    auto& update = timings.firmwareUpdate;
    update.tickInterval = 5ms;
    update.modelInfoTimeout = Patience;
    update.modelInfoResumeTimeout = Patience;
    update.metadataTimeout = replyWait;
    update.targetSectorTimeout = replyWait;
    update.updateDataTimeout = replyWait;
    update.targetStatusTimeout = replyWait;
    update.programSectorTimeout = replyWait;
    update.verifyChecksumTimeout = replyWait;
    update.rebootTimeout = Patience;
    return timings;
}

SimulatorOptions optionsFor(Stage stage) {
    SimulatorOptions options = quickOptions();
    switch (stage) {
    case Stage::Sync:
        break;
    case Stage::WriteBurst:
        // An echo would store what the unit last took, not the burst's end.
        options.echoWrites = false;
        break;
    case Stage::SampleDownload:
        // Long enough to stop answering, or to plug a second unit in, while it downloads.
        options.padTransferDelay = 150ms;
        [[fallthrough]];
    case Stage::SampleUpload:
        options.padSamples[0] = Simulator::padTone(0);
        options.padSamples[EditedPad] = Simulator::padTone(EditedPad);
        break;
    case Stage::FirmwareUpdate:
        options.versions = OlderFirmware;
        options.restartDelay = 150ms; // long enough for the discovery to see the unit go
        break;
    }
    return options;
}

class DeviceFaultTest : public StandInFixture, public ::testing::WithParamInterface<FaultCase> {
protected:
    void SetUp() override {
        StandInFixture::SetUp();
        FirmwareUpdaterAPI::instance()->setResumeUpdate(false);
        unit.emplace(endpoint, "KZ16 A", optionsFor(stage()));
        ASSERT_EQ(unit->unit().changeParameter(P::MicLevel, 1, 101), 1); // in the dump
        environment().start(&application(), &pads.list(), timingsFor(GetParam()));
        ASSERT_TRUE(connectUnit());
        ASSERT_TRUE(stageReady());
    }
    void TearDown() override {
        second.reset();
        environment().stop();
        FirmwareUpdaterAPI::instance()->setResumeUpdate(false);
        unit.reset();
        StandInFixture::TearDown();
    }

    Stage stage() const { return GetParam().stage; }
    Fault fault() const { return GetParam().fault; }
    SimulatedKZ16& kz16() { return unit->unit(); }

    static DeviceEnvironment& environment() { return DeviceEnvironment::instance(); }
    static Tavo::DeviceRegistry& registry() { return *environment().registry(); }
    static std::vector<std::string> registeredIds() {
        std::vector<std::string> ids;
        for (const auto& device : registry().devices()) {
            ids.push_back(device->deviceId());
        }
        return ids;
    }
    static bool holdsOnly(const std::string& id) {
        return processUntil([&] { return registeredIds() == std::vector{id}; });
    }
    std::shared_ptr<KZ16Device> connected() const {
        return Tavo::device_pointer_cast<KZ16Device>(registry().findDevice(unit->name()));
    }
    static std::shared_ptr<KZ16VirtualDevice> virtualDevice() {
        return Tavo::device_pointer_cast<KZ16VirtualDevice>(registry().findDevice(VirtualId));
    }
    AudioSampleSynchronizer& sync() const { return *connected()->sampleSynchronizer(); }

    // Plugs the unit in and waits until its device holds the unit's state.
    bool connectUnit() {
        kz16().returnToBus();
        if (!holdsOnly(unit->name())) {
            return false;
        }
        return processUntil([&] {
            const auto device = connected();
            return device && device->status() == KZ16Device::Active &&
                   valueOf(*device, P::MicLevel, 1) == kz16().value(P::MicLevel, 1);
        });
    }

    // The pad store holds every pad of the unit, and the unit and the synchroniser are idle.
    bool padsInStep() {
        return processUntil([&] {
            const auto device = connected();
            if (!device) {
                return false;
            }
            for (int pad = 0; pad < 6; ++pad) {
                const Bytes onUnit = kz16().padSample(std::size_t(pad));
                const std::optional<Bytes> stored = pads.read(pad);
                if (onUnit.empty() ? stored.has_value() : stored != onUnit) {
                    return false;
                }
            }
            return device->sampleSynchronizer()->state() == AudioSampleSynchronizer::Ready &&
                   kz16().value(P::SystemSoundpadState, 0) == 1;
        });
    }

    // The stage can start: pads in step, or the firmware update offered.
    bool stageReady() {
        if (isPadStage(stage()) && !padsInStep()) {
            return false;
        }
        if (stage() == Stage::FirmwareUpdate) {
            return processUntil([] {
                FirmwareUpdaterAPI* api = FirmwareUpdaterAPI::instance();
                return api->state() == FirmwareUpdaterAPI::UpdaterStatus_WaitForAction &&
                       api->hasPendingSections();
            });
        }
        return true;
    }

    // Whether the unit has received a SystemSoundpadState request of value.
    bool unitAsked(std::int32_t value) const {
        for (const TimedRequest& request : unit->requests(KZ16WriteParamMessage::Kind)) {
            if (request.request.index == P::SystemSoundpadState && request.request.value == value) {
                return true;
            }
        }
        return false;
    }
    bool waitForUnitAsked(std::int32_t value) {
        return processUntil([&] { return unitAsked(value); });
    }

    // Arms what hits the stage before it starts.
    void armBeforeStart() {
        switch (fault()) {
        case Fault::Unplug:
            if (stage() == Stage::Sync) {
                kz16().setPieceSizes({61});
                kz16().dropOffBusAfter(1000); // within the dump
            } else if (isPadStage(stage())) {
                kz16().dropOffBusMidPadTransfer();
            }
            break;
        case Fault::Busy:
        case Fault::LongBusy:
            if (stage() != Stage::FirmwareUpdate) {
                unit->current()->refuseWrites(refusals());
            }
            break;
        case Fault::Garbage:
            if (stage() != Stage::FirmwareUpdate) {
                kz16().sendRaw(Garbage);
                kz16().setStrayBytes(Stray);
                // The frames that carry a checksum: the dump, a download's chunks.
                if (stage() == Stage::Sync) {
                    kz16().corruptChecksums(1);
                } else if (stage() == Stage::SampleDownload) {
                    kz16().corruptChecksums(2);
                }
            }
            break;
        case Fault::Silence:
            if (stage() == Stage::Sync) {
                kz16().setSilent(true);
            }
            break;
        case Fault::SecondUnit:
            break;
        }
    }

    unsigned refusals() const {
        return fault() == Fault::LongBusy ? TavoUsbBulkLib::UsbBulkLibSession::BusyAnswerLimit + 10
                                          : 5;
    }

    // Hits the stage while it runs, where the fault cannot be armed before.
    void hitWhileRunning() {
        if (const auto device = connected()) {
            atFault = device; // a firmware update's restart makes a new one
        }
        switch (fault()) {
        case Fault::Unplug:
            if (stage() == Stage::FirmwareUpdate) {
                kz16().dropOffBus();
            }
            break;
        case Fault::Busy:
        case Fault::LongBusy:
            if (stage() == Stage::FirmwareUpdate) {
                unit->current()->refuseWrites(refusals());
            }
            break;
        case Fault::Garbage:
            if (stage() == Stage::FirmwareUpdate) {
                kz16().sendRaw(Garbage);
                kz16().setStrayBytes(Stray);
                kz16().corruptChecksums(1);
                kz16().injectUpdateFault(
                    {Simulator::UpdateStep::UpdateData, Simulator::UpdateFault::CorruptByte, 0});
            }
            break;
        case Fault::Silence:
            if (stage() != Stage::Sync) {
                kz16().setSilent(true);
            }
            break;
        case Fault::SecondUnit:
            second.emplace(endpoint, "KZ16 B");
            second->plug();
            break;
        }
    }

    // Starts the stage, with the fault coming at its middle.
    void runStage() {
        armBeforeStart();
        const auto device = connected();
        ASSERT_TRUE(device);
        atFault = device;
        switch (stage()) {
        case Stage::Sync:
            kz16().editMemory([](ParameterMemory& memory) {
                // Unreported: only the dump brings it.
                ASSERT_EQ(memory.write(0, 77, findDescriptor(P::MicLevel), 0), 1);
            });
            ASSERT_EQ(device->postMessage(std::make_unique<KZ16SyncRequestMessage>()), 0);
            hitWhileRunning();
            break;
        case Stage::WriteBurst:
            for (std::uint32_t i = 0; i < BurstWrites; ++i) {
                if (i == UnplugAtWrite) {
                    if (fault() == Fault::Unplug) {
                        unit->unplug();
                    } else {
                        hitWhileRunning();
                    }
                }
                ASSERT_TRUE(setValue(*device, P::StereoLevel, i % 2, i % 120));
            }
            break;
        case Stage::SampleDownload:
            ASSERT_TRUE(kz16().recordPadSample(RecordedPad, newSound()));
            ASSERT_TRUE(waitForUnitAsked((RecordedPad << 8) | 3));
            hitWhileRunning();
            break;
        case Stage::SampleUpload:
            ASSERT_EQ(sync().getEditAuthorityRequest(), 0);
            ASSERT_TRUE(
                processUntil([&] { return sync().state() == AudioSampleSynchronizer::Editing; }));
            ASSERT_TRUE(pads.write(EditedPad, newSound()));
            ASSERT_EQ(sync().releaseEditAuthorityRequest(), 0);
            ASSERT_TRUE(waitForUnitAsked((EditedPad << 8) | 4));
            hitWhileRunning();
            break;
        case Stage::FirmwareUpdate:
            FirmwareUpdaterAPI::instance()->setResumeUpdate(true);
            ASSERT_EQ(FirmwareUpdaterAPI::instance()->requestUpdate(), 0);
            ASSERT_TRUE(processUntil([&] {
                return kz16().receivedCount(KZ16UpdateDataRequestMessage::Kind) >=
                       BlocksBeforeFault;
            }));
            hitWhileRunning();
            break;
        }
    }

    Bytes newSound() const {
        return stage() == Stage::SampleDownload ? padBytes(50000, 5) : padBytes(30000, 9);
    }
    int stagePad() const { return stage() == Stage::SampleDownload ? RecordedPad : EditedPad; }

    // Every pad file reads whole, and the stage's pad holds its old sound or the new one.
    void expectPadFilesWhole(const std::array<std::optional<Bytes>, 6>& before) {
        for (int pad = 0; pad < 6; ++pad) {
            if (!pads.exists(pad)) {
                EXPECT_FALSE(before[pad]) << "pad " << pad << " lost its file";
                continue;
            }
            const std::optional<Bytes> now = pads.read(pad);
            ASSERT_TRUE(now) << "pad " << pad << " does not read";
            if (pad == stagePad() && isPadStage(stage())) {
                EXPECT_TRUE(now == before[pad] || *now == newSound()) << "pad " << pad;
            } else {
                EXPECT_EQ(now, before[pad]) << "pad " << pad;
            }
        }
    }

    // The unit left the bus: the virtual device takes the lost device's last state.
    void expectVirtualDeviceHoldsTheLastState(const std::shared_ptr<KZ16Device>& lost) {
        ASSERT_TRUE(holdsOnly(VirtualId));
        EXPECT_EQ(lost->status(), KZ16Device::Lost);
        const auto offline = virtualDevice();
        ASSERT_TRUE(offline);
        EXPECT_EQ(imageOf(*offline), imageOf(*lost));
        if (stage() == Stage::WriteBurst) {
            EXPECT_EQ(valueOf(*offline, P::StereoLevel, 0), (BurstWrites - 2) % 120);
            EXPECT_EQ(valueOf(*offline, P::StereoLevel, 1), (BurstWrites - 1) % 120);
        }
    }

    // Waits until the stage has come to its end on the unit and in the program.
    void expectStageDone(bool reconnected) {
        const auto device = connected();
        ASSERT_TRUE(device);
        switch (stage()) {
        case Stage::Sync:
            if (fault() == Fault::Garbage) {
                // The spoilt dump was dropped whole; the next one, asked for as after a resume,
                // brings the state.
                processFor(50ms);
                EXPECT_NE(valueOf(*device, P::MicLevel, 0), 77);
                ASSERT_EQ(device->postMessage(std::make_unique<KZ16SyncRequestMessage>()), 0);
            }
            EXPECT_TRUE(processUntil([&] { return valueOf(*device, P::MicLevel, 0) == 77; }));
            break;
        case Stage::WriteBurst:
            if (reconnected) {
                // The unit's state is the one that holds: the dump brought it.
                EXPECT_TRUE(processUntil([&] {
                    return valueOf(*device, P::StereoLevel, 0) == kz16().value(P::StereoLevel, 0) &&
                           valueOf(*device, P::StereoLevel, 1) == kz16().value(P::StereoLevel, 1);
                }));
            } else {
                // Every write reached the unit.
                EXPECT_TRUE(processUntil([&] {
                    return kz16().value(P::StereoLevel, 0) == (BurstWrites - 2) % 120 &&
                           kz16().value(P::StereoLevel, 1) == (BurstWrites - 1) % 120;
                }));
            }
            break;
        case Stage::SampleDownload:
            EXPECT_TRUE(padsInStep());
            EXPECT_EQ(pads.read(RecordedPad), newSound());
            break;
        case Stage::SampleUpload:
            EXPECT_TRUE(processUntil([&] { return kz16().padSample(EditedPad) == newSound(); }));
            EXPECT_TRUE(padsInStep());
            EXPECT_EQ(pads.read(EditedPad), newSound());
            break;
        case Stage::FirmwareUpdate:
            const auto updated = [&] {
                return kz16().versions() == ImageFirmware && !kz16().inUpdateMode();
            };
            ASSERT_TRUE(processWithin(UpdatePatience, [&] {
                return updated() || FirmwareUpdaterAPI::instance()->state() ==
                                        FirmwareUpdaterAPI::UpdaterStatus_TimeoutError;
            }));
            if (!updated()) {
                // A reply that was lost ends the update in an error; it can be tried again.
                ASSERT_EQ(FirmwareUpdaterAPI::instance()->requestUpdate(), 0);
            }
            EXPECT_TRUE(processWithin(UpdatePatience, updated));
            EXPECT_TRUE(connectUnit());
            break;
        }
    }

    // Both sides are heard again.
    void expectLinkWorks() {
        const auto device = connected();
        ASSERT_TRUE(device);
        ASSERT_TRUE(setValue(*device, P::MicPan, 0, 40));
        EXPECT_TRUE(processUntil([&] { return kz16().value(P::MicPan, 0) == 40; }));
        ASSERT_EQ(kz16().changeParameter(P::MicPan, 1, 20), 1);
        EXPECT_TRUE(processUntil([&] { return valueOf(*device, P::MicPan, 1) == 20; }));
    }

    PadStore pads;
    DeviceHost host{DeviceHost::Endpoints{}}; // the environment, over the fixture's stand-in
    std::optional<PluggedUnit> unit;
    std::optional<PluggedUnit> second;
    std::shared_ptr<KZ16Device> atFault; // the device that served the unit when the fault came
};

TEST_P(DeviceFaultTest, TheProgramGoesOnKeepsTheLastStateAndRecoversOnTheNextPlugIn) {
    std::array<std::optional<Bytes>, 6> before;
    for (int pad = 0; pad < 6; ++pad) {
        before[pad] = pads.read(pad);
    }
    runStage();
    processFor(20ms);

    bool reconnected = false;
    switch (fault()) {
    case Fault::Unplug:
        expectVirtualDeviceHoldsTheLastState(atFault);
        expectPadFilesWhole(before);
        reconnected = true;
        ASSERT_TRUE(connectUnit());
        break;
    case Fault::Silence:
        // Nothing comes back; the waits run out, the device stays. Then it is unplugged.
        processFor(400ms);
        EXPECT_EQ(registeredIds(), std::vector{unit->name()});
        EXPECT_EQ(atFault->status(), KZ16Device::Active);
        unit->unplug();
        expectVirtualDeviceHoldsTheLastState(atFault);
        expectPadFilesWhole(before);
        kz16().setSilent(false);
        reconnected = true;
        ASSERT_TRUE(connectUnit());
        break;
    case Fault::SecondUnit:
        // The first unit stays the one served; the second is never spoken to.
        expectStageDone(false);
        EXPECT_EQ(registeredIds(), std::vector{unit->name()});
        EXPECT_EQ(second->unit().receivedCount(KZ16SyncRequestMessage::Kind), 0u);
        EXPECT_EQ(second->unit().receivedCount(KZ16WriteParamMessage::Kind), 0u);
        second.reset();
        break;
    case Fault::Busy:
    case Fault::LongBusy:
    case Fault::Garbage:
        EXPECT_EQ(registeredIds(), std::vector{unit->name()});
        kz16().setStrayBytes({});
        if (stage() == Stage::SampleDownload && fault() == Fault::Garbage) {
            // A download cut short by spoilt chunks stores nothing; the pad waits for news of
            // the unit, such as the next plug-in.
            ASSERT_TRUE(processUntil([&] {
                return sync().state() == AudioSampleSynchronizer::Ready &&
                       kz16().value(P::SystemSoundpadState, 0) == 1;
            }));
            EXPECT_FALSE(pads.exists(RecordedPad));
            unit->unplug();
            expectVirtualDeviceHoldsTheLastState(atFault);
            reconnected = true;
            ASSERT_TRUE(connectUnit());
        }
        break;
    }
    expectStageDone(reconnected);
    expectPadFilesWhole(before);
    expectLinkWorks();
}

// An edit made under edit authority, when the unit goes before the authority is given back.
using DeviceOwedEditTest = DeviceFaultTest;

TEST_P(DeviceOwedEditTest, IsUploadedOnTheNextPlugInAndNotOverwritten) {
    ASSERT_EQ(sync().getEditAuthorityRequest(), 0);
    ASSERT_TRUE(processUntil([&] { return sync().state() == AudioSampleSynchronizer::Editing; }));
    ASSERT_TRUE(pads.write(EditedPad, newSound()));
    const auto lost = connected();
    unit->unplug();
    expectVirtualDeviceHoldsTheLastState(lost);

    // Given back without a unit, as the sound-pad screens do once the file is written.
    ASSERT_EQ(lost->sampleSynchronizer()->releaseEditAuthorityRequest(), 0);
    ASSERT_TRUE(processUntil([&] {
        return lost->sampleSynchronizer()->pendingAction(EditedPad) ==
               AudioSampleSynchronizer::Upload;
    }));
    ASSERT_TRUE(connectUnit());
    EXPECT_TRUE(processUntil([&] { return kz16().padSample(EditedPad) == newSound(); }));
    EXPECT_TRUE(padsInStep());
    EXPECT_EQ(pads.read(EditedPad), newSound());
    // Asked for the unit's old sound only on the first plug-in.
    const auto downloads = unit->requests(KZ16WriteParamMessage::Kind);
    EXPECT_EQ(std::count_if(downloads.begin(), downloads.end(),
                            [](const TimedRequest& request) {
                                return request.request.index == P::SystemSoundpadState &&
                                       request.request.value == ((EditedPad << 8) | 3);
                            }),
              1);
}

INSTANTIATE_TEST_SUITE_P(SampleUpload, DeviceOwedEditTest,
                         ::testing::Values(FaultCase{Stage::SampleUpload, Fault::Unplug}));

std::vector<FaultCase> everyCase() {
    std::vector<FaultCase> cases;
    for (Stage stage : {Stage::Sync, Stage::WriteBurst, Stage::SampleDownload, Stage::SampleUpload,
                        Stage::FirmwareUpdate}) {
        for (Fault fault : {Fault::Unplug, Fault::Busy, Fault::LongBusy, Fault::Garbage,
                            Fault::Silence, Fault::SecondUnit}) {
            cases.push_back({stage, fault});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryStage, DeviceFaultTest, ::testing::ValuesIn(everyCase()),
                         [](const ::testing::TestParamInfo<FaultCase>& info) {
                             return nameOf(info.param.stage) + "_" + nameOf(info.param.fault);
                         });

} // namespace
} // namespace KZ16
