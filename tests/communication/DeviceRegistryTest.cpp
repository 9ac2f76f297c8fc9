/*
 * Tests DeviceRegistry, which hands out one device per id. It checks the class of a device on
 * lookup, lets a removed device that is still held elsewhere come back as the same object, builds
 * devices without holding its lock, and allows observers to call back into it. LoggingDevice and
 * WaitingDevice log their destruction, and RecordingObserver logs notifications into the same Log,
 * so each test compares one interleaved sequence of events. A final test checks the order in which
 * a registry tears down its observers, owners and devices.
 */
#include "Tavo/DeviceRegistry.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Tavo::AbstractDevice;
using Tavo::DeviceRegistry;
using Log = std::vector<std::string>;

// Two device classes, each with its own type id, logging their destruction.
template <typename Tag>
class LoggingDevice : public AbstractDevice {
public:
    // The function-local static draws its id once per class on the first call. Each Tag
    // instantiates a separate class with its own id. The returned address lets type ids be
    // compared by pointer.
    static const std::int32_t* staticTypeId() {
        static const std::int32_t id = Tavo::nextDeviceTypeId();
        return &id;
    }
    LoggingDevice(std::string id, Log& log)
        : AbstractDevice(std::move(id), staticTypeId())
        , m_log(log) {}
    ~LoggingDevice() override { m_log.push_back("destroyed " + deviceId()); }

private:
    // Only a reference is kept, so the log must outlive the device.
    Log& m_log;
};
using UnitDevice = LoggingDevice<struct UnitTag>;
using VirtualDevice = LoggingDevice<struct VirtualTag>;

// Long enough for anything a test waits for; only reached when a test fails.
constexpr auto Patience = std::chrono::seconds(5);

// A device whose constructor hands work to another thread and waits for it, as a device that
// opens a session and starts and joins threads does. done tells whether the work finished
// while the constructor waited; helper is joined by the test.
class WaitingDevice : public AbstractDevice {
public:
    static const std::int32_t* staticTypeId() {
        static const std::int32_t id = Tavo::nextDeviceTypeId();
        return &id;
    }
    // If the registry held its mutex while running this constructor, work calling into the
    // registry would block, wait_for would time out after Patience, and done would stay false. The
    // promise lives in a shared_ptr captured by the thread, so it survives even if the constructor
    // returns first.
    WaitingDevice(std::string id, Log& log, std::thread& helper, std::function<void()> work,
                  bool& done)
        : AbstractDevice(std::move(id), staticTypeId())
        , m_log(log) {
        const auto finished = std::make_shared<std::promise<void>>();
        std::future<void> future = finished->get_future();
        // The thread is moved into the caller's helper, and the caller must join it.
        helper = std::thread([finished, work = std::move(work)] {
            work();
            finished->set_value();
        });
        done = future.wait_for(Patience) == std::future_status::ready;
    }
    ~WaitingDevice() override { m_log.push_back("destroyed waiting " + deviceId()); }

private:
    Log& m_log;
};

class RecordingObserver : public Tavo::IDeviceRegistryObserver {
public:
    explicit RecordingObserver(Log& log)
        : m_log(log) {}
    void onDeviceRegistered(std::shared_ptr<AbstractDevice> device) override {
        m_log.push_back("registered " + device->deviceId());
        // reaction runs after the entry is logged, so a test can call back into the registry from
        // inside a notification.
        if (reaction) {
            reaction();
        }
    }
    void onDeviceUnregistered(std::shared_ptr<AbstractDevice> device) override {
        m_log.push_back("unregistered " + device->deviceId());
    }
    void onRegistryDestroyed(DeviceRegistry*) override { m_log.push_back("registry destroyed"); }

    std::function<void()> reaction;

private:
    Log& m_log;
};

class DeviceRegistryTest : public ::testing::Test {
protected:
    // The observer is added before any registration, so it logs every notification.
    void SetUp() override { registry.addObserver(&observer); }

    // Members are destroyed in reverse order, so the registry goes first while the observer and
    // the log it writes to still exist.
    Log log;
    RecordingObserver observer{log};
    DeviceRegistry registry;
};

TEST(DeviceTypeIdTest, EachClassHasOneIdOfItsOwn) {
    // Repeated calls give the same address, and the two classes hold different values.
    EXPECT_EQ(UnitDevice::staticTypeId(), UnitDevice::staticTypeId());
    EXPECT_NE(*UnitDevice::staticTypeId(), *VirtualDevice::staticTypeId());
}

TEST(DeviceTypeIdTest, TheCheckedDowncastComparesTypeIds) {
    Log log;
    const std::shared_ptr<AbstractDevice> unit = std::make_shared<UnitDevice>("u", log);
    const std::shared_ptr<AbstractDevice> virtualDevice = std::make_shared<VirtualDevice>("v", log);
    // device_pointer_cast gives null when the type ids differ or when the input is null.
    EXPECT_EQ(Tavo::device_pointer_cast<UnitDevice>(unit), unit);
    EXPECT_EQ(Tavo::device_pointer_cast<UnitDevice>(virtualDevice), nullptr);
    EXPECT_EQ(Tavo::device_pointer_cast<VirtualDevice>(virtualDevice), virtualDevice);
    EXPECT_EQ(Tavo::device_pointer_cast<UnitDevice>(nullptr), nullptr);
}

TEST_F(DeviceRegistryTest, RegisteringAnIdTwiceReturnsTheSameDeviceAndTellsOnce) {
    const auto first = registry.registerDevice<UnitDevice>("a", log);
    const auto second = registry.registerDevice<UnitDevice>("a", log);
    EXPECT_TRUE(first.created);
    EXPECT_FALSE(second.created);
    EXPECT_EQ(first.device, second.device);
    EXPECT_EQ(registry.findDevice("a"), first.device);
    // The second call finds the existing device, reports created as false and sends no second
    // notification.
    EXPECT_EQ(log, (Log{"registered a"}));
}

TEST_F(DeviceRegistryTest, ARemovedDeviceStillHeldComesBackAsTheSameObject) {
    const auto registered = registry.registerDevice<UnitDevice>("a", log);
    // The removed device is returned. Because registered still holds it, registering again revives
    // that same object with created false, and observers are told again.
    const auto removed = registry.removeDevice("a");
    EXPECT_EQ(removed, registered.device);
    EXPECT_EQ(registry.findDevice("a"), nullptr);

    const auto revived = registry.registerDevice<UnitDevice>("a", log);
    EXPECT_FALSE(revived.created);
    EXPECT_EQ(revived.device, registered.device);
    EXPECT_EQ(registry.findDevice("a"), registered.device);
    EXPECT_EQ(log, (Log{"registered a", "unregistered a", "registered a"}));
}

TEST_F(DeviceRegistryTest, ARemovedDeviceNoLongerHeldIsBuiltAgain) {
    // Once nothing holds the removed device, it is destroyed ("destroyed a"), and the next
    // registration builds a new one.
    registry.registerDevice<UnitDevice>("a", log);
    registry.removeDevice("a");
    const auto rebuilt = registry.registerDevice<UnitDevice>("a", log);
    EXPECT_TRUE(rebuilt.created);
    EXPECT_EQ(log, (Log{"registered a", "unregistered a", "destroyed a", "registered a"}));
}

TEST_F(DeviceRegistryTest, AnIdHeldByAnotherClassRegistersNothing) {
    const auto unit = registry.registerDevice<UnitDevice>("a", log);
    // A class mismatch gives a null device and no notification, both while the id is registered
    // and while its removed device is still held. The id then stays free for its own class.
    const auto present = registry.registerDevice<VirtualDevice>("a", log);
    EXPECT_EQ(present.device, nullptr);
    EXPECT_FALSE(present.created);

    registry.removeDevice("a");
    const auto removed = registry.registerDevice<VirtualDevice>("a", log);
    EXPECT_EQ(removed.device, nullptr);
    EXPECT_FALSE(removed.created);
    EXPECT_EQ(registry.findDevice("a"), nullptr);
    EXPECT_EQ(log, (Log{"registered a", "unregistered a"}));

    EXPECT_EQ(registry.registerDevice<UnitDevice>("a", log).device, unit.device)
        << "the removed device is still there to come back";
}

TEST_F(DeviceRegistryTest, ADeviceIsBuiltWithoutTheRegistryMutex) {
    std::thread helper;
    bool done = false;
    // The helper thread calls devices() while the constructor runs. The list is still empty
    // because the new device is inserted only after construction.
    const auto built = registry.registerDevice<WaitingDevice>(
        "a", log, helper, [&] { EXPECT_TRUE(registry.devices().empty()); }, done);
    helper.join();
    EXPECT_TRUE(done) << "another thread's lookup waited for the constructor";
    EXPECT_TRUE(built.created);
    EXPECT_EQ(registry.findDevice("a"), built.device);
    EXPECT_EQ(log, (Log{"registered a"}));
}

TEST_F(DeviceRegistryTest, AnIdRegisteredWhileItsDeviceIsBuiltKeepsTheFirstDevice) {
    std::thread helper;
    bool done = false;
    std::shared_ptr<UnitDevice> first;
    // The helper registers a UnitDevice under the same id while the WaitingDevice is being built.
    // The first device to finish keeps the id, the WaitingDevice is discarded and destroyed, and
    // only one registration is logged.
    const auto late = registry.registerDevice<WaitingDevice>(
        "a", log, helper, [&] { first = registry.registerDevice<UnitDevice>("a", log).device; },
        done);
    helper.join();
    EXPECT_TRUE(done);
    EXPECT_EQ(late.device, nullptr); // the id now names a device of another class
    EXPECT_FALSE(late.created);
    ASSERT_TRUE(first);
    EXPECT_EQ(registry.findDevice("a"), first);
    EXPECT_EQ(log, (Log{"registered a", "destroyed waiting a"}));
}

TEST_F(DeviceRegistryTest, RemovingAnUnknownIdTellsNobody) {
    EXPECT_EQ(registry.removeDevice("nobody"), nullptr);
    EXPECT_TRUE(log.empty());
}

TEST_F(DeviceRegistryTest, ListsTheRegisteredDevices) {
    registry.registerDevice<UnitDevice>("a", log);
    registry.registerDevice<VirtualDevice>("v", log);
    registry.removeDevice("a");
    const auto devices = registry.devices();
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(devices[0]->deviceId(), "v");
}

TEST_F(DeviceRegistryTest, ObserversMayCallTheRegistryFromInsideANotification) {
    RecordingObserver other(log);
    registry.addObserver(&other);
    // Both observers are removed during the first notification. Only one "registered a" appears,
    // so a removal takes effect for the rest of that same notification. findDevice already sees a
    // from inside the notification, and registering b notifies nobody.
    other.reaction = [&] {
        registry.removeObserver(&other);
        registry.removeObserver(&observer);
        log.push_back(registry.findDevice("a") ? "found a" : "a missing");
    };
    registry.registerDevice<UnitDevice>("a", log);
    registry.registerDevice<UnitDevice>("b", log);
    EXPECT_EQ(log, (Log{"registered a", "found a"}));
}

TEST(DeviceRegistryLifetimeTest, DestructionTellsObserversThenReleasesOwnersThenDevices) {
    Log log;
    RecordingObserver observer(log);
    {
        DeviceRegistry registry;
        registry.addObserver(&observer);
        registry.registerDevice<UnitDevice>("a", log);
        struct Owner {
            Log& log;
            ~Owner() { log.push_back("owner released"); }
        };
        // addOwner keeps the owner alive until the registry is destroyed. Its destructor marks the
        // moment of release.
        registry.addOwner(std::make_shared<Owner>(log));
        // The registration entry is cleared so that only the teardown sequence is compared.
        log.clear();
    }
    EXPECT_EQ(log, (Log{"registry destroyed", "owner released", "destroyed a"}));
}

} // namespace
