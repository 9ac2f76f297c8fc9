#pragma once

#include "KZ16/KZ16Message.h"

#include <cstdint>

namespace KZ16 {

// One parameter value. Sent by the host for a local change and by the device for a change
// made on the unit. Only the low 16 bits of channel and element travel; a device frame
// without an element decodes with element 0.
class KZ16WriteParamMessage final : public KZ16Message {
public:
    static constexpr std::int32_t Kind = 1;

    KZ16WriteParamMessage()
        : KZ16Message(Kind) {}

    bool operator==(const KZ16WriteParamMessage& other) const {
        return index == other.index && channel == other.channel && element == other.element &&
               value == other.value;
    }

    std::uint16_t index = 0; // parameter index
    std::int32_t channel = 0;
    std::int32_t element = 0; // byte position of a text parameter
    std::uint32_t value = 0;
};

} // namespace KZ16
