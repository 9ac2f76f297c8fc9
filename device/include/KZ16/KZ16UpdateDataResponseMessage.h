/*
 * Device reply of kind 0x1007 that pairs a block index with a status byte. Equality needs both to
 * match; a receiver finds it through kind() before downcasting.
 */
#pragma once

#include "KZ16/KZ16Message.h"

#include <cstdint>

namespace KZ16 {

// Device reply to KZ16UpdateDataRequestMessage.
class KZ16UpdateDataResponseMessage final : public KZ16Message {
public:
    static constexpr std::int32_t Kind = 0x1007;

    KZ16UpdateDataResponseMessage()
        : KZ16Message(Kind) {}

    bool operator==(const KZ16UpdateDataResponseMessage& other) const {
        return status == other.status && block == other.block;
    }

    std::uint8_t status = 0; // 0 on success
    std::uint16_t block = 0;
};

} // namespace KZ16
