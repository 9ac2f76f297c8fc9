#pragma once

#include "KZ16/KZ16Message.h"

#include <cstdint>

namespace KZ16 {

// Host request for the firmware versions; answered by KZ16FirmwareVersionResponseMessage.
class KZ16FirmwareVersionRequestMessage final : public KZ16Message {
public:
    static constexpr std::int32_t Kind = 7;

    KZ16FirmwareVersionRequestMessage()
        : KZ16Message(Kind) {}

    bool operator==(const KZ16FirmwareVersionRequestMessage&) const { return true; }
};

} // namespace KZ16
