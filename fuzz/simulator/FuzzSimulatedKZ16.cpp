// The simulated KZ16 fed frames built from the input: each piece between 0xFF bytes becomes
// one frame of the group its first byte names, with the length fields and checksum a long or
// sample frame needs (so that area, sample and update requests get past the codec), and the
// frames reach the unit in pieces whose sizes the input also gives.
#include "KZ16/Simulator/SimulatedKZ16.h"
#include "KZ16/SysExFrame.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
namespace SysEx = KZ16::SysEx;

// Appends the frame that piece becomes to stream.
void appendFrame(std::span<const std::uint8_t> piece, Bytes& stream) {
    const std::uint8_t group = piece.empty() ? 0 : (piece[0] % 5) << 4;
    const std::span<const std::uint8_t> rest = piece.empty() ? piece : piece.subspan(1);
    stream.insert(stream.end(), {SysEx::Start, SysEx::ManufacturerId, group, SysEx::DeviceId});
    const std::size_t length = rest.size();
    if (group == SysEx::LongGroup) {
        // 14-bit length, then the model.
        stream.push_back(static_cast<std::uint8_t>((length >> 7) & 0x7F));
        stream.push_back(static_cast<std::uint8_t>(length & 0x7F));
    } else if (group == SysEx::SampleGroup) {
        // Five-byte length (the frame less 12), then the model.
        for (int shift = 28; shift >= 0; shift -= 7) {
            stream.push_back(static_cast<std::uint8_t>((length >> shift) & 0x7F));
        }
    }
    stream.push_back(SysEx::ModelId);
    const std::size_t body = stream.size();
    for (const std::uint8_t byte : rest) {
        stream.push_back(byte & 0x7F);
    }
    if (group == SysEx::LongGroup) {
        // The checksum over the body.
        stream.push_back(SysEx::checksum(std::span(stream).subspan(body)));
    } else if (group == SysEx::SampleGroup) {
        // The checksum over model and body.
        stream.push_back(SysEx::checksum(std::span(stream).subspan(body - 1)));
    }
    stream.push_back(SysEx::End);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> input(data, size);
    if (input.empty()) {
        return 0;
    }
    KZ16::Simulator::SimulatorOptions options;
    options.restartDelay = std::chrono::milliseconds(0);
    options.padTransferDelay = std::chrono::milliseconds(0);
    options.logLimit = 64;
    KZ16::Simulator::SimulatedKZ16 kz16(options);
    std::size_t sent = 0;
    kz16.setOutputHandler([&](std::span<const std::uint8_t> bytes) { sent += bytes.size(); });

    // A frame is at most 11 bytes longer than its piece, and there are fewer pieces than bytes.
    Bytes stream;
    stream.reserve(input.size() * 12);
    std::size_t start = 1;
    for (std::size_t i = 1; i <= input.size(); ++i) {
        if (i == input.size() || input[i] == 0xFF) {
            appendFrame(input.subspan(start, i - start), stream);
            start = i + 1;
        }
    }
    const std::size_t piece = 1 + input[0] % 64;
    for (std::size_t at = 0; at < stream.size(); at += piece) {
        kz16.receive(std::span(stream).subspan(at, std::min(piece, stream.size() - at)));
    }
    kz16.stop();
    return 0;
}
