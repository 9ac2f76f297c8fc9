#pragma once

#include "KZ16/KZ16Message.h"

#include <cstdint>

namespace KZ16 {

// Host request that switches the meter stream on (enabled non-zero) or off.
class KZ16TxMeterDataControlMessage final : public KZ16Message {
public:
    static constexpr std::int32_t Kind = 2;

    KZ16TxMeterDataControlMessage()
        : KZ16Message(Kind) {}

    bool operator==(const KZ16TxMeterDataControlMessage& other) const {
        return enabled == other.enabled && setting == other.setting;
    }

    std::uint8_t enabled = 0;
    std::uint8_t setting = 0; // stream setting, sent as a 7-bit byte
};

} // namespace KZ16
