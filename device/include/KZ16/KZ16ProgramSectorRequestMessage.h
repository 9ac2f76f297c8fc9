/*
 * Host firmware-update request of kind 15 that carries one sector number. Equality compares sector
 * only, because the constructor fixes the kind.
 */
#pragma once

#include "KZ16/KZ16Message.h"

#include <cstdint>

namespace KZ16 {

// Firmware update: programs a sector.
class KZ16ProgramSectorRequestMessage final : public KZ16Message {
public:
    static constexpr std::int32_t Kind = 15;

    KZ16ProgramSectorRequestMessage()
        : KZ16Message(Kind) {}

    bool operator==(const KZ16ProgramSectorRequestMessage& other) const {
        return sector == other.sector;
    }

    std::uint16_t sector = 0;
};

} // namespace KZ16
