/*
 * Tests AbstractDeviceDiscovery through TestDiscovery, which exposes its start, stop and
 * list-posting calls. Each posted list is compared with the previous one on the discovery thread,
 * and observers hear removals before additions. An observer added later is told at once, on the
 * adding thread, of the devices present. RecordingObserver collects reports under a mutex and lets
 * the test block until they arrive, and ConsistentObserver counts impossible sequences under
 * concurrent adding and removing. The last tests check the vendor/product target filter and how
 * the kind limits filtering and starting.
 */
#include "TestTranslator.h"

#include "Tavo/AbstractDeviceDiscovery.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using CommunicationTest::TestDeviceInfo;
using Tavo::DiscoveredDevice;
using Tavo::Communication::AbstractDeviceInfo;
namespace StatusCode = Tavo::StatusCode;
using Names = std::vector<std::string>;

// A source that posts the lists the test gives it.
class TestDiscovery : public Tavo::AbstractDeviceDiscovery {
public:
    explicit TestDiscovery(std::int32_t kind = 1)
        : AbstractDeviceDiscovery(kind) {}

    // The thread is started with a 0 ms interval.
    Tavo::Status start() { return startThread(0ms); }
    void stop() { stopThread(); }
    void post(std::vector<DiscoveredDevice> devices) { postDeviceList(std::move(devices)); }
};

// Devices are named by their id; the number stands for the transport's object.
DiscoveredDevice device(const std::string& id, std::uintptr_t identity = 1) {
    // Every entry shares identity 1 by default, so an id posted again counts as the same device.
    return {id, reinterpret_cast<const void*>(identity), std::make_shared<TestDeviceInfo>(id)};
}

// Records "+id" and "-id" with the calling thread; can wait for a number of reports.
class RecordingObserver : public Tavo::IDeviceDiscoveryObserver {
public:
    void onDeviceAdded(std::int32_t kind, const AbstractDeviceInfo& info) override {
        record(kind, "+" + info.deviceId);
    }
    void onDeviceRemoved(std::int32_t kind, const AbstractDeviceInfo& info) override {
        record(kind, "-" + info.deviceId);
    }

    // The wait has no timeout, so it blocks for as long as fewer than count reports exist. It
    // returns a copy of all the reports so far.
    Names waitForReports(std::size_t count) {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_reports.size() >= count; });
        return m_reports;
    }
    void waitFor(const std::string& report) {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock,
                       [&] { return std::ranges::find(m_reports, report) != m_reports.end(); });
    }
    Names reports() {
        std::lock_guard lock(m_mutex);
        return m_reports;
    }
    std::set<std::thread::id> threads() {
        std::lock_guard lock(m_mutex);
        return m_threads;
    }

    std::function<void(const std::string& report)> reaction;

private:
    void record(std::int32_t kind, const std::string& report) {
        // Every TestDiscovery observed in these tests uses the default kind 1.
        EXPECT_EQ(kind, 1);
        {
            std::lock_guard lock(m_mutex);
            m_reports.push_back(report);
            m_threads.insert(std::this_thread::get_id());
            m_changed.notify_all();
        }
        // reaction runs outside the lock, so a reaction that calls back into the discovery does
        // not hold m_mutex meanwhile.
        if (reaction) {
            reaction(report);
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    Names m_reports;
    std::set<std::thread::id> m_threads;
};

TEST(DeviceDiscoveryTest, ReportsDeparturesBeforeArrivalsOnTheDiscoveryThread) {
    TestDiscovery discovery;
    RecordingObserver observer;
    discovery.addObserver(&observer);
    ASSERT_EQ(discovery.start(), StatusCode::Ok);
    EXPECT_TRUE(discovery.isRunning());

    discovery.post({device("a"), device("b")});
    EXPECT_EQ(observer.waitForReports(2), (Names{"+a", "+b"}));
    // Posting c and b reports a's departure before c's arrival, and b, present in both lists, is
    // not reported.
    discovery.post({device("c"), device("b")});
    EXPECT_EQ(observer.waitForReports(4), (Names{"+a", "+b", "-a", "+c"}));
    discovery.post({device("c")});
    EXPECT_EQ(observer.waitForReports(5), (Names{"+a", "+b", "-a", "+c", "-b"}));
    discovery.stop();

    EXPECT_FALSE(discovery.isRunning());
    EXPECT_EQ(observer.reports().size(), 5u);
    // No report ran on the test's thread, so updates are delivered on the discovery thread.
    EXPECT_FALSE(observer.threads().contains(std::this_thread::get_id()));
}

TEST(DeviceDiscoveryTest, ANewObserverHearsOfThePresentDevicesAtOnceOnItsThread) {
    TestDiscovery discovery;
    RecordingObserver first, second;
    discovery.addObserver(&first);
    discovery.start();
    discovery.post({device("a"), device("b")});
    first.waitForReports(2);

    discovery.addObserver(&second);
    // The replay happens inside addObserver on the caller's thread, so the reports are there as
    // soon as it returns.
    EXPECT_EQ(second.reports(), (Names{"+a", "+b"}));
    EXPECT_EQ(second.threads(), std::set{std::this_thread::get_id()});

    // A removed observer receives nothing from later posts.
    discovery.removeObserver(&second);
    discovery.post({device("b")});
    EXPECT_EQ(first.waitForReports(3), (Names{"+a", "+b", "-a"}));
    discovery.stop();
    EXPECT_EQ(second.reports().size(), 2u) << "a removed observer is not called";
}

TEST(DeviceDiscoveryTest, AnObserverAddedDuringAnUpdateHearsOfEveryDeviceOnce) {
    TestDiscovery discovery;
    RecordingObserver first, late;
    first.reaction = [&](const std::string& report) {
        // The reaction also fires on "+c", when late is already registered. late's reports show no
        // second replay, so adding an observer that is already present changes nothing.
        if (report == "-a" || report == "+c") {
            discovery.addObserver(&late);
        }
    };
    discovery.addObserver(&first);
    discovery.start();
    discovery.post({device("a"), device("b")});
    first.waitForReports(2);

    // Added when a has departed: it is told of b, then of b's departure and c's arrival.
    discovery.post({device("c"), device("d")});
    first.waitForReports(6);
    discovery.stop();
    EXPECT_EQ(first.reports(), (Names{"+a", "+b", "-a", "-b", "+c", "+d"}));
    EXPECT_EQ(late.reports(), (Names{"+b", "-b", "+c", "+d"}));
}

// Checks that its reports make sense: no device added twice, none removed unknown.
class ConsistentObserver : public Tavo::IDeviceDiscoveryObserver {
public:
    void onDeviceAdded(std::int32_t, const AbstractDeviceInfo& info) override {
        // A device added twice, or removed while unknown, counts as a fault.
        if (!present.insert(info.deviceId).second) {
            ++faults;
        }
    }
    void onDeviceRemoved(std::int32_t, const AbstractDeviceInfo& info) override {
        if (present.erase(info.deviceId) != 1) {
            ++faults;
        }
    }
    std::set<std::string> present;
    int faults = 0;
};

TEST(DeviceDiscoveryTest, AnUpdateNeverOvertakesTheReplayToANewObserver) {
    TestDiscovery discovery;
    RecordingObserver marker;
    discovery.addObserver(&marker);
    discovery.start();

    ConsistentObserver churning;
    // The churn thread adds and removes the observer 300 times while 300 lists are posted. present
    // is cleared after each removal because the next add replays the current devices. The observer
    // is left added at the end, so after the final post of z it must hold exactly {z} with no
    // faults.
    std::thread churn([&] {
        for (int i = 0; i < 300; ++i) {
            discovery.addObserver(&churning);
            discovery.removeObserver(&churning);
            churning.present.clear();
        }
        discovery.addObserver(&churning);
    });
    const std::vector<std::vector<std::string>> lists = {{"a"}, {"a", "b"}, {"b", "c"}, {}};
    for (int i = 0; i < 300; ++i) {
        std::vector<DiscoveredDevice> devices;
        for (const std::string& id : lists[i % lists.size()]) {
            devices.push_back(device(id));
        }
        discovery.post(std::move(devices));
    }
    churn.join();
    discovery.post({device("z")});
    // Waiting on marker for +z makes sure the final update has been processed before stopping.
    marker.waitFor("+z");
    discovery.stop();
    EXPECT_EQ(churning.faults, 0);
    EXPECT_EQ(churning.present, std::set<std::string>{"z"});
}

TEST(DeviceDiscoveryTest, TheFilterKeepsEachPairOnceAndIsFixedOnceRunning) {
    TestDiscovery discovery;
    // Adding the same pair twice succeeds both times.
    EXPECT_EQ(discovery.addTarget(0x1234, 0x0001), StatusCode::Ok);
    EXPECT_EQ(discovery.addTarget(0x1234, 0x0001), StatusCode::Ok);
    EXPECT_EQ(discovery.addTarget(0x0ABC, 0x0001), StatusCode::Ok);
    struct Case {
        std::int16_t vendor;
        std::uint16_t product;
        bool target;
    };
    // A target must match both vendor and product.
    for (const Case& test : {Case{0x1234, 0x0001, true}, Case{0x0ABC, 0x0001, true},
                             Case{0x1234, 0x0002, false}, Case{0x0ABD, 0x0001, false}}) {
        EXPECT_EQ(discovery.isTarget(test.vendor, test.product), test.target)
            << test.vendor << "/" << test.product;
    }
    discovery.start();
    // Once running, the filter is fixed: addTarget fails and the pair is not added.
    EXPECT_EQ(discovery.addTarget(0x1234, 0x0003), StatusCode::Failure);
    EXPECT_FALSE(discovery.isTarget(0x1234, 0x0003));
}

TEST(DeviceDiscoveryTest, KindsLimitTheFilterAndTheStart) {
    struct Case {
        std::int32_t kind;
        Tavo::Status addTarget;
        Tavo::Status start;
    };
    // Kinds 1 and 2 accept targets and start. Kinds 3 and 4 accept targets but fail to start. Kind
    // 5 fails both. A second start returns the same status as the first, including Ok while
    // already running.
    for (const Case& test :
         {Case{1, StatusCode::Ok, StatusCode::Ok}, Case{2, StatusCode::Ok, StatusCode::Ok},
          Case{3, StatusCode::Ok, StatusCode::Failure},
          Case{4, StatusCode::Ok, StatusCode::Failure},
          Case{5, StatusCode::Failure, StatusCode::Failure}}) {
        SCOPED_TRACE(test.kind);
        TestDiscovery discovery(test.kind);
        EXPECT_EQ(discovery.addTarget(1, 1), test.addTarget);
        EXPECT_EQ(discovery.start(), test.start);
        EXPECT_EQ(discovery.start(), test.start) << "starting again";
        EXPECT_EQ(discovery.isRunning(), test.start == StatusCode::Ok);
    }
}

} // namespace
