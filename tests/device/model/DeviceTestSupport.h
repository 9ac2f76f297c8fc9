#pragma once

#include "KZ16/IKZ16DeviceObserver.h"
#include "KZ16/KZ16Device.h"
#include "KZ16/Simulator/InProcessKZ16.h"
#include "KZ16/Simulator/SimulatedKZ16.h"
#include "KZ16/Simulator/UnitDescription.h"
#include "TavoUsbBulkLib/UsbBulkLibDeviceInfo.h"
#include "USBBULK/UsbBulkProxy.h"
#include "UsbBulkStandIn/DriverStandIn.h"
#include "UsbBulkStandIn/InProcessEndpoint.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace KZ16::test {

using namespace std::chrono_literals;
using Simulator::SimulatedKZ16;
using Simulator::SimulatorOptions;

// Long enough for anything a test waits for; only reached when a test fails.
constexpr auto Patience = 5s;

// The process's application object; the test thread is its thread.
inline QCoreApplication& application() {
    static int argc = 1;
    static char name[] = "device_model_test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    return *app;
}

// Runs the application's queued calls and timers until done() holds; false after timeout.
template <typename Done>
bool processWithin(std::chrono::milliseconds timeout, Done done) {
    application();
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// Runs the application's queued calls and timers until done() holds; false after Patience.
template <typename Done>
bool processUntil(Done done) {
    return processWithin(std::chrono::duration_cast<std::chrono::milliseconds>(Patience), done);
}

// A device's parameter memory, a value of it, and a value set as the program sets it.
inline std::vector<std::uint8_t> imageOf(KZ16AbstractDevice& device) {
    std::lock_guard lock(device.db());
    const auto image = device.db().parameterMemory().image();
    return {image.begin(), image.end()};
}
inline std::int32_t valueOf(KZ16AbstractDevice& device, std::uint16_t index,
                            std::uint16_t channel) {
    const Tavo::ParameterAddress address{index, channel};
    return device.db().getValue(&address).toInt();
}
inline bool setValue(KZ16AbstractDevice& device, std::uint16_t index, std::uint16_t channel,
                     std::uint32_t value) {
    const Tavo::ParameterAddress address{index, channel};
    return device.db().setValue(&address, VVariant(value), true, nullptr);
}

// Runs the application's queued calls and timers for a while.
inline void processFor(std::chrono::milliseconds duration) {
    const auto until = std::chrono::steady_clock::now() + duration;
    processUntil([&] { return std::chrono::steady_clock::now() >= until; });
}

// Fast timings for the device's own messages.
inline KZ16DeviceTimings quickTimings() {
    KZ16DeviceTimings timings;
    timings.keepAlivePeriod = 20ms;
    timings.versionRetryDelay = 20ms;
    timings.resumeSyncDelay = 10ms;
    return timings;
}

inline SimulatorOptions quickOptions() {
    SimulatorOptions options;
    options.restartDelay = 0ms;
    options.padTransferDelay = 0ms;
    return options;
}

// A request the simulated unit received, with the time it arrived.
struct TimedRequest {
    Simulator::ReceivedRequest request;
    std::chrono::steady_clock::time_point at;
};

// A simulated KZ16 on an in-process endpoint, off the bus until the test plugs it in, that
// notes when each request arrived.
class PluggedUnit {
public:
    PluggedUnit(UsbBulkStandIn::InProcessEndpoint& endpoint, std::string name,
                SimulatorOptions options = quickOptions())
        : m_name(std::move(name))
        , m_plugged(endpoint, Simulator::unitDescription(m_name), offBus(std::move(options))) {
        unit().setRequestListener([this](const Simulator::ReceivedRequest& request) {
            std::lock_guard lock(m_mutex);
            m_requests.push_back({request, std::chrono::steady_clock::now()});
        });
    }

    SimulatedKZ16& unit() { return m_plugged.kz16(); }
    const std::string& name() const { return m_name; }

    void plug() { unit().returnToBus(); }
    void unplug() { unit().dropOffBus(); }
    // The plugged-in device, or null while off the bus.
    std::shared_ptr<UsbBulkStandIn::InProcessDevice> current() const { return m_plugged.device(); }

    std::vector<TimedRequest> requests() const {
        std::lock_guard lock(m_mutex);
        return m_requests;
    }
    std::vector<TimedRequest> requests(std::int32_t kind) const {
        std::vector<TimedRequest> result;
        for (const TimedRequest& request : requests()) {
            if (request.request.kind == kind) {
                result.push_back(request);
            }
        }
        return result;
    }
    std::vector<std::int32_t> kinds() const {
        std::vector<std::int32_t> result;
        for (const TimedRequest& request : requests()) {
            result.push_back(request.request.kind);
        }
        return result;
    }
    void clearRequests() {
        std::lock_guard lock(m_mutex);
        m_requests.clear();
    }

private:
    static SimulatorOptions offBus(SimulatorOptions options) {
        options.onBusAtStart = false;
        return options;
    }

    const std::string m_name;
    mutable std::mutex m_mutex;
    std::vector<TimedRequest> m_requests; // guarded by m_mutex
    Simulator::InProcessKZ16 m_plugged;   // last: its threads end before the rest goes
};

// What a device told its observers, on the application thread.
class DeviceEvents final : public IKZ16DeviceObserver {
public:
    void onDeviceStatusChanged(KZ16Device*, const int& status) override {
        statuses.push_back(status);
    }
    void onDeviceVersionChanged(KZ16Device*) override { ++versionChanges; }

    std::vector<int> statuses;
    int versionChanges = 0;
};

// The driver stand-in with an in-process endpoint, registered for the test's duration.
class StandInFixture : public ::testing::Test {
protected:
    void SetUp() override {
        application();
        ASSERT_TRUE(standIn.isRegistered());
    }
    void TearDown() override { USBBULK::UsbBulkProxy::instance().shutdown(); }

    // The discovery info of the plugged device named name, from the driver proxy's list.
    static std::optional<TavoUsbBulkLib::UsbBulkLibDeviceInfo> infoFor(const std::string& name) {
        std::vector<USBBULK::UsbBulkDeviceEntry> entries;
        std::optional<TavoUsbBulkLib::UsbBulkLibDeviceInfo> found;
        processUntil([&] {
            USBBULK::UsbBulkProxy::instance().deviceList(entries);
            for (const auto& entry : entries) {
                TavoUsbBulkLib::UsbBulkLibDeviceInfo info(entry);
                if (info.deviceId == name) {
                    found = info;
                }
            }
            return found.has_value();
        });
        return found;
    }

    UsbBulkStandIn::DriverStandIn standIn;
    UsbBulkStandIn::InProcessEndpoint endpoint{standIn.hub()};
};

} // namespace KZ16::test
