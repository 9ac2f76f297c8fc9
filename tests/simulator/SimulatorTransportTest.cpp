#include "SimulatorTestSupport.h"

#include "KZ16/ParameterIndex.h"
#include "KZ16/Simulator/InProcessKZ16.h"
#include "KZ16/Simulator/LocalSocketKZ16.h"
#include "Tavo/Communication/ISessionObserver.h"
#include "TavoUsbBulkLib/UsbBulkLibSession.h"
#include "USBBULK/UsbBulkProxy.h"
#include "UsbBulkStandIn/DriverStandIn.h"
#include "UsbBulkStandIn/InProcessEndpoint.h"
#include "UsbBulkStandIn/LocalSocketEndpoint.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace KZ16;
using namespace KZ16::SimulatorTesting;
using KZ16::Simulator::InProcessKZ16;
using KZ16::Simulator::LocalSocketKZ16;
namespace Index = KZ16::ParameterIndex;

constexpr const char* UnitName = "KZ16 Simulated";

UsbBulkStandIn::DeviceDescription unitDescription(std::string name) {
    UsbBulkStandIn::DeviceDescription description;
    description.name = std::move(name);
    description.vendorId = 0x1A7C;
    description.productId = 0x0116;
    description.text1 = "KZ16";
    return description;
}

class NamedDeviceInfo final : public Tavo::Communication::AbstractDeviceInfo {
public:
    explicit NamedDeviceInfo(std::string name) {
        kind = 1;
        deviceId = std::move(name);
    }
};

// The host's session to the unit with the KZ16 translator, keeping the kinds it receives.
class HostSession final : public Tavo::Communication::ISessionObserver {
public:
    HostSession()
        : m_session(NamedDeviceInfo(UnitName), std::make_shared<KZ16MessageTranslator>()) {
        m_session.addObserver(this);
    }
    ~HostSession() override { m_session.removeObserver(this); }

    bool isOpen() const { return m_session.isOpen(); }
    template <typename T>
    void post(const T& message) {
        ASSERT_EQ(m_session.postMessage(std::make_unique<T>(message)), 0);
    }
    bool waitForKinds(std::size_t count) {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, Patience, [&] { return m_kinds.size() >= count; });
    }
    std::vector<std::int32_t> kinds() const {
        std::lock_guard lock(m_mutex);
        return m_kinds;
    }

    void onMessageReceived(const Tavo::Communication::AbstractMessage& message) override {
        {
            std::lock_guard lock(m_mutex);
            m_kinds.push_back(message.kind());
        }
        m_changed.notify_all();
    }

private:
    TavoUsbBulkLib::UsbBulkLibSession m_session;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::int32_t> m_kinds;
};

// Polls until done() holds; false after Patience.
template <typename Done>
bool eventually(Done done) {
    const auto until = std::chrono::steady_clock::now() + Patience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) {
            return false;
        }
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// Waits until the driver lists exactly count devices.
bool listsDevices(std::size_t count) {
    return eventually([&] {
        std::vector<USBBULK::UsbBulkDeviceEntry> list;
        USBBULK::UsbBulkProxy::instance().deviceList(list);
        return list.size() == count;
    });
}

// A session start as the device object makes it, answered through the transport.
void exchange(SimulatedKZ16& kz16) {
    HostSession host;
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

TEST_F(InProcessKZ16Test, RestartsOffTheBusForAnUpdate) {
    const auto first = unit.device();
    {
        HostSession host;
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
    LocalSocketKZ16 unit(folder + "/missing", "unit", unitDescription(UnitName));
    EXPECT_FALSE(unit.isPlugged());
}

} // namespace
