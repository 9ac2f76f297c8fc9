/*
 * Applies the switched output faults to outgoing SysEx frames and splits each finished burst into
 * pieces. addFrame runs once per frame while a burst is built: it puts the stray bytes first and,
 * while the count lasts, bumps the checksum of long or sample frames. cut runs once per burst and
 * keeps its place in the piece sizes from one call to the next.
 */
#include "OutputFaults.h"

#include "KZ16/SysExFrame.h"

#include <algorithm>

namespace KZ16::Simulator {

namespace {

// Long and sample frames end with a checksum before the F7.
bool carriesChecksum(std::span<const std::uint8_t> frame) {
    // Index 2 holds the group byte; four bytes is the least that leaves room for a checksum before
    // the closing byte.
    return frame.size() >= 4 && (frame[2] == SysEx::LongGroup || frame[2] == SysEx::SampleGroup);
}

} // namespace

void OutputFaults::setPieceSizes(std::vector<std::size_t> sizes) {
    // A zero size would never move the cut loop forward, so any zero in the list turns cutting
    // off.
    if (std::find(sizes.begin(), sizes.end(), std::size_t{0}) != sizes.end()) {
        sizes.clear();
    }
    m_pieces = std::move(sizes);
    m_nextPiece = 0;
}

void OutputFaults::addFrame(std::vector<std::uint8_t>& bytes, std::span<const std::uint8_t> frame) {
    bytes.insert(bytes.end(), m_stray.begin(), m_stray.end());
    const std::size_t start = bytes.size();
    bytes.insert(bytes.end(), frame.begin(), frame.end());
    if (m_corrupt > 0 && carriesChecksum(frame)) {
        --m_corrupt;
        // start is taken after the stray bytes, so they don't shift the checksum. Adding one
        // within 7 bits keeps it a data byte: for example, 0x7F becomes 0x00.
        std::uint8_t& checksum = bytes[start + frame.size() - 2];
        checksum = static_cast<std::uint8_t>((checksum + 1) & 0x7F);
    }
}

std::vector<std::vector<std::uint8_t>> OutputFaults::cut(std::vector<std::uint8_t> bytes) {
    std::vector<std::vector<std::uint8_t>> pieces;
    if (m_pieces.empty()) {
        if (!bytes.empty()) {
            pieces.push_back(std::move(bytes));
        }
        return pieces;
    }
    for (std::size_t at = 0; at < bytes.size();) {
        // With sizes {3, 5} and 10 bytes, the pieces are 3, 5 and 2 bytes, and the next burst
        // starts with a piece of 5.
        const std::size_t size = std::min(m_pieces[m_nextPiece], bytes.size() - at);
        m_nextPiece = (m_nextPiece + 1) % m_pieces.size();
        pieces.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                            bytes.begin() + static_cast<std::ptrdiff_t>(at + size));
        at += size;
    }
    return pieces;
}

} // namespace KZ16::Simulator
