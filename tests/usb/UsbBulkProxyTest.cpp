/*
 * Tests the USBBULK driver proxy singleton and its device and port proxies over the in-process
 * driver. The tests cover initialising with and without a registered driver, copying and filtering
 * the device list, and opening devices and ports by exact name. They also cover fanning list,
 * device, port and data events out to observers, and mapping driver write results onto status
 * codes. CountingObserver implements all three observer interfaces, so one object can be
 * registered with the proxy, a device and a port. Notifications come from other threads, so tests
 * wait with eventually.
 */
#include "USBBULK/UsbBulkProxy.h"
#include "USBBULK/UsbBulkDeviceProxy.h"
#include "USBBULK/UsbBulkPortProxy.h"
#include "UsbTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace {

using namespace UsbTest;
using Tavo::StatusCode::Busy;
using Tavo::StatusCode::Failure;
using Tavo::StatusCode::Ok;
using UsbBulkStandIn::DeviceRequest;

// The counters are atomics and the received bytes sit behind a mutex because notifications may
// update them while the test thread reads them.
class CountingObserver final : public USBBULK::IUsbBulkProxyObserver,
                               public USBBULK::IUsbBulkDeviceProxyObserver,
                               public USBBULK::IUsbBulkPortProxyObserver {
public:
    // The reaction runs before the counter is raised, so a test that sees listChanges change knows
    // the reaction has already returned.
    void onDeviceListChanged() override {
        if (reaction) {
            reaction();
        }
        ++listChanges;
    }
    void onDeviceEvent() override { ++deviceEvents; }
    // The reaction runs before the lock is taken, and the bytes of the call in which it runs are
    // still recorded.
    void onDataReceived(const std::uint8_t* bytes, std::uint32_t length) override {
        if (dataReaction) {
            dataReaction();
        }
        std::lock_guard lock(mutex);
        received.insert(received.end(), bytes, bytes + length);
    }
    void onPortEvent() override { ++portEvents; }
    // Send completions are not counted.
    void onSendCompleted(bool, void*) override {}

    std::function<void()> reaction;     // on a list change
    std::function<void()> dataReaction; // on received bytes
    std::atomic<int> listChanges{0}, deviceEvents{0}, portEvents{0};
    std::mutex mutex;
    std::vector<std::uint8_t> received;
};

using UsbBulkProxyTest = StandInTest;

// Without the fixture no DriverStandIn exists, so no driver is registered. Every call fails except
// shutdown, which returns Ok even though the proxy never initialised.
TEST(UsbBulkProxyWithoutDriverTest, FailsToInitializeWithNoDriverRegistered) {
    auto& proxy = USBBULK::UsbBulkProxy::instance();
    EXPECT_EQ(proxy.initialize(), Failure);
    EXPECT_FALSE(proxy.isInitialized());
    CountingObserver observer;
    EXPECT_EQ(proxy.addObserver(&observer), Failure);
    EXPECT_EQ(proxy.removeObserver(&observer), Failure);
    std::vector<USBBULK::MatchedDevice> matches;
    EXPECT_EQ(proxy.collectMatchingDevices(
                  {}, [](auto, auto) { return true; }, matches),
              Failure);
    EXPECT_EQ(proxy.shutdown(), Ok);
}

TEST_F(UsbBulkProxyTest, CopiesTheListAtStartAndOnEveryChange) {
    plug("KZ16 A");
    plug("KZ16 B");
    ASSERT_EQ(proxy().initialize(), Ok);
    // A second initialize on an initialised proxy also returns Ok.
    EXPECT_EQ(proxy().initialize(), Ok);
    std::vector<USBBULK::UsbBulkDeviceEntry> list;
    proxy().deviceList(list);
    // Entries come in the order the devices were plugged.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(std::u16string(list[0].deviceName), u"KZ16 A");
    EXPECT_EQ(std::u16string(list[1].deviceName), u"KZ16 B");

    CountingObserver observer;
    EXPECT_EQ(proxy().addObserver(&observer), Ok);
    EXPECT_EQ(proxy().addObserver(&observer), Ok); // kept once
    plug("KZ16 C");
    // Adding the observer twice still yields exactly one notification for one plug.
    ASSERT_TRUE(eventually([&] { return observer.listChanges == 1; }));
    proxy().deviceList(list);
    EXPECT_EQ(list.size(), 3u);

    EXPECT_EQ(proxy().removeObserver(&observer), Ok);
    // Removing an observer that is no longer registered still returns Ok.
    EXPECT_EQ(proxy().removeObserver(&observer), Ok);
    EXPECT_EQ(proxy().shutdown(), Ok);
    EXPECT_FALSE(proxy().isInitialized());
    // Once shut down, the proxy refuses observers again.
    EXPECT_EQ(proxy().addObserver(&observer), Failure);
}

TEST_F(UsbBulkProxyTest, CollectsNamedDevicesOfTheFilterThatOpen) {
    plug("KZ16 A");
    endpoint.plug(description("Other maker", 1, 0x0123, ProductId));
    endpoint.plug(description("Other product", 1, VendorId, 0x4444));
    const auto failing = plug("KZ16 B");
    plug("KZ16 C");
    ASSERT_EQ(proxy().initialize(), Ok);
    std::vector<USBBULK::UsbBulkDeviceEntry> list;
    proxy().deviceList(list);
    // Index 4 is "KZ16 C", the fifth device plugged. Clearing its name flag keeps it out of both
    // passes, even though its ids match.
    list[4].deviceNamePresent = 0;
    failing->failNext(DeviceRequest::OpenDevice);

    std::vector<USBBULK::MatchedDevice> matches;
    // Only "KZ16 A" survives: the other two devices fail the id filter, "KZ16 B" fails to open and
    // "KZ16 C" has no name.
    ASSERT_EQ(proxy().collectMatchingDevices(
                  list,
                  [](std::int16_t vendor, std::uint16_t product) {
                      return vendor == VendorId && product == ProductId;
                  },
                  matches),
              Ok);
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(std::u16string(matches[0].entry.deviceName), u"KZ16 A");

    std::vector<USBBULK::MatchedDevice> again;
    proxy().collectMatchingDevices(
        list, [](auto, auto) { return true; }, again);
    // The failure armed for B was used up by the first pass, so B opens here. A, the two other
    // devices and B make 4, while C is still excluded by its name flag.
    ASSERT_EQ(again.size(), 4u);
    // Index 0 is A again, with the same identity as in the first pass. Index 3 is B, with a
    // different identity.
    EXPECT_EQ(again[0].identity, matches[0].identity);
    EXPECT_NE(again[0].identity, again[3].identity);
}

// Shutting down while a list change is being told must not wait for a lock the
// notification needs.
TEST_F(UsbBulkProxyTest, ShutsDownWhileAnObserverRuns) {
    ASSERT_EQ(proxy().initialize(), Ok);
    CountingObserver observer;
    std::atomic<bool> entered{false}, shuttingDown{false};
    // The reaction holds the list-change notification until shutdown has started, sleeps so
    // shutdown is under way, then calls back into the proxy.
    observer.reaction = [&] {
        entered = true;
        while (!shuttingDown) {
            std::this_thread::yield();
        }
        std::this_thread::sleep_for(10ms);
        std::vector<USBBULK::UsbBulkDeviceEntry> list;
        proxy().deviceList(list);
        proxy().driver();
    };
    proxy().addObserver(&observer);
    plug("KZ16");
    ASSERT_TRUE(eventually([&] { return entered.load(); }));
    shuttingDown = true;
    EXPECT_EQ(proxy().shutdown(), Ok);
    // Counting happens after the reaction returns, so 1 shows the notification ran to its end
    // while shutdown completed.
    EXPECT_EQ(observer.listChanges, 1);
}

TEST_F(UsbBulkProxyTest, OpensADeviceByItsExactName) {
    plug("KZ16 Ü");
    plug("KZ16");
    ASSERT_EQ(proxy().initialize(), Ok);
    const auto driver = proxy().driver();

    struct Case {
        std::string name;
        bool opens;
    };
    // Only exact matches open: a prefix, a plain letter in place of the non-ASCII one, extra
    // trailing bytes and the empty name all fail.
    const Case cases[] = {
        {"KZ16 Ü", true},
        {"KZ16", true},
        {"KZ16 U", false},
        {"KZ1", false},
        {"KZ16 \xC3\x9C\xFF", false},
        {"", false},
    };
    for (const Case& c : cases) {
        USBBULK::UsbBulkDeviceProxy device(driver.get(), c.name);
        EXPECT_EQ(device.isOpen(), c.opens) << c.name;
        // A proxy that failed to open reports an empty name.
        EXPECT_EQ(device.deviceName(), c.opens ? c.name : "");
        EXPECT_EQ(device.device() != nullptr, c.opens);
    }
    // A null driver never opens.
    EXPECT_FALSE(USBBULK::UsbBulkDeviceProxy(nullptr, "KZ16").isOpen());
}

TEST_F(UsbBulkProxyTest, ReleasesADeviceItCannotAdvise) {
    const auto mixer = plug("KZ16");
    ASSERT_EQ(proxy().initialize(), Ok);
    // The device itself exists, but advising it fails, so the proxy ends up not open and refuses
    // observers.
    mixer->failNext(DeviceRequest::AdviseDevice);
    USBBULK::UsbBulkDeviceProxy device(proxy().driver().get(), "KZ16");
    EXPECT_FALSE(device.isOpen());
    CountingObserver observer;
    EXPECT_EQ(device.addObserver(&observer), Failure);
}

TEST_F(UsbBulkProxyTest, FansDeviceAndPortEventsOut) {
    const auto mixer = plug("KZ16", 2);
    ASSERT_EQ(proxy().initialize(), Ok);
    // The one armed failure hits port 0, so the port proxy goes on to port 1.
    mixer->failNext(DeviceRequest::OpenPort);
    USBBULK::UsbBulkDeviceProxy device(proxy().driver().get(), "KZ16");
    USBBULK::UsbBulkPortProxy port(device.device(), "KZ16");
    ASSERT_TRUE(port.isOpen());
    EXPECT_EQ(port.portIndex(), 1u); // port 0 refused to open
    CountingObserver observer;
    ASSERT_EQ(device.addObserver(&observer), Ok);
    ASSERT_EQ(port.addObserver(&observer), Ok);

    // The bytes go to port 1, the port the proxy opened. Unplugging afterwards raises one device
    // event and one port event.
    ASSERT_TRUE(mixer->deliver(bytes(3), 1));
    mixer->unplug();
    ASSERT_TRUE(eventually([&] { return observer.deviceEvents == 1 && observer.portEvents == 1; }));
    std::lock_guard lock(observer.mutex);
    EXPECT_EQ(observer.received, bytes(3));
}

// Observers are called most recently added first, so the witness hears every event after the
// observer that leaves.
TEST_F(UsbBulkProxyTest, AnObserverMayLeaveFromInsideItsCall) {
    const auto mixer = plug("KZ16");
    ASSERT_EQ(proxy().initialize(), Ok);
    CountingObserver witness, leaving;
    // The observer removes itself from the proxy inside its first notification; the call must
    // return without deadlock. It therefore counts one change, while the witness counts both.
    leaving.reaction = [&] {
        proxy().removeObserver(&leaving);
    };
    ASSERT_EQ(proxy().addObserver(&witness), Ok);
    ASSERT_EQ(proxy().addObserver(&leaving), Ok);
    plug("KZ16 B");
    plug("KZ16 C");
    ASSERT_TRUE(eventually([&] { return witness.listChanges == 2; }));
    EXPECT_EQ(leaving.listChanges, 1);

    USBBULK::UsbBulkDeviceProxy device(proxy().driver().get(), "KZ16");
    USBBULK::UsbBulkPortProxy port(device.device(), "KZ16");
    // On the port, it leaves during the first delivery, so it keeps only those 2 bytes while the
    // witness gets all 5.
    leaving.dataReaction = [&] {
        port.removeObserver(&leaving);
    };
    ASSERT_EQ(port.addObserver(&witness), Ok);
    ASSERT_EQ(port.addObserver(&leaving), Ok);
    ASSERT_TRUE(mixer->deliver(bytes(2), 0));
    ASSERT_TRUE(mixer->deliver(bytes(3), 0));
    ASSERT_TRUE(eventually([&] {
        std::lock_guard lock(witness.mutex);
        return witness.received.size() == 5;
    }));
    std::lock_guard lock(leaving.mutex);
    EXPECT_EQ(leaving.received, bytes(2));
}

TEST_F(UsbBulkProxyTest, ReportsEveryDriverWriteFailureAsBusy) {
    const auto mixer = plug("KZ16");
    ASSERT_EQ(proxy().initialize(), Ok);
    USBBULK::UsbBulkDeviceProxy device(proxy().driver().get(), "KZ16");
    USBBULK::UsbBulkPortProxy port(device.device(), "KZ16");
    const std::uint8_t data[] = {1, 2};

    EXPECT_EQ(port.write(data, 2, nullptr), Ok);
    mixer->refuseWrites(1);
    // A refused write comes back as Busy.
    EXPECT_EQ(port.write(data, 2, nullptr), Busy);
    EXPECT_EQ(port.write(nullptr, 2, nullptr), Failure);
    // A null buffer or a zero length fails.
    EXPECT_EQ(port.write(data, 0, nullptr), Failure);

    // Modes 0 and 4 are rejected and leave the default mode 2 in place; mode 1 is accepted.
    for (const std::uint32_t mode : {0u, 4u}) {
        EXPECT_EQ(port.setWriteMode(mode), Failure);
        EXPECT_EQ(port.writeMode(), 2u);
    }
    EXPECT_EQ(port.setWriteMode(1), Ok);
    EXPECT_EQ(port.writeMode(), 1u);

    mixer->unplug();
    // Writing after unplug also reports Busy, not Failure.
    EXPECT_EQ(port.write(data, 2, nullptr), Busy);
    // A port proxy over a null device never opens and fails writes.
    USBBULK::UsbBulkPortProxy none(nullptr, "KZ16");
    EXPECT_FALSE(none.isOpen());
    EXPECT_EQ(none.write(data, 2, nullptr), Failure);
}

} // namespace
