#pragma once

#include "KZ16/KZ16Message.h"

#include <cstdint>

namespace KZ16 {

// Firmware update: switches the unit into update mode.
class KZ16UpdateModeRequestMessage final : public KZ16Message {
public:
    static constexpr std::int32_t Kind = 19;

    KZ16UpdateModeRequestMessage()
        : KZ16Message(Kind) {}

    bool operator==(const KZ16UpdateModeRequestMessage&) const { return true; }
};

} // namespace KZ16
