#pragma once

#include "KZ16/SysExFrame.h"

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

namespace KZ16::SysEx {

// Writes one frame whose size is known up front at the end of a byte vector. The caller
// checks beforehand that every field fits, then writes exactly frameSize bytes, ending with
// end(). Every byte between head and end is below 0x80: raw bytes are masked to 7 bits.
class SysExFrameWriter {
public:
    // Appends frameSize bytes to out; throws std::bad_alloc (out is then unchanged).
    SysExFrameWriter(std::vector<std::uint8_t>& out, std::size_t frameSize) {
        const std::size_t offset = out.size();
        out.resize(offset + frameSize);
        m_begin = out.data() + offset;
        m_at = m_begin;
        m_end = m_begin + frameSize;
    }

    // F0 7D group 3E; a long frame's head also holds its 14-bit length.
    SysExFrameWriter& head(std::uint8_t group) {
        return code({Start, ManufacturerId, group, DeviceId});
    }
    SysExFrameWriter& longHead() {
        head(LongGroup);
        return n14(static_cast<std::uint32_t>(m_end - m_begin - LongFrameOverhead));
    }
    // Fixed bytes as they stand.
    SysExFrameWriter& code(std::initializer_list<std::uint8_t> bytes) {
        for (std::uint8_t b : bytes) {
            *m_at++ = b;
        }
        return *this;
    }
    SysExFrameWriter& raw(std::uint8_t value) {
        *m_at++ = value & 0x7F;
        return *this;
    }
    SysExFrameWriter& u8(std::uint8_t value) { return field<U8Bytes>(value); }
    SysExFrameWriter& u16(std::uint16_t value) { return field<U16Bytes>(value); }
    SysExFrameWriter& u32(std::uint32_t value) { return field<U32Bytes>(value); }
    SysExFrameWriter& n14(std::uint32_t value) { return field<N14Bytes>(value); }
    SysExFrameWriter& n28(std::uint32_t value) { return field<N28Bytes>(value); }
    // A text of at most width 7-bit characters, padded with NUL to width bytes.
    SysExFrameWriter& text(std::string_view value, std::size_t width) {
        assert(value.size() <= width);
        for (std::size_t i = 0; i < width; ++i) {
            *m_at++ = i < value.size() ? static_cast<std::uint8_t>(value[i] & 0x7F) : 0;
        }
        return *this;
    }
    SysExFrameWriter& zeros(std::size_t count) {
        for (; count > 0; --count) {
            *m_at++ = 0;
        }
        return *this;
    }
    SysExFrameWriter& packed(std::span<const std::uint8_t> data) {
        m_at = pack7(data, m_at);
        return *this;
    }
    // The checksum of the frame bytes from offset up to here.
    SysExFrameWriter& checksumFrom(std::size_t offset) {
        *m_at = checksum(std::span<const std::uint8_t>(m_begin + offset, m_at));
        ++m_at;
        return *this;
    }
    void end() {
        *m_at++ = End;
        assert(m_at == m_end);
    }

private:
    template <std::size_t Bytes>
    SysExFrameWriter& field(std::uint32_t value) {
        m_at = putField<Bytes>(m_at, value);
        return *this;
    }

    std::uint8_t* m_begin;
    std::uint8_t* m_at;
    std::uint8_t* m_end;
};

} // namespace KZ16::SysEx
