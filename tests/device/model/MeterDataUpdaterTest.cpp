/*
 * Checks that a MeterDataUpdater, once given a session, posts exactly one meter-stream control
 * message and observes that session for as long as it lives. It also checks that each reading of a
 * meter indication is written into the MeterTable entry numbered by its position. The helper
 * builds indications that carry two 16-bit words per meter.
 */
#include "KZ16/MeterDataUpdater.h"
#include "FakeSession.h"
#include "KZ16/KZ16MeterDataIndicationMessage.h"
#include "KZ16/KZ16TxMeterDataControlMessage.h"

#include <gtest/gtest.h>

#include <vector>

namespace KZ16 {
namespace {

using test::FakeSession;

// Builds an indication for count meters with two values each. Meter i gets level first - 10*i and
// second word i, so meters(3, 50) gives levels 50, 40 and 30.
KZ16MeterDataIndicationMessage meters(std::uint32_t count, std::int16_t first) {
    KZ16MeterDataIndicationMessage message;
    message.count = count;
    for (std::uint32_t i = 0; i < count; ++i) {
        message.values.push_back(static_cast<std::int16_t>(first - 10 * i)); // level
        message.values.push_back(static_cast<std::int16_t>(i));              // second word
    }
    return message;
}

TEST(MeterDataUpdater, ASessionGetsTheMeterStreamSwitchedOn) {
    MeterTable table;
    FakeSession session;
    {
        MeterDataUpdater updater(&table);
        updater.setSession(&session);
        // A repeated setSession with the same session must neither post a second control message
        // nor add a second observer, as the asserts below require.
        updater.setSession(&session);
        const auto controls = session.posted<KZ16TxMeterDataControlMessage>();
        ASSERT_EQ(controls.size(), 1u);
        EXPECT_EQ(controls[0].enabled, 1);
        EXPECT_EQ(controls[0].setting, 0x32);
        EXPECT_EQ(session.observerCount(), 1u);
    }
    EXPECT_EQ(session.observerCount(), 0u); // left with the updater
}

TEST(MeterDataUpdater, EachReadingGoesToTheMeterOfItsPosition) {
    MeterTable table;
    FakeSession session;
    MeterDataUpdater updater(&table);
    updater.setSession(&session);

    session.deliver(meters(12, -100));
    for (std::uint16_t id = 0; id < 12; ++id) {
        const auto reading = table.find(id);
        ASSERT_TRUE(reading) << id;
        EXPECT_EQ(reading->level, -100 - 10 * id);
        EXPECT_EQ(reading->second, id);
    }
    EXPECT_FALSE(table.find(12));

    // A shorter message overwrites its meters only; a count beyond the values reads none
    // past them.
    auto shorter = meters(3, 50);
    // Only 3 meters' values are present, so meters 3 and 4 have no words to read and keep what
    // they held before.
    shorter.count = 5;
    session.deliver(shorter);
    EXPECT_EQ(table.find(2)->level, 30);
    // This is still the first message's reading: -100 - 10 * 3 = -130.
    EXPECT_EQ(table.find(3)->level, -130);
    EXPECT_FALSE(table.find(12));
}

} // namespace
} // namespace KZ16
