#pragma once

#include "KZ16/KZ16Message.h"

#include <cstdint>

namespace KZ16 {

// The device's request for a checksum; nothing acts on it.
class KZ16ChecksumRequestMessage final : public KZ16Message {
public:
    static constexpr std::int32_t Kind = 0x100D;

    KZ16ChecksumRequestMessage()
        : KZ16Message(Kind) {}

    bool operator==(const KZ16ChecksumRequestMessage&) const { return true; }
};

} // namespace KZ16
