/*
 * Encodes and decodes the frames exchanged over a device's local socket. Each frame is a header
 * holding a type byte, a port byte and a little-endian 16-bit payload length, followed by the
 * payload. appendHello and appendData append encoded frames to a caller's buffer, and parseHello
 * turns a Hello payload back into a DeviceDescription. FrameReader collects received bytes through
 * append and hands out whole frames from next. It keeps an offset into its buffer, so consumed
 * bytes are discarded only on the following append.
 */
#include "UsbBulkStandIn/LocalSocketProtocol.h"

#include "Tavo/ByteOrder.h"

#include <algorithm>
#include <string>

namespace UsbBulkStandIn::LocalSocketProtocol {

namespace {

// Resizing first makes room, so the little-endian write lands on the two new bytes at the end.
void putU16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.resize(out.size() + 2);
    Tavo::writeLittleEndian(&out[out.size() - 2], value);
}

// The length is cut to 16 bits; callers pass at most MaxPayload.
void putHeader(std::vector<std::uint8_t>& out, FrameType type, std::uint8_t port,
               std::size_t length) {
    out.push_back(static_cast<std::uint8_t>(type));
    out.push_back(port);
    putU16(out, static_cast<std::uint16_t>(length));
}

// Reads little-endian fields from a payload, failing once it runs out.
class FieldReader {
public:
    explicit FieldReader(std::span<const std::uint8_t> bytes)
        : m_bytes(bytes) {}

    bool u8(std::uint8_t& value) {
        if (m_bytes.empty()) {
            return false;
        }
        value = m_bytes.front();
        m_bytes = m_bytes.subspan(1);
        return true;
    }
    bool u16(std::uint16_t& value) {
        if (m_bytes.size() < 2) {
            return false;
        }
        value = Tavo::readLittleEndian<std::uint16_t>(m_bytes.data());
        m_bytes = m_bytes.subspan(2);
        return true;
    }
    // A text field is a 16-bit byte count followed by that many bytes, with no terminator; a count
    // larger than what remains fails the read.
    bool text(std::string& value) {
        std::uint16_t length;
        if (!u16(length) || m_bytes.size() < length) {
            return false;
        }
        value.assign(m_bytes.begin(), m_bytes.begin() + length);
        m_bytes = m_bytes.subspan(length);
        return true;
    }
    // parseHello uses this to reject bytes left over after the last text.
    bool atEnd() const { return m_bytes.empty(); }

private:
    std::span<const std::uint8_t> m_bytes;
};

} // namespace

bool appendHello(std::vector<std::uint8_t>& out, const DeviceDescription& description) {
    // Ten bytes of fixed fields (version, vendor, product, entry word, port count, reserved byte)
    // plus a two-byte count before each of the three texts. For example, name "pad" with two empty
    // texts gives 10 + 6 + 3 = 19.
    const std::size_t length =
        10 + 6 + description.name.size() + description.text1.size() + description.text2.size();
    // The checks come before any write, so out is unchanged whenever false is returned.
    if (length > MaxPayload || description.portCount == 0 ||
        description.portCount > DeviceDescription::MaxPorts) {
        return false;
    }
    putHeader(out, FrameType::Hello, 0, length);
    putU16(out, Version);
    // vendorId is carried as its raw 16 bits; parseHello casts it back to signed.
    putU16(out, static_cast<std::uint16_t>(description.vendorId));
    putU16(out, description.productId);
    putU16(out, description.entryWord);
    out.push_back(static_cast<std::uint8_t>(description.portCount));
    // Reserved byte; parseHello rejects anything but zero.
    out.push_back(0);
    for (const std::string* text : {&description.name, &description.text1, &description.text2}) {
        putU16(out, static_cast<std::uint16_t>(text->size()));
        out.insert(out.end(), text->begin(), text->end());
    }
    return true;
}

void appendData(std::vector<std::uint8_t>& out, std::uint8_t port,
                std::span<const std::uint8_t> bytes) {
    // Splits bytes into frames of at most MaxPayload each, so MaxPayload + 1 bytes give one full
    // frame and a one-byte frame. An empty span appends nothing, which avoids the zero-length Data
    // frame that FrameReader::next rejects.
    while (!bytes.empty()) {
        const std::size_t length = std::min(bytes.size(), MaxPayload);
        putHeader(out, FrameType::Data, port, length);
        out.insert(out.end(), bytes.begin(), bytes.begin() + length);
        bytes = bytes.subspan(length);
    }
}

std::optional<DeviceDescription> parseHello(std::span<const std::uint8_t> payload) {
    FieldReader reader(payload);
    DeviceDescription description;
    std::uint16_t version, vendorId;
    std::uint8_t ports, reserved;
    // The checks stop at the first failure. A wrong version, a nonzero reserved byte, zero or too
    // many ports, a truncated text, trailing bytes or an empty name all give nullopt. appendHello
    // itself does not refuse an empty name.
    if (!reader.u16(version) || version != Version || !reader.u16(vendorId) ||
        !reader.u16(description.productId) || !reader.u16(description.entryWord) ||
        !reader.u8(ports) || !reader.u8(reserved) || reserved != 0 || ports == 0 ||
        ports > DeviceDescription::MaxPorts || !reader.text(description.name) ||
        !reader.text(description.text1) || !reader.text(description.text2) || !reader.atEnd() ||
        description.name.empty()) {
        return std::nullopt;
    }
    description.vendorId = static_cast<std::int16_t>(vendorId);
    description.portCount = ports;
    return description;
}

void FrameReader::append(std::span<const std::uint8_t> bytes) {
    // Compacts before appending. If everything was consumed, the buffer is cleared; otherwise the
    // consumed prefix is erased. Either way, only unread bytes plus the new ones remain, and
    // reading restarts at offset zero.
    if (m_offset == m_buffer.size()) {
        m_buffer.clear();
        m_offset = 0;
    } else if (m_offset > 0) {
        m_buffer.erase(m_buffer.begin(), m_buffer.begin() + static_cast<std::ptrdiff_t>(m_offset));
        m_offset = 0;
    }
    m_buffer.insert(m_buffer.end(), bytes.begin(), bytes.end());
}

FrameReader::Result FrameReader::next(Frame& frame) {
    const std::span<const std::uint8_t> left = std::span(m_buffer).subspan(m_offset);
    if (left.size() < HeaderSize) {
        return Result::NeedMore;
    }
    const auto type = static_cast<FrameType>(left[0]);
    const std::size_t length = Tavo::readLittleEndian<std::uint16_t>(&left[2]);
    // An unknown type, a zero length or a Hello with a nonzero port is rejected as soon as the
    // header is in, without waiting for the payload, and m_offset is not advanced.
    if ((type != FrameType::Hello && type != FrameType::Data) || length == 0 ||
        (type == FrameType::Hello && left[1] != 0)) {
        return Result::Invalid;
    }
    // A partial payload leaves m_offset where it was, so the same header is parsed again after
    // more bytes arrive.
    if (left.size() < HeaderSize + length) {
        return Result::NeedMore;
    }
    frame.type = type;
    frame.port = left[1];
    frame.payload.assign(left.begin() + HeaderSize, left.begin() + HeaderSize + length);
    m_offset += HeaderSize + length;
    return Result::Frame;
}

} // namespace UsbBulkStandIn::LocalSocketProtocol
