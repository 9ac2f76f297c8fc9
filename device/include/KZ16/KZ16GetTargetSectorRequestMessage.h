#pragma once

#include "KZ16/KZ16Message.h"

#include <cstdint>

namespace KZ16 {

// Firmware update: asks for a sector's record.
class KZ16GetTargetSectorRequestMessage final : public KZ16Message {
public:
    static constexpr std::int32_t Kind = 10;

    KZ16GetTargetSectorRequestMessage()
        : KZ16Message(Kind) {}

    bool operator==(const KZ16GetTargetSectorRequestMessage& other) const {
        return sector == other.sector;
    }

    std::uint16_t sector = 0;
};

} // namespace KZ16
