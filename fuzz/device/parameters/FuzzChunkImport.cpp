// Imports arbitrary bytes as a chunk image: either as given, or as the F_ and D_ data of a
// well-formed pair of chunk headers so that the address-list walk is reached at once.
#include "KZ16/ParameterChunkImage.h"
#include "KZ16/ParameterMemory.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace {

using namespace KZ16;

void putHeader(std::vector<std::uint8_t>& out, const char* prefix, const char* area, bool bigEndian,
               std::uint32_t version, std::size_t size) {
    const std::size_t at = out.size();
    out.resize(at + ParameterChunkImage::kHeaderSize, 0);
    std::memcpy(&out[at], prefix, 2);
    std::memcpy(&out[at + 2], area, std::strlen(area));
    out[at + 16] = bigEndian ? 1 : 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t shift = bigEndian ? 8 * (3 - i) : 8 * i;
        out[at + 24 + i] = static_cast<std::uint8_t>(version >> shift);
        out[at + 28 + i] = static_cast<std::uint8_t>(size >> shift);
    }
}

// The initial image, made once: each input starts from a copy of it.
const ParameterMemory& initialMemory() {
    static const ParameterMemory initial;
    return initial;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) {
        return 0;
    }
    const auto areas = memoryAreas();
    const MemoryArea& area = areas[data[0] % areas.size()];
    const bool wrap = data[1] & 0x01;
    const bool bigEndian = data[1] & 0x02;
    const bool oldVersion = data[1] & 0x04;
    const std::uint16_t channel = data[1] & 0x08 ? ParameterChunkImage::kAllChannels
                                                 : static_cast<std::uint16_t>(data[1] >> 4);
    const std::span<const std::uint8_t> rest(data + 4, size - 4);

    std::vector<std::uint8_t> image;
    if (wrap) {
        const std::size_t split =
            std::min<std::size_t>(std::size_t{data[2]} << 1 | (data[3] & 1), rest.size());
        const std::uint32_t version = oldVersion ? 10000 : 10100 + (data[3] >> 1);
        putHeader(image, "F_", area.name, bigEndian, version, split);
        image.insert(image.end(), rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(split));
        putHeader(image, "D_", area.name, bigEndian, version, rest.size() - split);
        image.insert(image.end(), rest.begin() + static_cast<std::ptrdiff_t>(split), rest.end());
    } else {
        image.assign(rest.begin(), rest.end());
    }

    static ParameterMemory memory;
    initialMemory().copyTo(memory);
    const Tavo::Status status = ParameterChunkImage::importChunk(memory, area, image, channel);
    if (status == ParameterMemoryStatus::ChunkMissing &&
        !std::ranges::equal(memory.image(), initialMemory().image())) {
        __builtin_trap(); // an image without both chunks must change nothing
    }

    // Whatever was imported exports again. (An image that was refused left the initial
    // memory, whose export teaches nothing new.)
    if (Tavo::failed(status)) {
        return 0;
    }
    std::size_t exported = 0;
    if (Tavo::succeeded(ParameterChunkImage::exportedSize(
            memory, area, ParameterChunkImage::kFormatVersion, channel, exported))) {
        std::vector<std::uint8_t> bytes(exported);
        ParameterChunkImage::exportChunk(memory, area, 0, ParameterChunkImage::kFormatVersion,
                                         channel, bytes);
    }
    return 0;
}
