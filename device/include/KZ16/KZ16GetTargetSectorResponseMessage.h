/*
 * Device reply of kind 0x1006, in the device range from 0x1000. A receiver matches it by kind()
 * and then downcasts it to this class to read the sector's record.
 */
#pragma once

#include "KZ16/KZ16Message.h"

#include <cstdint>

namespace KZ16 {

// Device reply to KZ16GetTargetSectorRequestMessage: the sector's record.
class KZ16GetTargetSectorResponseMessage final : public KZ16Message {
public:
    static constexpr std::int32_t Kind = 0x1006;

    KZ16GetTargetSectorResponseMessage()
        : KZ16Message(Kind) {}

    bool operator==(const KZ16GetTargetSectorResponseMessage& other) const {
        // All four fields must match, so two records of the same sector that differ in status or
        // checksum are unequal.
        return status == other.status && sector == other.sector && size == other.size &&
               checksum == other.checksum;
    }

    std::uint8_t status = 0; // 0 on success
    std::uint16_t sector = 0;
    std::uint32_t size = 0;
    std::uint8_t checksum = 0;
};

} // namespace KZ16
