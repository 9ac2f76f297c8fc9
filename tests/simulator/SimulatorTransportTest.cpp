#include "HostSession.h"
#include "SimulatorTestSupport.h"

#include "KZ16/ParameterIndex.h"
#include "KZ16/Simulator/InProcessKZ16.h"
#include "KZ16/Simulator/LocalSocketKZ16.h"
#include "KZ16/Simulator/UnitDescription.h"
#include "USBBULK/UsbBulkProxy.h"
#include "UsbBulkStandIn/DriverStandIn.h"
#include "UsbBulkStandIn/InProcessEndpoint.h"
#include "UsbBulkStandIn/LocalSocketEndpoint.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace KZ16;
using namespace KZ16::SimulatorTesting;
using KZ16::Simulator::InProcessKZ16;
using KZ16::Simulator::LocalSocketKZ16;
using KZ16::Simulator::unitDescription;
namespace Index = KZ16::ParameterIndex;

constexpr const char* UnitName = "KZ16 Simulated";

// A session start as the device object makes it, answered through the transport.
void exchange(SimulatedKZ16& kz16) {
    // The host should see a sync response, the echoed write and a version response. The simulator
    // should record kinds 0, 1 and 7 in arrival order and store 77 for MicLevel channel 1.
    HostSession host(UnitName);
    ASSERT_TRUE(host.isOpen());
    host.post(KZ16SyncRequestMessage{});
    host.post(paramWrite(Index::MicLevel, 1, 77));
    host.post(KZ16FirmwareVersionRequestMessage{});

    ASSERT_TRUE(host.waitForKinds(3));
    EXPECT_EQ(host.kinds(),
              (std::vector<std::int32_t>{KZ16SyncResponseMessage::Kind, KZ16WriteParamMessage::Kind,
                                         KZ16FirmwareVersionResponseMessage::Kind}));
    EXPECT_EQ(kz16.receivedKinds(), (std::vector<std::int32_t>{0, 1, 7}));
    EXPECT_EQ(kz16.value(Index::MicLevel, 1), 77);
}

class InProcessKZ16Test : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(standIn.isRegistered());
        ASSERT_TRUE(unit.device());
        ASSERT_EQ(USBBULK::UsbBulkProxy::instance().initialize(), 0);
    }
    void TearDown() override { USBBULK::UsbBulkProxy::instance().shutdown(); }

    UsbBulkStandIn::DriverStandIn standIn;
    UsbBulkStandIn::InProcessEndpoint endpoint{standIn.hub()};
    InProcessKZ16 unit{endpoint, unitDescription(UnitName), quickOptions()};
};

TEST_F(InProcessKZ16Test, ServesTheHostsSessionThroughTheDriver) {
    exchange(unit.kz16());
}

// Dropping off unplugs the current device and empties the list. Returning creates a new device
// with a different key that can serve a session again.
TEST_F(InProcessKZ16Test, ReplugsAsANewDeviceWhenItReturnsToTheBus) {
    const auto first = unit.device();
    unit.kz16().dropOffBus();
    EXPECT_FALSE(unit.device());
    EXPECT_FALSE(first->isPlugged());
    ASSERT_TRUE(listsDevices(0));

    unit.kz16().returnToBus();
    ASSERT_TRUE(unit.device());
    EXPECT_NE(unit.device()->key(), first->key());
    ASSERT_TRUE(listsDevices(1));
    exchange(unit.kz16());
}

// A second unit on the same endpoint gets no device until returnToBus. After that the list holds
// two, this unit and the fixture's.
TEST_F(InProcessKZ16Test, StartsOffTheBusWhenAsked) {
    SimulatorOptions options = quickOptions();
    options.onBusAtStart = false;
    InProcessKZ16 later(endpoint, unitDescription("KZ16 Later"), options);
    EXPECT_FALSE(later.device());
    EXPECT_FALSE(later.kz16().onBus());
    later.kz16().returnToBus();
    ASSERT_TRUE(later.device());
    EXPECT_TRUE(listsDevices(2));
}

// The session closes before the wait. The restart passes once a device other than the first
// appears and the unit is in update mode.
TEST_F(InProcessKZ16Test, RestartsOffTheBusForAnUpdate) {
    const auto first = unit.device();
    {
        HostSession host(UnitName);
        host.post(KZ16UpdateModeRequestMessage{});
        ASSERT_TRUE(unit.kz16().waitForReceived(KZ16UpdateModeRequestMessage::Kind, 1, Patience));
    }
    ASSERT_TRUE(eventually([&] { return unit.device() && unit.device() != first; }));
    EXPECT_TRUE(unit.kz16().inUpdateMode());
    EXPECT_FALSE(first->isPlugged());
}

class LocalSocketKZ16Test : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(temporary.isValid());
        folder = temporary.path().toStdString() + "/kz16";
        endpoint = std::make_unique<UsbBulkStandIn::LocalSocketEndpoint>(standIn.hub(), folder);
        ASSERT_TRUE(endpoint->isWatching());
        ASSERT_EQ(USBBULK::UsbBulkProxy::instance().initialize(), 0);
    }
    void TearDown() override {
        endpoint.reset();
        USBBULK::UsbBulkProxy::instance().shutdown();
    }

    QTemporaryDir temporary;
    std::string folder;
    UsbBulkStandIn::DriverStandIn standIn;
    std::unique_ptr<UsbBulkStandIn::LocalSocketEndpoint> endpoint;
};

TEST_F(LocalSocketKZ16Test, ServesTheHostsSessionThroughTheSocket) {
    // The socket is named after the unit's name in the folder. waitForHost comes before listing
    // devices.
    LocalSocketKZ16 unit(folder, "unit", unitDescription(UnitName), quickOptions());
    ASSERT_TRUE(unit.isPlugged());
    EXPECT_EQ(unit.socketPath(), folder + "/unit.sock");
    ASSERT_TRUE(unit.waitForHost(Patience));
    ASSERT_TRUE(listsDevices(1));
    exchange(unit.kz16());

    unit.kz16().dropOffBus();
    EXPECT_FALSE(unit.isPlugged());
    ASSERT_TRUE(listsDevices(0));
    unit.kz16().returnToBus();
    EXPECT_TRUE(unit.isPlugged());
    ASSERT_TRUE(unit.waitForHost(Patience));
    ASSERT_TRUE(listsDevices(1));
}

TEST_F(LocalSocketKZ16Test, StaysUnpluggedWithoutItsFolder) {
    // Uses the default options. Without its folder, the unit never plugs in.
    LocalSocketKZ16 unit(folder + "/missing", "unit", unitDescription(UnitName));
    EXPECT_FALSE(unit.isPlugged());
}

} // namespace
