#include "DeviceTestSupport.h"
#include "KZ16/KZ16SyncRequestMessage.h"

#include <QObject>

#include <gtest/gtest.h>

#include <memory>

namespace KZ16 {
namespace {

using namespace test;

// Stands in for the GUI application: only its state signal.
class FakeApplication final : public QObject {
    Q_OBJECT

signals:
    void applicationStateChanged(Qt::ApplicationState state);
};

class ApplicationStateTest : public StandInFixture {
protected:
    void SetUp() override {
        StandInFixture::SetUp();
        // The proxy is initialised before the unit is plugged and its info looked up.
        ASSERT_EQ(USBBULK::UsbBulkProxy::instance().initialize(), 0);
        unit.plug();
        const auto info = infoFor(unit.name());
        ASSERT_TRUE(info);
        device = std::make_unique<KZ16Device>(info->deviceId, *info, nullptr, nullptr,
                                              &fakeApplication, quickTimings());
        // The device sends one sync request of its own on creation; the tests' counts start from
        // it.
        ASSERT_TRUE(processUntil([&] { return syncRequests() == 1; }));
    }
    void TearDown() override {
        device.reset();
        StandInFixture::TearDown();
    }

    std::size_t syncRequests() const { return unit.requests(KZ16SyncRequestMessage::Kind).size(); }
    // Runs long enough for a resync to have gone out and arrived.
    void settle() {
        const std::size_t keepAlives = unit.requests(3).size();
        // The result is ignored: if the three never come, processUntil gives up and the test's own
        // expectation decides.
        processUntil([&] { return unit.requests(3).size() >= keepAlives + 3; });
    }

    FakeApplication fakeApplication;
    PluggedUnit unit{endpoint, "KZ16 A"};
    std::unique_ptr<KZ16Device> device;
};

TEST_F(ApplicationStateTest, ReturningFromSuspendedAsksForTheWholeStateOnce) {
    emit fakeApplication.applicationStateChanged(Qt::ApplicationSuspended);
    emit fakeApplication.applicationStateChanged(Qt::ApplicationSuspended);
    settle();
    EXPECT_EQ(syncRequests(), 1u);
    emit fakeApplication.applicationStateChanged(Qt::ApplicationActive);
    ASSERT_TRUE(processUntil([&] { return syncRequests() == 2; }));
    // A second Active without a Suspended between asks for nothing more.
    emit fakeApplication.applicationStateChanged(Qt::ApplicationActive);
    settle();
    EXPECT_EQ(syncRequests(), 2u);
}

TEST_F(ApplicationStateTest, OtherStateChangesAskForNothing) {
    // None of these follows a Suspended, so none brings a sync request.
    emit fakeApplication.applicationStateChanged(Qt::ApplicationInactive);
    emit fakeApplication.applicationStateChanged(Qt::ApplicationActive);
    emit fakeApplication.applicationStateChanged(Qt::ApplicationHidden);
    settle();
    EXPECT_EQ(syncRequests(), 1u);
}

} // namespace
} // namespace KZ16

#include "ApplicationStateTest.moc"
