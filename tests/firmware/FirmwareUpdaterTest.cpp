// The updater against the simulated KZ16, answered at once (a reply may come before the post
// that asks for it returns), with short time-outs.

#include "UnitLink.h"

#include "Eventually.h"
#include "FIRMWAREUPDATE/FirmwareUpdaterAPI.h"
#include "FIRMWAREUPDATE/UpdateImageBuilder.h"
#include "FIRMWAREUPDATE/UpdateImageResource.h"
#include "KZ16/KZ16Messages.h"
#include "KZ16/Simulator/DeviceMessageTranslator.h"
#include "TempDirectory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace FirmwareTest {
namespace {

using namespace FIRMWAREUPDATE;
using KZ16::Simulator::SimulatedKZ16;
using KZ16::Simulator::SimulatorOptions;
using KZ16::Simulator::UpdateFault;
using KZ16::Simulator::UpdateFaultSwitch;
using KZ16::Simulator::UpdateStep;
using ::testing::ElementsAreArray;

enum : int {
    Uninitialized = FirmwareUpdaterAPI::UpdaterStatus_Uninitialized,
    Initialized = FirmwareUpdaterAPI::UpdaterStatus_Initialized,
    Finalized = FirmwareUpdaterAPI::UpdaterStatus_Finalized,
    WaitForVersion = FirmwareUpdaterAPI::UpdaterStatus_WaitForVersion,
    Connected = FirmwareUpdaterAPI::UpdaterStatus_Connected,
    WaitForModelInfo = FirmwareUpdaterAPI::UpdaterStatus_WaitForModelInfo,
    WaitForAction = FirmwareUpdaterAPI::UpdaterStatus_WaitForAction,
    Metadata = FirmwareUpdaterAPI::UpdaterStatus_WaitForMetaDataResponse,
    Area = FirmwareUpdaterAPI::UpdaterStatus_WaitForUpdateAreaResponse,
    Data = FirmwareUpdaterAPI::UpdaterStatus_WaitForUpdateDataResponse,
    Report = FirmwareUpdaterAPI::UpdaterStatus_WaitForTargetAreaStatusResponse,
    Program = FirmwareUpdaterAPI::UpdaterStatus_WaitForUpdatingSector,
    Checksum = FirmwareUpdaterAPI::UpdaterStatus_WaitForVerifyChecksum,
    Reboot = FirmwareUpdaterAPI::UpdaterStatus_WaitForReboot,
    TimeoutError = FirmwareUpdaterAPI::UpdaterStatus_TimeoutError,
    OtherErrors = FirmwareUpdaterAPI::UpdaterStatus_OtherErrors,
};

const std::vector<std::pair<std::string, std::string>> OlderFirmware{{"MAIN", "V1.00"}};

// Two "MAIN" sections: sectors 10 and 11 of 64 bytes, then sector 20 of 48 bytes, in 16-byte
// blocks (4, 4 and 3 of them), 176 bytes in all.
std::vector<std::uint8_t> smallImage() {
    ImageBuilder::SectionLayout first;
    first.blockSize = 16;
    first.sectors = {{10, 1, 1, 64}, {11, 1, 1, 64}};
    first.seed = 7;
    first.fill = ImageBuilder::Fill::Scrambled;
    ImageBuilder::SectionLayout second = first;
    second.sectors = {{20, 1, 1, 48}};
    second.seed = 9;
    return ImageBuilder::build({first, second});
}

// The set-target-sector requests an update with image posts, and the sectors it programs.
std::vector<LinkSession::Target> targetsOf(std::vector<std::uint8_t> image) {
    UpdateImage parsed;
    EXPECT_TRUE(parsed.parse(std::move(image)));
    std::vector<LinkSession::Target> targets;
    for (const UpdateSection& section : parsed.sections()) {
        for (std::uint32_t i = 0; i < section.sectorCount(); ++i) {
            const SectorInfo sector = *section.sector(i);
            targets.push_back({static_cast<std::uint16_t>(sector.sectorId),
                               sector.sectorSize & 0xFFFF, sector.checksum});
        }
    }
    return targets;
}
std::vector<std::uint16_t> sectorsOf(const std::vector<LinkSession::Target>& targets) {
    std::vector<std::uint16_t> sectors;
    for (const LinkSession::Target& target : targets) {
        sectors.push_back(target.sector);
    }
    return sectors;
}

// A reply as the unit would send it, for the tests that send one out of turn.
template <typename Reply>
std::vector<std::uint8_t> frameOf(std::uint8_t status) {
    Reply reply;
    reply.status = status;
    std::vector<std::uint8_t> frame;
    KZ16::Simulator::DeviceMessageTranslator().encode(reply, frame);
    return frame;
}

// A unit with the older firmware that restarts at once, its "MAIN" area in the small image's
// sectors.
SimulatorOptions older(std::vector<UpdateFaultSwitch> faults = {}) {
    SimulatorOptions options;
    options.versions = OlderFirmware;
    options.flashAreas = {{"MAIN", {10, 11, 20}}};
    options.restartDelay = 0ms;
    options.updateFaults = std::move(faults);
    return options;
}

class FirmwareUpdaterTest : public ::testing::Test {
protected:
    // Launches the updater with image and plugs in a unit made with options.
    void start(std::vector<std::uint8_t> image = smallImage(), SimulatorOptions options = older(),
               bool resume = false, FirmwareUpdaterTimeouts timeouts = quickTimeouts()) {
        updater = std::make_unique<FirmwareUpdater>(timeouts);
        updater->addObserver(&log);
        ASSERT_EQ(updater->initialize(std::move(image), resume), 0);
        unit = std::make_unique<SimulatedKZ16>(std::move(options));
        session = std::make_unique<LinkSession>(*unit);
        device = std::make_unique<DeviceStandIn>(*unit, *session, *updater);
    }
    void TearDown() override {
        device.reset();
        if (updater) {
            updater->finalize();
        }
        session.reset();
        unit.reset();
    }

    // Runs until the update is offered, then asks for it.
    void requestUpdate() {
        ASSERT_TRUE(log.waitFor(WaitForAction));
        ASSERT_TRUE(updater->hasPendingSections());
        ASSERT_EQ(updater->requestUpdate(), 0);
    }
    // Waits until the unit runs the image's firmware and the updater is idle again.
    void expectUpdated() {
        ASSERT_TRUE(eventually([&] {
            return unit->versions() == OlderFirmwareReplaced && log.last() == WaitForAction &&
                   !updater->hasPendingSections();
        }));
        EXPECT_FALSE(unit->inUpdateMode());
    }
    template <typename Done>
    static bool eventually(Done done) {
        return KZ16Testing::eventually(done, Patience);
    }

    const std::vector<std::pair<std::string, std::string>> OlderFirmwareReplaced{{"MAIN", "V2.00"}};
    StateLog log;
    std::unique_ptr<SimulatedKZ16> unit;
    std::unique_ptr<LinkSession> session;
    std::unique_ptr<FirmwareUpdater> updater;
    std::unique_ptr<DeviceStandIn> device;
};

TEST_F(FirmwareUpdaterTest, AFullUpdateRunsThroughEveryExchangeInTurn) {
    start();
    requestUpdate();
    expectUpdated();

    // Each reply comes before its post returns and still finds its wait state.
    EXPECT_THAT(
        log.distinctStates(),
        ElementsAreArray(
            {Uninitialized, WaitForVersion, Connected, WaitForModelInfo, WaitForAction,
             Reboot, // the update-mode request
             Initialized,   WaitForVersion, Connected, WaitForModelInfo,
             WaitForAction, // back in update mode
             Metadata,      Area,           Data,      Report,           Program, // sector 10
             Area,          Data,           Report,    Program,                   // sector 11
             Checksum,                                                            // first section
             Metadata,      Area,           Data,      Report,           Program, // sector 20
             Checksum,                                                            // second section
             Reboot, // the reboot request
             Initialized,   WaitForVersion, Connected, WaitForModelInfo, WaitForAction}));
    const struct {
        std::int32_t kind;
        std::size_t count;
    } posts[] = {
        {KZ16::KZ16ModelNameRequestMessage::Kind, 3},
        {KZ16::KZ16UpdateModeRequestMessage::Kind, 1},
        {KZ16::KZ16MetadataRequestMessage::Kind, 2},
        {KZ16::KZ16SetTargetSectorRequestMessage::Kind, 3},
        {KZ16::KZ16UpdateDataRequestMessage::Kind, 11},
        {KZ16::KZ16EraseAndProgramSectorRequestMessage::Kind, 3},
        {KZ16::KZ16NotifyChecksumRequestMessage::Kind, 2},
        {KZ16::KZ16RebootRequestMessage::Kind, 1},
    };
    for (const auto& post : posts) {
        EXPECT_EQ(session->posted(post.kind), post.count) << "kind " << post.kind;
    }
    const std::vector<LinkSession::Target> targets = targetsOf(smallImage());
    EXPECT_EQ(session->targets(), targets);
    EXPECT_EQ(session->programmed(), sectorsOf(targets));

    // After each sector and each section; the whole image is sent before the reboot request.
    const std::vector<StateLog::Progress> progress = log.progress();
    std::vector<double> ratios;
    for (const auto& report : progress) {
        ratios.push_back(report.ratio);
    }
    EXPECT_THAT(ratios, ElementsAreArray({64 / 176.0, 128 / 176.0, 128 / 176.0, 1.0, 1.0}));
    EXPECT_EQ(progress.back().state, Checksum);
}

TEST_F(FirmwareUpdaterTest, TheBuiltInImageTakes191SectorsIn3056Blocks) {
    std::vector<std::uint8_t> image = readUpdateImage();
    ASSERT_EQ(image.size(), 785'752u);
    const std::vector<LinkSession::Target> targets = targetsOf(image);
    SimulatorOptions options = older();
    options.flashAreas = KZ16::Simulator::kz16FlashAreas();
    start(std::move(image), options);
    requestUpdate();
    expectUpdated();

    EXPECT_EQ(session->posted(KZ16::KZ16MetadataRequestMessage::Kind), 4u);
    EXPECT_EQ(session->posted(KZ16::KZ16SetTargetSectorRequestMessage::Kind), 191u);
    EXPECT_EQ(session->posted(KZ16::KZ16UpdateDataRequestMessage::Kind), 3'056u);
    EXPECT_EQ(session->posted(KZ16::KZ16EraseAndProgramSectorRequestMessage::Kind), 191u);
    EXPECT_EQ(session->posted(KZ16::KZ16NotifyChecksumRequestMessage::Kind), 4u);
    EXPECT_EQ(session->posted(KZ16::KZ16RebootRequestMessage::Kind), 1u);
    EXPECT_EQ(log.progress().back().ratio, 1.0);
    EXPECT_EQ(log.progress().back().state, Checksum);
    EXPECT_EQ(session->targets(), targets);
    EXPECT_EQ(session->programmed(), sectorsOf(targets));
}

// Where an update ends when one step of it fails: a wait without an answer runs out into
// TimeoutError, a refusal is OtherErrors at once, and a spoilt answer is dropped by the
// decoder, so it ends as no answer does. A unit that does not tell its model is no error.
TEST_F(FirmwareUpdaterTest, AFailureAtEachStepEndsInItsState) {
    const struct {
        UpdateFaultSwitch fault;
        int endState;
        // Still in the first connection's WaitForAction, the update not requested yet.
        bool beforeRequest = false;
    } cases[] = {
        {{UpdateStep::ModelName, UpdateFault::NoAnswer}, WaitForAction, true},
        {{UpdateStep::ModelName, UpdateFault::Refusal}, OtherErrors, true},
        {{UpdateStep::ModelName, UpdateFault::CorruptByte}, WaitForAction, true},
        {{UpdateStep::UpdateMode, UpdateFault::NoAnswer}, Reboot}, // no time-out after it
        {{UpdateStep::UpdateMode, UpdateFault::Refusal}, OtherErrors},
        {{UpdateStep::Ready, UpdateFault::NoAnswer}, WaitForAction}, // waits for the unit
        {{UpdateStep::Ready, UpdateFault::Refusal}, OtherErrors},
        {{UpdateStep::Ready, UpdateFault::CorruptByte}, WaitForAction},
        {{UpdateStep::Metadata, UpdateFault::NoAnswer}, TimeoutError},
        {{UpdateStep::Metadata, UpdateFault::Refusal}, OtherErrors},
        {{UpdateStep::Metadata, UpdateFault::CorruptByte}, TimeoutError},
        {{UpdateStep::Metadata, UpdateFault::Refusal, 1}, OtherErrors}, // the second section
        {{UpdateStep::TargetSector, UpdateFault::NoAnswer}, TimeoutError},
        {{UpdateStep::TargetSector, UpdateFault::Refusal}, OtherErrors},
        {{UpdateStep::TargetSector, UpdateFault::CorruptByte}, TimeoutError},
        {{UpdateStep::TargetSector, UpdateFault::NoAnswer, 1}, TimeoutError}, // sector 11
        {{UpdateStep::UpdateData, UpdateFault::NoAnswer}, TimeoutError},
        {{UpdateStep::UpdateData, UpdateFault::Refusal}, OtherErrors},
        {{UpdateStep::UpdateData, UpdateFault::CorruptByte}, TimeoutError},
        {{UpdateStep::UpdateData, UpdateFault::Refusal, 6}, OtherErrors}, // inside sector 11
        {{UpdateStep::SectorReport, UpdateFault::NoAnswer}, TimeoutError},
        {{UpdateStep::SectorReport, UpdateFault::Refusal}, OtherErrors},
        {{UpdateStep::SectorReport, UpdateFault::CorruptByte}, TimeoutError},
        {{UpdateStep::Program, UpdateFault::NoAnswer}, TimeoutError},
        {{UpdateStep::Program, UpdateFault::Refusal}, OtherErrors},
        {{UpdateStep::Program, UpdateFault::CorruptByte}, TimeoutError},
        {{UpdateStep::Checksum, UpdateFault::NoAnswer}, TimeoutError},
        {{UpdateStep::Checksum, UpdateFault::Refusal}, OtherErrors},
        {{UpdateStep::Checksum, UpdateFault::CorruptByte}, TimeoutError},
        {{UpdateStep::Reboot, UpdateFault::NoAnswer}, TimeoutError}, // no restart
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << int(c.fault.step) << ", fault "
                                        << int(c.fault.fault) << " after " << c.fault.after);
        start(smallImage(), older({c.fault}));
        if (!c.beforeRequest) {
            requestUpdate();
        }
        if (c.endState == TimeoutError || c.endState == OtherErrors) {
            EXPECT_TRUE(log.waitFor(c.endState));
            EXPECT_EQ(unit->versions(), OlderFirmware);
        } else {
            // Settled: what comes next finds the updater still in its end state, with no wait
            // running. Before the request that is the request; after it the unit's ready reply,
            // which an updater with a running wait would take as out of turn.
            ASSERT_TRUE(eventually([&] {
                const std::vector<int> states = log.distinctStates();
                const bool requested =
                    std::find(states.begin(), states.end(), Reboot) != states.end();
                return states.back() == c.endState && requested != c.beforeRequest;
            }));
            const std::size_t settled = log.distinctStates().size();
            if (c.beforeRequest) {
                EXPECT_EQ(updater->requestUpdate(), 0);
            } else {
                unit->sendRaw(frameOf<KZ16::KZ16UpdateModeResponseMessage>(0));
            }
            const int next = c.beforeRequest ? Reboot : Metadata;
            ASSERT_TRUE(log.waitForEver(next));
            const std::vector<int> states = log.distinctStates();
            ASSERT_GT(states.size(), settled);
            EXPECT_EQ(states[settled - 1], c.endState);
            EXPECT_EQ(states[settled], next);
            if (c.endState == Reboot) {
                EXPECT_TRUE(log.waitFor(OtherErrors)); // not in update mode: metadata refused
            } else {
                expectUpdated();
            }
        }
        TearDown();
        log.clear();
    }
}

TEST_F(FirmwareUpdaterTest, AUnitBackWithItsOldFirmwareIsOfferedTheUpdateAgain) {
    start(smallImage(), older({{UpdateStep::Reboot, UpdateFault::Refusal}}));
    requestUpdate();
    ASSERT_TRUE(log.waitForEver(Reboot));
    ASSERT_TRUE(eventually([&] {
        return session->posted(KZ16::KZ16RebootRequestMessage::Kind) == 1 &&
               log.last() == WaitForAction;
    }));
    EXPECT_TRUE(updater->hasPendingSections());
    EXPECT_EQ(unit->versions(), OlderFirmware);
}

TEST_F(FirmwareUpdaterTest, AFailedUpdateCanBeTriedAgain) {
    const UpdateFaultSwitch faults[] = {
        {UpdateStep::UpdateData, UpdateFault::Refusal, 6}, // the unit stays in update mode
        {UpdateStep::Checksum, UpdateFault::NoAnswer, 1},  // after the first section
        {UpdateStep::Reboot, UpdateFault::NoAnswer},       // everything sent, no restart
        {UpdateStep::ModelName, UpdateFault::Refusal},     // before the update mode
    };
    for (const UpdateFaultSwitch& fault : faults) {
        SCOPED_TRACE(int(fault.step));
        start(smallImage(), older({fault}));
        if (fault.step == UpdateStep::ModelName) {
            ASSERT_TRUE(log.waitFor(OtherErrors));
        } else {
            requestUpdate();
            ASSERT_TRUE(eventually(
                [&] { return log.last() == TimeoutError || log.last() == OtherErrors; }));
        }
        EXPECT_EQ(updater->requestUpdate(), 0);
        expectUpdated();
        TearDown();
        log.clear();
    }
}

TEST_F(FirmwareUpdaterTest, AModelNameReplyAfterItsTimeOutIsAnError) {
    start(smallImage(), older({{UpdateStep::ModelName, UpdateFault::NoAnswer}}));
    ASSERT_TRUE(log.waitFor(WaitForAction));
    unit->sendRaw(frameOf<KZ16::KZ16ModelNameResponseMessage>(0));
    EXPECT_TRUE(log.waitFor(OtherErrors));
}

TEST_F(FirmwareUpdaterTest, OnlyTheFirstModelNameWaitOfAResumingUpdaterIsTheLongOne) {
    FirmwareUpdaterTimeouts timeouts = quickTimeouts();
    timeouts.modelInfoResumeTimeout = std::chrono::hours(1);
    start(smallImage(), older({{UpdateStep::ModelName, UpdateFault::NoAnswer}}), true, timeouts);
    ASSERT_TRUE(log.waitFor(WaitForModelInfo));
    {
        // An updater that starts a normal wait later, for a silent unit, sees it run out.
        SimulatedKZ16 silentUnit(older({{UpdateStep::ModelName, UpdateFault::NoAnswer}}));
        LinkSession link(silentUnit);
        StateLog referenceLog;
        FirmwareUpdater reference(timeouts);
        reference.addObserver(&referenceLog);
        ASSERT_EQ(reference.initialize(smallImage(), false), 0);
        DeviceStandIn standIn(silentUnit, link, reference);
        ASSERT_TRUE(referenceLog.waitForEver(WaitForModelInfo));
        ASSERT_TRUE(referenceLog.waitFor(WaitForAction));
        reference.removeObserver(&referenceLog);
    }
    EXPECT_EQ(log.last(), WaitForModelInfo);
    unit->sendRaw(frameOf<KZ16::KZ16ModelNameResponseMessage>(0));
    ASSERT_TRUE(log.waitFor(WaitForAction));

    // The next connection waits the normal time and takes the silence as no error.
    ASSERT_TRUE(unit->injectUpdateFault({UpdateStep::ModelName, UpdateFault::NoAnswer}));
    log.clear();
    unit->dropOffBus();
    unit->returnToBus();
    ASSERT_TRUE(log.waitForEver(WaitForModelInfo));
    EXPECT_TRUE(log.waitFor(WaitForAction));
}

TEST_F(FirmwareUpdaterTest, ATargetSectorReportActsOnlyWhileWaitingForIt) {
    start();
    ASSERT_TRUE(log.waitFor(WaitForAction));
    const std::size_t idle = log.distinctStates().size();
    unit->sendRaw(frameOf<KZ16::KZ16GetTargetSectorResponseMessage>(0));
    // A later ready reply starts the transfer, which the unit, not in update mode, refuses.
    unit->sendRaw(frameOf<KZ16::KZ16UpdateModeResponseMessage>(0));
    ASSERT_TRUE(log.waitFor(OtherErrors));
    const std::vector<int> states = log.distinctStates();
    EXPECT_EQ(
        std::vector<int>(states.begin() + static_cast<std::ptrdiff_t>(idle) - 1, states.end()),
        (std::vector<int>{WaitForAction, Metadata, OtherErrors}));
    EXPECT_EQ(session->posted(KZ16::KZ16EraseAndProgramSectorRequestMessage::Kind), 0u);
    TearDown();
    log.clear();

    start();
    ASSERT_TRUE(log.waitFor(WaitForAction));
    unit->sendRaw(frameOf<KZ16::KZ16GetTargetSectorResponseMessage>(1));
    EXPECT_TRUE(log.waitFor(OtherErrors));
}

TEST_F(FirmwareUpdaterTest, ReportsEveryFewMillisecondsDoNotPostponeTheDataWait) {
    FirmwareUpdaterTimeouts timeouts = quickTimeouts();
    timeouts.tickInterval = 20ms; // no tick passes without a report
    timeouts.updateDataTimeout = 300ms;
    start(smallImage(), older({{UpdateStep::UpdateData, UpdateFault::NoAnswer}}), false, timeouts);
    requestUpdate();
    ASSERT_TRUE(log.waitFor(Data)); // the first block, never answered
    std::atomic<bool> stop{false};
    std::thread reporter([&] {
        while (!stop.load()) {
            unit->sendRaw(frameOf<KZ16::KZ16GetTargetSectorResponseMessage>(0));
            std::this_thread::sleep_for(5ms);
        }
    });
    const bool timedOut = log.waitFor(TimeoutError, timeouts.updateDataTimeout + 2s);
    stop = true;
    reporter.join();
    ASSERT_TRUE(timedOut);
    const std::vector<int> states = log.distinctStates();
    EXPECT_EQ(std::vector<int>(states.end() - 2, states.end()),
              (std::vector<int>{Data, TimeoutError}));
    EXPECT_EQ(session->posted(KZ16::KZ16UpdateDataRequestMessage::Kind), 1u);
}

TEST_F(FirmwareUpdaterTest, AnUpdateModeReplyWithNothingPendingLeavesTheUpdaterWaiting) {
    SimulatorOptions current = older();
    current.versions = {{"MAIN", "V2.00"}};
    start(smallImage(), current);
    ASSERT_TRUE(log.waitFor(WaitForAction));
    EXPECT_FALSE(updater->hasPendingSections());
    unit->sendRaw(frameOf<KZ16::KZ16UpdateModeResponseMessage>(0));
    // The next connection's states follow the idle one: the worker took the reply as nothing
    // before it took the new connection.
    const std::size_t idle = log.distinctStates().size();
    unit->dropOffBus();
    ASSERT_TRUE(log.waitFor(Initialized));
    unit->returnToBus();
    ASSERT_TRUE(log.waitForEver(WaitForModelInfo));
    ASSERT_TRUE(log.waitFor(WaitForAction));
    const std::vector<int> states = log.distinctStates();
    EXPECT_EQ(
        std::vector<int>(states.begin() + static_cast<std::ptrdiff_t>(idle) - 1, states.end()),
        (std::vector<int>{WaitForAction, Initialized, WaitForVersion, Connected, WaitForModelInfo,
                          WaitForAction}));
    EXPECT_EQ(session->posted(KZ16::KZ16MetadataRequestMessage::Kind), 0u);
    EXPECT_EQ(session->posted(KZ16::KZ16RebootRequestMessage::Kind), 0u);
}

TEST_F(FirmwareUpdaterTest, AnUnplugDuringTheTransferIsResumedOnTheNextConnection) {
    // The unit holds back the answer to the sixth block, so the transfer is still running.
    FirmwareUpdaterTimeouts timeouts = quickTimeouts();
    timeouts.updateDataTimeout = std::chrono::hours(1);
    start(smallImage(), older({{UpdateStep::UpdateData, UpdateFault::NoAnswer, 5}}), false,
          timeouts);
    requestUpdate();
    ASSERT_TRUE(
        eventually([&] { return session->posted(KZ16::KZ16UpdateDataRequestMessage::Kind) == 6; }));
    EXPECT_EQ(log.last(), Data);
    unit->dropOffBus();
    ASSERT_TRUE(log.waitFor(Initialized));
    ASSERT_TRUE(device->settle());

    // Back in update mode with the old firmware: the pending sections are rebuilt and sent.
    unit->returnToBus();
    expectUpdated();
    EXPECT_EQ(session->posted(KZ16::KZ16RebootRequestMessage::Kind), 1u);
    // The worker's transitions start from the state they leave: none undid the detach before
    // the next connection came.
    const std::vector<int> states = log.distinctStates();
    const auto detached = std::adjacent_find(
        states.begin(), states.end(), [](int a, int b) { return a == Data && b == Initialized; });
    ASSERT_NE(detached, states.end());
    ASSERT_LT(detached + 2, states.end());
    EXPECT_EQ(*(detached + 2), WaitForVersion);
}

TEST_F(FirmwareUpdaterTest, VersionsAreComparedByAreaWhateverTheCase) {
    SimulatorOptions options = older();
    options.versions = {{"main", "v1.00"}, {"Boot", "V1.00"}};
    start(smallImage(), options);
    ASSERT_TRUE(log.waitFor(WaitForAction));
    FirmwareUpdater::VersionMap device;
    FirmwareUpdater::VersionMap target;
    updater->getVersions(device, target);
    EXPECT_EQ(device, (FirmwareUpdater::VersionMap{{"MAIN", "V1.00"}, {"BOOT", "V1.00"}}));
    EXPECT_EQ(target, (FirmwareUpdater::VersionMap{{"MAIN", "V2.00"}}));
    EXPECT_TRUE(updater->hasPendingSections());
}

// Only where an attach is taken does one with a session held drop both; elsewhere it changes
// nothing.
TEST_F(FirmwareUpdaterTest, AnAttachWhileASessionIsHeldDropsBothOnlyWhereAnAttachIsTaken) {
    FirmwareUpdaterTimeouts patient = quickTimeouts();
    patient.updateDataTimeout = std::chrono::hours(1);
    const struct {
        const char* what;
        std::vector<UpdateFaultSwitch> faults;
        bool request;
        int held;
        bool dropped;
    } cases[] = {
        {"idle", {}, false, WaitForAction, false},
        {"transfer", {{UpdateStep::UpdateData, UpdateFault::NoAnswer}}, true, Data, false},
        {"failed", {{UpdateStep::Metadata, UpdateFault::Refusal}}, true, OtherErrors, false},
        {"restart", {{UpdateStep::UpdateMode, UpdateFault::NoAnswer}}, true, Reboot, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        start(smallImage(), older(c.faults), false, patient);
        if (c.request) {
            requestUpdate();
        }
        ASSERT_TRUE(log.waitFor(c.held));
        SimulatedKZ16 other(older());
        LinkSession otherSession(other);

        EXPECT_NE(updater->setSession(&otherSession), 0);
        EXPECT_EQ(log.last(), c.dropped ? Initialized : c.held);
        // The device stand-in, and the updater unless it dropped the session.
        EXPECT_EQ(session->observerCount(), c.dropped ? 1u : 2u);
        EXPECT_EQ(otherSession.observerCount(), 0u);
        if (c.dropped) {
            EXPECT_EQ(updater->setSession(&otherSession), 0);
            EXPECT_EQ(log.last(), WaitForVersion);
        }
        EXPECT_EQ(updater->setSession(nullptr), 0);
        TearDown();
        log.clear();
    }
}

TEST_F(FirmwareUpdaterTest, ADetachWhileWaitingForVersionsReturnsToInitialized) {
    SimulatorOptions silent = older();
    silent.versions.clear(); // never answers a version request
    start(smallImage(), silent);
    ASSERT_TRUE(log.waitFor(WaitForVersion));
    EXPECT_EQ(updater->setSession(nullptr), 0);
    EXPECT_EQ(log.last(), Initialized);
    EXPECT_EQ(updater->setSession(session.get()), 0);
    EXPECT_EQ(log.last(), WaitForVersion);
    EXPECT_EQ(updater->setSession(nullptr), 0);
}

TEST_F(FirmwareUpdaterTest, CallsInTheWrongStateChangeNothing) {
    FirmwareUpdater idle(quickTimeouts());
    EXPECT_NE(idle.requestUpdate(), 0);
    EXPECT_NE(idle.setDeviceVersions(nullptr), 0);
    EXPECT_NE(idle.setSession(nullptr), 0);
    EXPECT_EQ(idle.state(), Uninitialized);

    start();
    ASSERT_TRUE(log.waitFor(WaitForAction));
    EXPECT_NE(updater->setDeviceVersions(nullptr), 0);
    EXPECT_EQ(log.last(), WaitForAction);
}

TEST_F(FirmwareUpdaterTest, FinalizeLeavesTheApiToTheUpdaterLaunchedSince) {
    FirmwareUpdaterAPI* api = FirmwareUpdaterAPI::instance();
    FirmwareUpdater first(quickTimeouts());
    ASSERT_EQ(first.initialize(smallImage(), false), 0);
    start(); // a second updater, launched later: the API follows it
    ASSERT_TRUE(eventually([&] { return api->state() == WaitForAction; }));

    first.finalize();
    EXPECT_TRUE(api->followsFirmwareUpdater());
    EXPECT_EQ(api->state(), WaitForAction);
    EXPECT_TRUE(api->hasPendingSections());

    // Finalized with its session held, the updater leaves the session too.
    updater->finalize();
    EXPECT_FALSE(api->followsFirmwareUpdater());
    EXPECT_EQ(session->observerCount(), 1u); // the device stand-in only
    EXPECT_EQ(log.last(), Finalized);
}

TEST_F(FirmwareUpdaterTest, ABrokenImageIsNeverOffered) {
    SimulatedKZ16 unit(older());
    LinkSession link(unit);
    for (const ImageBuilder::MalformedImage& malformed : ImageBuilder::malformedImages()) {
        SCOPED_TRACE(malformed.what);
        FirmwareUpdater broken(quickTimeouts());
        EXPECT_NE(broken.initialize(malformed.bytes, false), 0);
        EXPECT_EQ(broken.state(), Uninitialized);
        EXPECT_NE(broken.setSession(&link), 0);
        EXPECT_EQ(link.observerCount(), 0u);
        EXPECT_NE(broken.requestUpdate(), 0);
        EXPECT_FALSE(broken.hasPendingSections());
        // Launched once: a second image is refused without a second worker.
        EXPECT_NE(broken.initialize(smallImage(), false), 0);
        EXPECT_EQ(broken.state(), Uninitialized);
    }
    EXPECT_EQ(unit.receivedCount(KZ16::KZ16ModelNameRequestMessage::Kind), 0u);
}

class UpdateImageResourceTest : public TempDirectory {};

TEST_F(UpdateImageResourceTest, ReadsTheBuiltInImageWholeAndRefusesOddSizes) {
    const std::vector<std::uint8_t> image = readUpdateImage();
    EXPECT_EQ(image.size(), 785'752u);
    UpdateImage parsed;
    EXPECT_TRUE(parsed.parse(image));
    EXPECT_EQ(parsed.sections().size(), 4u);

    const std::vector<std::uint8_t> valid = smallImage();
    EXPECT_EQ(readUpdateImage(QString::fromStdString(createFile("valid.udf", valid))), valid);
    std::vector<std::uint8_t> odd = valid;
    odd.pop_back();
    EXPECT_TRUE(readUpdateImage(QString::fromStdString(createFile("odd.udf", odd))).empty());
    EXPECT_TRUE(readUpdateImage(QStringLiteral(":/no/such/image.udf")).empty());
}

} // namespace
} // namespace FirmwareTest
