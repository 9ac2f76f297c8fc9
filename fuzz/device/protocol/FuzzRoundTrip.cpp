// A message built from the input is encoded by one end and decoded by the other; what arrives
// must equal what was sent, after the changes the frame layout makes on purpose (16-bit
// channels and elements, 7-bit raw bytes, data padded to whole 7-byte groups, the meter switch
// as 0 or 1). A message that cannot travel must be refused as Unsupported.
#include "KZ16/CodecStatus.h"
#include "KZ16/KZ16MessageTranslator.h"
#include "KZ16/KZ16Messages.h"
#include "KZ16/Simulator/DeviceMessageTranslator.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace {

using namespace KZ16;
using Bytes = std::vector<std::uint8_t>;
using Decode = Tavo::Status (*)(std::span<const std::uint8_t>,
                                std::unique_ptr<Tavo::Communication::AbstractMessage>&);

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

Bytes padded(Bytes bytes) {
    // Rounds the size up to a whole number of 7-byte groups, padding with zeros: 0 stays 0, 1
    // becomes 7, and 8 becomes 14.
    bytes.resize((bytes.size() + 6) / 7 * 7, 0);
    return bytes;
}

// Keeps the low 16 bits as a non-negative value: -1 becomes 65535, and 0x12345 becomes 0x2345.
std::int32_t low16(std::int32_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) & 0xFFFF);
}

// Clears the top bit, so 0x85 arrives as 0x05.
std::uint8_t raw(std::uint8_t value) {
    return value & 0x7F;
}

// Encodes sent with encoder, decodes with decode and compares with expected.
template <typename T>
void roundTrip(Tavo::Communication::IMessageTranslator& encoder, Decode decode, const T& sent,
               const T& expected) {
    Bytes frame;
    const Tavo::Status status = encoder.encode(sent, frame);
    // A refused message must leave the frame empty; nothing else is compared.
    if (status == CodecStatus::Unsupported) {
        require(frame.empty());
        return;
    }
    require(status == CodecStatus::Ok);
    // Every frame must be wrapped in 0xF0 and 0xF7, and every byte between them must have its top
    // bit clear.
    require(frame.front() == 0xF0 && frame.back() == 0xF7);
    for (std::size_t i = 1; i + 1 < frame.size(); ++i) {
        require(frame[i] < 0x80);
    }
    std::unique_ptr<Tavo::Communication::AbstractMessage> decoded;
    require(decode(frame, decoded) == CodecStatus::Ok);
    const auto* received = dynamic_cast<const T*>(decoded.get());
    // A missing message, a message of another type, or any field that differs from expected
    // aborts.
    require(received && *received == expected);
}

Bytes bytes(FuzzedDataProvider& input, std::size_t max) {
    // The length is chosen first, from 0 to max; ConsumeBytes returns fewer bytes when the input
    // runs out.
    return input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegralInRange<std::size_t>(0, max));
}

std::string text(FuzzedDataProvider& input, std::size_t max) {
    // At most max characters, and fewer when the input runs out.
    return input.ConsumeRandomLengthString(max);
}

void deviceToHost(FuzzedDataProvider& input) {
    Simulator::DeviceMessageTranslator device;
    // The simulated device encodes and the host translator decodes.
    const Decode decode = &KZ16MessageTranslator::decodeFrame;
    switch (input.ConsumeIntegralInRange(0, 7)) {
    case 0: {
        KZ16WriteParamMessage m;
        m.index = input.ConsumeIntegral<std::uint16_t>();
        m.channel = input.ConsumeIntegral<std::int32_t>();
        m.element = input.ConsumeIntegral<std::int32_t>();
        m.value = input.ConsumeIntegral<std::uint32_t>();
        KZ16WriteParamMessage expected = m;
        // Channel and element travel as 16 bits, so only their low halves come back.
        expected.channel = low16(m.channel);
        expected.element = low16(m.element);
        return roundTrip(device, decode, m, expected);
    }
    case 1: {
        KZ16SampleDataMessage m;
        m.pad = input.ConsumeIntegral<std::uint8_t>();
        m.chunk = input.ConsumeIntegral<std::uint8_t>();
        // A shift of 0 to 8 bits spreads totals over small and large sizes.
        m.totalSize = input.ConsumeIntegral<std::uint32_t>() >> input.ConsumeIntegralInRange(0, 8);
        m.data = bytes(input, 7200);
        KZ16SampleDataMessage expected = m;
        expected.pad = raw(m.pad);
        expected.data = padded(m.data);
        return roundTrip(device, decode, m, expected);
    }
    case 2: {
        KZ16SyncResponseMessage m;
        m.areaNumber = 1;
        m.data = bytes(input, 15000);
        KZ16SyncResponseMessage expected = m;
        expected.data = padded(m.data);
        return roundTrip(device, decode, m, expected);
    }
    case 3: {
        KZ16MeterDataIndicationMessage m;
        m.count = input.ConsumeIntegralInRange<std::uint32_t>(0, 64);
        for (std::uint32_t i = 0; i < 2 * m.count; ++i) {
            // Values within -8200 to 8200, two per counted entry, are expected back unchanged.
            m.values.push_back(input.ConsumeIntegralInRange<std::int16_t>(-8200, 8200));
        }
        return roundTrip(device, decode, m, m);
    }
    case 4: {
        KZ16FirmwareVersionResponseMessage m;
        for (int i = input.ConsumeIntegralInRange(0, 4); i > 0; --i) {
            // Up to four version pairs, each string at most 9 characters.
            m.versions.emplace_back(text(input, 9), text(input, 9));
        }
        return roundTrip(device, decode, m, m);
    }
    case 5: {
        KZ16ModelNameResponseMessage m;
        m.status = input.ConsumeIntegral<std::uint8_t>();
        // Only the status loses its top bit; the model name must come back as sent.
        m.modelName = text(input, 17);
        KZ16ModelNameResponseMessage expected = m;
        expected.status = raw(m.status);
        return roundTrip(device, decode, m, expected);
    }
    case 6: {
        KZ16GetTargetSectorResponseMessage m;
        m.status = input.ConsumeIntegral<std::uint8_t>();
        m.sector = input.ConsumeIntegral<std::uint16_t>();
        m.size = input.ConsumeIntegral<std::uint32_t>();
        // Of these fields, only status is cut to 7 bits; sector, size and checksum must come back
        // whole.
        m.checksum = input.ConsumeIntegral<std::uint8_t>();
        KZ16GetTargetSectorResponseMessage expected = m;
        expected.status = raw(m.status);
        return roundTrip(device, decode, m, expected);
    }
    default: {
        KZ16UpdateDataResponseMessage m;
        m.status = input.ConsumeIntegral<std::uint8_t>();
        m.block = input.ConsumeIntegral<std::uint16_t>();
        KZ16UpdateDataResponseMessage expected = m;
        expected.status = raw(m.status);
        return roundTrip(device, decode, m, expected);
    }
    }
}

void hostToDevice(FuzzedDataProvider& input) {
    KZ16MessageTranslator host;
    // The host encodes and the simulated device decodes.
    const Decode decode = &Simulator::DeviceMessageTranslator::decodeFrame;
    switch (input.ConsumeIntegralInRange(0, 5)) {
    case 0: {
        KZ16WriteParamsMessage m;
        m.areaNumber = input.ConsumeIntegral<std::uint32_t>();
        m.data = bytes(input, 15000);
        if (m.data.empty()) {
            // The input returns before encoding, so an empty area never reaches roundTrip.
            return; // the device reads no empty area
        }
        KZ16WriteParamsMessage expected = m;
        expected.data = padded(m.data);
        return roundTrip(host, decode, m, expected);
    }
    case 1: {
        KZ16UpdateDataRequestMessage m;
        m.block = input.ConsumeIntegral<std::uint16_t>();
        m.data = bytes(input, 15000);
        KZ16UpdateDataRequestMessage expected = m;
        expected.data = padded(m.data);
        return roundTrip(host, decode, m, expected);
    }
    case 2: {
        KZ16ComplexMetadataRequestMessage m;
        m.bytes = bytes(input, 15000);
        KZ16ComplexMetadataRequestMessage expected = m;
        expected.bytes = padded(m.bytes);
        return roundTrip(host, decode, m, expected);
    }
    case 3: {
        KZ16TxMeterDataControlMessage m;
        m.enabled = input.ConsumeIntegral<std::uint8_t>();
        m.setting = input.ConsumeIntegral<std::uint8_t>();
        KZ16TxMeterDataControlMessage expected;
        // Any non-zero switch arrives as 1; for example, 200 becomes 1.
        expected.enabled = m.enabled != 0 ? 1 : 0;
        expected.setting = raw(m.setting);
        return roundTrip(host, decode, m, expected);
    }
    case 4: {
        KZ16SetTargetSectorRequestMessage m;
        m.sector = input.ConsumeIntegral<std::uint16_t>();
        m.size = input.ConsumeIntegral<std::uint32_t>();
        m.checksum = input.ConsumeIntegral<std::uint8_t>();
        // Every field must come back unchanged.
        return roundTrip(host, decode, m, m);
    }
    default: {
        KZ16SampleDataMessage m;
        m.pad = input.ConsumeIntegral<std::uint8_t>();
        m.chunk = input.ConsumeIntegral<std::uint8_t>();
        // Unlike the device-to-host sample case, the total is not shifted, so full 32-bit totals
        // are sent.
        m.totalSize = input.ConsumeIntegral<std::uint32_t>();
        m.data = bytes(input, 7200);
        KZ16SampleDataMessage expected = m;
        expected.pad = raw(m.pad);
        expected.data = padded(m.data);
        return roundTrip(host, decode, m, expected);
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    // The first consumed bit picks the direction, so each input tests exactly one message.
    if (input.ConsumeBool()) {
        deviceToHost(input);
    } else {
        hostToDevice(input);
    }
    return 0;
}
