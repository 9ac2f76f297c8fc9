#include "KZ16/KZ16AbstractDevice.h"

#include "DeviceTestSupport.h"
#include "KZ16/KZ16Device.h"
#include "KZ16/KZ16VirtualDevice.h"
#include "USBBULK/UsbBulkProxy.h"

#include <gtest/gtest.h>

#include <memory>

namespace KZ16 {
namespace {

using namespace test;

class ForeignDevice final : public Tavo::AbstractDevice {
public:
    static const std::int32_t* staticTypeId() {
        // The function-level static takes one id from nextDeviceTypeId on the first call and
        // reuses it for every ForeignDevice.
        static const std::int32_t id = Tavo::nextDeviceTypeId();
        return &id;
    }
    ForeignDevice()
        : Tavo::AbstractDevice("foreign", staticTypeId()) {}
};

class AsKZ16DeviceTest : public StandInFixture {};

TEST_F(AsKZ16DeviceTest, TakesLiveAndVirtualDevicesOnly) {
    // The proxy must be initialised before infoFor can discover the plugged unit.
    ASSERT_EQ(USBBULK::UsbBulkProxy::instance().initialize(), 0);
    PluggedUnit unit(endpoint, "KZ16 A");
    unit.plug();
    const auto info = infoFor(unit.name());
    ASSERT_TRUE(info);
    const auto live = std::make_shared<KZ16Device>(info->deviceId, *info, nullptr, nullptr,
                                                   &application(), quickTimings());
    const auto offline = std::make_shared<KZ16VirtualDevice>(KZ16VirtualDevice::DeviceId, nullptr);

    EXPECT_EQ(asKZ16Device(live), live);
    EXPECT_EQ(asKZ16Device(offline), offline);
    EXPECT_EQ(asKZ16Device(std::make_shared<ForeignDevice>()), nullptr);
    EXPECT_EQ(asKZ16Device(nullptr), nullptr);
}

} // namespace
} // namespace KZ16
