#pragma once

#include "KZ16/KZ16Message.h"

#include <cstdint>
#include <vector>

namespace KZ16 {

// Device meter readings: count pairs (level in tenths of a dB, second word) in meter
// order, so values holds 2 * count numbers. Each number travels as a signed 14-bit value.
class KZ16MeterDataIndicationMessage final : public KZ16Message {
public:
    static constexpr std::int32_t Kind = 0x1002;

    KZ16MeterDataIndicationMessage()
        : KZ16Message(Kind) {}

    bool operator==(const KZ16MeterDataIndicationMessage& other) const {
        return count == other.count && values == other.values;
    }

    std::uint32_t count = 0; // number of meters
    std::vector<std::int16_t> values;
};

} // namespace KZ16
