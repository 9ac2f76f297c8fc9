#include "PermissionUtility/PlatformPermissionService.h"

#include <gtest/gtest.h>

#include <array>
#include <latch>
#include <thread>

namespace {

using PermissionUtility::PlatformPermissionService;

// The first calls of the process, made by eight threads at once: each gets the one service,
// built before any of them uses it (a call through its virtual table reads it).
TEST(PlatformPermissionServiceTest, ThreadsCallingFirstAtOnceShareOneService) {
    std::array<PlatformPermissionService*, 8> seen{};
    std::array<bool, seen.size()> authorized{};
    {
        std::latch start(seen.size());
        std::array<std::jthread, seen.size()> threads;
        for (std::size_t i = 0; i < threads.size(); ++i)
            threads[i] = std::jthread([&, i] {
                start.arrive_and_wait();
                PlatformPermissionService& service = PlatformPermissionService::instance();
                authorized[i] = service.isAudioAuthorized();
                seen[i] = &service;
            });
    }
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i], &PlatformPermissionService::instance()) << i;
        EXPECT_TRUE(authorized[i]) << i;
    }
}

} // namespace
