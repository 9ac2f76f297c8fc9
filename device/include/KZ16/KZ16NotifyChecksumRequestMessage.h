#pragma once

#include "KZ16/KZ16Message.h"

#include <cstdint>

namespace KZ16 {

// Firmware update: tells the unit the image checksum.
class KZ16NotifyChecksumRequestMessage final : public KZ16Message {
public:
    static constexpr std::int32_t Kind = 17;

    KZ16NotifyChecksumRequestMessage()
        : KZ16Message(Kind) {}

    bool operator==(const KZ16NotifyChecksumRequestMessage& other) const {
        return first == other.first && checksum == other.checksum;
    }

    std::uint8_t first = 0; // sent as a 7-bit byte
    std::uint8_t checksum = 0;
};

} // namespace KZ16
