/*
 * Test doubles shared by the communication tests. TestMessage counts its live instances in alive.
 * TestTranslator writes and reads frames made of a 2-byte big-endian length followed by the
 * payload. TestDeviceInfo fills in the id and kind a session reports as its name and kind. encode
 * appends one frame to the output unless the message was built as not encodable. decode takes
 * whole frames from the front of the receive buffer and leaves a partial frame in place for a
 * later call.
 */
#pragma once

#include "Tavo/Communication/AbstractDeviceInfo.h"
#include "Tavo/Communication/AbstractMessage.h"
#include "Tavo/Communication/IMessageTranslator.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace CommunicationTest {

// A message carrying raw bytes; counts live instances so tests can see ownership.
class TestMessage : public Tavo::Communication::AbstractMessage {
public:
    // Atomic because messages are created and destroyed on worker threads as well as on the test
    // thread.
    static inline std::atomic<int> alive{0};

    // encodable set to false makes encode fail for this message, which tests use to force an
    // encode failure.
    explicit TestMessage(std::vector<std::uint8_t> payload, bool encodable = true)
        : AbstractMessage(1)
        , payload(std::move(payload))
        , encodable(encodable) {
        ++alive;
    }
    ~TestMessage() override { --alive; }

    const std::vector<std::uint8_t> payload;
    const bool encodable;
};

inline std::unique_ptr<TestMessage> message(std::size_t size, std::uint8_t fill = 0x11) {
    return std::make_unique<TestMessage>(std::vector<std::uint8_t>(size, fill));
}

// Frames are a 16-bit big-endian payload length and the payload; a first byte of 0xFF
// is garbage, which fails the decode and is dropped.
class TestTranslator : public Tavo::Communication::IMessageTranslator {
public:
    static constexpr std::size_t HeaderSize = 2;

    static std::vector<std::uint8_t> frame(const std::vector<std::uint8_t>& payload) {
        // The high byte of the size comes first, then the low byte: a 300-byte payload gets the
        // header 0x01 0x2C.
        std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(payload.size() >> 8),
                                        static_cast<std::uint8_t>(payload.size())};
        bytes.insert(bytes.end(), payload.begin(), payload.end());
        return bytes;
    }

    Tavo::Status encode(const Tavo::Communication::AbstractMessage& message,
                        std::vector<std::uint8_t>& out) override {
        // The cast relies on sessions under test only being given TestMessages.
        const auto& test = static_cast<const TestMessage&>(message);
        if (!test.encodable) {
            return Tavo::StatusCode::Failure;
        }
        const auto bytes = frame(test.payload);
        out.insert(out.end(), bytes.begin(), bytes.end());
        return Tavo::StatusCode::Ok;
    }
    // Always reports Failure.
    Tavo::Status unsupported() override { return Tavo::StatusCode::Failure; }
    Tavo::Status
    decode(std::vector<std::uint8_t>& received,
           std::vector<std::unique_ptr<Tavo::Communication::AbstractMessage>>& messages) override {
        // Each pass needs at least the two header bytes; with fewer, the bytes are kept for the
        // next call.
        while (received.size() >= HeaderSize) {
            // Only the first byte of a frame is checked. Garbage discards the whole buffer,
            // including any complete frames behind it.
            if (received[0] == 0xFF) {
                received.clear();
                return Tavo::StatusCode::NotThisDevice;
            }
            // For example, header bytes 0x00 0x03 give a length of 3.
            const std::size_t length = std::size_t{received[0]} << 8 | received[1];
            // The frame is incomplete, so stop and report Ok with the bytes kept, letting a later
            // arrival finish the frame.
            if (received.size() < HeaderSize + length) {
                break;
            }
            const auto begin = received.begin() + HeaderSize;
            messages.push_back(std::make_unique<TestMessage>(
                std::vector<std::uint8_t>(begin, begin + static_cast<std::ptrdiff_t>(length))));
            // Removes the header and payload together, so the next pass starts at the following
            // frame.
            received.erase(received.begin(), begin + static_cast<std::ptrdiff_t>(length));
        }
        return Tavo::StatusCode::Ok;
    }
};

class TestDeviceInfo : public Tavo::Communication::AbstractDeviceInfo {
public:
    // The id and kind are set on the base class's fields, which name() and kind() report.
    explicit TestDeviceInfo(std::string id, std::int32_t discoveryKind = 1) {
        kind = discoveryKind;
        deviceId = std::move(id);
    }
};

} // namespace CommunicationTest
