#include "PermissionUtility/PlatformPermissionService.h"

#include <gtest/gtest.h>

#include <array>
#include <thread>

namespace {

using PermissionUtility::PlatformPermissionService;

TEST(PlatformPermissionServiceTest, ThreadsCallingFirstAtOnceShareOneService) {
    std::array<PlatformPermissionService*, 8> seen{};
    {
        std::array<std::jthread, seen.size()> threads;
        for (std::size_t i = 0; i < threads.size(); ++i)
            threads[i] = std::jthread([&seen, i] {
                PlatformPermissionService& service = PlatformPermissionService::instance();
                EXPECT_TRUE(service.isAudioAuthorized());
                seen[i] = &service;
            });
    }
    for (PlatformPermissionService* service : seen)
        EXPECT_EQ(service, &PlatformPermissionService::instance());
}

TEST(PlatformPermissionServiceTest, DesktopGrantsAccessWithoutAsking) {
    PlatformPermissionService& service = PlatformPermissionService::instance();
    EXPECT_TRUE(service.isAudioAuthorized());
    EXPECT_TRUE(service.requestAudioAccess());
    service.openMicrophoneSettings();
    EXPECT_TRUE(service.isAudioAuthorized());
}

} // namespace
