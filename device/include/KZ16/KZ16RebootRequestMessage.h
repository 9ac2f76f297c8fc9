/*
 * Host firmware-update request of kind 20 with no payload. Any two instances compare equal, since
 * the kind is fixed and there are no fields.
 */
#pragma once

#include "KZ16/KZ16Message.h"

#include <cstdint>

namespace KZ16 {

// Firmware update: restarts the unit.
class KZ16RebootRequestMessage final : public KZ16Message {
public:
    static constexpr std::int32_t Kind = 20;

    KZ16RebootRequestMessage()
        : KZ16Message(Kind) {}

    bool operator==(const KZ16RebootRequestMessage&) const { return true; }
};

} // namespace KZ16
