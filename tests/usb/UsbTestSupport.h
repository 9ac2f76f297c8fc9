/*
 * Shared helpers for the USB tests: device descriptions with fixed vendor and product ids,
 * counting byte patterns, a device info, a message holding raw bytes, a translator that records
 * every decode, and a fixture base. StandInTest constructs the driver and an endpoint on its hub.
 * Devices plugged through the endpoint become visible to the UsbBulkProxy singleton, which each
 * test initialises itself and TearDown shuts down. Decode may run on a session thread while the
 * test waits, so RecordingTranslator keeps its records behind a mutex and a condition variable.
 */
#pragma once

#include "Tavo/Communication/AbstractDeviceInfo.h"
#include "Tavo/Communication/AbstractMessage.h"
#include "Tavo/Communication/IMessageTranslator.h"
#include "USBBULK/UsbBulkProxy.h"
#include "UsbBulkStandIn/DeviceDescription.h"
#include "UsbBulkStandIn/DriverStandIn.h"
#include "UsbBulkStandIn/InProcessEndpoint.h"

#include "Eventually.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace UsbTest {

using namespace std::chrono_literals;

// VendorId is signed to match the vendor parameter of the collectMatchingDevices filter.
constexpr std::int16_t VendorId = 0x0A4E;
constexpr std::uint16_t ProductId = 0x1016;
// Long enough for anything a test waits for; only reached when a test fails.
constexpr auto Patience = 5s;

// Every description gets the same entryWord and text1; only the name, port count and ids vary.
inline UsbBulkStandIn::DeviceDescription description(std::string name, std::uint32_t ports = 1,
                                                     std::int16_t vendorId = VendorId,
                                                     std::uint16_t productId = ProductId) {
    UsbBulkStandIn::DeviceDescription device;
    device.name = std::move(name);
    device.vendorId = vendorId;
    device.productId = productId;
    device.entryWord = 0x0102;
    device.text1 = "KZ16";
    device.portCount = ports;
    return device;
}

// Values wrap modulo 256: bytes(3, 254) is {254, 255, 0}.
inline std::vector<std::uint8_t> bytes(std::size_t count, std::uint8_t first = 0) {
    std::vector<std::uint8_t> out(count);
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = static_cast<std::uint8_t>(first + i);
    }
    return out;
}

using KZ16Testing::eventually;

// The session tests read these back as kind() == 1 and name() equal to the given name.
class NamedDeviceInfo final : public Tavo::Communication::AbstractDeviceInfo {
public:
    explicit NamedDeviceInfo(std::string name) {
        kind = 1;
        deviceId = std::move(name);
    }
};

class BytesMessage final : public Tavo::Communication::AbstractMessage {
public:
    explicit BytesMessage(std::vector<std::uint8_t> payload)
        : AbstractMessage(1)
        , payload(std::move(payload)) {}
    const std::vector<std::uint8_t> payload;
};

// Frames are the payload as it stands; decode takes every byte received so far as one
// message and remembers how many bytes each call saw.
class RecordingTranslator final : public Tavo::Communication::IMessageTranslator {
public:
    Tavo::Status encode(const Tavo::Communication::AbstractMessage& message,
                        std::vector<std::uint8_t>& out) override {
        // The cast requires every encoded message to be a BytesMessage.
        const auto& payload = static_cast<const BytesMessage&>(message).payload;
        out.insert(out.end(), payload.begin(), payload.end());
        return 0;
    }
    Tavo::Status unsupported() override { return Tavo::StatusCode::Failure; }
    Tavo::Status
    decode(std::vector<std::uint8_t>& received,
           std::vector<std::unique_ptr<Tavo::Communication::AbstractMessage>>& messages) override {
        {
            std::lock_guard lock(m_mutex);
            // The size is recorded before received is moved away below.
            m_decodes.push_back(received.size());
            m_received.insert(m_received.end(), received.begin(), received.end());
        }
        m_changed.notify_all();
        // The moved-from buffer is left in an unspecified state; clear empties it, so the next
        // decode sees only new bytes.
        messages.push_back(std::make_unique<BytesMessage>(std::move(received)));
        received.clear();
        return 0;
    }

    std::vector<std::size_t> decodes() const {
        std::lock_guard lock(m_mutex);
        return m_decodes;
    }
    // Waits until count bytes were decoded in all.
    bool waitForBytes(std::size_t count) const {
        std::unique_lock lock(m_mutex);
        // This is cumulative over every decode since construction. It returns false if Patience
        // runs out first.
        return m_changed.wait_for(lock, Patience, [&] { return m_received.size() >= count; });
    }
    std::vector<std::uint8_t> received() const {
        std::lock_guard lock(m_mutex);
        return m_received;
    }

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::vector<std::size_t> m_decodes;
    std::vector<std::uint8_t> m_received;
};

// The driver stand-in with an in-process endpoint, and the driver proxy initialised over
// it for the test's duration.
class StandInTest : public ::testing::Test {
protected:
    // The driver registers itself as the fixture is constructed; a failed check here stops the
    // test before its body runs.
    void SetUp() override { ASSERT_TRUE(standIn.isRegistered()); }
    // Shutting the singleton down lets the next test start uninitialised; shutdown returns Ok even
    // if initialize was never called.
    void TearDown() override { USBBULK::UsbBulkProxy::instance().shutdown(); }

    std::shared_ptr<UsbBulkStandIn::InProcessDevice> plug(const std::string& name,
                                                          std::uint32_t ports = 1) {
        return endpoint.plug(description(name, ports));
    }
    static USBBULK::UsbBulkProxy& proxy() { return USBBULK::UsbBulkProxy::instance(); }

    UsbBulkStandIn::DriverStandIn standIn;
    // The endpoint is declared after standIn, so standIn is built before hub() is used and
    // destroyed after the endpoint.
    UsbBulkStandIn::InProcessEndpoint endpoint{standIn.hub()};
};

} // namespace UsbTest
