/*
 * Checks that each message the device side encodes comes back equal when the host side decodes its
 * frame, and the same for host requests going to the device. deviceMessages and hostMessages build
 * the message lists. They push each field to the edge values its frame can carry. expectRoundTrip
 * encodes each message with one translator, decodes the frame with the other side's static
 * decodeFrame, and compares the two with sameMessage.
 */
#include "KZ16/CodecStatus.h"
#include "KZ16/KZ16MessageTranslator.h"
#include "KZ16/Simulator/DeviceMessageTranslator.h"

#include "ProtocolTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace KZ16;
using namespace KZ16::Testing;
using KZ16::Simulator::DeviceMessageTranslator;
using Decode = Tavo::Status (*)(std::span<const std::uint8_t>,
                                std::unique_ptr<Tavo::Communication::AbstractMessage>&);

// Fills size bytes with (i*37+11) mod 256. Because 37 is odd, any 256 consecutive bytes are all
// different. Values with the high bit set appear early: i=4 gives 159, and i=7 gives 270, kept as
// 14. So the codecs must carry full 8-bit data.
Bytes pattern(std::size_t size) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * 37 + 11);
    }
    return bytes;
}

// Messages the frames carry unchanged: data in whole 7-byte groups, 16-bit channels and
// elements, 7-bit raw bytes.
std::vector<MessagePtr> deviceMessages() {
    std::vector<MessagePtr> messages;
    // Five indices, three elements and four values give 60 write messages. The channel mirrors the
    // index, so index 0x80 gets channel 0xFF7F and both halves of both fields are tried. The
    // values include 0x80, the first with bit 7 set, and all 32 bits set.
    for (std::uint16_t index : {0, 0x7F, 0x80, 0x3FFF, 0xFFFF}) {
        for (std::int32_t element : {0, 5, 0xFFFF}) {
            for (std::uint32_t value : {0u, 0x80u, 0x12345678u, 0xFFFFFFFFu}) {
                messages.push_back(make<KZ16WriteParamMessage>([&](auto& m) {
                    m.index = index;
                    m.channel = 0xFFFF - index;
                    m.element = element;
                    m.value = value;
                }));
            }
        }
    }
    // 7168 is the largest chunk the device encoder accepts, since 7169 is refused in
    // DeviceMessageTranslatorTest. Size 0 carries the 28-bit maximum 0x0FFFFFFF as totalSize, and
    // chunk 0x7F is used only on the largest size.
    for (std::size_t size : {0, 7, 14, 700, 7168}) {
        messages.push_back(make<KZ16SampleDataMessage>([&](auto& m) {
            m.pad = static_cast<std::uint8_t>(size % 6);
            m.chunk = size == 7168 ? 0x7F : 0;
            m.totalSize = size == 0 ? 0x0FFFFFFF : static_cast<std::uint32_t>(size * 3);
            m.data = pattern(size);
        }));
    }
    // 14329 = 7 × 2047 is the longest dump the encoder accepts; one byte more is refused as past
    // the length limit.
    for (std::size_t size : {7, 700, 7000, 14329}) {
        messages.push_back(make<KZ16SyncResponseMessage>([&](auto& m) {
            m.areaNumber = 1;
            m.data = pattern(size);
        }));
    }
    // Two values per meter, so 55 meters give 110 values. The table cycles through -8192 and 8191,
    // the 14-bit signed extremes the encoder still accepts.
    for (std::uint32_t count : {1u, 55u}) {
        messages.push_back(make<KZ16MeterDataIndicationMessage>([&](auto& m) {
            const std::int16_t values[] = {-8192, -1, 0, 1, 8191, -600};
            m.count = count;
            for (std::uint32_t i = 0; i < 2 * count; ++i) {
                m.values.push_back(values[i % 6]);
            }
        }));
    }
    messages.push_back(make<KZ16FirmwareVersionResponseMessage>([](auto& m) {
        // Includes an empty record and an eight-character name and text; a nine-character name is
        // refused by the encoder.
        m.versions = {{"MAIN", "2.0.0"}, {"", ""}, {"12345678", "ABCDEFGH"}};
    }));
    messages.push_back(make<KZ16ModelNameResponseMessage>([](auto& m) {
        // 0x7F is the largest status that passes the encoder's seven-bit mask unchanged.
        m.status = 0x7F;
        m.modelName = "ABCDEFGHIJKLMNOP";
    }));
    messages.push_back(make<KZ16GetTargetSectorResponseMessage>([](auto& m) {
        m.status = 1;
        m.sector = 0xFFFF;
        m.size = 0xFFFFFFFF;
        m.checksum = 0xFF;
    }));
    return messages;
}

std::vector<MessagePtr> hostMessages() {
    std::vector<MessagePtr> messages;
    for (std::uint32_t area : {2u, 4u, 14u}) {
        // Each area number is tried with the shortest, a middle and the longest data size.
        for (std::size_t size : {7, 1400, 14329}) {
            messages.push_back(make<KZ16WriteParamsMessage>([&](auto& m) {
                m.areaNumber = area;
                m.data = pattern(size);
            }));
        }
    }
    for (std::size_t size : {0, 7, 7168}) {
        messages.push_back(make<KZ16SampleDataMessage>([&](auto& m) {
            m.pad = 5;
            // chunk is size/100, which gives 0, 0 and 71. block below counts down from 0xFFFF,
            // giving 65535, 65528 and 58367.
            m.chunk = static_cast<std::uint8_t>(size / 100);
            m.totalSize = 20000;
            m.data = pattern(size);
        }));
        messages.push_back(make<KZ16UpdateDataRequestMessage>([&](auto& m) {
            m.block = static_cast<std::uint16_t>(0xFFFF - size);
            m.data = pattern(size);
        }));
        messages.push_back(
            make<KZ16MetadataRequestMessage>([&](auto& m) { m.bytes = pattern(size); }));
        messages.push_back(
            make<KZ16ComplexMetadataRequestMessage>([&](auto& m) { m.bytes = pattern(size); }));
    }
    for (std::uint8_t enabled : {0, 1}) {
        messages.push_back(make<KZ16TxMeterDataControlMessage>([&](auto& m) {
            m.enabled = enabled;
            m.setting = 0x7F;
        }));
    }
    messages.push_back(make<KZ16SetTargetSectorRequestMessage>([](auto& m) {
        m.sector = 0xFFFF;
        m.size = 0xFFFFFFFF;
        m.checksum = 0xFF;
    }));
    messages.push_back(make<KZ16NotifyChecksumRequestMessage>([](auto& m) {
        m.first = 0x7F;
        m.checksum = 0xFF;
    }));
    return messages;
}

// The ASSERTs stop this helper at the first message whose encode or decode fails. SCOPED_TRACE
// labels every failure with the message kind, and a decode reporting Ok must also yield a non-null
// message.
void expectRoundTrip(Tavo::Communication::IMessageTranslator& encoder, Decode decode,
                     const std::vector<MessagePtr>& messages) {
    for (const MessagePtr& message : messages) {
        SCOPED_TRACE(message->kind());
        Bytes frame;
        ASSERT_EQ(encoder.encode(*message, frame), CodecStatus::Ok);
        std::unique_ptr<Tavo::Communication::AbstractMessage> decoded;
        ASSERT_EQ(decode(frame, decoded), CodecStatus::Ok);
        ASSERT_TRUE(decoded);
        EXPECT_TRUE(sameMessage(*decoded, *message));
    }
}

TEST(CodecRoundTrip, DeviceMessagesReachTheHostUnchanged) {
    DeviceMessageTranslator device;
    expectRoundTrip(device, &KZ16MessageTranslator::decodeFrame, deviceMessages());
}

TEST(CodecRoundTrip, HostRequestsReachTheDeviceUnchanged) {
    KZ16MessageTranslator host;
    expectRoundTrip(host, &DeviceMessageTranslator::decodeFrame, hostMessages());
}

} // namespace
