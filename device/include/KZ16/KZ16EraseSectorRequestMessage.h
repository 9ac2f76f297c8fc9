/*
 * Host firmware-update request of kind 14 that names one sector. Equality looks only at sector,
 * since the constructor fixes the kind for every instance.
 */
#pragma once

#include "KZ16/KZ16Message.h"

#include <cstdint>

namespace KZ16 {

// Firmware update: erases a sector.
class KZ16EraseSectorRequestMessage final : public KZ16Message {
public:
    static constexpr std::int32_t Kind = 14;

    KZ16EraseSectorRequestMessage()
        : KZ16Message(Kind) {}

    bool operator==(const KZ16EraseSectorRequestMessage& other) const {
        return sector == other.sector;
    }

    std::uint16_t sector = 0;
};

} // namespace KZ16
