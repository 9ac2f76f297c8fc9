#include "KZ16/DeviceEnvironment.h"
#include "DeviceTestSupport.h"
#include "Eventually.h"
#include "KZ16/DeviceHost.h"
#include "KZ16/KZ16SyncRequestMessage.h"
#include "KZ16/KZ16VirtualDevice.h"
#include "KZ16/ParameterIndex.h"
#include "Tavo/IDeviceRegistryObserver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace KZ16 {
namespace {

namespace P = ParameterIndex;
using namespace test;
using Tavo::ParameterAddress;

// The id the virtual device registers under, compared with the registry's ids and the "+id"/"-id"
// events.
const std::string VirtualId = KZ16VirtualDevice::DeviceId;

// "+id" for every registration and "-id" for every removal, in order.
class RegistryEvents final : public Tavo::IDeviceRegistryObserver {
public:
    // A device is kept here only with keepDevices, so that a test can still read a lost device's
    // status and image after the registry drops it.
    void onDeviceRegistered(std::shared_ptr<Tavo::AbstractDevice> device) override {
        events.push_back("+" + device->deviceId());
        if (keepDevices) {
            registered.push_back(std::move(device));
        }
    }
    void onDeviceUnregistered(std::shared_ptr<Tavo::AbstractDevice> device) override {
        events.push_back("-" + device->deviceId());
    }
    // Checked after stop() to show that stopping destroys the registry.
    void onRegistryDestroyed(Tavo::DeviceRegistry*) override { destroyed = true; }

    std::vector<std::string> events;
    bool keepDevices = false;
    std::vector<std::shared_ptr<Tavo::AbstractDevice>> registered; // with keepDevices
    bool destroyed = false;
};

// Counts the discovery's reports, on the discovery thread.
class DiscoveryReports final : public Tavo::IDeviceDiscoveryObserver {
public:
    void onDeviceAdded(std::int32_t, const Tavo::Communication::AbstractDeviceInfo&) override {
        ++added;
    }
    void onDeviceRemoved(std::int32_t, const Tavo::Communication::AbstractDeviceInfo&) override {
        ++removed;
    }
    // Atomic because the discovery thread counts while the test thread reads through eventually or
    // processUntil.
    std::atomic<int> added{0};
    std::atomic<int> removed{0};
};

class DeviceEnvironmentTest : public StandInFixture {
protected:
    // stop() runs even when a test has already stopped, which the first test shows is allowed.
    void TearDown() override {
        environment().stop();
        StandInFixture::TearDown();
    }

    static DeviceEnvironment& environment() { return DeviceEnvironment::instance(); }
    static Tavo::DeviceRegistry& registry() { return *environment().registry(); }

    void start() {
        // No pad list is given. The observer joins only after start, so the virtual device's first
        // registration is never recorded, and events begin with the next swap.
        environment().start(&application(), nullptr, quickTimings());
        registry().addObserver(&registryEvents);
    }
    // The ids the registry holds, sorted.
    static std::vector<std::string> registeredIds() {
        std::vector<std::string> ids;
        for (const auto& device : registry().devices()) {
            ids.push_back(device->deviceId());
        }
        // Sorted so that comparisons do not depend on the registry's order.
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    static bool holdsOnly(const std::string& id) {
        // Returns processUntil's result, so a registry that never settles on exactly this one id
        // fails the caller's assertion.
        return processUntil([&] { return registeredIds() == std::vector{id}; });
    }
    static std::shared_ptr<KZ16Device> connected(const std::string& id) {
        return Tavo::device_pointer_cast<KZ16Device>(registry().findDevice(id));
    }
    static std::shared_ptr<KZ16VirtualDevice> virtualDevice() {
        return Tavo::device_pointer_cast<KZ16VirtualDevice>(registry().findDevice(VirtualId));
    }
    // Plugs the unit in and waits until its device serves it with the unit's state.
    std::shared_ptr<KZ16Device> connectUnit(PluggedUnit& which) {
        which.plug();
        if (!holdsOnly(which.name())) {
            return nullptr;
        }
        auto device = connected(which.name());
        // MicLevel slot 1 is set to 101 only in the unit's memory during SetUp, so reaching 101
        // here shows the dump has arrived. The wait's result is not checked, and callers rely on
        // their own assertions.
        processUntil([&] { return valueOf(*device, P::MicLevel, 1) == 101; });
        return device;
    }
    std::shared_ptr<KZ16Device> connectUnit() { return connectUnit(unit); }

    DeviceHost host{DeviceHost::Endpoints{}}; // the environment, over the fixture's stand-in
    // Named "KZ16 A", the name the tests expect in the registry and in the events.
    PluggedUnit unit{endpoint, "KZ16 A"};
    RegistryEvents registryEvents;

    void SetUp() override {
        StandInFixture::SetUp();
        ASSERT_EQ(unit.unit().changeParameter(P::MicLevel, 1, 101), 1); // in the dump
    }
};

// A second start keeps the same registry and discovery, and a second stop does nothing.
TEST_F(DeviceEnvironmentTest, StartedWithoutAUnitItHoldsTheVirtualDevice) {
    start();
    EXPECT_TRUE(environment().isStarted());
    EXPECT_EQ(registeredIds(), std::vector{VirtualId});
    Tavo::DeviceRegistry* const first = environment().registry();
    TavoUsbBulkLib::BulkLibDeviceDiscovery* const discovery = environment().discovery();
    // Started again without timings, which must not replace anything.
    environment().start(&application(), nullptr);
    EXPECT_EQ(environment().registry(), first);
    EXPECT_EQ(environment().discovery(), discovery);
    processFor(150ms); // the discovery's first report: nothing
    EXPECT_EQ(registeredIds(), std::vector{VirtualId});

    environment().stop();
    EXPECT_TRUE(registryEvents.destroyed);
    EXPECT_FALSE(environment().isStarted());
    EXPECT_EQ(environment().registry(), nullptr);
    environment().stop();
}

TEST_F(DeviceEnvironmentTest, AUnitPluggedInBeforeStartReplacesTheVirtualDevice) {
    unit.plug();
    start();
    ASSERT_TRUE(holdsOnly(unit.name()));
    // The unit's device is registered before the virtual device leaves, so the registry never goes
    // empty.
    EXPECT_EQ(registryEvents.events, (std::vector<std::string>{"+KZ16 A", "-" + VirtualId}));
    const auto device = connected(unit.name());
    ASSERT_TRUE(device);
    EXPECT_TRUE(processUntil([&] { return valueOf(*device, P::MicLevel, 1) == 101; }));
}

// Three kinds of state reach the virtual device: a value from the dump (101), one the unit
// reported later (66) and one changed only on the device (44).
TEST_F(DeviceEnvironmentTest, ALostUnitsStatePassesToTheVirtualDevice) {
    start();
    std::weak_ptr<KZ16Device> lost;
    {
        const auto device = connectUnit();
        ASSERT_TRUE(device);
        ASSERT_EQ(unit.unit().changeParameter(P::MicLevel, 0, 66), 1);
        ASSERT_TRUE(processUntil([&] { return valueOf(*device, P::MicLevel, 0) == 66; }));
        ASSERT_TRUE(setValue(*device, P::StereoLevel, 0, 44)); // a local change
        lost = device;
    }
    // Cleared so that only the unplug's events are compared.
    registryEvents.events.clear();
    unit.unplug();
    ASSERT_TRUE(holdsOnly(VirtualId));
    EXPECT_EQ(registryEvents.events, (std::vector<std::string>{"+" + VirtualId, "-KZ16 A"}));
    const auto offline = virtualDevice();
    EXPECT_EQ(valueOf(*offline, P::MicLevel, 1), 101);
    EXPECT_EQ(valueOf(*offline, P::MicLevel, 0), 66);
    EXPECT_EQ(valueOf(*offline, P::StereoLevel, 0), 44);
    EXPECT_TRUE(processUntil([&] { return lost.expired(); })); // released on this thread
}

TEST_F(DeviceEnvironmentTest, UnplugAndReplugBringTheSameVirtualDeviceBackAndAgain) {
    start();
    const std::weak_ptr<KZ16VirtualDevice> offline = virtualDevice();
    ASSERT_TRUE(connectUnit());
    // While the unit is served, the registrar keeps the virtual device alive, and the same object
    // comes back on each unplug.
    EXPECT_FALSE(offline.expired()); // kept by the registrar
    unit.unplug();
    ASSERT_TRUE(holdsOnly(VirtualId));
    EXPECT_EQ(virtualDevice(), offline.lock());

    unit.plug();
    ASSERT_TRUE(holdsOnly(unit.name()));
    const auto again = connected(unit.name());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->status(), KZ16Device::Active);
    unit.unplug();
    ASSERT_TRUE(holdsOnly(VirtualId));
    EXPECT_EQ(virtualDevice(), offline.lock());
    // Two full swaps, each adding the new device before removing the old one.
    EXPECT_EQ(registryEvents.events,
              (std::vector<std::string>{"+KZ16 A", "-" + VirtualId, "+" + VirtualId, "-KZ16 A",
                                        "+KZ16 A", "-" + VirtualId, "+" + VirtualId, "-KZ16 A"}));
}

// The device is held past stop. An unplug after stop reaches no one, so its status stays Active,
// and the last reset must go quietly.
TEST_F(DeviceEnvironmentTest, ADeviceHeldBeyondStopGoesSafelyLater) {
    start();
    auto held = connectUnit();
    ASSERT_TRUE(held);
    environment().stop(); // the discovery and the registry go first
    EXPECT_EQ(held->status(), KZ16Device::Active);
    unit.unplug();
    processFor(50ms); // no discovery tells it any more
    held.reset();
}

// B is plugged in while A is served and is never taken up, not even after A leaves.
TEST_F(DeviceEnvironmentTest, OnlyTheFirstOfTwoUnitsIsServed) {
    PluggedUnit second{endpoint, "KZ16 B"};
    unit.plug();
    second.plug();
    start();
    ASSERT_TRUE(holdsOnly(unit.name()));
    unit.unplug();
    ASSERT_TRUE(holdsOnly(VirtualId));
    processFor(150ms);
    EXPECT_EQ(registeredIds(), std::vector{VirtualId}); // B is not reported again
}

// KZ16Testing::eventually waits without processing the main thread, so the discovery reports both
// arrival and removal while the arrival is still queued there.
TEST_F(DeviceEnvironmentTest, AUnitGoneBeforeItsQueuedArrivalRunsIsTreatedAsLost) {
    start();
    DiscoveryReports reports;
    environment().discovery()->addObserver(&reports);
    const std::vector<std::uint8_t> before = imageOf(*virtualDevice());
    unit.plug();
    ASSERT_TRUE(KZ16Testing::eventually([&] { return reports.added == 1; }));
    unit.unplug();
    ASSERT_TRUE(KZ16Testing::eventually([&] { return reports.removed == 1; }));
    environment().discovery()->removeObserver(&reports);

    processFor(100ms); // the queued arrival runs now
    EXPECT_EQ(registeredIds(), std::vector{VirtualId});
    EXPECT_EQ(
        std::count(registryEvents.events.begin(), registryEvents.events.end(), "-" + VirtualId), 0);
    // The image is unchanged, since a device that never served hands nothing over.
    EXPECT_EQ(imageOf(*virtualDevice()), before); // it never served, so hands nothing over

    unit.plug(); // and the unit is served when it comes back
    EXPECT_TRUE(holdsOnly(unit.name()));
}

TEST_F(DeviceEnvironmentTest, UnpluggedDuringTheDumpTheVirtualDeviceGetsTheLastState) {
    unit.unit().setPieceSizes({61});
    unit.unit().dropOffBusAfter(1000); // within the dump, the first thing the unit sends
    // Keeps the unit's device, if one is made, so its final state can be compared after it is
    // lost.
    registryEvents.keepDevices = true;
    start();
    const std::vector<std::uint8_t> before = imageOf(*virtualDevice());
    DiscoveryReports reports;
    environment().discovery()->addObserver(&reports);
    unit.plug();
    ASSERT_TRUE(processUntil([&] { return reports.removed == 1; }));
    environment().discovery()->removeObserver(&reports);
    ASSERT_TRUE(holdsOnly(VirtualId));
    processFor(50ms);

    // Whether its device came to serve it or was dropped at once, the virtual device holds
    // what the database held last.
    const auto offline = virtualDevice();
    // Whether a device served the unit at all is read from the events: only serving removes the
    // virtual device.
    const bool served =
        std::count(registryEvents.events.begin(), registryEvents.events.end(), "-" + VirtualId) > 0;
    if (served) {
        const auto lost = Tavo::device_pointer_cast<KZ16Device>(registryEvents.registered.at(0));
        ASSERT_TRUE(lost);
        EXPECT_EQ(lost->status(), KZ16Device::Lost);
        EXPECT_EQ(imageOf(*offline), imageOf(*lost));
    } else {
        EXPECT_EQ(imageOf(*offline), before);
    }
}

// 2000 writes alternate between slots 0 and 1 with values i % 120, and the unit goes after 1000.
// The last two are 1998 % 120 = 78 in slot 0 and 1999 % 120 = 79 in slot 1, and the virtual device
// must hold both.
TEST_F(DeviceEnvironmentTest, UnpluggedDuringABurstOfWritesNoWriteIsLost) {
    SimulatorOptions options = quickOptions();
    options.echoWrites = false; // an echo would store what the unit last took, not the burst's end
    PluggedUnit quiet{endpoint, "KZ16 Q", options};
    ASSERT_EQ(quiet.unit().changeParameter(P::MicLevel, 1, 101), 1);
    start();
    const auto device = connectUnit(quiet);
    ASSERT_TRUE(device);
    for (std::uint32_t i = 0; i < 2000; ++i) {
        // Writes after the unplug are still accepted by the device and must reach the virtual
        // device too.
        if (i == 1000) {
            quiet.unplug();
        }
        ASSERT_TRUE(setValue(*device, P::StereoLevel, i % 2, i % 120));
    }
    ASSERT_TRUE(holdsOnly(VirtualId));
    const auto offline = virtualDevice();
    EXPECT_EQ(valueOf(*offline, P::StereoLevel, 0), 1998 % 120);
    EXPECT_EQ(valueOf(*offline, P::StereoLevel, 1), 1999 % 120);
    // Apart from those two values, the whole parameter image must match the lost device's.
    EXPECT_EQ(imageOf(*offline), imageOf(*device));
}

TEST_F(DeviceEnvironmentTest, UnpluggedWhileAWriteIsRefusedBusy) {
    start();
    const auto device = connectUnit();
    ASSERT_TRUE(device);
    const auto plugged = unit.current();
    plugged->clearWrites();
    // 1000 refusals keep the write being retried until the unplug comes.
    plugged->refuseWrites(1000);
    ASSERT_TRUE(setValue(*device, P::MicLevel, 0, 12));
    // Two writes seen means the first was refused and a retry has started.
    ASSERT_TRUE(plugged->waitForWrites(2, Patience)); // refused, and being tried again
    unit.unplug();
    ASSERT_TRUE(holdsOnly(VirtualId));
    EXPECT_EQ(valueOf(*virtualDevice(), P::MicLevel, 0), 12);
}

TEST_F(DeviceEnvironmentTest, GarbageFromTheUnitLeavesTheLinkWorking) {
    start();
    const auto device = connectUnit();
    ASSERT_TRUE(device);
    // Raw bytes go first. Stray bytes then come between frames, and one checksum is spoilt, which
    // hits the requested dump.
    const std::vector<std::uint8_t> garbage{0xF7, 0x12, 0xF0, 0x7D, 0xF0, 0x00, 0x01, 0xF7, 0x80,
                                            0xFF, 0xF0, 0x7D, 0x10, 0x3E, 0x14, 0x7F, 0xF7};
    unit.unit().sendRaw(garbage);
    unit.unit().setStrayBytes({0x55, 0xF7, 0x01});
    unit.unit().corruptChecksums(1);
    device->postMessage(std::make_unique<KZ16SyncRequestMessage>()); // a dump that is dropped
    ASSERT_EQ(unit.unit().changeParameter(P::StereoLevel, 0, 23), 1);
    // This change arrives while stray bytes are still being sent, and the next one after they
    // stop; both must reach the device.
    ASSERT_TRUE(processUntil([&] { return valueOf(*device, P::StereoLevel, 0) == 23; }));
    unit.unit().setStrayBytes({});
    ASSERT_EQ(unit.unit().changeParameter(P::StereoLevel, 1, 24), 1);
    ASSERT_TRUE(processUntil([&] { return valueOf(*device, P::StereoLevel, 1) == 24; }));
    // The device stays Active and alone in the registry, so nothing was reconnected.
    EXPECT_EQ(device->status(), KZ16Device::Active);
    EXPECT_EQ(registeredIds(), std::vector{unit.name()});
}

} // namespace
} // namespace KZ16
