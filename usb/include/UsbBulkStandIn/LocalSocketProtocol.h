#pragma once

#include "UsbBulkStandIn/DeviceDescription.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// What a device process and the driver's local-socket endpoint say to each other.
//
// A device listens on a stream socket named "<name>.sock" in the endpoint's folder; the
// endpoint connects to it, which plugs the device in once its Hello arrives, and the
// device is unplugged when the connection ends or the socket file goes. Both directions
// carry frames:
//
//   byte 0       type: 1 Hello, 2 Data
//   byte 1       port index for Data, 0 for Hello
//   bytes 2, 3   payload length, little-endian: 1 to 65535
//   payload
//
// Hello (device to host, exactly once, first): the device's description:
//   u16 protocol version (1), i16 USB vendor id, u16 USB product id, u16 entry word,
//   u8 port count (1 to 8), u8 0, then the name, text1 and text2, each a u16 byte count
//   and that many bytes of UTF-8; nothing follows. The texts follow DeviceDescription's
//   rules; the name must not be empty.
// Data (both ways): bytes from or for the port, which must be below the port count.
//
// All integers are little-endian. Anything else (an unknown type, a bad length, a second
// Hello, Data before Hello, a bad description) ends the connection.
namespace UsbBulkStandIn::LocalSocketProtocol {

constexpr std::uint16_t Version = 1;
constexpr std::size_t HeaderSize = 4;
constexpr std::size_t MaxPayload = 0xFFFF;
constexpr const char* SocketSuffix = ".sock";

enum class FrameType : std::uint8_t { Hello = 1, Data = 2 };

struct Frame {
    FrameType type = FrameType::Data;
    std::uint8_t port = 0;
    std::vector<std::uint8_t> payload;
};

// Appends the Hello frame of description; false (nothing appended) when it does not fit
// a frame or breaks the header's ranges.
bool appendHello(std::vector<std::uint8_t>& out, const DeviceDescription& description);
// Appends bytes for port as Data frames of at most MaxPayload bytes each.
void appendData(std::vector<std::uint8_t>& out, std::uint8_t port,
                std::span<const std::uint8_t> bytes);
// The description a Hello payload carries, or none when it is malformed.
std::optional<DeviceDescription> parseHello(std::span<const std::uint8_t> payload);

// Cuts frames out of a byte stream, holding at most one incomplete frame.
class FrameReader {
public:
    enum class Result { Frame, NeedMore, Invalid };

    void append(std::span<const std::uint8_t> bytes);
    // The next whole frame, NeedMore, or Invalid for a header no frame may have (after
    // which the stream is useless).
    Result next(Frame& frame);

private:
    std::vector<std::uint8_t> m_buffer;
    std::size_t m_offset = 0; // bytes before it have been read
};

} // namespace UsbBulkStandIn::LocalSocketProtocol
