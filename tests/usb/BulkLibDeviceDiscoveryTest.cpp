/*
 * Tests BulkLibDeviceDiscovery on the StandInTest fixture: plug and unplug devices, watch add and
 * remove reports, and check on which thread they arrive. ReportRecorder stores each report as
 * "+id" or "-id" and can hold the discovery thread inside a report. A ListSink advised to the
 * driver after the proxy counts list changes, so collected(n) knows the discovery has seen the
 * n-th change.
 */
#include "TavoUsbBulkLib/BulkLibDeviceDiscovery.h"
#include "RecordingSinks.h"
#include "TavoUsbBulkLib/UsbBulkLibDeviceInfo.h"
#include "UsbTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace UsbTest;
using Tavo::StatusCode::Failure;
using Tavo::StatusCode::Ok;
using TavoUsbBulkLib::BulkLibDeviceDiscovery;
using TavoUsbBulkLib::UsbBulkLibDeviceInfo;

// Records the reports as "+name" and "-name", with the reporting thread; a gate can hold
// the discovery thread inside a report.
class ReportRecorder final : public Tavo::IDeviceDiscoveryObserver {
public:
    void onDeviceAdded(std::int32_t kind,
                       const Tavo::Communication::AbstractDeviceInfo& info) override {
        record(kind, "+", info);
    }
    void onDeviceRemoved(std::int32_t kind,
                         const Tavo::Communication::AbstractDeviceInfo& info) override {
        record(kind, "-", info);
    }

    std::vector<std::string> reports() const {
        std::lock_guard lock(m_mutex);
        return m_reports;
    }
    // Waits up to Patience for at least count reports; false on timeout.
    bool waitFor(std::size_t count) const {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, Patience, [&] { return m_reports.size() >= count; });
    }
    std::thread::id lastThread() const {
        std::lock_guard lock(m_mutex);
        return m_lastThread;
    }
    std::chrono::steady_clock::time_point lastAt() const {
        std::lock_guard lock(m_mutex);
        return m_lastAt;
    }
    // While held, each report blocks after being stored, keeping the discovery thread busy;
    // release wakes it.
    void hold() {
        std::lock_guard lock(m_mutex);
        m_held = true;
    }
    void release() {
        {
            std::lock_guard lock(m_mutex);
            m_held = false;
        }
        m_changed.notify_all();
    }

private:
    // Runs on the discovery thread. If info is not a USB device, ASSERT_NE returns before anything
    // is recorded.
    void record(std::int32_t kind, const char* sign,
                const Tavo::Communication::AbstractDeviceInfo& info) {
        const auto* usb = dynamic_cast<const UsbBulkLibDeviceInfo*>(&info);
        std::unique_lock lock(m_mutex);
        EXPECT_EQ(kind, 1);
        ASSERT_NE(usb, nullptr);
        EXPECT_EQ(usb->driverEntry.vendorId, VendorId);
        EXPECT_EQ(usb->driverEntry.productId, ProductId);
        EXPECT_EQ(usb->entryText1, "KZ16");
        EXPECT_EQ(usb->entryWord, 0x0102);
        m_reports.push_back(sign + info.deviceId);
        m_lastThread = std::this_thread::get_id();
        m_lastAt = std::chrono::steady_clock::now();
        m_changed.notify_all();
        // Waiting releases the mutex, so the test thread can still read reports and call release
        // while the discovery thread sits here.
        m_changed.wait(lock, [&] { return !m_held; });
    }

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::vector<std::string> m_reports;
    std::thread::id m_lastThread;
    std::chrono::steady_clock::time_point m_lastAt;
    bool m_held = false;
};

using Reports = std::vector<std::string>;

class BulkLibDeviceDiscoveryTest : public StandInTest {
protected:
    // Order matters: the proxy is initialised and the target added before the sink is advised with
    // 1.
    void SetUp() override {
        StandInTest::SetUp();
        ASSERT_EQ(proxy().initialize(), Ok);
        ASSERT_EQ(discovery.addTarget(VendorId, ProductId), Ok);
        // Told after the proxy (and so after the discovery has collected) of every change.
        ASSERT_EQ(proxy().driver()->advise(1, changes.get()), Com::S_OK);
    }
    // Discovery stops first so no report arrives while tearing down. The driver check covers tests
    // that shut the proxy down.
    void TearDown() override {
        discovery.stop();
        if (const auto driver = proxy().driver()) {
            driver->advise(0, changes.get());
        }
        StandInTest::TearDown();
    }
    // Waits until the discovery has collected the list after the count-th change since
    // the test began.
    void collected(std::size_t count) { ASSERT_TRUE(changes->waitFor(count)); }

    const Com::ComPtr<ListSink> changes = make<ListSink>();
    // Kind 1, which record expects in every report.
    BulkLibDeviceDiscovery discovery{1};
    ReportRecorder recorder;
};

// A second start is Ok, and adding a target once started fails.
TEST_F(BulkLibDeviceDiscoveryTest, ReportsADevicePresentAtStartOnceOnItsThread) {
    plug("KZ16 A");
    discovery.addObserver(&recorder);
    const auto startedAt = std::chrono::steady_clock::now();
    ASSERT_EQ(discovery.start(), Ok);
    EXPECT_EQ(discovery.start(), Ok);
    EXPECT_EQ(discovery.addTarget(VendorId, 1), Failure);
    ASSERT_TRUE(recorder.waitFor(1));
    EXPECT_EQ(recorder.reports(), Reports{"+KZ16 A"});
    EXPECT_NE(recorder.lastThread(), std::this_thread::get_id());
    // The first report waits 100 ms, so a program starts on the virtual device.
    EXPECT_GE(recorder.lastAt() - startedAt, 100ms);
}

TEST_F(BulkLibDeviceDiscoveryTest, ReportsArrivalsAndDepartures) {
    discovery.addObserver(&recorder);
    ASSERT_EQ(discovery.start(), Ok);
    const auto a = plug("KZ16 A");
    ASSERT_TRUE(recorder.waitFor(1));
    const auto b = plug("KZ16 B");
    ASSERT_TRUE(recorder.waitFor(2));
    a->unplug();
    ASSERT_TRUE(recorder.waitFor(3));
    EXPECT_EQ(recorder.reports(), (Reports{"+KZ16 A", "+KZ16 B", "-KZ16 A"}));
}

// While the thread is held on "+KZ16 A", four changes follow. collected(6) waits until all six
// changes (two plugs plus four) have been collected, so they reach the thread as one list.
// Removals must then come before arrivals.
TEST_F(BulkLibDeviceDiscoveryTest, ReportsDeparturesBeforeArrivals) {
    const auto a = plug("KZ16 A");
    const auto b = plug("KZ16 B");
    discovery.addObserver(&recorder);
    recorder.hold(); // the first report keeps the discovery thread busy
    ASSERT_EQ(discovery.start(), Ok);
    ASSERT_TRUE(recorder.waitFor(1));

    // Both changes reach the thread as one list: A replugged (a new device object under
    // the same name), B gone, C new.
    a->unplug();
    b->unplug();
    plug("KZ16 C");
    plug("KZ16 A");
    collected(6);
    recorder.release();
    ASSERT_TRUE(recorder.waitFor(6));
    EXPECT_EQ(recorder.reports(),
              (Reports{"+KZ16 A", "+KZ16 B", "-KZ16 A", "-KZ16 B", "+KZ16 C", "+KZ16 A"}));
}

// A different vendor or product must produce no report.
TEST_F(BulkLibDeviceDiscoveryTest, IgnoresDevicesOutsideTheFilter) {
    endpoint.plug(description("Other maker", 1, 0x0123, ProductId));
    endpoint.plug(description("Other product", 1, VendorId, 0x2222));
    discovery.addObserver(&recorder);
    ASSERT_EQ(discovery.start(), Ok);
    plug("KZ16 A");
    ASSERT_TRUE(recorder.waitFor(1));
    EXPECT_EQ(recorder.reports(), Reports{"+KZ16 A"});
}

// A late observer receives the present devices during addObserver itself, on the calling thread.
TEST_F(BulkLibDeviceDiscoveryTest, ReplaysPresentDevicesToANewObserver) {
    plug("KZ16 A");
    plug("KZ16 B");
    ReportRecorder first;
    discovery.addObserver(&first);
    ASSERT_EQ(discovery.start(), Ok);
    ASSERT_TRUE(first.waitFor(2));

    discovery.addObserver(&recorder);
    EXPECT_EQ(recorder.reports(), (Reports{"+KZ16 A", "+KZ16 B"}));
    EXPECT_EQ(recorder.lastThread(), std::this_thread::get_id());
    discovery.removeObserver(&first);
}

// With the sink unadvised and the proxy shut down, start and stop still succeed but nothing is
// reported.
TEST_F(BulkLibDeviceDiscoveryTest, SeesNothingWithoutADriver) {
    proxy().driver()->advise(0, changes.get());
    proxy().shutdown();
    plug("KZ16 A");
    discovery.addObserver(&recorder);
    ASSERT_EQ(discovery.start(), Ok);
    EXPECT_EQ(discovery.stop(), Ok);
    EXPECT_TRUE(recorder.reports().empty());
}

// Kind 3 cannot start; stop on a discovery that never started still returns Ok.
TEST(BulkLibDeviceDiscoveryKindTest, StartsOnlyKindsOneAndTwo) {
    BulkLibDeviceDiscovery discovery(3);
    EXPECT_EQ(discovery.start(), Failure);
    EXPECT_EQ(discovery.stop(), Ok);
}

} // namespace
