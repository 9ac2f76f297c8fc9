#pragma once

#include "KZ16/KZ16Message.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace KZ16 {

// One chunk of a pad's sample, either way. A chunk holds at most MaxChunkBytes bytes;
// a decoded chunk's data include the zero padding of its last 7-byte group.
class KZ16SampleDataMessage final : public KZ16Message {
public:
    static constexpr std::int32_t Kind = 6;
    static constexpr std::size_t MaxChunkBytes = 7168;

    KZ16SampleDataMessage()
        : KZ16Message(Kind) {}

    bool operator==(const KZ16SampleDataMessage& other) const {
        return pad == other.pad && chunk == other.chunk && totalSize == other.totalSize &&
               data == other.data;
    }

    std::uint8_t pad = 0;           // pad number, sent as a 7-bit byte
    std::uint8_t chunk = 0;         // chunk counter from 0, at most 0x7F
    std::uint32_t totalSize = 0;    // bytes of the whole sample, at most 28 bits
    std::vector<std::uint8_t> data; // this chunk's bytes
};

} // namespace KZ16
