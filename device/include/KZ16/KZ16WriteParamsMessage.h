#pragma once

#include "KZ16/KZ16Message.h"

#include <cstdint>
#include <vector>

namespace KZ16 {

// Host request that replaces a whole parameter memory area on the unit.
class KZ16WriteParamsMessage final : public KZ16Message {
public:
    static constexpr std::int32_t Kind = 4;

    KZ16WriteParamsMessage()
        : KZ16Message(Kind) {}

    bool operator==(const KZ16WriteParamsMessage& other) const {
        return areaNumber == other.areaNumber && data == other.data;
    }

    std::uint32_t areaNumber = 0;   // device area number
    std::vector<std::uint8_t> data; // the area's bytes
};

} // namespace KZ16
