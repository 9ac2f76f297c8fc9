#include "KZ16/SysExFrameCutter.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace KZ16::SysEx {

namespace {

// The last of the count bytes from p that equals value, or null.
const std::uint8_t* findLast(const std::uint8_t* p, std::size_t count, std::uint8_t value) {
    const std::reverse_iterator<const std::uint8_t*> first(p + count);
    const std::reverse_iterator<const std::uint8_t*> last(p);
    const auto found = std::find(first, last, value);
    return found == last ? nullptr : std::prev(found.base());
}

} // namespace

std::span<const std::uint8_t> SysExFrameCutter::next() {
    std::uint8_t* data = m_buffer.data();
    const std::size_t size = m_buffer.size();
    while (m_readAt < size) {
        const auto* endByte =
            static_cast<const std::uint8_t*>(std::memchr(data + m_readAt, End, size - m_readAt));
        if (!endByte) {
            return {};
        }
        const std::size_t endAt = static_cast<std::size_t>(endByte - data);
        const std::size_t scanned = endAt - m_readAt;

        if (const std::uint8_t* start = findLast(data + m_readAt, scanned, Start)) {
            // The bytes before this F0 join those that stay at the front.
            const std::size_t startAt = static_cast<std::size_t>(start - data);
            if (m_keptEnd != m_readAt) {
                std::memmove(data + m_keptEnd, data + m_readAt, startAt - m_readAt);
            }
            m_keptEnd += startAt - m_readAt;
            m_readAt = endAt + 1;
            return {data + startAt, endAt + 1 - startAt};
        }
        if (const std::uint8_t* start = findLast(data, m_keptEnd, Start)) {
            // The frame began among the kept bytes: join its rest to them.
            const std::size_t startAt = static_cast<std::size_t>(start - data);
            const std::size_t rest = scanned + 1;
            std::memmove(data + m_keptEnd, data + m_readAt, rest);
            const std::size_t frameEnd = m_keptEnd + rest;
            m_keptEnd = startAt;
            m_readAt = endAt + 1;
            return {data + startAt, frameEnd - startAt};
        }
        // No F0 before this F7: everything up to it belongs to no frame.
        m_keptEnd = 0;
        m_readAt = endAt + 1;
    }
    return {};
}

SysExFrameCutter::~SysExFrameCutter() {
    auto begin = m_buffer.begin();
    m_buffer.erase(begin + static_cast<std::ptrdiff_t>(m_keptEnd),
                   begin + static_cast<std::ptrdiff_t>(m_readAt));
    if (m_buffer.size() <= MaxKeptBytes) {
        return;
    }
    const std::uint8_t* start = findLast(m_buffer.data(), m_buffer.size(), Start);
    const std::size_t startAt = start ? static_cast<std::size_t>(start - m_buffer.data()) : 0;
    if (start && m_buffer.size() - startAt < MaxFrameBytes) {
        m_buffer.erase(m_buffer.begin(), m_buffer.begin() + static_cast<std::ptrdiff_t>(startAt));
    } else {
        m_buffer.clear();
    }
}

} // namespace KZ16::SysEx
