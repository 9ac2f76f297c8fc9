#pragma once

#include "KZ16/KZ16Message.h"

#include <cstdint>

namespace KZ16 {

// Host request for the model name; answered by KZ16ModelNameResponseMessage.
class KZ16ModelNameRequestMessage final : public KZ16Message {
public:
    static constexpr std::int32_t Kind = 8;

    KZ16ModelNameRequestMessage()
        : KZ16Message(Kind) {}

    bool operator==(const KZ16ModelNameRequestMessage&) const { return true; }
};

} // namespace KZ16
