#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace KZ16::test {

// Builds chunk images byte by byte, as another writer (older, big-endian, broken) would.
class ChunkImageBuilder {
public:
    // One chunk: header fields in the chosen byte order, then the data added after it.
    ChunkImageBuilder& chunk(std::string_view name, std::uint32_t version, bool bigEndian = false) {
        finishChunk();
        m_headerAt = m_bytes.size();
        m_bigEndian = bigEndian;
        m_version = version;
        m_bytes.resize(m_bytes.size() + 32, 0);
        for (std::size_t i = 0; i < name.size() && i < 16; ++i) {
            m_bytes[m_headerAt + i] = static_cast<std::uint8_t>(name[i]);
        }
        m_bytes[m_headerAt + 16] = bigEndian ? 1 : 0;
        return *this;
    }
    // Address-list words: always big-endian.
    ChunkImageBuilder& words(std::initializer_list<std::uint16_t> list) {
        for (const std::uint16_t word : list) {
            m_bytes.push_back(static_cast<std::uint8_t>(word >> 8));
            m_bytes.push_back(static_cast<std::uint8_t>(word));
        }
        return *this;
    }
    // A value of size bytes in the chunk's byte order.
    ChunkImageBuilder& value(std::int32_t value, std::size_t size) {
        const auto raw = static_cast<std::uint32_t>(value);
        for (std::size_t i = 0; i < size; ++i) {
            const std::size_t shift = m_bigEndian ? 8 * (size - 1 - i) : 8 * i;
            m_bytes.push_back(static_cast<std::uint8_t>(raw >> shift));
        }
        return *this;
    }
    ChunkImageBuilder& raw(std::initializer_list<std::uint8_t> bytes) {
        m_bytes.insert(m_bytes.end(), bytes);
        return *this;
    }
    // Overrides the size field of the current chunk instead of the bytes added.
    ChunkImageBuilder& declaredSize(std::uint32_t size) {
        m_declaredSize = size;
        m_hasDeclaredSize = true;
        return *this;
    }

    std::vector<std::uint8_t> bytes() {
        finishChunk();
        return m_bytes;
    }

private:
    void put32(std::size_t at, std::uint32_t value) {
        for (std::size_t i = 0; i < 4; ++i) {
            const std::size_t shift = m_bigEndian ? 8 * (3 - i) : 8 * i;
            m_bytes[at + i] = static_cast<std::uint8_t>(value >> shift);
        }
    }
    void finishChunk() {
        if (m_headerAt == kNone) {
            return;
        }
        const auto size = static_cast<std::uint32_t>(m_bytes.size() - m_headerAt - 32);
        put32(m_headerAt + 24, m_version);
        put32(m_headerAt + 28, m_hasDeclaredSize ? m_declaredSize : size);
        m_headerAt = kNone;
        m_hasDeclaredSize = false;
    }

    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::vector<std::uint8_t> m_bytes;
    std::size_t m_headerAt = kNone;
    bool m_bigEndian = false;
    std::uint32_t m_version = 0;
    std::uint32_t m_declaredSize = 0;
    bool m_hasDeclaredSize = false;
};

} // namespace KZ16::test
