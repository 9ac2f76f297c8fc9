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

Bytes frameOf(std::span<const std::uint8_t> piece) {
    const std::uint8_t group = piece.empty() ? 0 : (piece[0] % 5) << 4;
    Bytes body;
    for (std::size_t i = 1; i < piece.size(); ++i) {
        body.push_back(piece[i] & 0x7F);
    }
    Bytes frame{SysEx::Start, SysEx::ManufacturerId, group, SysEx::DeviceId};
    if (group == SysEx::LongGroup) {
        // 14-bit length, model, then the body and its checksum.
        const std::size_t length = body.size();
        frame.push_back(static_cast<std::uint8_t>((length >> 7) & 0x7F));
        frame.push_back(static_cast<std::uint8_t>(length & 0x7F));
        frame.push_back(SysEx::ModelId);
        frame.insert(frame.end(), body.begin(), body.end());
        frame.push_back(SysEx::checksum(body));
    } else if (group == SysEx::SampleGroup) {
        // Five-byte length (the frame less 12), model, then the body and the checksum over model
        // and body.
        const std::size_t length = body.size();
        for (int shift = 28; shift >= 0; shift -= 7) {
            frame.push_back(static_cast<std::uint8_t>((length >> shift) & 0x7F));
        }
        Bytes covered{SysEx::ModelId};
        covered.insert(covered.end(), body.begin(), body.end());
        frame.insert(frame.end(), covered.begin(), covered.end());
        frame.push_back(SysEx::checksum(covered));
    } else {
        frame.push_back(SysEx::ModelId);
        frame.insert(frame.end(), body.begin(), body.end());
    }
    frame.push_back(SysEx::End);
    return frame;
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

    Bytes stream;
    std::size_t start = 1;
    for (std::size_t i = 1; i <= input.size(); ++i) {
        if (i == input.size() || input[i] == 0xFF) {
            const Bytes frame = frameOf(input.subspan(start, i - start));
            stream.insert(stream.end(), frame.begin(), frame.end());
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
