#pragma once

#include "KZ16/KZ16Message.h"

#include <cstdint>

namespace KZ16 {

// Firmware update: selects the sector that the following data blocks fill.
class KZ16SetTargetSectorRequestMessage final : public KZ16Message {
public:
    static constexpr std::int32_t Kind = 9;

    KZ16SetTargetSectorRequestMessage()
        : KZ16Message(Kind) {}

    bool operator==(const KZ16SetTargetSectorRequestMessage& other) const {
        return sector == other.sector && size == other.size && checksum == other.checksum;
    }

    std::uint16_t sector = 0;  // sector id
    std::uint32_t size = 0;    // sector size in bytes
    std::uint8_t checksum = 0; // sector checksum
};

} // namespace KZ16
