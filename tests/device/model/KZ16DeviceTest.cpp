#include "DeviceTestSupport.h"
#include "FIRMWAREUPDATE/FirmwareUpdaterAPI.h"
#include "KZ16/KZ16ActiveSenseNotificationMessage.h"
#include "KZ16/KZ16FirmwareVersionRequestMessage.h"
#include "KZ16/KZ16ModelNameRequestMessage.h"
#include "KZ16/KZ16SyncRequestMessage.h"
#include "KZ16/KZ16TxMeterDataControlMessage.h"
#include "KZ16/KZ16WriteParamMessage.h"
#include "KZ16/KZ16WriteParamsMessage.h"
#include "KZ16/ParameterDescriptor.h"
#include "KZ16/ParameterIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

namespace KZ16 {
namespace {

namespace P = ParameterIndex;
using namespace test;
using Tavo::ChangeSource;
using Tavo::ParameterAddress;

// Kind numbers of the messages the simulated unit logs, used to pick one kind of request out of
// its log.
constexpr std::int32_t SyncRequest = KZ16SyncRequestMessage::Kind;
constexpr std::int32_t MeterControl = KZ16TxMeterDataControlMessage::Kind;
constexpr std::int32_t VersionRequest = KZ16FirmwareVersionRequestMessage::Kind;
constexpr std::int32_t KeepAlive = KZ16ActiveSenseNotificationMessage::Kind;
constexpr std::int32_t WriteParam = KZ16WriteParamMessage::Kind;

// The first value reported for address, with its source's tag.
class ValueReports final : public Tavo::IParameterDBObserver {
public:
    // Records every change in arrival order, repeats for the same address included. The vector is
    // guarded because the database may call in from another thread. A null source is stored as tag
    // -1.
    void onParameterChanged(const ParameterAddress* address, const VVariant& value,
                            const ChangeSource* source) override {
        std::lock_guard lock(m_mutex);
        m_reports.push_back({*address, value.toInt(), source ? source->tag : -1});
    }
    struct Report {
        ParameterAddress address;
        std::int32_t value;
        std::int32_t tag; // -1: no source
    };
    // Scans from the front, so it gives the earliest report for the address; later changes to it
    // are only visible through all().
    std::optional<Report> find(ParameterAddress address) const {
        std::lock_guard lock(m_mutex);
        for (const Report& report : m_reports) {
            if (report.address == address) {
                return report;
            }
        }
        return std::nullopt;
    }
    // Returns a copy, so a test can walk it without holding the lock while the device keeps
    // reporting.
    std::vector<Report> all() const {
        std::lock_guard lock(m_mutex);
        return m_reports;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<Report> m_reports;
};

// Holds the unit's output back until release, so that its reports of the host's writes come
// late. While it lives the unit's output goes nowhere else.
class HeldOutput {
public:
    // While m_holding is set, each chunk is appended to m_held; after that, chunks go to the
    // current device. The lock is dropped before pass(), so delivery into the device never runs
    // under m_mutex.
    explicit HeldOutput(PluggedUnit& unit)
        : m_unit(unit) {
        m_unit.unit().setOutputHandler([this](std::span<const std::uint8_t> bytes) {
            std::unique_lock lock(m_mutex);
            if (m_holding) {
                m_held.insert(m_held.end(), bytes.begin(), bytes.end());
                return;
            }
            lock.unlock();
            pass(bytes);
        });
    }
    // Clearing the handler stops the lambda, which captures this, from running after the object is
    // gone.
    ~HeldOutput() { m_unit.unit().setOutputHandler(nullptr); }

    HeldOutput(const HeldOutput&) = delete;
    HeldOutput& operator=(const HeldOutput&) = delete;

    // Delivers what was held at once; from now on the output goes straight through.
    void release() {
        // The buffer is swapped out and m_holding cleared under one lock, so no chunk can land in
        // m_held after the swap. Delivery then happens outside the lock.
        std::vector<std::uint8_t> held;
        {
            std::lock_guard lock(m_mutex);
            m_holding = false;
            held.swap(m_held);
        }
        pass(held);
    }

private:
    // Drops the bytes when the unit has no current device, for example after unplugging, or when
    // there is nothing to deliver.
    void pass(std::span<const std::uint8_t> bytes) {
        if (const auto device = m_unit.current(); device && !bytes.empty()) {
            device->deliver(bytes);
        }
    }

    PluggedUnit& m_unit;
    std::mutex m_mutex;
    bool m_holding = true;            // guarded by m_mutex
    std::vector<std::uint8_t> m_held; // guarded by m_mutex
};

// Each test owns at most one unit and one device; both are made by connect() or by hand in the
// test body.
class KZ16DeviceTest : public StandInFixture {
protected:
    void SetUp() override {
        StandInFixture::SetUp();
        // The USB bulk proxy has to be set up before any device is made; the test expects it to
        // return 0.
        ASSERT_EQ(USBBULK::UsbBulkProxy::instance().initialize(), 0);
    }
    void TearDown() override {
        // Observers are detached before reset, so the dying device cannot call into reports or
        // events. device is null when a test never made one or already destroyed it.
        if (device) {
            device->db().removeObserver(&reports);
            device->observers().remove(&events);
        }
        device.reset();
        StandInFixture::TearDown();
    }

    // Plugs the unit in and makes its device.
    void connect(SimulatorOptions options = quickOptions(),
                 KZ16DeviceTimings timings = quickTimings()) {
        // The marker is set on the unit before it is plugged in, so it is part of the dump the
        // device imports; synced() waits for it.
        unit = std::make_unique<PluggedUnit>(endpoint, "KZ16 A", std::move(options));
        ASSERT_EQ(unit->unit().changeParameter(P::StereoLevel, 2, SyncMarker), 1);
        unit->plug();
        info = infoFor(unit->name());
        ASSERT_TRUE(info);
        device = std::make_unique<KZ16Device>(info->deviceId, *info, nullptr, nullptr,
                                              &application(), timings);
        device->db().addObserver(&reports);
        device->observers().add(&events);
    }
    std::int32_t hostValue(std::uint16_t index, std::uint16_t channel) const {
        const ParameterAddress address{index, channel};
        return device->db().getValue(&address).toInt();
    }
    // A write with a null source, which the tests below expect the device to pass on to the unit.
    bool setHostValue(std::uint16_t index, std::uint16_t channel, std::uint32_t value) {
        const ParameterAddress address{index, channel};
        return device->db().setValue(&address, VVariant(value), true, nullptr);
    }
    // The unit's dump has been imported: the value connect() gave the unit has arrived. (The
    // dump may land before a test's observer is added, so reports cannot tell.)
    static constexpr std::uint32_t SyncMarker = 45;
    bool synced() {
        return processUntil([&] { return hostValue(P::StereoLevel, 2) == SyncMarker; });
    }
    // Sends a marker write and waits until the unit has it: everything the host sent
    // before it has arrived.
    void flush() {
        // The marker always differs from the current value, so the wait cannot pass early. A value
        // of 45 gives 46, 100 gives 1, and 250 gives 51; markers stay within 1 to 100.
        const std::uint32_t marker = hostValue(P::StereoLevel, 1) % 100 + 1;
        ASSERT_TRUE(setHostValue(P::StereoLevel, 1, marker));
        ASSERT_TRUE(processUntil([&] { return unit->unit().value(P::StereoLevel, 1) == marker; }));
    }
    // The parameter writes the unit received, without the markers.
    std::vector<Simulator::ReceivedRequest> writesReceived() const {
        std::vector<Simulator::ReceivedRequest> writes;
        // Drops every StereoLevel write, flush markers included, so a test cannot use StereoLevel
        // for a write it wants to see here.
        for (const auto& timed : unit->requests(WriteParam)) {
            if (timed.request.index != P::StereoLevel) {
                writes.push_back(timed.request);
            }
        }
        return writes;
    }

    std::unique_ptr<PluggedUnit> unit;
    std::optional<TavoUsbBulkLib::UsbBulkLibDeviceInfo> info;
    ValueReports reports;
    DeviceEvents events;
    std::unique_ptr<KZ16Device> device;
};

// The first three requests of a session come in this fixed order. The unit's meter stream must end
// up on with a 50 ms period, and the device must report Active.
TEST_F(KZ16DeviceTest, ASessionStartsWithSyncRequestMeterControlAndVersionRequest) {
    connect();
    ASSERT_TRUE(processUntil([&] { return unit->requests().size() >= 3; }));
    const auto kinds = unit->kinds();
    EXPECT_EQ(std::vector(kinds.begin(), kinds.begin() + 3),
              (std::vector{SyncRequest, MeterControl, VersionRequest}));
    EXPECT_TRUE(unit->unit().meterStreamOn());
    EXPECT_EQ(unit->unit().meterPeriod(), 50ms);
    EXPECT_EQ(device->status(), KZ16Device::Active);
}

// The unit is built by hand, without connect(), so its dump holds exactly the values set here:
// MicLevel 1 = 101, StereoLevel 0 = 33 and a one-character EQ name.
TEST_F(KZ16DeviceTest, TheDumpLandsInTheDatabaseWithTagBulkAndIsNotSentBack) {
    unit = std::make_unique<PluggedUnit>(endpoint, "KZ16 A");
    ASSERT_EQ(unit->unit().changeParameter(P::MicLevel, 1, 101), 1);
    ASSERT_EQ(unit->unit().changeParameter(P::StereoLevel, 0, 33), 1);
    unit->unit().editMemory([](ParameterMemory& memory) {
        ASSERT_EQ(memory.write(0, 'Q', findDescriptor(P::Mic1EqName), 0), 1);
    });
    unit->plug();
    info = infoFor(unit->name());
    ASSERT_TRUE(info);
    device = std::make_unique<KZ16Device>(info->deviceId, *info, nullptr, nullptr, &application(),
                                          quickTimings());
    // The observer is attached after the device exists, so some dump reports may be missed; the
    // loop below only checks the tags of those that arrived.
    device->db().addObserver(&reports);
    ASSERT_TRUE(processUntil([&] { return hostValue(P::MicLevel, 1) == 101; }));

    EXPECT_EQ(hostValue(P::StereoLevel, 0), 33);
    const ParameterAddress name{P::Mic1EqName, 0};
    EXPECT_STREQ(device->db().getValue(&name).toCString(), "Q");
    for (const auto& report : reports.all()) {
        EXPECT_EQ(report.tag, ChangeSource::Bulk);
    }
    // After flush, nothing but the marker may have reached the unit: no single write and no
    // multi-parameter write. This shows imported values are not echoed back.
    flush();
    EXPECT_TRUE(writesReceived().empty());
    EXPECT_EQ(unit->unit().receivedCount(KZ16WriteParamsMessage::Kind), 0u);
}

TEST_F(KZ16DeviceTest, LocalChangesReachTheUnitAndTheUnitsChangesTheDatabase) {
    connect();
    ASSERT_TRUE(synced());
    ASSERT_TRUE(setHostValue(P::MicLevel, 0, 77));
    const ParameterAddress name{P::Mic1EqName, 0};
    ASSERT_TRUE(device->db().setValue(&name, VVariant("Vocal", 64), true, nullptr));
    // Two quick writes to the same name; the unit must end with the second one.
    ASSERT_TRUE(device->db().setValue(&name, VVariant("Vox", 64), true, nullptr));
    ASSERT_TRUE(processUntil([&] { return unit->unit().value(P::MicLevel, 0) == 77; }));
    ASSERT_TRUE(processUntil([&] { return unit->unit().text(P::Mic1EqName, 0) == "Vox"; }));

    ASSERT_EQ(unit->unit().changeParameter(P::MicLevel, 1, 55), 1);
    ASSERT_TRUE(processUntil([&] { return hostValue(P::MicLevel, 1) == 55; }));
    const auto report = reports.find({P::MicLevel, 1});
    ASSERT_TRUE(report);
    EXPECT_EQ(report->tag, ChangeSource::Device);
    // Drops the log of the local writes above, so that writesReceived() only sees what follows the
    // unit's change.
    unit->clearRequests();
    flush();
    EXPECT_TRUE(writesReceived().empty()); // the unit's own change is not sent back
}

TEST_F(KZ16DeviceTest, LateReportsOfAQuickRunOfWritesNeverSetTheValueBack) {
    connect();
    ASSERT_TRUE(synced());
    const ParameterAddress level{P::MicLevel, 0};
    const std::vector<std::uint32_t> steps{11, 12, 13, 14, 15};
    // Installed after synced(), so the dump has already been delivered. Only the unit's reports of
    // the five writes below are held back.
    HeldOutput output(*unit);
    unit->clearRequests();
    for (const std::uint32_t step : steps) {
        ASSERT_TRUE(setHostValue(level.index, level.channel, step));
    }
    // The unit logs a write once its report went out, here into the held output.
    ASSERT_TRUE(processUntil([&] { return writesReceived().size() == steps.size(); }));
    // The five held reports now reach the host after all five writes were made. A late report of
    // 12 arriving once 15 is set must not pull the value back.
    output.release();
    // The unit's own change goes out after the held reports: once it arrives, they have.
    ASSERT_EQ(unit->unit().changeParameter(P::StereoLevel, 0, 66), 1);
    ASSERT_TRUE(processUntil([&] { return hostValue(P::StereoLevel, 0) == 66; }));

    // Every value reported for the MicLevel 0 address, in arrival order. Both 11,12,13,14,15 and a
    // lone 15 pass the check; 15,12 fails.
    std::vector<std::int32_t> shown;
    for (const auto& report : reports.all()) {
        if (report.address == level) {
            shown.push_back(report.value);
        }
    }
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end())) << ::testing::PrintToString(shown);
    EXPECT_EQ(hostValue(level.index, level.channel), 15);
    EXPECT_EQ(unit->unit().value(level.index, level.channel), 15);

    // With no write in flight, a change made on the unit is taken.
    ASSERT_EQ(unit->unit().changeParameter(level.index, level.channel, 40), 1);
    EXPECT_TRUE(processUntil([&] { return hostValue(level.index, level.channel) == 40; }));
}

// Two meter frames are enough to fill the table. Entries 0 to 52 (53 meters) must exist and 53
// must not. The wait is on the last one, 52.
TEST_F(KZ16DeviceTest, MetersLandInTheMeterTable) {
    connect();
    ASSERT_TRUE(unit->unit().waitForMeterFrames(2, Patience));
    ASSERT_TRUE(processUntil([&] { return device->meterTable().find(52).has_value(); }));
    for (std::uint16_t meter = 0; meter < 53; ++meter) {
        EXPECT_TRUE(device->meterTable().find(meter)) << meter;
    }
    EXPECT_FALSE(device->meterTable().find(53));
}

// start is taken before connect(), so each bound is loose. Keep-alive k (counted from 0) must come
// no earlier than k+1 periods after it, so keep-alive 3 comes at or after start + 4 periods.
TEST_F(KZ16DeviceTest, AKeepAliveGoesOutEveryPeriod) {
    const auto start = std::chrono::steady_clock::now();
    connect();
    const auto period = quickTimings().keepAlivePeriod;
    ASSERT_TRUE(processUntil([&] { return unit->requests(KeepAlive).size() >= 4; }));
    const auto keepAlives = unit->requests(KeepAlive);
    for (std::size_t k = 0; k < keepAlives.size(); ++k) {
        EXPECT_GE(keepAlives[k].at, start + (k + 1) * period) << "keep-alive " << k;
    }
}

TEST_F(KZ16DeviceTest, TheVersionRequestRepeatsUntilTheUnitAnswers) {
    SimulatorOptions silent = quickOptions();
    // With no versions configured, the simulated unit never answers a version request.
    silent.versions.clear(); // never answers
    // Repeated often enough to count, yet slower than an answer on a loaded machine.
    KZ16DeviceTimings timings = quickTimings();
    timings.versionRetryDelay = 150ms;
    connect(silent, timings);
    ASSERT_TRUE(processUntil([&] { return unit->requests(VersionRequest).size() >= 3; }));
    EXPECT_TRUE(device->versions().empty());
    EXPECT_EQ(events.versionChanges, 0);

    // From now on the unit answers, so the next retry gets a reply and exactly one version change
    // follows.
    unit->unit().setVersions({{"MAIN", "V2.01"}, {"DSP", "V1.10"}});
    ASSERT_TRUE(processUntil([&] { return events.versionChanges == 1; }));
    const auto versions = device->versions();
    EXPECT_EQ(versions.at("MAIN"), "V2.01");
    EXPECT_EQ(versions.at("DSP"), "V1.10");
    // Answered: several retry periods (measured by keep-alives) bring no further request.
    const std::size_t requests = unit->requests(VersionRequest).size();
    const std::size_t keepAlives = unit->requests(KeepAlive).size();
    // Dividing two durations gives a plain count, truncated. Three retry delays measured in
    // keep-alive periods: a 50 ms keep-alive period would give 450 / 50 = 9 keep-alives.
    const auto retryPeriods =
        static_cast<std::size_t>(3 * timings.versionRetryDelay / timings.keepAlivePeriod);
    ASSERT_TRUE(processUntil(
        [&] { return unit->requests(KeepAlive).size() >= keepAlives + retryPeriods; }));
    EXPECT_EQ(unit->requests(VersionRequest).size(), requests);
    EXPECT_EQ(events.versionChanges, 1);
}

TEST_F(KZ16DeviceTest, AnsweredAtOnceOneRequestAndOneNotification) {
    // A retry that cannot fall due during the test: on a loaded machine a quick one may
    // rightly go out before the first answer arrives.
    KZ16DeviceTimings timings = quickTimings();
    timings.versionRetryDelay = 1h;
    connect(quickOptions(), timings);
    ASSERT_TRUE(processUntil([&] { return events.versionChanges == 1; }));
    EXPECT_EQ(device->versions().at("MAIN"), "V2.00");
    const std::size_t keepAlives = unit->requests(KeepAlive).size();
    // Three more keep-alive periods pass with only the first version request logged and one
    // notification.
    ASSERT_TRUE(processUntil([&] { return unit->requests(KeepAlive).size() >= keepAlives + 3; }));
    EXPECT_EQ(unit->requests(VersionRequest).size(), 1u);
    EXPECT_EQ(events.versionChanges, 1);
}

// The unit reports MAIN V1.00 and the built-in image carries V2.00. The updater must reach the
// wait-for-action state with sections pending, after exactly one model-name request.
TEST_F(KZ16DeviceTest, TheUnitsVersionsReachItsFirmwareUpdaterOverTheBuiltInImage) {
    using FIRMWAREUPDATE::FirmwareUpdaterAPI;
    SimulatorOptions older = quickOptions();
    older.versions = {{"MAIN", "V1.00"}};
    connect(older);
    FirmwareUpdaterAPI* api = FirmwareUpdaterAPI::instance();
    ASSERT_TRUE(processUntil([&] {
        return api->followsFirmwareUpdater() &&
               api->state() == FirmwareUpdaterAPI::UpdaterStatus_WaitForAction;
    }));
    EXPECT_TRUE(api->hasPendingSections());
    FIRMWAREUPDATE::FirmwareUpdater::VersionMap current;
    FIRMWAREUPDATE::FirmwareUpdater::VersionMap target;
    api->getVersions(current, target);
    EXPECT_EQ(current.at("MAIN"), "V1.00");
    EXPECT_EQ(target.at("MAIN"), "V2.00");
    EXPECT_EQ(unit->requests(KZ16ModelNameRequestMessage::Kind).size(), 1u);

    // Gone with its device: the API follows no updater.
    device->db().removeObserver(&reports);
    device->observers().remove(&events);
    device.reset();
    EXPECT_FALSE(api->followsFirmwareUpdater());
}

TEST_F(KZ16DeviceTest, LossEndsTheSessionAndReArrivalStartsANewOne) {
    connect();
    ASSERT_TRUE(processUntil([&] { return events.versionChanges >= 1; }));
    ASSERT_TRUE(synced());

    unit->unplug();
    // The removal is reported twice; events.statuses must still end up holding a single Lost.
    device->onDeviceRemoved(1, *info);
    device->onDeviceRemoved(1, *info);
    ASSERT_TRUE(processUntil([&] { return !events.statuses.empty(); }));
    // Extra time so that a second status, if one were sent, would be caught by the check below.
    processFor(50ms);
    EXPECT_EQ(events.statuses, std::vector{int{KZ16Device::Lost}});
    EXPECT_FALSE(device->hasSession());
    EXPECT_EQ(device->versions().at("MAIN"), "V2.00"); // kept for display
    // No session: no keep-alive, no version request.
    const std::size_t requests = unit->requests().size();
    processFor(100ms);
    EXPECT_EQ(unit->requests().size(), requests);

    // A firmware update while it was away: the new session asks for the versions again.
    unit->unit().setVersions({{"MAIN", "V2.10"}});
    // setSilent holds back the unit's replies, so the old versions stay visible until it is turned
    // off below.
    unit->unit().setSilent(true);
    unit->clearRequests();
    unit->plug();
    const auto replugged = infoFor(unit->name());
    ASSERT_TRUE(replugged);
    device->onDeviceAdded(1, *replugged);
    // Two statuses in all: the Lost from before, then Active for the new session.
    ASSERT_TRUE(processUntil([&] { return events.statuses.size() == 2; }));
    EXPECT_EQ(events.statuses.back(), KZ16Device::Active);
    ASSERT_TRUE(processUntil([&] { return unit->requests().size() >= 3; }));
    const auto kinds = unit->kinds();
    EXPECT_EQ(std::vector(kinds.begin(), kinds.begin() + 3),
              (std::vector{SyncRequest, MeterControl, VersionRequest}));
    EXPECT_EQ(device->versions().at("MAIN"), "V2.00"); // until the reply comes
    unit->unit().setSilent(false);
    ASSERT_TRUE(processUntil([&] { return device->versions().at("MAIN") == "V2.10"; }));
}

TEST_F(KZ16DeviceTest, ReportsOfOtherDevicesAndKindsAreIgnored) {
    connect();
    TavoUsbBulkLib::UsbBulkLibDeviceInfo other = *info;
    other.deviceId = "KZ16 B";
    // One report names another device id, the other another discovery kind; neither may change the
    // status.
    device->onDeviceRemoved(1, other);
    device->onDeviceRemoved(2, *info);
    processFor(30ms);
    EXPECT_TRUE(events.statuses.empty());
    EXPECT_EQ(device->status(), KZ16Device::Active);
}

// The unit is unplugged before the device is made, so construction itself finds it Lost and opens
// no session.
TEST_F(KZ16DeviceTest, AUnitGoneBeforeItsDeviceIsMadeLeavesItLost) {
    unit = std::make_unique<PluggedUnit>(endpoint, "KZ16 A");
    unit->plug();
    info = infoFor(unit->name());
    ASSERT_TRUE(info);
    unit->unplug();
    device = std::make_unique<KZ16Device>(info->deviceId, *info, nullptr, nullptr, &application(),
                                          quickTimings());
    EXPECT_EQ(device->status(), KZ16Device::Lost);
    EXPECT_FALSE(device->hasSession());
    processFor(50ms); // no retry, no keep-alive, nothing to crash on
}

// The retry is armed at 30 ms and the device is then destroyed. The test passes if the 100 ms that
// follow run nothing against it.
TEST_F(KZ16DeviceTest, DestroyedWithARetryArmedTheRetryNeverRuns) {
    SimulatorOptions silent = quickOptions();
    silent.versions.clear();
    KZ16DeviceTimings timings = quickTimings();
    timings.versionRetryDelay = 30ms;
    connect(silent, timings);
    ASSERT_TRUE(processUntil([&] { return unit->requests(VersionRequest).size() >= 1; }));
    device->db().removeObserver(&reports);
    device.reset();
    processFor(100ms); // a retry running now would use the destroyed device
}

} // namespace
} // namespace KZ16
