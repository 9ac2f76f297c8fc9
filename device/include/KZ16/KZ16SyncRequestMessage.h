#pragma once

#include "KZ16/KZ16Message.h"

#include <cstdint>

namespace KZ16 {

// Host request for the whole parameter state; answered by KZ16SyncResponseMessage.
class KZ16SyncRequestMessage final : public KZ16Message {
public:
    static constexpr std::int32_t Kind = 0;

    KZ16SyncRequestMessage()
        : KZ16Message(Kind) {}

    bool operator==(const KZ16SyncRequestMessage&) const { return true; }
};

} // namespace KZ16
