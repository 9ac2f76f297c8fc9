// The registrar against a discovery the test drives: what it takes on, what it ignores, and
// how a device comes back.

#include "KZ16/KZDeviceRegistrar.h"
#include "DeviceTestSupport.h"
#include "KZ16/KZ16UsbIds.h"
#include "KZ16/KZ16VirtualDevice.h"
#include "Tavo/DeviceRegistry.h"
#include "Tavo/IDeviceRegistryObserver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace KZ16 {
namespace {

using namespace test;
using Tavo::Communication::AbstractDeviceInfo;
using TavoUsbBulkLib::UsbBulkLibDeviceInfo;

// Id of the virtual device the registrar keeps registered while no unit is served.
const std::string VirtualId = KZ16VirtualDevice::DeviceId;

// Which observer a report reaches first: the most recently added one (as the discovery
// does), or the first added one.
enum class Order { NewestFirst, OldestFirst };

// A discovery the test drives on its own thread: it lists the devices the test adds and
// tells its observers in the order the test asks for.
class ScriptedDiscovery final : public Tavo::AbstractDeviceDiscovery {
public:
    ScriptedDiscovery()
        : AbstractDeviceDiscovery(UsbBulkLibDeviceInfo::DiscoveryKind) {}

    // Null and repeated observers are ignored. A new observer is told at once about every listed
    // device, so one added late still hears of devices already present.
    void addObserver(Tavo::IDeviceDiscoveryObserver* observer) override {
        if (observer == nullptr || isObserving(observer)) {
            return;
        }
        m_observers.push_back(observer);
        for (const UsbBulkLibDeviceInfo& info : m_listed) {
            observer->onDeviceAdded(kind(), info);
        }
    }
    void removeObserver(Tavo::IDeviceDiscoveryObserver* observer) override {
        std::erase(m_observers, observer);
    }

    // The device is listed before anyone is told, so an observer that addObserver adds during the
    // round gets it from the replay in addObserver.
    void add(const UsbBulkLibDeviceInfo& info, Order order = Order::NewestFirst) {
        m_listed.push_back(info);
        tell(order, [&](Tavo::IDeviceDiscoveryObserver& observer) {
            observer.onDeviceAdded(kind(), info);
        });
    }
    // On an unknown id the assertion returns from this function early, leaving the list and the
    // observers untouched. The info is copied out before erase, because the element is gone
    // afterwards.
    void remove(const std::string& deviceId, Order order = Order::NewestFirst) {
        const auto listed =
            std::find_if(m_listed.begin(), m_listed.end(), [&](const UsbBulkLibDeviceInfo& info) {
                return info.deviceId == deviceId;
            });
        ASSERT_NE(listed, m_listed.end());
        const UsbBulkLibDeviceInfo info = *listed;
        m_listed.erase(listed);
        tell(order, [&](Tavo::IDeviceDiscoveryObserver& observer) {
            observer.onDeviceRemoved(kind(), info);
        });
    }
    // An arrival report of any kind and info, listing nothing.
    void report(std::int32_t reportKind, const AbstractDeviceInfo& info) {
        tell(Order::NewestFirst, [&](Tavo::IDeviceDiscoveryObserver& observer) {
            observer.onDeviceAdded(reportKind, info);
        });
    }

private:
    bool isObserving(Tavo::IDeviceDiscoveryObserver* observer) const {
        return std::find(m_observers.begin(), m_observers.end(), observer) != m_observers.end();
    }
    // Walks a copy, reversed for NewestFirst, and skips any observer that an earlier call in the
    // same round removed. Observers added during the round are not told.
    void tell(Order order, const std::function<void(Tavo::IDeviceDiscoveryObserver&)>& call) {
        std::vector<Tavo::IDeviceDiscoveryObserver*> observers = m_observers;
        if (order == Order::NewestFirst) {
            std::reverse(observers.begin(), observers.end());
        }
        for (Tavo::IDeviceDiscoveryObserver* observer : observers) {
            if (isObserving(observer)) {
                call(*observer);
            }
        }
    }

    std::vector<Tavo::IDeviceDiscoveryObserver*> m_observers; // in the order added
    std::vector<UsbBulkLibDeviceInfo> m_listed;
};

// "+id" for every registration and "-id" for every removal, in order.
class RegistryEvents final : public Tavo::IDeviceRegistryObserver {
public:
    void onDeviceRegistered(std::shared_ptr<Tavo::AbstractDevice> device) override {
        events.push_back("+" + device->deviceId());
    }
    void onDeviceUnregistered(std::shared_ptr<Tavo::AbstractDevice> device) override {
        events.push_back("-" + device->deviceId());
    }
    void onRegistryDestroyed(Tavo::DeviceRegistry*) override {}

    std::vector<std::string> events;
};

// An info that is not a USB bulk device's.
class OtherInfo final : public AbstractDeviceInfo {
public:
    // Carries the USB bulk discovery kind, so only its type tells it apart from a USB bulk info.
    explicit OtherInfo(std::string id) {
        kind = UsbBulkLibDeviceInfo::DiscoveryKind;
        deviceId = std::move(id);
    }
};

class KZDeviceRegistrarTest : public StandInFixture {
protected:
    void SetUp() override {
        StandInFixture::SetUp();
        ASSERT_EQ(USBBULK::UsbBulkProxy::instance().initialize(), 0);
        // The registry observer is attached only after the registrar exists, so the virtual device
        // registered at construction never shows up in registryEvents.
        registrar = std::make_unique<KZDeviceRegistrar>(&application(), &discovery, nullptr,
                                                        &registry, quickTimings());
        registry.addObserver(&registryEvents);
    }
    // The registrar goes first so it no longer reacts, and the observer is detached so the
    // removals below are not recorded.
    void TearDown() override {
        registrar.reset();
        registry.removeObserver(&registryEvents);
        // The devices' sessions write to the units: they stop before the units go.
        for (const auto& device : registry.devices()) {
            registry.removeDevice(device->deviceId());
        }
        StandInFixture::TearDown();
    }

    // The ids the registry holds, sorted.
    std::vector<std::string> registeredIds() const {
        std::vector<std::string> ids;
        for (const auto& device : registry.devices()) {
            ids.push_back(device->deviceId());
        }
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // Polls until the registry holds exactly this one id and nothing else.
    bool holdsOnly(const std::string& id) const {
        return processUntil([&] { return registeredIds() == std::vector{id}; });
    }
    std::shared_ptr<KZ16Device> connected() const {
        return Tavo::device_pointer_cast<KZ16Device>(registry.findDevice(unit.name()));
    }
    // Plugs the unit in and has the discovery report it.
    std::optional<UsbBulkLibDeviceInfo> plugAndReport(Order order = Order::NewestFirst) {
        unit.plug();
        std::optional<UsbBulkLibDeviceInfo> info = infoFor(unit.name());
        if (info) {
            discovery.add(*info, order);
        }
        return info;
    }

    // Members are destroyed in reverse order, so the unit, registrar, events and registry all go
    // before the discovery.
    ScriptedDiscovery discovery; // outlives every device
    Tavo::DeviceRegistry registry;
    RegistryEvents registryEvents;
    std::unique_ptr<KZDeviceRegistrar> registrar;
    PluggedUnit unit{endpoint, "KZ16 A"};
};

// Four arrival reports, each wrong in one respect. Each must leave only the virtual device and
// raise no registry event; the genuine report at the end replaces the virtual device with the
// unit.
TEST_F(KZDeviceRegistrarTest, TakesOnlyAUsbBulkKZ16) {
    unit.plug();
    const std::optional<UsbBulkLibDeviceInfo> info = infoFor(unit.name());
    ASSERT_TRUE(info);
    UsbBulkLibDeviceInfo otherVendor = *info;
    otherVendor.driverEntry.vendorId = KZ16UsbIds::VendorId + 1;
    UsbBulkLibDeviceInfo otherProduct = *info;
    otherProduct.driverEntry.productId = KZ16UsbIds::ProductId + 1;
    const OtherInfo notUsb(unit.name());
    struct Case {
        const char* what;
        std::int32_t kind;
        const AbstractDeviceInfo& info;
    };
    for (const Case& test : {
             Case{"another discovery kind", 2, *info},
             Case{"not a USB bulk device", UsbBulkLibDeviceInfo::DiscoveryKind, notUsb},
             Case{"another vendor id", UsbBulkLibDeviceInfo::DiscoveryKind, otherVendor},
             Case{"another product id", UsbBulkLibDeviceInfo::DiscoveryKind, otherProduct},
         }) {
        SCOPED_TRACE(test.what);
        discovery.report(test.kind, test.info);
        processFor(30ms);
        EXPECT_EQ(registeredIds(), std::vector{VirtualId});
    }
    EXPECT_TRUE(registryEvents.events.empty());

    discovery.add(*info);
    EXPECT_TRUE(holdsOnly(unit.name()));
}

TEST_F(KZDeviceRegistrarTest, OnlyTheConnectedDevicesLossHandsOver) {
    ASSERT_TRUE(plugAndReport());
    ASSERT_TRUE(holdsOnly(unit.name()));
    const auto device = connected();
    ASSERT_TRUE(device);
    registryEvents.events.clear();

    // A null device, Active and Closing are all ignored; only Lost from the registered device
    // hands over.
    registrar->onDeviceStatusChanged(nullptr, KZ16Device::Lost);
    registrar->onDeviceStatusChanged(device.get(), KZ16Device::Active);
    registrar->onDeviceStatusChanged(device.get(), KZ16Device::Closing);
    processFor(30ms);
    EXPECT_EQ(registeredIds(), std::vector{unit.name()});
    EXPECT_TRUE(registryEvents.events.empty());

    registrar->onDeviceStatusChanged(device.get(), KZ16Device::Lost);
    // Checked with no processing in between: the hand-over happens inside the call. The virtual
    // device is registered before the lost unit is removed.
    EXPECT_EQ(registeredIds(), std::vector{VirtualId});
    EXPECT_EQ(registryEvents.events, (std::vector<std::string>{"+" + VirtualId, "-KZ16 A"}));
}

TEST_F(KZDeviceRegistrarTest, ArrivalsWhileAUnitIsServedChangeNothing) {
    PluggedUnit second{endpoint, "KZ16 B"};
    const std::optional<UsbBulkLibDeviceInfo> info = plugAndReport();
    ASSERT_TRUE(info);
    ASSERT_TRUE(holdsOnly(unit.name()));
    const auto device = connected();
    registryEvents.events.clear();

    second.plug();
    const std::optional<UsbBulkLibDeviceInfo> other = infoFor(second.name());
    ASSERT_TRUE(other);
    discovery.add(*other);
    // The unit already being served is reported again, alongside a second unit that arrives.
    discovery.report(UsbBulkLibDeviceInfo::DiscoveryKind, *info); // the served unit again
    processFor(50ms);
    EXPECT_EQ(registeredIds(), std::vector{unit.name()});
    EXPECT_EQ(connected(), device);
    EXPECT_EQ(device->status(), KZ16Device::Active);
    EXPECT_TRUE(registryEvents.events.empty());
    // The second unit's empty log shows no session was opened to it.
    EXPECT_TRUE(second.requests().empty()) << "no session was opened to the second unit";
}

TEST_F(KZDeviceRegistrarTest, AUnitThatDoesNotOpenStaysOfflineUntilItIsReportedAgain) {
    unit.plug();
    const std::optional<UsbBulkLibDeviceInfo> info = infoFor(unit.name());
    ASSERT_TRUE(info);
    // The next open fails, so the device is registered and then at once replaced by the virtual
    // device.
    unit.current()->failNext(UsbBulkStandIn::DeviceRequest::OpenDevice);
    discovery.add(*info);
    processFor(50ms);
    EXPECT_EQ(registeredIds(), std::vector{VirtualId});
    EXPECT_EQ(registryEvents.events, (std::vector<std::string>{"+KZ16 A", "-KZ16 A"}));

    // Taking the unit off the list and adding it back produces a fresh arrival report; this time
    // the open succeeds.
    discovery.remove(unit.name());
    discovery.add(*info);
    ASSERT_TRUE(holdsOnly(unit.name()));
    EXPECT_EQ(connected()->status(), KZ16Device::Active);
}

// Runs the test below once for each order in which the discovery tells its observers.
class KZDeviceRegistrarOrderTest : public KZDeviceRegistrarTest,
                                   public ::testing::WithParamInterface<Order> {};

// The interface keeps the lost device alive, so the registry hands the same object back when
// the unit returns: it serves again however the discovery orders its reports.
TEST_P(KZDeviceRegistrarOrderTest, ADeviceHeldAcrossUnplugAndReplugComesBackActive) {
    const Order order = GetParam();
    ASSERT_TRUE(plugAndReport(order));
    ASSERT_TRUE(holdsOnly(unit.name()));
    const std::shared_ptr<KZ16Device> held = connected();
    ASSERT_TRUE(held);

    unit.unplug();
    discovery.remove(unit.name(), order);
    ASSERT_TRUE(holdsOnly(VirtualId));
    EXPECT_EQ(held->status(), KZ16Device::Lost);

    ASSERT_TRUE(plugAndReport(order));
    ASSERT_TRUE(holdsOnly(unit.name()));
    EXPECT_EQ(connected(), held);
    EXPECT_EQ(held->status(), KZ16Device::Active);
    processFor(50ms);
    EXPECT_EQ(registeredIds(), std::vector{unit.name()});
    EXPECT_EQ(held->status(), KZ16Device::Active);
    // In order: the unit replaces the virtual device, the loss brings the virtual device back, and
    // the return replaces it again with the same held object.
    EXPECT_EQ(registryEvents.events,
              (std::vector<std::string>{"+KZ16 A", "-" + VirtualId, "+" + VirtualId, "-KZ16 A",
                                        "+KZ16 A", "-" + VirtualId}));
}

INSTANTIATE_TEST_SUITE_P(EitherObserverFirst, KZDeviceRegistrarOrderTest,
                         ::testing::Values(Order::NewestFirst, Order::OldestFirst),
                         [](const ::testing::TestParamInfo<Order>& info) {
                             // NewestFirst is named DeviceFirst and OldestFirst RegistrarFirst.
                             return info.param == Order::NewestFirst
                                        ? std::string("DeviceFirst")
                                        : std::string("RegistrarFirst");
                         });

} // namespace
} // namespace KZ16
