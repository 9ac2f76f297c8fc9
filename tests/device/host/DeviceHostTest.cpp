#include "KZ16/DeviceHost.h"

#include "DeviceTestSupport.h"
#include "KZ16/DeviceEnvironment.h"
#include "KZ16/KZ16VirtualDevice.h"
#include "USBBULK/UsbBulkProxy.h"
#include "UsbBulkStandIn/InProcessEndpoint.h"
#include "UsbBulkStandIn/LocalSocketDevice.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

namespace KZ16 {
namespace {

using namespace test;

// The threads of this process now.
std::size_t threadCount() {
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return static_cast<std::size_t>(std::distance(begin(tasks), end(tasks)));
}

UsbBulkStandIn::DeviceDescription kz16(const std::string& name) {
    return Simulator::unitDescription(name);
}

TEST(DeviceHostTest, InstanceAnswersTheHostsEnvironmentWhileItLives) {
    application();
    DeviceEnvironment& idle = DeviceEnvironment::instance();
    idle.start(&application(), nullptr);
    EXPECT_FALSE(idle.isStarted());
    EXPECT_EQ(idle.registry(), nullptr);
    {
        DeviceHost host{DeviceHost::inProcessEndpoints()};
        ASSERT_TRUE(host.servesTheDriver());
        EXPECT_EQ(&DeviceEnvironment::instance(), &host.environment());
        DeviceEnvironment::instance().start(&application(), nullptr, quickTimings());
        ASSERT_NE(host.environment().registry(), nullptr);
        EXPECT_NE(host.environment().registry()->findDevice(KZ16VirtualDevice::DeviceId), nullptr);
    }
    EXPECT_EQ(&DeviceEnvironment::instance(), &idle);
    EXPECT_EQ(DeviceEnvironment::instance().registry(), nullptr);
}

TEST(DeviceHostTest, ASecondHostNeitherTakesOverNorServesTheDriver) {
    DeviceHost first{DeviceHost::inProcessEndpoints()};
    DeviceHost second{DeviceHost::inProcessEndpoints()};
    EXPECT_TRUE(first.servesTheDriver());
    EXPECT_FALSE(second.servesTheDriver());
    EXPECT_EQ(second.inProcessEndpoint(), nullptr);
    EXPECT_EQ(&DeviceEnvironment::instance(), &first.environment());
}

// Every thread of the device layer, the driver's and a connected unit's among them, has ended
// when the host has gone.
TEST(DeviceHostTest, LeavesNoThreadBehind) {
#if defined(__SANITIZE_THREAD__)
    // ThreadSanitizer's runtime ends threads on its own schedule: counted in the other builds.
    GTEST_SKIP();
#endif
    application();
    const std::size_t before = threadCount();
    {
        DeviceHost host{DeviceHost::inProcessEndpoints()};
        host.environment().start(&application(), nullptr, quickTimings());
        Simulator::InProcessKZ16 unit(*host.inProcessEndpoint(), kz16("KZ16 A"));
        ASSERT_TRUE(processUntil(
            [&] { return host.environment().registry()->findDevice("KZ16 A") != nullptr; }));
        EXPECT_GT(threadCount(), before);
    }
    // At most as many: a thread of an earlier test in this program may end meanwhile.
    EXPECT_TRUE(processUntil([&] { return threadCount() <= before; }));
}

// The program's endpoints: devices come from processes of the user through local sockets in
// the runtime folder, and only from there.
TEST(DeviceHostTest, TheProgramsDriverListsNothingUntilADeviceProcessAppears) {
    QTemporaryDir runtime;
    ASSERT_EQ(::chmod(runtime.path().toLocal8Bit().constData(), 0700), 0);
    ::setenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit().constData(), 1);
    DeviceHost host;
    ASSERT_TRUE(host.servesTheDriver());
    EXPECT_EQ(host.inProcessEndpoint(), nullptr);
    auto& proxy = USBBULK::UsbBulkProxy::instance();
    ASSERT_EQ(proxy.initialize(), Tavo::StatusCode::Ok);
    std::vector<USBBULK::UsbBulkDeviceEntry> list;
    proxy.deviceList(list);
    EXPECT_TRUE(list.empty());

    UsbBulkStandIn::LocalSocketDevice device(DeviceHost::programEndpoints().socketFolder, "mixer",
                                             kz16("KZ16 Socket"));
    ASSERT_TRUE(device.plug());
    EXPECT_TRUE(processUntil([&] {
        proxy.deviceList(list);
        return list.size() == 1;
    }));
    device.unplug();
    proxy.shutdown();
}

} // namespace
} // namespace KZ16
