/*
 * Device reply of kind 0x100B that pairs a sector number with a status byte. Equality needs both
 * to match, so the sector and a zero status can be compared in one step.
 */
#pragma once

#include "KZ16/KZ16Message.h"

#include <cstdint>

namespace KZ16 {

// Device reply to KZ16ProgramSectorRequestMessage.
class KZ16ProgramSectorResponseMessage final : public KZ16Message {
public:
    static constexpr std::int32_t Kind = 0x100B;

    KZ16ProgramSectorResponseMessage()
        : KZ16Message(Kind) {}

    bool operator==(const KZ16ProgramSectorResponseMessage& other) const {
        return status == other.status && sector == other.sector;
    }

    std::uint8_t status = 0; // 0 on success
    std::uint16_t sector = 0;
};

} // namespace KZ16
