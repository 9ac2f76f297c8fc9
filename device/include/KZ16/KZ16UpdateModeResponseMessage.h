/*
 * Device reply of kind 0x100F that carries only a status byte. Equality compares status alone,
 * because the constructor fixes the kind of every instance.
 */
#pragma once

#include "KZ16/KZ16Message.h"

#include <cstdint>

namespace KZ16 {

// Device reply to KZ16UpdateModeRequestMessage.
class KZ16UpdateModeResponseMessage final : public KZ16Message {
public:
    static constexpr std::int32_t Kind = 0x100F;

    KZ16UpdateModeResponseMessage()
        : KZ16Message(Kind) {}

    bool operator==(const KZ16UpdateModeResponseMessage& other) const {
        return status == other.status;
    }

    std::uint8_t status = 0; // 0 on success
};

} // namespace KZ16
