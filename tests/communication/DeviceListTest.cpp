/*
 * Checks compareDeviceLists, which splits the change from a current device list to a fresh one
 * into departures and arrivals. An entry stays only when both its name and its transport identity
 * match. Each entry's info carries a label, so a result shows whether it came from the old list or
 * the new one.
 */
#include "TestTranslator.h"

#include "Tavo/DiscoveredDevice.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using CommunicationTest::TestDeviceInfo;
using Tavo::DiscoveredDevice;
using Names = std::vector<std::string>;

// An entry named name for the transport object number identity; its info is labelled.
DiscoveredDevice entry(const std::string& name, std::uintptr_t identity, const std::string& label) {
    // The integer is turned into a pointer only to give each entry a distinct identity value to
    // compare.
    return {name, reinterpret_cast<const void*>(identity), std::make_shared<TestDeviceInfo>(label)};
}

// The labels are read from info->deviceId, where TestDeviceInfo holds the label it was given.
Names labels(const std::vector<DiscoveredDevice>& devices) {
    Names names;
    for (const DiscoveredDevice& device : devices) {
        names.push_back(device.info->deviceId);
    }
    return names;
}

TEST(DeviceListTest, ADeviceStaysWhenBothNameAndIdentityMatch) {
    struct Case {
        const char* what;
        std::vector<DiscoveredDevice> current;
        std::vector<DiscoveredDevice> fresh;
        Names departures;
        Names arrivals;
    };
    // The "unchanged" case reports nothing even though the labels differ, so info plays no part in
    // matching. Name matching is case-sensitive. Departures keep the order of the current list and
    // arrivals the order of the fresh one.
    const std::vector<Case> cases = {
        {"unchanged", {entry("kz", 1, "old")}, {entry("kz", 1, "new")}, {}, {}},
        {"same name, new object",
         {entry("kz", 1, "old")},
         {entry("kz", 2, "new")},
         {"old"},
         {"new"}},
        {"same object, new name",
         {entry("kz", 1, "old")},
         {entry("kz2", 1, "new")},
         {"old"},
         {"new"}},
        {"names differ only in case",
         {entry("kz", 1, "old")},
         {entry("KZ", 1, "new")},
         {"old"},
         {"new"}},
        {"first plugged", {}, {entry("a", 1, "a"), entry("b", 2, "b")}, {}, {"a", "b"}},
        {"one of two unplugged",
         {entry("a", 1, "a"), entry("b", 2, "b")},
         {entry("b", 2, "b")},
         {"a"},
         {}},
        {"departures in the old order, arrivals in the new",
         {entry("a", 1, "a"), entry("b", 2, "b"), entry("c", 3, "c")},
         {entry("e", 5, "e"), entry("b", 2, "b"), entry("d", 4, "d")},
         {"a", "c"},
         {"e", "d"}},
        {"all gone", {entry("a", 1, "a"), entry("b", 2, "b")}, {}, {"a", "b"}, {}},
    };
    for (const Case& test : cases) {
        // SCOPED_TRACE tags each failure with the name of the case.
        SCOPED_TRACE(test.what);
        const auto changes = Tavo::compareDeviceLists(test.current, test.fresh);
        EXPECT_EQ(labels(changes.departures), test.departures);
        EXPECT_EQ(labels(changes.arrivals), test.arrivals);
    }
}

} // namespace
