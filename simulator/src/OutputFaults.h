#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace KZ16::Simulator {

// The test switches that spoil what the simulated unit sends: a wrong checksum in the next
// frames that carry one, stray bytes in front of every frame, and the bytes handed on in
// pieces of odd sizes. Not thread-safe; the simulator's mutex guards it.
class OutputFaults {
public:
    void corruptChecksums(unsigned frames) { m_corrupt = frames; }
    void setStrayBytes(std::vector<std::uint8_t> bytes) { m_stray = std::move(bytes); }
    // Sizes of the pieces, used in turn; none or a 0 hands every burst on whole.
    void setPieceSizes(std::vector<std::size_t> sizes);

    // Appends frame to bytes, spoilt as switched.
    void addFrame(std::vector<std::uint8_t>& bytes, std::span<const std::uint8_t> frame);
    // Cuts a burst into the pieces the output is handed, going on through the piece sizes
    // where the last burst left off.
    std::vector<std::vector<std::uint8_t>> cut(std::vector<std::uint8_t> bytes);

private:
    unsigned m_corrupt = 0;
    std::vector<std::uint8_t> m_stray;
    std::vector<std::size_t> m_pieces;
    std::size_t m_nextPiece = 0;
};

} // namespace KZ16::Simulator
