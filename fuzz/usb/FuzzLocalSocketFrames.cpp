/*
 * Splits the input into a first byte that sets the piece size and a stream that is appended to a
 * FrameReader piece by piece. After each piece it takes out complete frames until the reader asks
 * for more data, and it stops the run on the first Invalid result. Every frame is checked against
 * the input, and each Hello must encode again to the same payload length. A parsed description is
 * then plugged into, and unplugged from, the hub of one static DriverStandIn.
 */
#include "UsbBulkStandIn/DriverStandIn.h"
#include "UsbBulkStandIn/IDeviceBackend.h"
#include "UsbBulkStandIn/LocalSocketProtocol.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

namespace {

using namespace UsbBulkStandIn;
namespace Protocol = LocalSocketProtocol;

// Says yes to every request and reports every write as accepted, but it does nothing with the
// data.
struct SilentDevice final : IDeviceBackend {
    bool accepts(DeviceRequest) override { return true; }
    WriteResult write(std::uint32_t, std::span<const std::uint8_t>) override {
        return WriteResult::Accepted;
    }
};

} // namespace

// The first byte chooses the piece size the stream is fed in; every Hello that parses is
// plugged into a hub (which checks its texts) and every frame must lie within the input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Static, so one driver and its hub last across runs; each plug in a run is undone by an
    // unplug in the same run.
    static DriverStandIn standIn;
    if (size == 0) {
        return 0;
    }
    // data[0] is 0 to 255, so pieces are 1 to 256 bytes; for example, 0x03 feeds four bytes at a
    // time and leaves a shorter last piece.
    const std::size_t piece = data[0] + 1;
    const std::span<const std::uint8_t> stream(data + 1, size - 1);
    Protocol::FrameReader reader;
    Protocol::Frame frame;
    std::size_t framed = 0;
    for (std::size_t at = 0; at < stream.size(); at += piece) {
        reader.append(stream.subspan(at, std::min(piece, stream.size() - at)));
        for (;;) {
            const auto result = reader.next(frame);
            if (result == Protocol::FrameReader::Result::Invalid) {
                return 0;
            }
            if (result == Protocol::FrameReader::Result::NeedMore) {
                break;
            }
            // Running total of the header and payload bytes of the frames taken so far. The frames
            // can cover at most the bytes appended, so a larger sum means a frame was built from
            // bytes outside the input.
            framed += Protocol::HeaderSize + frame.payload.size();
            if (framed > stream.size() || frame.payload.empty()) {
                std::abort();
            }
            if (frame.type != Protocol::FrameType::Hello) {
                continue;
            }
            if (const auto description = Protocol::parseHello(frame.payload)) {
                std::vector<std::uint8_t> again;
                // The parsed description is encoded again, and the part after the header must be
                // exactly as long as the payload read.
                if (!Protocol::appendHello(again, *description) ||
                    std::span(again).subspan(Protocol::HeaderSize).size() != frame.payload.size()) {
                    std::abort();
                }
                const auto hub = standIn.hub();
                hub->unplug(hub->plug(*description, std::make_shared<SilentDevice>()));
            }
        }
    }
    return 0;
}
