#pragma once

#include "KZ16/KZ16Message.h"

#include <cstdint>

namespace KZ16 {

// Host keep-alive, sent every second.
class KZ16ActiveSenseNotificationMessage final : public KZ16Message {
public:
    static constexpr std::int32_t Kind = 3;

    KZ16ActiveSenseNotificationMessage()
        : KZ16Message(Kind) {}

    bool operator==(const KZ16ActiveSenseNotificationMessage& other) const {
        return value == other.value;
    }

    std::uint8_t value = 0; // sent as a 7-bit byte
};

} // namespace KZ16
