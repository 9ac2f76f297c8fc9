#pragma once

#include "KZ16/KZ16Message.h"

#include <cstdint>
#include <vector>

namespace KZ16 {

// Device reply to KZ16SyncRequestMessage: the parameter dump, imported as the "Comm" area.
// Its data include the zero padding of the last 7-byte group.
class KZ16SyncResponseMessage final : public KZ16Message {
public:
    static constexpr std::int32_t Kind = 0x1000;

    KZ16SyncResponseMessage()
        : KZ16Message(Kind) {}

    bool operator==(const KZ16SyncResponseMessage& other) const {
        return areaNumber == other.areaNumber && data == other.data;
    }

    std::uint32_t areaNumber = 0; // always 1
    std::vector<std::uint8_t> data;
};

} // namespace KZ16
