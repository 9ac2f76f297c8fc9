#pragma once

#include "KZ16/KZ16Message.h"

#include <cstdint>
#include <string>

namespace KZ16 {

// Device reply to KZ16ModelNameRequestMessage.
class KZ16ModelNameResponseMessage final : public KZ16Message {
public:
    static constexpr std::int32_t Kind = 0x1004;

    KZ16ModelNameResponseMessage()
        : KZ16Message(Kind) {}

    bool operator==(const KZ16ModelNameResponseMessage& other) const {
        return status == other.status && modelName == other.modelName;
    }

    std::uint8_t status = 0; // 0 on success
    std::string modelName;   // at most 16 characters
};

} // namespace KZ16
