/*
 * Host firmware-update request of kind 16 that carries one sector number. Equality compares sector
 * alone, because the constructor gives every instance the same kind.
 */
#pragma once

#include "KZ16/KZ16Message.h"

#include <cstdint>

namespace KZ16 {

// Firmware update: erases and programs a sector.
class KZ16EraseAndProgramSectorRequestMessage final : public KZ16Message {
public:
    static constexpr std::int32_t Kind = 16;

    KZ16EraseAndProgramSectorRequestMessage()
        : KZ16Message(Kind) {}

    bool operator==(const KZ16EraseAndProgramSectorRequestMessage& other) const {
        return sector == other.sector;
    }

    std::uint16_t sector = 0;
};

} // namespace KZ16
