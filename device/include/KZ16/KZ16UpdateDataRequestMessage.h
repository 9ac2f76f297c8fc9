#pragma once

#include "KZ16/KZ16Message.h"

#include <cstdint>
#include <vector>

namespace KZ16 {

// Firmware update: one data block of the target sector.
class KZ16UpdateDataRequestMessage final : public KZ16Message {
public:
    static constexpr std::int32_t Kind = 11;

    KZ16UpdateDataRequestMessage()
        : KZ16Message(Kind) {}

    bool operator==(const KZ16UpdateDataRequestMessage& other) const {
        return block == other.block && data == other.data;
    }

    std::uint16_t block = 0; // block index
    std::vector<std::uint8_t> data;
};

} // namespace KZ16
