/*
 * Checks KZ16ParameterDB::copyMemoryTo in two ways. The first test copies a populated database
 * into an observed one, then confirms the images are identical and that the observer saw no
 * reports. The second runs writers and copies in both directions on separate threads, then
 * confirms that one last copy still leaves the two images equal.
 */
#include "KZ16/KZ16ParameterDB.h"

#include "KZ16/ParameterIndex.h"
#include "ParameterDBTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <thread>

namespace KZ16 {
namespace {

namespace P = ParameterIndex;
using Tavo::ParameterAddress;

TEST(KZ16ParameterDBCopy, CopiesTheWholeMemoryWithoutReports) {
    KZ16ParameterDB live;
    KZ16ParameterDB offline;
    const ParameterAddress name{P::SoundpadName, 3};
    const ParameterAddress pan{P::MicPan, 1};
    // Both writes happen before the observer is attached, so any report seen later could only come
    // from the copy.
    ASSERT_TRUE(live.setValue(&name, VVariant("Kick", 4), false, nullptr));
    ASSERT_TRUE(live.setValue(&pan, VVariant(-40), false, nullptr));
    test::RecordingObserver observer;
    offline.addObserver(&observer);

    live.copyMemoryTo(offline);
    // A copy onto itself must neither block on its own lock nor alter the image.
    live.copyMemoryTo(live);
    // The copy raises no changed flags on the target, so this explicit notify finds nothing to
    // report.
    offline.notifyChanges(nullptr);

    EXPECT_TRUE(observer.reports.empty());
    EXPECT_TRUE(
        std::ranges::equal(offline.parameterMemory().image(), live.parameterMemory().image()));
    EXPECT_TRUE(offline.getValue(&pan).equals(VVariant(-40)));
}

// The copy runs under both databases' locks: writers on either side and copies in both
// directions at once neither race nor deadlock.
TEST(KZ16ParameterDBCopy, CopiesWhileBothSidesAreWritten) {
    KZ16ParameterDB live;
    KZ16ParameterDB offline;
    constexpr int kRounds = 2000;
    const auto writer = [](KZ16ParameterDB& db, std::uint16_t index) {
        for (int i = 0; i < kRounds; ++i) {
            // The channel alternates between 0 and 1, and both are valid for MicLevel and
            // StereoLevel.
            const ParameterAddress address{index, static_cast<std::uint16_t>(i % 2)};
            db.setValue(&address, VVariant(static_cast<std::uint32_t>(i % 128)), true, nullptr);
        }
    };
    std::thread liveWriter(writer, std::ref(live), P::MicLevel);
    std::thread offlineWriter(writer, std::ref(offline), P::StereoLevel);
    std::thread backwards([&] {
        for (int i = 0; i < kRounds / 10; ++i) {
            offline.copyMemoryTo(live);
        }
    });
    for (int i = 0; i < kRounds / 10; ++i) {
        live.copyMemoryTo(offline);
    }
    liveWriter.join();
    offlineWriter.join();
    backwards.join();

    // After all threads have joined, this single copy makes the final images comparable; the
    // interleaved copies before it only have to finish.
    live.copyMemoryTo(offline);
    EXPECT_TRUE(
        std::ranges::equal(offline.parameterMemory().image(), live.parameterMemory().image()));
}

} // namespace
} // namespace KZ16
